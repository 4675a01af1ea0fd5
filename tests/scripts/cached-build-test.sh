#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The build cache's guards (caldrina_cached_build in scripts/lib.sh), with a
# slow stand-in build in a cache of its own: two runs at once build once,
# the second waiting and then reusing the first's entry; while it is being
# built the entry has no marker; a failed build leaves neither entry nor
# stage, and the next run builds it afresh.
# Usage: cached-build-test.sh   (from anywhere; writes only into a temporary folder)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
. scripts/lib.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CACHE_HOME="$scratch/cache"
failures=0
check() {  # check WHAT CONDITION...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}

slow_build() {  # ENTRY: counts its runs, then fills ENTRY slowly
  echo x >>"$scratch/builds"
  echo "half" >"$1/content"
  sleep 2
  echo "whole at $1" >"$1/content"
}
failing_build() { echo x >>"$scratch/failures"; return 3; }

(caldrina_cached_build demo "key one" slow_build | tail -n 1 >"$scratch/first") 2>"$scratch/first.log" &
first=$!
sleep 0.5
entry="$XDG_CACHE_HOME/caldrina/demo-$(sha256sum <<<"key one" | cut -c1-16)"
check "while it is built, the entry has no marker" [ ! -e "$entry/made" ]
(caldrina_cached_build demo "key one" slow_build | tail -n 1 >"$scratch/second") 2>"$scratch/second.log"
wait "$first"
check "two runs at once build once" [ "$(wc -l <"$scratch/builds")" -eq 1 ]
check "the second waited for the first" grep -q 'another run is building it; waiting' "$scratch/second.log"
check "and reused its entry" grep -q "^== reusing $entry" "$scratch/second.log"
check "both name the same entry" [ "$(cat "$scratch/first")" = "$entry" ] && [ "$(cat "$scratch/second")" = "$entry" ]
check "the entry is a folder in place, not the stage's link" [ -d "$entry" ] && [ ! -L "$entry" ] && [ ! -e "$entry.new" ]
check "its paths name the entry" grep -qx "whole at $entry" "$entry/content"
check "its marker holds the key" grep -qx 'key: key one' "$entry/made"

status=0
(caldrina_cached_build demo "key two" failing_build) 2>"$scratch/failed.log" || status=$?
other="$XDG_CACHE_HOME/caldrina/demo-$(sha256sum <<<"key two" | cut -c1-16)"
check "a failed build fails" [ "$status" -ne 0 ]
check "and says so" grep -q 'building demo failed (status 3)' "$scratch/failed.log"
check "leaving neither entry nor stage" [ ! -e "$other" ] && [ ! -e "$other.new" ]
check "and the other key's entry" [ -e "$entry/made" ]
(caldrina_cached_build demo "key two" slow_build >/dev/null) 2>/dev/null
check "the next run builds it afresh" [ -e "$other/made" ] && [ "$(wc -l <"$scratch/builds")" -eq 2 ]

[ "$failures" -eq 0 ] || { echo "cached-build-test: $failures checks failed" >&2; exit 1; }
echo "cached-build-test: every check passed"
