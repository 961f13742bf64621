# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program and its two installers, from the cross build
# (tools/windows.sh):
#   cpack -G NSIS   tavelune-1.0.0-win64.exe, the installer a teacher runs
#   the target msi  tavelune-1.0.0-win64.msi, per machine, for deployment by
#                   group policy (made with wixl, from the same install)
# Installed as Qt lays itself out: bin/ (the program, Qt's and the MinGW
# run-time libraries, qt.conf), plugins/, translations/. The pupils' files
# live elsewhere (the Documents folder, or the school's folder), so that
# uninstalling keeps them.
set(TAVELUNE_ICONE ${CMAKE_SOURCE_DIR}/packaging/windows/tavelune.ico)
set(TAVELUNE_MANIFESTE ${CMAKE_SOURCE_DIR}/packaging/windows/tavelune.manifest)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/tavelune.rc.in ${CMAKE_BINARY_DIR}/tavelune.rc @ONLY)
target_sources(tavelune PRIVATE ${CMAKE_BINARY_DIR}/tavelune.rc)
# A window program: no console opens beside it. Its entry point is Qt's
# WinMain, whose definition the window's precompiled headers lack.
set_target_properties(tavelune PROPERTIES WIN32_EXECUTABLE ON DISABLE_PRECOMPILE_HEADERS ON)

install(TARGETS tavelune RUNTIME DESTINATION bin)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION bin)

# Qt's libraries and the plugins the program loads: the Windows platform,
# the Windows styles.
get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core} DIRECTORY)
get_filename_component(qt_prefixe ${qt_bin} DIRECTORY)
foreach(module Core Gui Widgets)
  install(FILES ${qt_bin}/Qt6${module}.dll DESTINATION bin)
endforeach()
install(FILES ${qt_prefixe}/plugins/platforms/qwindows.dll DESTINATION plugins/platforms)
install(FILES ${qt_prefixe}/plugins/styles/qwindowsvistastyle.dll DESTINATION plugins/styles OPTIONAL)
# The MinGW run-time libraries the program and Qt's share: threads, C++,
# the compiler's helpers.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
  OUTPUT_VARIABLE winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT EXISTS "${winpthread}")
  find_file(winpthread libwinpthread-1.dll PATHS /usr/x86_64-w64-mingw32/lib NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endif()
set(TAVELUNE_BIBLIOTHEQUES_MINGW ${winpthread})
foreach(bibliotheque libstdc++-6.dll libgcc_s_seh-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${bibliotheque}
    OUTPUT_VARIABLE chemin OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT EXISTS "${chemin}")
    message(FATAL_ERROR "${bibliotheque} introuvable (${CMAKE_CXX_COMPILER} -print-file-name)")
  endif()
  list(APPEND TAVELUNE_BIBLIOTHEQUES_MINGW ${chemin})
endforeach()
install(FILES ${TAVELUNE_BIBLIOTHEQUES_MINGW} DESTINATION bin)
# Qt's own dialogs (the file chooser of the overview's exports) in French.
find_file(TAVELUNE_QTBASE_FR qtbase_fr.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH
  REQUIRED)
install(FILES ${TAVELUNE_QTBASE_FR} DESTINATION translations)
# The school's settings, as an example an administrator adapts.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/windows/tavelune.reg ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION .)

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME Tavelune)
set(CPACK_PACKAGE_VENDOR Tavelune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME tavelune-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tavelune)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tavelune)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lire et placer les nombres sur un boulier chinois")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
# The Start menu's shortcut.
set(CPACK_PACKAGE_EXECUTABLES tavelune Tavelune)
set(CPACK_NSIS_PACKAGE_NAME Tavelune)
set(CPACK_NSIS_DISPLAY_NAME Tavelune)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\tavelune.exe)
set(CPACK_NSIS_MUI_ICON ${TAVELUNE_ICONE})
set(CPACK_NSIS_MUI_UNIICON ${TAVELUNE_ICONE})
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# A 64-bit installer, like the program it installs (a 32-bit one would need
# the 32-bit subsystem of Windows), installed for every user of the computer.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\nRequestExecutionLevel admin")
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "SetShellVarContext all")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "SetShellVarContext all")
include(CPack)

# The MSI: wixl from the same install, every file listed by wixl-heat.
find_program(TAVELUNE_WIXL wixl)
find_program(TAVELUNE_WIXL_HEAT wixl-heat)
if(TAVELUNE_WIXL AND TAVELUNE_WIXL_HEAT)
  set(scene ${CMAKE_BINARY_DIR}/msi/scene)
  set(TAVELUNE_MSI ${CMAKE_BINARY_DIR}/tavelune-${PROJECT_VERSION}-win64.msi)
  # wixl finds a file by a path relative to the folder it runs in, never by
  # an absolute one.
  file(RELATIVE_PATH TAVELUNE_ICONE_MSI ${CMAKE_BINARY_DIR}/msi ${TAVELUNE_ICONE})
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/tavelune.wxs.in ${CMAKE_BINARY_DIR}/msi/tavelune.wxs @ONLY)
  add_custom_command(OUTPUT ${TAVELUNE_MSI}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${scene}
    COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${scene} --strip
    COMMAND bash ${CMAKE_SOURCE_DIR}/packaging/windows/msi.sh ${scene} ${CMAKE_BINARY_DIR}/msi ${TAVELUNE_MSI}
    DEPENDS tavelune ${CMAKE_BINARY_DIR}/msi/tavelune.wxs ${CMAKE_SOURCE_DIR}/packaging/windows/msi.sh
    COMMENT "tavelune-${PROJECT_VERSION}-win64.msi" VERBATIM)
  add_custom_target(msi DEPENDS ${TAVELUNE_MSI})
endif()
