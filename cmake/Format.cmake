# SPDX-License-Identifier: GPL-3.0-or-later
# One formatting for the whole tree, the .clang-format at the root:
#   cmake --build BUILD --target format         formats every C++ file
#   cmake --build BUILD --target format-check   fails on a file not formatted
add_custom_target(format COMMAND ${CMAKE_SOURCE_DIR}/tools/format.sh
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} USES_TERMINAL VERBATIM)
add_custom_target(format-check COMMAND ${CMAKE_SOURCE_DIR}/tools/format.sh --check
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} USES_TERMINAL VERBATIM)
