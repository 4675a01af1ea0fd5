#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Caldrina and runs every test: the model
# and window tests, the licence check, the install and package checks, the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz
# targets for a bounded time, then a short run of each benchmark. This is
# what CI runs.
# With --quick: only builds the release preset and runs the model and window
# tests, for everyday work.
# Both runs build with CALDRINA_WARNINGS_AS_ERRORS: a warning fails them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *) echo "usage: bash scripts/test.sh [--quick]" >&2; exit 2 ;;
esac
. scripts/deps.sh
if "$quick"; then
  caldrina_install_deps build test
else
  caldrina_install_deps build test check fuzz
fi
jobs=$(nproc)
strict=-DCALDRINA_WARNINGS_AS_ERRORS=ON

echo "== build: release preset, in $PWD/build/release"
cmake --preset release "$strict" >/dev/null
cmake --build --preset release -j "$jobs"
echo "== model and window tests"
ctest --preset release -j "$jobs"
if "$quick"; then
  echo "test.sh --quick: passed in ${SECONDS}s"
  exit 0
fi

echo "== licences and copyright of every file (reuse lint)"
reuse lint

echo "== install and Debian package"
bash scripts/package-check.sh build/release

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer: sanitize preset, in $PWD/build/sanitize"
cmake --preset sanitize "$strict" >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

bash scripts/fuzz.sh

echo "== benchmarks (short run)"
export QT_QPA_PLATFORM=offscreen
build/release/bench/model_bench --benchmark_min_time=0.01
build/release/bench/ui_bench --benchmark_min_time=0.01
echo "test.sh: passed in ${SECONDS}s"
