# Release packaging: the Windows version record, the install rules and the Debian package.
# Included at the end of the top-level CMakeLists.txt, once every program target exists.
include(GNUInstallDirs)

set(SORTDEMO_APP_ID "io.github.sortdemo.SortDemo")
set(SORTDEMO_PACKAGE_CONTACT "sortdemo-Entwickler <sortdemo@example.org>" CACHE STRING
    "Maintainer named in the Debian package")
set(_packaging_dir "${PROJECT_SOURCE_DIR}/packaging")

# Version record and icon of sortdemo.exe. The script is made on every platform so that
# it can be checked with a cross resource compiler.
set(SORTDEMO_ICO_FILE "${_packaging_dir}/icons/sortdemo.ico")
configure_file("${_packaging_dir}/windows/sortdemo.rc.in"
               "${PROJECT_BINARY_DIR}/packaging/sortdemo.rc" @ONLY)
if(WIN32 AND TARGET sortdemo)
    target_sources(sortdemo PRIVATE "${PROJECT_BINARY_DIR}/packaging/sortdemo.rc")
endif()

foreach(program IN ITEMS sortdemo sortbench)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    endif()
endforeach()

# the desktop integration belongs to the window program and comes only with it
if(TARGET sortdemo)
    install(FILES "${_packaging_dir}/${SORTDEMO_APP_ID}.desktop"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${_packaging_dir}/${SORTDEMO_APP_ID}.metainfo.xml"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
    install(FILES "${_packaging_dir}/icons/scalable/${SORTDEMO_APP_ID}.svg"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
    install(FILES "${_packaging_dir}/icons/32x32/${SORTDEMO_APP_ID}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps")
endif()

# Debian package, made by `make package` from the release build
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "sortdemo")
set(CPACK_PACKAGE_VENDOR "sortdemo-Entwickler")
set(CPACK_PACKAGE_CONTACT "${SORTDEMO_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Test der Effizienz von Sortierverfahren")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Sortiert Zufallszahlen unter Verwendung von fünf verschiedenen Sortieralgorithmen.\n"
    "Das Programm sortiert dieselbe Liste von 10000 Zahlen mit LinearSort, RippleSort,\n"
    "BubbleSort, QuickSort und FuzzySort und zeigt für jeden Lauf die Vertauschungen,\n"
    "die benötigte Zeit und einen Effizienz-Index. sortbench führt dieselben Läufe\n"
    "auf der Kommandozeile aus.")
# all four parts: CPack would otherwise stop at the third
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/sortdemo/sortdemo")
# dpkg-shlibdeps names the linked libraries (libc6, libstdc++6, libqt6core6, libqt6gui6,
# libqt6widgets6) with their versions; what Qt loads at run time must be named by hand
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET sortdemo)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wine, fonts-liberation2, fonts-dejavu-core")
endif()
include(CPack)
