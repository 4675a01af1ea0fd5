#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running the program needs and is missing,
# builds it (the "program" preset: no tests, no benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
caldrina_install_deps build
echo "== building the program in $PWD/build/program"
cmake --preset program >/dev/null
cmake --build --preset program -j "$(nproc)"
exec build/program/ui/caldrina
