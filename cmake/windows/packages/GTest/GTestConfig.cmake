# GoogleTest for the Windows build: Debian ships its source (package googletest), which is
# compiled here with the cross compiler, once per build folder.
set(_googletest_source /usr/src/googletest)
if(NOT TARGET gtest)
    if(NOT EXISTS "${_googletest_source}/CMakeLists.txt")
        message(FATAL_ERROR "${_googletest_source} is missing: run `make windows-test` (it installs packages-windows.txt)")
    endif()
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    # part of the tests: neither the zip (CPack) nor the Windows Installer package
    # (scripts/windows/make-msi.sh, from the same install rules) may carry it
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory("${_googletest_source}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
    # Debian's 1.12 names them itself; older sources do not
    if(NOT TARGET GTest::gtest)
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
endif()
set(GTest_FOUND TRUE)
