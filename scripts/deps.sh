#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages each step needs, in one place, and the installer that
# adds only the missing ones. Sourced by the other scripts. Every name exists
# on both supported releases, Debian 12 (bookworm) and Debian 13 (trixie);
# whatever must differ between them is chosen here, from /etc/os-release.
# The lists are read by name, in caldrina_install_deps.
# shellcheck disable=SC2034
set -euo pipefail

# Building and running the program: compiler, CMake and Ninja, Qt with its
# platform plugins and its own Italian texts (context menus, standard
# buttons), and the fonts the windows are drawn with.
caldrina_build_packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
)

# The model and window tests and the benchmarks; localedef (locales) makes
# the ar_EG.UTF-8 locale of one window-test run.
caldrina_test_packages=(libgtest-dev libbenchmark-dev locales)

# The licence, script, install and Debian package checks: reuse (with git,
# so that it skips what git ignores), shellcheck, desktop-file-validate,
# appstreamcli, dpkg-shlibdeps and file for cpack, lintian; Xvfb and xprop
# to read the window class that the desktop entry names.
caldrina_check_packages=(
  reuse git shellcheck desktop-file-utils appstream dpkg-dev file lintian
  xvfb xauth x11-utils
)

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

# The README's pictures are taken under Xvfb.
caldrina_screenshot_packages=(xvfb xauth)

# The codename of the running Debian release.
caldrina_release() {
  (. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
}

# The other supported release, whose root the full test run checks too.
caldrina_other_release() {
  case "$(caldrina_release)" in
    bookworm) echo trixie ;;
    trixie) echo bookworm ;;
    *) echo "deps.sh: not a supported Debian release ($(caldrina_release)); Caldrina supports bookworm and trixie" >&2
       return 1 ;;
  esac
}

# The shortest benchmark run, as the release's Google Benchmark spells it:
# 1.7 (Debian 12) takes seconds as a plain number, 1.9 (Debian 13) wants the
# unit and warns once per benchmark without it.
caldrina_benchmark_min_time() {
  case "$(caldrina_release)" in
    bookworm) echo 0.01 ;;
    *) echo 0.01s ;;
  esac
}

caldrina_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Usage: caldrina_install_deps LIST...   (build, test, check, fuzz, root, arm64, windows, screenshot)
caldrina_install_deps() {
  local wanted=() missing=()
  local list ref p
  for list in "$@"; do
    declare -p "caldrina_${list}_packages" >/dev/null 2>&1 ||
      { echo "deps.sh: no package list '$list'" >&2; return 1; }
    ref="caldrina_${list}_packages[@]"
    wanted+=("${!ref}")
  done
  for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    caldrina_sudo apt-get update -q
    caldrina_sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}
