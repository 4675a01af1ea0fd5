#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian 12 packages each step needs, in one place, and the installer
# that adds only the missing ones. Sourced by the other scripts.
set -euo pipefail

# Building and running the program: compiler, CMake and Ninja, Qt with its
# platform plugins, and the fonts the windows are drawn with.
caldrina_build_packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins
  fonts-liberation fonts-dejavu-core
)

# The model and window tests and the benchmarks.
caldrina_test_packages=(libgtest-dev libbenchmark-dev)

# The licence, install and Debian package checks: reuse, desktop-file-validate,
# appstreamcli, dpkg-shlibdeps and file for cpack, lintian; Xvfb and xprop to
# read the window class that the desktop entry names.
caldrina_check_packages=(
  reuse desktop-file-utils appstream dpkg-dev file lintian
  xvfb xauth x11-utils
)

# The fuzz targets: clang with libFuzzer and the sanitizer runtimes.
caldrina_fuzz_packages=(clang libclang-rt-14-dev)

# The README's pictures are taken under Xvfb.
caldrina_screenshot_packages=(xvfb xauth)

caldrina_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Usage: caldrina_install_deps LIST...   (build, test, check, fuzz, screenshot)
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
