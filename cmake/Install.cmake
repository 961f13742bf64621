# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Tavelune as a desktop program, and its Debian package.
#
#   cmake --install BUILD [--prefix /usr]       into the prefix
#   cpack --config BUILD/CPackConfig.cmake      tavelune_VERSION_amd64.deb
#
# The menu entry starts the launcher, which runs the program in ~/Tavelune:
# the pupils' files live under the working folder, which must be writable.
# tools/verifier-paquet.sh builds the package and runs Debian's checkers on it.
include(GNUInstallDirs)

# The day this version came out, beside the project's version number: the
# changelog, the manual pages and the AppStream release carry both.
set(TAVELUNE_DATE 2026-12-16)
set(TAVELUNE_MAINTENEUR "L'équipe Tavelune <contact@tavelune.example.org>")
# The AppStream id, which is also the desktop entry's: software centres
# match the two by name.
set(TAVELUNE_ID org.example.tavelune)

execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${TAVELUNE_DATE} 12:00"
                OUTPUT_VARIABLE TAVELUNE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u +%s -d "${TAVELUNE_DATE} 12:00"
                OUTPUT_VARIABLE TAVELUNE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(TAVELUNE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tavelune)
set(documents ${CMAKE_BINARY_DIR}/paquet)

# Manual pages, in French and in English, from their scdoc sources: built with
# the program so that a missing tool shows at once, compressed as Debian wants
# them, dated by the release rather than by the build.
find_program(TAVELUNE_SCDOC scdoc REQUIRED)
set(pages_compressees)
foreach(page tavelune tavelune-lanceur)
  foreach(langue en fr)
    if(langue STREQUAL "en")
      set(source ${CMAKE_SOURCE_DIR}/packaging/man/${page}.1.scd)
      set(destination ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      set(source ${CMAKE_SOURCE_DIR}/packaging/man/${page}.1.${langue}.scd)
      set(destination ${CMAKE_INSTALL_MANDIR}/${langue}/man1)
    endif()
    set(dossier ${documents}/man/${langue})
    configure_file(${source} ${dossier}/${page}.1.scd @ONLY)
    add_custom_command(OUTPUT ${dossier}/${page}.1.gz
      COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TAVELUNE_DATE_EPOCH}
              sh -c "'${TAVELUNE_SCDOC}' < '${page}.1.scd' > '${page}.1'"
      COMMAND gzip -9nf ${page}.1
      WORKING_DIRECTORY ${dossier}
      DEPENDS ${dossier}/${page}.1.scd
      COMMENT "Page de manuel ${page}(1), ${langue}"
      VERBATIM)
    list(APPEND pages_compressees ${dossier}/${page}.1.gz)
    install(FILES ${dossier}/${page}.1.gz DESTINATION ${destination})
  endforeach()
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${documents}/changelog @ONLY)
add_custom_command(OUTPUT ${documents}/changelog.gz
  COMMAND gzip -9nkf changelog
  WORKING_DIRECTORY ${documents}
  DEPENDS ${documents}/changelog
  VERBATIM)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${TAVELUNE_ID}.metainfo.xml.in
               ${documents}/${TAVELUNE_ID}.metainfo.xml @ONLY)
add_custom_target(documents_du_paquet ALL DEPENDS ${pages_compressees} ${documents}/changelog.gz)

# Linked as Debian links its programs: relocations read-only and bound at
# start.
target_link_options(tavelune PRIVATE LINKER:-z,relro LINKER:-z,now)
install(TARGETS tavelune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also drops the compilers' names, as
# Debian's own packages do.
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND objcopy --remove-section=.comment "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/tavelune"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
]])
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/tavelune-lanceur DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${TAVELUNE_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${documents}/${TAVELUNE_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tavelune-128.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME tavelune.png)
install(FILES ${CMAKE_SOURCE_DIR}/media/src/icone.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tavelune.svg)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${documents}/changelog.gz DESTINATION ${TAVELUNE_DOCDIR})

# What the installed program needs besides the libraries it links: the
# entries of tools/paquets.txt marked "paquet", the list that the scripts
# install from too.
file(STRINGS ${CMAKE_SOURCE_DIR}/tools/paquets.txt lignes REGEX "^[a-z0-9]")
set(TAVELUNE_DEPENDANCES)
foreach(ligne IN LISTS lignes)
  if(ligne MATCHES "^([^ \t]+)([ \t]+[a-z]+)*[ \t]+paquet([ \t]|$)")
    list(APPEND TAVELUNE_DEPENDANCES ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT TAVELUNE_DEPENDANCES)
  message(FATAL_ERROR "tools/paquets.txt ne nomme aucun paquet marqué « paquet ».")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavelune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "L'équipe Tavelune")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn to read and set numbers on a Chinese abacus")
set(CPACK_PACKAGE_DESCRIPTION [=[
Tavelune teaches primary-school pupils how to read and set whole numbers
on a Chinese abacus with three rods (hundreds, tens, units). A pupil
registers, then plays timed games in 24 levels: setting the beads to a
number shown in digits, or typing the number the abacus shows. The
instructions and replies are spoken, so pupils who do not read well yet
can play, and a learning mode lets them handle the abacus freely.

Each pupil's level and results are kept in a plain text file. The program
speaks and writes French only.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Only what is installed goes in, stripped; directories and files get the
# modes Debian expects whatever the builder's umask.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVELUNE_MAINTENEUR}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tavelune.example.org)
# The libraries the executable links (Qt Core, Gui and Widgets, the C and
# C++ run-time) come from dpkg-shlibdeps, with their versions; the rest,
# the sound client libpulse0 (opened at the first sound) among them, from
# the list above.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN TAVELUNE_DEPENDANCES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
