#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the README's pictures (docs/*.png) from the real program under Xvfb.
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$src/scripts/deps.sh"
caldrina_install_deps
build="${CALDRINA_BUILD_DIR:-$(caldrina_build_root "$src")}/release"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target caldrina_screenshots -j "$(nproc)"
mkdir -p "$src/docs"
LC_ALL=C.UTF-8 xvfb-run -a -s "-screen 0 1600x1200x24 -dpi 96" \
  "$build/tools/caldrina_screenshots" "$src/docs"
