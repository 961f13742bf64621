# SPDX-License-Identifier: GPL-3.0-or-later
# Every source is listed by hand, so that what a target builds is read in
# its CMakeLists.txt. A file added to a folder and forgotten in the lists
# would then be silently left out: configuring fails instead.
#   tavelune_verifier_listes(WHAT "dir/pattern;..." FILTER_REGEX listed files...)
function(tavelune_verifier_listes quoi motifs filtre)
  set(listes ${ARGN})
  set(oublies "")
  foreach(motif ${motifs})
    file(GLOB trouves RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${motif})
    foreach(f ${trouves})
      if(f MATCHES "${filtre}" AND NOT f IN_LIST listes)
        list(APPEND oublies ${f})
      endif()
    endforeach()
  endforeach()
  if(oublies)
    message(FATAL_ERROR "Not in the ${quoi} lists of ${CMAKE_CURRENT_LIST_FILE}: ${oublies}")
  endif()
endfunction()
