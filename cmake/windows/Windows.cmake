# The Windows build's own parts: what the zip carries beside the two programs (Qt's and
# mingw's DLLs, the faces, the licence texts), the wine runner the tests start through,
# and the zip itself. Included by cmake/Packaging.cmake when building for Windows.

# the Qt prefix built by scripts/windows/build-qt.sh: given, or found from Qt's own package
if(NOT SORTDEMO_QT_WINDOWS AND Qt6_DIR)
    get_filename_component(SORTDEMO_QT_WINDOWS "${Qt6_DIR}/../../.." ABSOLUTE)
endif()

# mingw's runtime DLLs, where the compiler finds them
set(_mingw_runtime)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
                    OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(_path "${_path}" REALPATH)
    if(NOT EXISTS "${_path}")
        message(FATAL_ERROR "mingw's ${dll} was not found: install g++-mingw-w64-x86-64-posix (packages-windows.txt)")
    endif()
    list(APPEND _mingw_runtime "${_path}")
endforeach()

# --- the wine runner: CTest and gtest_discover_tests start every test program through it
set(SORTDEMO_WINEPREFIX "${PROJECT_BINARY_DIR}/wine")
set(_wine_dirs "${SORTDEMO_QT_WINDOWS}/bin")
foreach(path IN LISTS _mingw_runtime)
    get_filename_component(_dir "${path}" DIRECTORY)
    list(APPEND _wine_dirs "${_dir}")
endforeach()
list(REMOVE_DUPLICATES _wine_dirs)
set(SORTDEMO_WINEPATH)
foreach(dir IN LISTS _wine_dirs)
    # wine sees the Unix root as drive Z:
    string(REPLACE "/" "\\" _windows_dir "Z:${dir}")
    list(APPEND SORTDEMO_WINEPATH "${_windows_dir}")
endforeach()
configure_file("${PROJECT_SOURCE_DIR}/scripts/windows/wine-run.sh.in" "${PROJECT_BINARY_DIR}/wine-run.sh"
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
               WORLD_READ WORLD_EXECUTE)

# --- what the zip carries: the programs in its top folder, everything they load beside them
if(TARGET sortdemo)
    set(_qt_dlls Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll)
    list(TRANSFORM _qt_dlls PREPEND "${SORTDEMO_QT_WINDOWS}/bin/")
    install(FILES ${_qt_dlls} DESTINATION .)
    install(FILES "${SORTDEMO_QT_WINDOWS}/plugins/platforms/qwindows.dll" DESTINATION platforms)
    install(FILES "${SORTDEMO_QT_WINDOWS}/plugins/styles/qwindowsvistastyle.dll" DESTINATION styles)
    # the faces the windows are laid out in and their stand-ins; the program looks for them
    # in its own folder
    foreach(face IN LISTS SORTDEMO_FACE_FILES)
        if(NOT EXISTS "${face}")
            message(FATAL_ERROR "${face} is missing: install fonts-wine, fonts-liberation2 and fonts-dejavu-core (packages.txt)")
        endif()
    endforeach()
    install(FILES ${SORTDEMO_FACE_FILES} DESTINATION .)
endif()
install(FILES ${_mingw_runtime} DESTINATION .)

# the licence texts of everything the zip carries
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)
if(TARGET sortdemo)
    file(STRINGS "${SORTDEMO_QT_WINDOWS}/lib/cmake/Qt6/Qt6ConfigVersion.cmake" _qt_version_line
         REGEX "set\\(PACKAGE_VERSION \"[0-9.]+\"\\)")
    string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" SORTDEMO_QT_VERSION "${_qt_version_line}")
endif()
configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/LICENSES.txt.in" "${PROJECT_BINARY_DIR}/packaging/LICENSES.txt" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/packaging/LICENSES.txt" DESTINATION licenses RENAME README.txt)
set(_licenses "${SORTDEMO_QT_WINDOWS}/licenses")
if(TARGET sortdemo)
    install(FILES "${_licenses}/LGPL-3.0-only.txt" "${_licenses}/GPL-3.0-only.txt" DESTINATION licenses/Qt)
    install(FILES "${SORTDEMO_QT_WINDOWS}/BUILT-FROM.txt" DESTINATION licenses/Qt)
    # the code Qt bundles that is compiled into Qt6Core, Qt6Gui, Qt6Widgets and qwindows
    foreach(part IN ITEMS blake2 double-conversion easing freetype harfbuzz-ng icc libpng md4 md4c md5
                          pcre2 rfc6234 sha1 sha3 tinycbor zlib)
        install(DIRECTORY "${_licenses}/3rdparty/${part}" DESTINATION licenses/Qt/3rdparty)
    endforeach()
    install(FILES /usr/share/doc/fonts-wine/copyright DESTINATION licenses/fonts-wine RENAME copyright.txt)
    install(FILES /usr/share/common-licenses/LGPL-2.1 DESTINATION licenses/fonts-wine RENAME LGPL-2.1.txt)
    install(FILES /usr/share/doc/fonts-liberation2/copyright DESTINATION licenses/fonts-liberation2 RENAME copyright.txt)
    install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION licenses/fonts-dejavu-core RENAME copyright.txt)
endif()
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licenses/mingw-w64 RENAME gcc-runtime-copyright.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licenses/mingw-w64 RENAME mingw-w64-copyright.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licenses/mingw-w64 RENAME GPL-3.txt)
if(TARGET sortbench)
    install(FILES /usr/share/doc/libcli11-dev/copyright DESTINATION licenses/sortbench RENAME CLI11-copyright.txt)
    install(FILES /usr/share/doc/nlohmann-json3-dev/copyright DESTINATION licenses/sortbench RENAME nlohmann-json-copyright.txt)
endif()

# the copied DLLs are stripped as the programs are (CPACK_STRIP_FILES covers only targets)
find_program(SORTDEMO_MINGW_STRIP NAMES x86_64-w64-mingw32-strip REQUIRED)
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE _dlls \"\${CMAKE_INSTALL_PREFIX}/*.dll\")
        foreach(dll IN LISTS _dlls)
            execute_process(COMMAND \"${SORTDEMO_MINGW_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

# --- the zip, which CPack makes from the install rules above; the Windows Installer package
# is made from the same rules by scripts/windows/make-msi.sh with wixl
# the install rules build nothing: `make windows` builds the two programs, not the tests
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_FILE_NAME "sortdemo-${PROJECT_VERSION}-win64")
set(CPACK_GENERATOR "ZIP")
