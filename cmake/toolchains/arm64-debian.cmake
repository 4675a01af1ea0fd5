# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for arm64 Debian (the arm64 preset): Debian's aarch64 cross
# compiler, the arm64 root that scripts/arm64-sysroot.sh makes, Qt's host
# tools (moc, rcc, uic) from this machine's Qt, and qemu-aarch64-static, by
# way of the root's runner, to run the built programs for test discovery
# and ctest.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

# Debian's cross compiler, an arm64 Debian root and this machine's Qt are
# what the build is made of; a host without them gets the way that works
# instead of a failure deep in the build.
if(NOT CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux" OR NOT EXISTS /etc/debian_version)
  message(FATAL_ERROR
    "The arm64 preset cross-builds on amd64 Debian 12 or 13, with Debian's aarch64 cross "
    "compiler and Qt host tools; this host (${CMAKE_HOST_SYSTEM_NAME}) is not such a machine. "
    "On Debian: bash scripts/arm64-check.sh (docs/arm64.md).")
endif()

# Set here rather than from the cache: try_compile projects read this file
# again without the cache.
if(DEFINED ENV{CALDRINA_ARM64_SYSROOT})
  set(CMAKE_SYSROOT "$ENV{CALDRINA_ARM64_SYSROOT}")
else()
  get_filename_component(CMAKE_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../../build/arm64-sysroot/root" ABSOLUTE)
endif()
if(NOT EXISTS "${CMAKE_SYSROOT}/usr/lib/aarch64-linux-gnu" OR NOT EXISTS "${CMAKE_SYSROOT}/../qemu")
  message(FATAL_ERROR "No arm64 root in ${CMAKE_SYSROOT}: make it with bash scripts/arm64-sysroot.sh")
endif()

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Libraries, headers and CMake packages come from the root, programs run
# during the build from this machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CMAKE_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${CMAKE_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")

# The root's Qt is the same version as this machine's (the script checks).
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

# The root's own runner: qemu-aarch64-static with the root's loader,
# libraries, Qt plugins and fonts.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_SYSROOT}/../qemu")
