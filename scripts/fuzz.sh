#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets of fuzz/ with the fuzz preset (clang, libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer), replays the seed corpus kept
# in fuzz/corpus/<target>, checks that the model so built computes the release
# build's values (scripts/same-bits.sh), then runs each target for a bounded
# time from it.
# Fails on the first finding: a crash, a sanitizer report, a broken property,
# a leak or a slow input. CALDRINA_FUZZ_SECONDS sets the time of each target
# (default 15). Like scripts/test.sh, it builds with warnings as errors.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
caldrina_install_deps build fuzz
build="$PWD/build/fuzz"
seconds="${CALDRINA_FUZZ_SECONDS:-15}"

echo "== fuzz targets (clang, libFuzzer): fuzz preset, in $build"
caldrina_build_preset fuzz
echo "== seed corpus"
ctest --preset fuzz
# The model as clang builds it gives the same values as the release build.
bash scripts/same-bits.sh fuzz-clang "$build/tools/caldrina_samebits"

findings="$build/findings"
mkdir -p "$findings"
for target in numbers commands blocks; do
  echo "== fuzzing $target for ${seconds}s"
  # New inputs go to a scratch folder; the committed seeds stay as they are.
  work="$build/corpus/$target"
  rm -rf "$work"
  mkdir -p "$work"
  if ! UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "$build/fuzz/${target}_fuzz" "$work" "fuzz/corpus/$target" \
         -dict="fuzz/$target.dict" -max_total_time="$seconds" -timeout=10 \
         -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
         -artifact_prefix="$findings/$target-" 2>"$build/fuzz-$target.log"; then
    tail -n 60 "$build/fuzz-$target.log" >&2
    echo "fuzz: $target found a fault; the input is in $findings (rerun the target on it)" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' \
    "$build/fuzz-$target.log" | sed 's/^stat::/   /'
done
