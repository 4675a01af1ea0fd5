# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows (the windows preset, and the static Qt that
# scripts/windows-qt.sh builds with it): Debian's mingw-w64 g++ with POSIX
# threads, Qt's host tools (moc, rcc, uic) from this machine's Qt, and Wine,
# by way of scripts/wine-run.sh, to run the built programs for test
# discovery and for ctest.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

# Debian's cross compiler and this machine's Qt are what the build is made
# of; a host without them gets the way that works instead of a failure deep
# in the build.
if(NOT CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux" OR NOT EXISTS /etc/debian_version)
  message(FATAL_ERROR
    "The windows preset cross-builds on Debian 12 or 13, with Debian's mingw-w64 and Qt host "
    "tools; this host (${CMAKE_HOST_SYSTEM_NAME}) is not such a machine. On Debian: "
    "bash scripts/windows-check.sh (docs/windows.md).")
endif()

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# The static Qt (and GoogleTest) for Windows; scripts/windows-qt.sh links
# build/windows-qt/prefix to the cached one.
if(DEFINED ENV{CALDRINA_WINDOWS_QT})
  set(caldrina_windows_qt "$ENV{CALDRINA_WINDOWS_QT}")
else()
  get_filename_component(caldrina_windows_qt "${CMAKE_CURRENT_LIST_DIR}/../../build/windows-qt/prefix"
                         REALPATH)
endif()
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${caldrina_windows_qt}")
set(CMAKE_PREFIX_PATH "${caldrina_windows_qt}")

# Libraries, headers and CMake packages for Windows; programs run during the
# build from this machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program links the C and C++ runtimes and winpthread in, so that it
# needs no DLL beside it (without it even a test looks for libstdc++-6.dll).
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

# Test discovery and ctest run the Windows programs under Wine.
get_filename_component(caldrina_wine_run "${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-run.sh" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR sh "${caldrina_wine_run}")
