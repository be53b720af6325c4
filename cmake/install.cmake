# Installation the freedesktop way and a Debian package built by CPack.
include(GNUInstallDirs)

set(_programs trevanos-render)
if(TARGET trevanos)
  list(APPEND _programs trevanos)
endif()
install(TARGETS ${_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(_id io.trevanos.Morvela)
install(FILES packaging/${_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The generator files' type, which the desktop entry opens.
install(FILES packaging/${_id}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${_id}.xml)
install(FILES packaging/${_id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The generators a pupil starts from, in the program's own file format.
install(DIRECTORY examples/generators/ DESTINATION ${CMAKE_INSTALL_DATADIR}/trevanos/generadores
        FILES_MATCHING PATTERN "*.json")
# The copyright and the licence, where Debian looks for them: GPL-3.0-or-later
# for the program, CC0-1.0 for the AppStream metadata.
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME trevanos)
set(CPACK_PACKAGE_VENDOR "trevanos")
set(CPACK_PACKAGE_CONTACT "trevanos <trevanos@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Morvela: classic fractals drawn level by level and explained in Spanish")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The shared libraries come from dpkg-shlibdeps; the platform plugin that shows
# the window and the metric-compatible fonts are not linked, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-urw-base35, qt6-translations-l10n")
set(CPACK_GENERATOR DEB)
include(CPack)
