#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Caldrina and runs every test: the model
# and window tests, the licence check, the install and package checks, the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz
# targets for a bounded time, then a short run of each benchmark. This is
# what CI runs.
# The full run also checks the other supported Debian release, in a root of
# its own (scripts/release-root.sh), where it runs the --core steps, and
# builds, tests and packages for arm64 (scripts/arm64-check.sh).
# With --quick: only builds the release preset and runs the model and window
# tests, for everyday work.
# With --core: the release build and its tests, reuse lint, shellcheck and
# the package check, the steps that the other release's root runs.
# Every run builds with CALDRINA_WARNINGS_AS_ERRORS: a warning fails it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mode=full
case "${1:-}" in
  "") ;;
  --quick) mode=quick ;;
  --core) mode=core ;;
  *) echo "usage: bash scripts/test.sh [--quick | --core]" >&2; exit 2 ;;
esac
. scripts/deps.sh
case "$mode" in
  quick) caldrina_install_deps build test ;;
  core) caldrina_install_deps build test check ;;
  full) caldrina_install_deps build test check fuzz root arm64 ;;
esac
echo "== on Debian $(caldrina_release), Qt $(dpkg-query -W -f='${Version}' qt6-base-dev), $(g++ --version | head -n 1)"
jobs=$(nproc)
strict=-DCALDRINA_WARNINGS_AS_ERRORS=ON

echo "== build: release preset, in $PWD/build/release"
cmake --preset release "$strict" >/dev/null
cmake --build --preset release -j "$jobs"
echo "== model and window tests"
ctest --preset release -j "$jobs"
if [ "$mode" = quick ]; then
  echo "test.sh --quick: passed in ${SECONDS}s"
  exit 0
fi

echo "== licences and copyright of every file (reuse lint)"
reuse lint

echo "== the scripts (shellcheck)"
shellcheck -x scripts/*.sh tests/ui/*.sh .ci/run

echo "== install and Debian package"
bash scripts/package-check.sh build/release
if [ "$mode" = core ]; then
  echo "test.sh --core: passed on Debian $(caldrina_release) in ${SECONDS}s"
  exit 0
fi

echo "== arm64: cross build, tests under qemu, package (scripts/arm64-check.sh)"
bash scripts/arm64-check.sh

echo "== the other supported release: Debian $(caldrina_other_release)"
caldrina_sudo bash scripts/release-root.sh

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer: sanitize preset, in $PWD/build/sanitize"
cmake --preset sanitize "$strict" >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

bash scripts/fuzz.sh

echo "== benchmarks (short run)"
echo "   Debian builds Google Benchmark without NDEBUG, hence its 'Library was built as DEBUG' line: it concerns the library's bookkeeping around the timed loops, not the measured code, and the targets compare benchmarks of one run"
export QT_QPA_PLATFORM=offscreen
min_time=$(caldrina_benchmark_min_time)
build/release/bench/model_bench --benchmark_min_time="$min_time"
build/release/bench/ui_bench --benchmark_min_time="$min_time"
echo "test.sh: passed in ${SECONDS}s"
