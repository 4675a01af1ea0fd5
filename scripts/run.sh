#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Caldrina and starts it.
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$src/scripts/deps.sh"
caldrina_install_deps
build="${CALDRINA_BUILD_DIR:-$(caldrina_build_root "$src")}/release"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCALDRINA_BUILD_TESTS=OFF \
      -DCALDRINA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target caldrina -j "$(nproc)"
exec "$build/ui/caldrina"
