#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows where the model's transcendental functions come from: fetches
# Debian's musl source package (apt-get source, in an apt state of its own
# with deb-src entries that mirror the machine's deb entries, so that the
# machine's apt sources and lists stay as they are) into
# ~/.cache/caldrina/musl-source, outside the clone, and compares every file
# of model/libm with its original there: it prints each file's diff and
# fails when a file differs by more than the edits that model/libm/README.md
# lists. The diff of libm.h, whose edits are the adaptation itself, is
# shown for reading. The source is fetched once and kept while the
# release's musl version is the same.
# Usage: libm-source.sh   (no arguments)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
caldrina_install_deps build
top=$PWD
cache="${XDG_CACHE_HOME:-$HOME/.cache}/caldrina/musl-source"
aptdir="$cache/apt"
# Two runs at once on one machine take turns with the apt state and the
# fetch, as with the other caches.
mkdir -p "$cache"
exec {lock}>"$cache.lock"
flock "$lock"
caldrina_source_apt "$aptdir"
version=$(caldrina_source_version musl)
[ -n "$version" ] || caldrina_fail "apt-get source finds no musl source"
upstream="$cache/musl-$version"
if [ ! -f "$upstream/made" ]; then
  echo "== fetching Debian's musl $version source into $cache"
  rm -rf "$upstream" "$cache/work"
  mkdir -p "$cache/work"
  (cd "$cache/work" && apt-get "${caldrina_own_apt[@]}" source -q "musl=$version" >apt-source.log 2>&1) ||
    { tail -n 20 "$cache/work/apt-source.log" >&2; caldrina_fail "apt-get source musl failed"; }
  tree=$(find "$cache/work" -mindepth 1 -maxdepth 1 -type d -name 'musl-*' | head -n 1)
  [ -n "$tree" ] || caldrina_fail "no musl tree in $cache/work"
  mv "$tree" "$upstream"
  rm -rf "$cache/work"
  date -u +%FT%TZ >"$upstream/made"
  # Only the current version is kept.
  find "$cache" -mindepth 1 -maxdepth 1 -name 'musl-*' ! -path "$upstream" -exec rm -rf {} +
else
  echo "== Debian's musl $version source in $upstream, fetched $(cat "$upstream/made")"
fi
exec {lock}>&-

# The original of a file of model/libm.
original() {
  case "$1" in
    libm.h) echo "$upstream/src/internal/libm.h" ;;
    *) echo "$upstream/src/math/$1" ;;
  esac
}

# The lines that the edits of every file but libm.h may add or remove, as
# model/libm/README.md lists them: the SPDX header, and libm.h for
# features.h.
documented_file='^[-+]/\* SPDX-(FileCopyrightText|License-Identifier): .* \*/$|^[-+]#include <features\.h>$|^\+#include "libm\.h"$'

status=0
shown=0
for file in model/libm/*.[ch]; do
  name=$(basename "$file")
  [ "$name" = caldrina_libm.h ] && continue
  from=$(original "$name")
  [ -f "$from" ] || { echo "$name: no such file in musl $version" >&2; status=1; continue; }
  echo "== $name: against ${from#"$upstream"/}"
  changes=$(diff -u "$from" "$top/$file" | tail -n +3 | grep -E '^[-+]' || true)
  diff -u --label "musl-$version/${from#"$upstream"/}" --label "$file" "$from" "$top/$file" |
    tail -n +3 | sed 's/^/   /' || true
  shown=$((shown + 1))
  if [ "$name" = libm.h ]; then
    continue
  fi
  unexpected=$(grep -vE "$documented_file" <<<"$changes" || true)
  if [ -n "$unexpected" ]; then
    echo "$name differs from musl $version by more than the documented edits:" >&2
    echo "$unexpected" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] || caldrina_fail "model/libm differs from Debian's musl $version beyond model/libm/README.md"
echo "libm-source: $shown files of model/libm are musl $version's with the edits of model/libm/README.md"
