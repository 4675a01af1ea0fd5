#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the README's pictures (docs/*.png) from the real program under Xvfb.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
caldrina_install_deps build screenshot
echo "== building the screenshot tool in $PWD/build/program"
cmake --preset program >/dev/null
cmake --build --preset program --target caldrina_screenshots -j "$(nproc)"
mkdir -p docs
LC_ALL=C.UTF-8 xvfb-run -a -s "-screen 0 1600x1200x24 -dpi 96" \
  build/program/tools/caldrina_screenshots docs
