#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Caldrina and runs every test: the model
# and window tests, the install and package checks, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets for a
# bounded time, then a short run of each benchmark.
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$src/scripts/deps.sh"
caldrina_install_deps
caldrina_italian_locale
root="${CALDRINA_BUILD_DIR:-$(caldrina_build_root "$src")}"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== build"
cmake -S "$src" -B "$root/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/release" -j "$jobs"
echo "== tests"
ctest --test-dir "$root/release" --output-on-failure -j "$jobs"

echo "== install and Debian package"
CALDRINA_BUILD_DIR="$root" bash "$src/scripts/package-check.sh" "$root/release"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$src" -B "$root/sanitize" -DCMAKE_BUILD_TYPE=Debug -DCALDRINA_SANITIZE=ON \
      -DCALDRINA_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/sanitize" -j "$jobs"
# Qt and fontconfig keep caches until exit; leaks are not what this run looks for.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/sanitize" --output-on-failure -j "$jobs"

CALDRINA_BUILD_DIR="$root" bash "$src/scripts/fuzz.sh"

echo "== benchmarks (short run)"
"$root/release/bench/model_bench" --benchmark_min_time=0.01
"$root/release/bench/ui_bench" --benchmark_min_time=0.01
