#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages each step needs, in one place: lists read by name by
# caldrina_install_deps (scripts/lib.sh), which adds only the missing ones.
# Every name exists on both supported releases, Debian 12 (bookworm) and
# Debian 13 (trixie), but those of the format list, which is Debian 12's;
# whatever else must differ between them is chosen in lib.sh, from
# /etc/os-release.
# shellcheck disable=SC2034  # read by name

# Building and running the program: compiler, CMake and Ninja, Qt with its
# platform plugins and its own Italian texts (context menus, standard
# buttons), and the fonts the windows are drawn with.
caldrina_build_packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
)

# The model and window tests and the benchmarks; localedef (locales) makes
# the ar_EG.UTF-8 locale of one window-test run; cpack's Debian package of
# that build wants file (dpkg-shlibdeps comes with build-essential).
caldrina_test_packages=(libgtest-dev libbenchmark-dev locales file)

# The licence, script, install and Debian package checks: reuse (with git,
# so that it skips what git ignores), shellcheck, desktop-file-validate,
# appstreamcli, dpkg-shlibdeps and file for cpack, lintian; Xvfb and xprop
# to read the window class that the desktop entry names.
caldrina_check_packages=(
  reuse git shellcheck desktop-file-utils appstream dpkg-dev file lintian
  xvfb xauth x11-utils
)

# The C++ files' layout: clang-format 14, the version .clang-format is
# pinned to, which only Debian 12 has (the format step runs in its root on
# Debian 13).
caldrina_format_packages=(clang-format-14)

# The fuzz targets: clang with libFuzzer and the sanitizer runtimes of the
# release's default clang.
caldrina_fuzz_packages=(clang libclang-rt-dev)

# The root of the other supported release, made and entered by
# scripts/release-root.sh (mount is no longer essential in Debian 13).
caldrina_root_packages=(mmdebstrap mount)

# The arm64 build, tested under emulation: mmdebstrap makes the arm64 root
# (scripts/arm64-sysroot.sh), the cross compiler builds against it and
# qemu-aarch64-static runs the arm64 programs, called directly; ImageMagick
# compares their pictures with the amd64 ones.
caldrina_arm64_packages=(mmdebstrap qemu-user-static crossbuild-essential-arm64 imagemagick)

# The arm64 packages extracted into that root, not installed on this
# machine: what the build and its tests link and load, Qt's Italian texts,
# fontconfig's configuration and the fonts.
caldrina_arm64_sysroot_packages=(
  libc6-dev qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n
  libgtest-dev libbenchmark-dev fontconfig-config fonts-liberation fonts-dejavu-core
)

# The Windows build, in Debian 13 names (it runs on Debian 13, in its root
# on Debian 12): mingw-w64 g++ with POSIX threads; dpkg-dev and xz-utils
# unpack Debian's Qt sources for scripts/windows-qt.sh, and googletest is
# GoogleTest's source, built for Windows there; 64-bit Wine runs the tests
# and the program, under Xvfb for a real window; NSIS and zip make the
# packages, rsvg-convert and icotool the icon; file and unzip check what
# was made; localedef (locales) makes the locales that Wine reads, xwininfo
# (x11-utils) finds the installed program's window.
caldrina_windows_packages=(
  g++-mingw-w64-x86-64-posix dpkg-dev xz-utils googletest
  wine wine64 xvfb xauth x11-utils nsis zip unzip librsvg2-bin icoutils file locales
)

# The browser build, in Debian 13 names (it runs on Debian 13, in its root
# on Debian 12): emscripten with node, which runs the model tests too;
# dpkg-dev and xz-utils unpack Debian's Qt sources for scripts/web-qt.sh,
# and googletest is GoogleTest's source, built for the browser there; npm
# installs the browser drivers (tests/web), which drive Debian's chromium
# and firefox-esr; python3 serves the page, zip and unzip pack and unpack
# it, brotli and gzip measure it.
caldrina_web_packages=(
  emscripten nodejs npm dpkg-dev xz-utils googletest
  chromium firefox-esr python3 zip unzip brotli gzip
)

# npm, where the machine has none, for the browser drivers of tests/web.
caldrina_npm_packages=(nodejs npm)

# The same model values on a processor without FMA or AVX2: the release
# build's program under qemu-x86_64-static (scripts/same-bits.sh).
caldrina_samebits_packages=(qemu-user-static)

# The README's pictures are taken under Xvfb.
caldrina_screenshot_packages=(xvfb xauth)
