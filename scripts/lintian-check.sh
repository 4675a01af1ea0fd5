#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian on a Debian package, as the package checks of both
# architectures do: errors and warnings fail, informational and pedantic
# tags are shown.
# Usage: lintian-check.sh PACKAGE.deb
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: bash scripts/lintian-check.sh PACKAGE.deb" >&2; exit 2; }
status=0
report=$(lintian --fail-on error,warning --display-info --pedantic "$1" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" | sed 's/^/   /'
fail() {
  echo "lintian-check: $*" >&2
  exit 1
}
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (status $status)"
! grep -qE '^[EW]: ' <<<"$report" || fail "lintian reports errors or warnings"
