#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the package checks of both architectures (package-check.sh,
# arm64-check.sh) ask of a Debian package, written once. Sourced; each
# function says what is wrong on standard error and returns 1.

# The package names of a Depends field, one a line.
caldrina_depends_names() {
  tr ',|' '\n' <<<"$1" | sed 's/(.*)//; s/^ *//; s/ *$//' | sort -u
}

# The packages a Depends field must name: those dpkg-shlibdeps finds, and the
# three the program loads at run time. Debian 13 renamed some libraries for
# the 64-bit time_t (libqt6core6t64).
caldrina_depends_complete() {
  local names name
  names=$(caldrina_depends_names "$1")
  for name in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
              qt6-qpa-plugins qt6-translations-l10n fonts-liberation; do
    grep -qxF -e "$name" -e "${name}t64" <<<"$names" ||
      { echo "Depends lacks $name" >&2; return 1; }
  done
}

# lintian on a package: errors and warnings fail, informational and pedantic
# tags are shown.
caldrina_lintian() {
  local status=0 report
  report=$(lintian --fail-on error,warning --display-info --pedantic "$1" 2>&1) || status=$?
  grep -v '^running with root privileges' <<<"$report" | sed 's/^/   /'
  [ "$status" -eq 0 ] || { echo "lintian reports errors or warnings (status $status)" >&2; return 1; }
  ! grep -qE '^[EW]: ' <<<"$report" || { echo "lintian reports errors or warnings" >&2; return 1; }
}
