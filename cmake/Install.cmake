# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Tavelune as a desktop program, and its Debian package.
#
#   cmake --install BUILD [--prefix /usr]       into the prefix
#   cpack --config BUILD/CPackConfig.cmake      tavelune_VERSION_amd64.deb
#
# The menu entry starts the launcher, which runs the program in ~/Tavelune:
# the pupils' files live under the working folder, which must be writable.
include(GNUInstallDirs)

install(TARGETS tavelune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/tavelune-lanceur DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tavelune.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tavelune-128.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME tavelune.png)
install(FILES ${CMAKE_SOURCE_DIR}/media/src/icone.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tavelune.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavelune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "L'équipe Tavelune")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Apprendre le boulier chinois à l'école primaire")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavelune apprend aux élèves de l'école primaire à lire et à placer les nombres entiers sur un boulier chinois à trois tiges (centaines, dizaines, unités), en 24 niveaux, avec consignes et réponses parlées.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "L'équipe Tavelune <contact@tavelune.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the executable links (Qt Core, Gui and Widgets, the sound
# client libpulse0, the C and C++ run-time) come from dpkg-shlibdeps; what it
# uses without linking is listed by hand: Qt 6.4 at least, the X platform
# plugin, the Times and Arial metric-compatible fonts, the French
# translations of Qt's standard dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), qt6-qpa-plugins, fonts-liberation, qt6-translations-l10n")
include(CPack)
