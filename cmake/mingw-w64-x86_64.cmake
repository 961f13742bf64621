# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows 10 and 11 with Debian's MinGW-w64 tool
# chain (the posix thread model, which C++ threads need). Used both for Qt
# itself (tools/qt-windows.sh) and for Tavelune (tools/windows.sh):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
# The environment's TAVELUNE_QT_WINDOWS, when set, is the folder Qt for
# Windows is installed in; the host's Qt tools (moc, rcc, uic) of the same
# version run the build.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
if(DEFINED ENV{TAVELUNE_QT_WINDOWS})
  list(APPEND CMAKE_FIND_ROOT_PATH $ENV{TAVELUNE_QT_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH $ENV{TAVELUNE_QT_WINDOWS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The host's Qt tools, of the same version as the Qt built for Windows.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
