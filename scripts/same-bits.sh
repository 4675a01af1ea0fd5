#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The model's values of one build, as its platform runs them, against this
# machine's release build, byte for byte. tools/samebits.cpp prints them
# (the transcendental functions, ResponseAt over a table of circuits, the
# peak scans, the plot samples, the design, the verification, the labels
# and the readout, every double as the hex of its bits); the release
# build's tool, run here natively, writes the reference,
# build/same-bits/native.txt, made afresh on every call. A difference fails
# and shows the first lines that differ.
# Usage:
#   same-bits.sh NAME COMMAND...    runs COMMAND build/same-bits/NAME.txt (a
#                                   build's caldrina_samebits and what it runs
#                                   under) from the top of the checkout, and
#                                   compares what it wrote
#   same-bits.sh --compare FILE...  compares files made elsewhere, such as
#                                   those scripts/release-root.sh brings back
#                                   from a root
# The steps of scripts/test.sh that make a build call it for theirs: tests
# (the release binary again, under qemu-x86_64 as a processor without FMA
# or AVX2, so that the model's block evaluation takes its baseline build),
# release-o3, sanitize, fuzz (clang), arm64 (under qemu-aarch64), windows
# (under Wine), web (under node, the browser build's WebAssembly), and
# other-release for what that release's root made.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
dir=build/same-bits
reference=$dir/native.txt

make_reference() {
  caldrina_install_deps build test
  [ -f build/release/CMakeCache.txt ] || cmake --preset release "$caldrina_strict" >/dev/null
  cmake --build --preset release --target caldrina_samebits -j "$caldrina_jobs" >/dev/null
  mkdir -p "$dir"
  build/release/tools/caldrina_samebits "$reference" 2>/dev/null ||
    caldrina_fail "the release build's caldrina_samebits failed"
}

# compare NAME FILE: the file against the reference.
compare() {
  local name=$1 file=$2
  [ -s "$file" ] || caldrina_fail "$name: $file is missing or empty"
  if cmp -s "$reference" "$file"; then
    echo "   same bits: $name ($(wc -l <"$file") lines) = $(caldrina_release) amd64 release"
    return 0
  fi
  echo "   DIFFERENT BITS: $name ($file) against $reference; the first differences:" >&2
  diff "$reference" "$file" | head -n 20 | cut -c1-200 >&2 || true
  echo "   $(diff "$reference" "$file" | grep -c '^>' || true) of $(wc -l <"$reference") lines differ" >&2
  return 1
}

case "${1:-}" in
  ""|-h|--help)
    echo "usage: bash scripts/same-bits.sh NAME COMMAND... | --compare FILE..." >&2
    exit 2 ;;
  --compare)
    shift
    make_reference
    status=0
    for file in "$@"; do
      compare "$(basename "$(dirname "$file")")/$(basename "$file" .txt)" "$file" || status=1
    done
    [ "$status" -eq 0 ] || caldrina_fail "the model's values differ between platforms"
    ;;
  *)
    name=$1
    shift
    [ $# -gt 0 ] || caldrina_fail "no command for $name"
    make_reference
    out=$dir/$name.txt
    rm -f "$out"
    "$@" "$out" || caldrina_fail "$name: $* failed"
    compare "$name" "$out" || caldrina_fail "the model's values of $name differ from this machine's"
    ;;
esac
