#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares the screenshot tool's pictures of two builds (made with
# --regions), for instance amd64 and arm64: the plots, drawn by Caldrina's
# own code, must be the same to the pixel. In the main window a few pixels
# may differ by a grey level or two inside the rectangles that the tool
# lists in main-window.regions, where Qt and FreeType draw the schematic's
# labels (see docs/arm64.md).
# Usage: compare-screenshots.sh REFERENCE-FOLDER OTHER-FOLDER
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
[ $# -eq 2 ] || caldrina_fail "usage: compare-screenshots.sh REFERENCE-FOLDER OTHER-FOLDER"
ref=$1 other=$2
regions="$ref/main-window.regions"
[ -f "$regions" ] || caldrina_fail "no $regions: make the pictures with --regions"
inside() {  # pixel x y inside one of the listed rectangles
  local name rx ry rw rh
  while read -r name rx ry rw rh; do
    [ -n "$name" ] || continue
    if [ "$1" -ge "$rx" ] && [ "$1" -lt $((rx + rw)) ] && [ "$2" -ge "$ry" ] && [ "$2" -lt $((ry + rh)) ]; then
      return 0
    fi
  done <"$regions"
  return 1
}
for shot in main-window plot-window plot-range; do
  a="$ref/$shot.png"
  b="$other/$shot.png"
  if [ ! -f "$a" ] || [ ! -f "$b" ]; then caldrina_fail "no $shot.png from one of the two builds"; fi
  [ "$(identify -format '%wx%h' "$a")" = "$(identify -format '%wx%h' "$b")" ] ||
    caldrina_fail "$shot.png: the pictures' sizes differ"
  if compare -metric AE "$a" "$b" null: 2>/dev/null; then
    echo "   $shot.png: the same pixels"
    continue
  fi
  # Every pixel that differs, with its two colours.
  diff <(convert "$a" -alpha off txt:- | awk 'NR > 1 {print $1, $3}') \
       <(convert "$b" -alpha off txt:- | awk 'NR > 1 {print $1, $3}') |
    awk '/^</ {a[$2] = $3} /^>/ {b[$2] = $3} END {for (p in a) print p, a[p], b[p]}' |
    sort -t, -k2n -k1n >"$other/$shot.diff" || true
  count=$(wc -l <"$other/$shot.diff")
  [ "$count" -gt 0 ] || caldrina_fail "$shot.png: compare saw a difference, the pixel lists none"
  echo "   $shot.png: $count pixels differ (pixel, reference, other):"
  sed 's/^/     /' "$other/$shot.diff"
  [ "$shot" = main-window ] || caldrina_fail "$shot.png differs between the two builds"
  [ "$count" -le 16 ] || caldrina_fail "$shot.png: more than 16 pixels differ"
  while read -r pixel ca cb; do
    x=${pixel%,*}; y=${pixel#*,}; y=${y%:}
    inside "$x" "$y" || caldrina_fail "$shot.png: pixel $x,$y differs outside $(cut -d' ' -f1 "$regions" | paste -sd, -)"
    for i in 1 3 5; do
      da=$((16#${ca:i:2})); db=$((16#${cb:i:2}))
      [ $((da > db ? da - db : db - da)) -le 2 ] ||
        caldrina_fail "$shot.png: pixel $x,$y differs by more than 2 levels ($ca, $cb)"
    done
  done <"$other/$shot.diff"
done
