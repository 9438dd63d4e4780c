# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (posix thread model: Qt needs
# std::thread). Used for Qt itself and for the program; SORTDEMO_QT_WINDOWS names the Qt prefix.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   /usr/bin/${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/${triple}-g++-posix)
set(CMAKE_RC_COMPILER  /usr/bin/${triple}-windres)
set(CMAKE_AR           /usr/bin/${triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB       /usr/bin/${triple}-gcc-ranlib-posix CACHE FILEPATH "")

# try_compile projects read this file again; hand them the Qt prefix too
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SORTDEMO_QT_WINDOWS)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
if(SORTDEMO_QT_WINDOWS)
    list(APPEND CMAKE_FIND_ROOT_PATH "${SORTDEMO_QT_WINDOWS}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
