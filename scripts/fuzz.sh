#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for a bounded time, starting from
# the seed corpus kept in fuzz/corpus/<target>. Fails on the first finding:
# a crash, a sanitizer report, a broken property, a leak or a slow input.
# CALDRINA_FUZZ_SECONDS sets the time of each target (default 15).
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$src/scripts/deps.sh"
caldrina_install_deps
root="${CALDRINA_BUILD_DIR:-$(caldrina_build_root "$src")}"
jobs=$(nproc)
seconds="${CALDRINA_FUZZ_SECONDS:-15}"
compiler=$(command -v clang++-14 || command -v clang++)

echo "== fuzz targets (clang, libFuzzer)"
cmake -S "$src/fuzz" -B "$root/fuzz" -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
cmake --build "$root/fuzz" -j "$jobs"

findings="$root/fuzz-findings"
mkdir -p "$findings"
for target in numbers commands; do
  echo "== fuzzing $target for ${seconds}s"
  # New inputs go to a scratch folder; the committed seeds stay as they are.
  work="$root/fuzz-corpus/$target"
  rm -rf "$work"
  mkdir -p "$work"
  if ! UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "$root/fuzz/${target}_fuzz" "$work" "$src/fuzz/corpus/$target" \
         -dict="$src/fuzz/$target.dict" -max_total_time="$seconds" -timeout=10 \
         -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
         -artifact_prefix="$findings/$target-" 2>"$root/fuzz-$target.log"; then
    tail -n 60 "$root/fuzz-$target.log" >&2
    echo "fuzz: $target found a fault; the input is in $findings (rerun the target on it)" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' \
    "$root/fuzz-$target.log" | sed 's/^stat::/   /'
done
