#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing Caldrina needs on Debian 12,
# and only what is missing. Sourced by run.sh and test.sh.
set -euo pipefail

caldrina_packages=(
  build-essential cmake g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth x11-utils imagemagick
  clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev file
  locales
)

caldrina_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

caldrina_install_deps() {
  local missing=()
  local p
  for p in "${caldrina_packages[@]}"; do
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

# The tests also run in an Italian locale (comma as decimal separator).
caldrina_italian_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
    caldrina_sudo sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen || echo 'it_IT.UTF-8 UTF-8' | caldrina_sudo tee -a /etc/locale.gen >/dev/null
    caldrina_sudo locale-gen >/dev/null
  fi
}

# Builds live outside the source tree, one folder per checkout.
caldrina_build_root() {
  local src="$1"
  local key
  key=$(printf '%s' "$src" | md5sum | cut -c1-8)
  printf '%s/caldrina/%s-%s' "${XDG_CACHE_HOME:-$HOME/.cache}" "$(basename "$src")" "$key"
}
