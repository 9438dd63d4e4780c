# Release packaging: the Windows version record, the install rules and the Debian package.
# Included at the end of the top-level CMakeLists.txt, once every program target exists.
include(GNUInstallDirs)

set(SORTDEMO_APP_ID "io.github.sortdemo.SortDemo")
set(SORTDEMO_PACKAGE_CONTACT "sortdemo-Entwickler <sortdemo@example.org>" CACHE STRING
    "Maintainer named in the Debian package")
set(_packaging_dir "${PROJECT_SOURCE_DIR}/packaging")

# Version record and manifest of each program, and the icon of sortdemo.exe. The scripts are
# made on every platform so that they can be checked with a cross resource compiler.
foreach(RC_PROGRAM IN ITEMS sortdemo sortbench)
    set(RC_MANIFEST "${PROJECT_BINARY_DIR}/packaging/${RC_PROGRAM}.manifest")
    if(RC_PROGRAM STREQUAL "sortdemo")
        # the first icon in the file is the one Explorer shows for the executable
        set(RC_ICON "1 ICON \"${_packaging_dir}/icons/sortdemo.ico\"")
        set(RC_DESCRIPTION "Test der Effizienz von Sortierverfahren")
        set(RC_COMMENTS "Sortiert Zufallszahlen unter Verwendung von fünf verschiedenen Sortieralgorithmen.")
    else()
        set(RC_ICON "")
        set(RC_DESCRIPTION "sortbench: Sortierverfahren auf der Kommandozeile")
        set(RC_COMMENTS "Führt die fünf Sortierverfahren von sortdemo auf der Kommandozeile aus.")
    endif()
    configure_file("${_packaging_dir}/windows/program.manifest.in" "${RC_MANIFEST}" @ONLY)
    configure_file("${_packaging_dir}/windows/program.rc.in" "${PROJECT_BINARY_DIR}/packaging/${RC_PROGRAM}.rc" @ONLY)
    if(WIN32 AND TARGET ${RC_PROGRAM})
        target_sources(${RC_PROGRAM} PRIVATE "${PROJECT_BINARY_DIR}/packaging/${RC_PROGRAM}.rc")
    endif()
endforeach()
# a window program: no console window opens with it (Qt links the Windows entry point)
if(TARGET sortdemo)
    set_target_properties(sortdemo PROPERTIES WIN32_EXECUTABLE ON)
endif()

# on Windows the programs sit in the top folder, beside the DLLs they load
if(WIN32)
    set(_program_dir .)
else()
    set(_program_dir "${CMAKE_INSTALL_BINDIR}")
endif()
foreach(program IN ITEMS sortdemo sortbench)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION "${_program_dir}")
    endif()
endforeach()

# the desktop integration belongs to the window program and comes only with it
if(TARGET sortdemo AND UNIX)
    install(FILES "${_packaging_dir}/${SORTDEMO_APP_ID}.desktop"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${_packaging_dir}/${SORTDEMO_APP_ID}.metainfo.xml"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
endif()
# the menu entry of the step-by-step page (page/CMakeLists.txt installs the page into
# SORTDEMO_PAGE_DIR where it is built), which opens it in the default browser
if(SORTDEMO_PAGE_FILE AND UNIX)
    set(SORTDEMO_PAGE_ENTRY "${SORTDEMO_APP_ID}.Page.desktop")
    get_filename_component(_page_name "${SORTDEMO_PAGE_FILE}" NAME)
    # Written as it is installed: the page's absolute path depends on the prefix, which
    # `cmake --install --prefix` and CPack (/usr, whatever the build's own) choose only then.
    # Exec takes it as one quoted argument: \ " ` $ escaped with a backslash, every backslash
    # doubled once more because the key's value is a string, and % doubled.
    string(CONFIGURE [=[
        set(page "@SORTDEMO_PAGE_DIR@/@_page_name@")
        set(applications "@CMAKE_INSTALL_DATADIR@/applications")
        foreach(path IN ITEMS page applications)
            if(NOT IS_ABSOLUTE "${${path}}")
                set(${path} "${CMAKE_INSTALL_PREFIX}/${${path}}")
            endif()
        endforeach()
        string(REGEX REPLACE [[([\\"`$])]] [[\\\1]] argument "${page}")
        string(REPLACE [[\]] [[\\]] argument "${argument}")
        string(REPLACE "%" "%%" argument "${argument}")
        set(SORTDEMO_PAGE_ARGUMENT "\"${argument}\"")
        # a scratch copy of each destination's own, so that installs running side by side
        # (the tests' and a package's) do not write one file
        string(SHA1 destination "$ENV{DESTDIR}${applications}")
        set(entry "@PROJECT_BINARY_DIR@/packaging/page-entry-${destination}/@SORTDEMO_PAGE_ENTRY@")
        configure_file("@_packaging_dir@/@SORTDEMO_PAGE_ENTRY@.in" "${entry}" @ONLY)
        file(INSTALL "${entry}" DESTINATION "${applications}")
        file(REMOVE_RECURSE "@PROJECT_BINARY_DIR@/packaging/page-entry-${destination}")
    ]=] _install_page_entry @ONLY)
    install(CODE "${_install_page_entry}")
    # lintian looks for the entry's command in the package itself
    install(FILES "${_packaging_dir}/debian/lintian-overrides"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME sortdemo)
endif()
# the program's icon, which both entries show
if((TARGET sortdemo OR SORTDEMO_PAGE_FILE) AND UNIX)
    install(FILES "${_packaging_dir}/icons/scalable/${SORTDEMO_APP_ID}.svg"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
    install(FILES "${_packaging_dir}/icons/32x32/${SORTDEMO_APP_ID}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps")
endif()

# Manual pages, the licence and the release history, compressed as Debian wants them
# (gzip -9, no name or time stamp inside). sortbench's page is made from its own --help
# and --version, so that it never drifts from the options; help2man is a build tool that a
# plain build may lack, and then the page is left out.
if(UNIX)
    find_program(GZIP_PROGRAM gzip REQUIRED)
    find_program(HELP2MAN_PROGRAM help2man)
    set(_doc_build_dir "${PROJECT_BINARY_DIR}/packaging")
    set(_docs "${_doc_build_dir}/changelog.gz")
    file(MAKE_DIRECTORY "${_doc_build_dir}/man")

    if(TARGET sortdemo)
        # dated like help2man dates sortbench's page: the month of SOURCE_DATE_EPOCH where it is
        # set (the Makefile sets it to the last commit's time), else of this configuration
        string(TIMESTAMP SORTDEMO_MANUAL_DATE "%B %Y" UTC)
        configure_file("${_packaging_dir}/man/sortdemo.1.in" "${_doc_build_dir}/man/sortdemo.1" @ONLY)
        add_custom_command(OUTPUT "${_doc_build_dir}/man/sortdemo.1.gz"
            COMMAND "${GZIP_PROGRAM}" -9nkf sortdemo.1
            DEPENDS "${_doc_build_dir}/man/sortdemo.1"
            WORKING_DIRECTORY "${_doc_build_dir}/man"
            COMMENT "Compressing the manual page of sortdemo"
            VERBATIM)
        list(APPEND _docs "${_doc_build_dir}/man/sortdemo.1.gz")
        install(FILES "${_doc_build_dir}/man/sortdemo.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
    endif()

    if(TARGET sortbench AND HELP2MAN_PROGRAM AND NOT CMAKE_CROSSCOMPILING)
        add_custom_command(OUTPUT "${_doc_build_dir}/man/sortbench.1.gz"
            COMMAND "${HELP2MAN_PROGRAM}" --no-info
                    --include "${_packaging_dir}/man/sortbench.h2m"
                    --output sortbench.1 "$<TARGET_FILE:sortbench>"
            COMMAND "${GZIP_PROGRAM}" -9nf sortbench.1
            DEPENDS sortbench "${_packaging_dir}/man/sortbench.h2m"
            WORKING_DIRECTORY "${_doc_build_dir}/man"
            COMMENT "Making the manual page of sortbench from its --help"
            VERBATIM)
        # a target of its own: the tests look for it to know that the page is part of the build
        add_custom_target(sortbench_manual_page ALL DEPENDS "${_doc_build_dir}/man/sortbench.1.gz")
        install(FILES "${_doc_build_dir}/man/sortbench.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
    elseif(TARGET sortbench)
        message(STATUS "No help2man, or cross-compiling: sortbench's manual page is left out")
    endif()

    add_custom_command(OUTPUT "${_doc_build_dir}/changelog.gz"
        COMMAND "${CMAKE_COMMAND}" -E copy "${_packaging_dir}/debian/changelog" changelog
        COMMAND "${GZIP_PROGRAM}" -9nf changelog
        DEPENDS "${_packaging_dir}/debian/changelog"
        WORKING_DIRECTORY "${_doc_build_dir}"
        COMMENT "Compressing the release history"
        VERBATIM)
    add_custom_target(release_docs ALL DEPENDS ${_docs})
    # the copyright file holds the licence text, which every copy must carry
    install(FILES "${_packaging_dir}/debian/copyright" "${_doc_build_dir}/changelog.gz"
            DESTINATION "${CMAKE_INSTALL_DOCDIR}")
endif()

# what every package says of itself
set(CPACK_PACKAGE_NAME "sortdemo")
set(CPACK_PACKAGE_VENDOR "sortdemo-Entwickler")
# all four parts: CPack would otherwise stop at the third
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Test der Effizienz von Sortierverfahren")
set(CPACK_STRIP_FILES ON)

# the zip for Windows, made by `make windows`
if(WIN32)
    include("${CMAKE_CURRENT_LIST_DIR}/windows/Windows.cmake")
    include(CPack)
    return()
endif()

# Debian package, made by `make package` from the release build
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_CONTACT "${SORTDEMO_PACKAGE_CONTACT}")
# each line becomes one line of the package's description, which Debian wants at most
# 80 columns wide with the leading blank it gets
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Sortiert Zufallszahlen unter Verwendung von fünf verschiedenen\n"
    "Sortieralgorithmen. Das Programm sortiert dieselbe Liste von 10000 Zahlen\n"
    "mit LinearSort, RippleSort, BubbleSort, QuickSort und FuzzySort und zeigt\n"
    "für jeden Lauf die Vertauschungen, die benötigte Zeit und einen\n"
    "Effizienz-Index. sortbench führt dieselben Läufe auf der Kommandozeile aus.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/sortdemo/sortdemo")
# dpkg-shlibdeps names the linked libraries (libc6, libstdc++6, libqt6core6[t64], libqt6gui6,
# libqt6widgets6) with their versions; what Qt loads at run time must be named by hand
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET sortdemo)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wine, fonts-liberation2, fonts-dejavu-core")
endif()
# the page's menu entry opens it with xdg-open, and is hidden where that is missing
if(SORTDEMO_PAGE_FILE)
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
endif()
include(CPack)
