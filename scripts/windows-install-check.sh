#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows installer as a lab's administrator would, under 64-bit
# Wine in a fresh prefix (Italian regional settings): it installs silently
# (/S) for every user into Program Files\Caldrina, with the Start-menu
# shortcut and the uninstaller in the 64-bit view of Apps & features; the
# installed program starts, under Xvfb, and shows its main window; the
# uninstaller, silent too, then leaves nothing behind.
# Usage: windows-install-check.sh SETUP.exe
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
if [ $# -ne 1 ] || [ ! -f "$1" ]; then caldrina_fail "usage: windows-install-check.sh SETUP.exe"; fi
setup=$(realpath "$1")
export CALDRINA_WINE_PREFIX="$PWD/build/windows-wine/install-check"
export WINEPREFIX="$CALDRINA_WINE_PREFIX"
rm -rf "$CALDRINA_WINE_PREFIX"
# Italian regional settings; given to the Windows side alone (bash would
# warn where this machine lacks the locale, which wine-run.sh generates).
run() { env LC_ALL=it_IT.UTF-8 sh scripts/wine-run.sh "$@"; }
# Until every process of the prefix has ended; then the server goes too, so
# that the next start brings up Wine's desktop afresh, on the display it has.
settle() {
  wineserver --wait
  wineserver --kill 2>/dev/null || true
}
folder="$CALDRINA_WINE_PREFIX/drive_c/Program Files/Caldrina"
shortcut="$CALDRINA_WINE_PREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Caldrina.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Caldrina'
value() {  # a value of the uninstaller's key, in the registry's 64-bit view
  run reg query "$key" /v "$1" /reg:64 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

echo "== silent install: $(basename "$setup") /S, in a fresh Wine prefix"
run "$setup" /S
settle
[ -f "$folder/caldrina.exe" ] || caldrina_fail "no caldrina.exe in Program Files\\Caldrina"
[ -f "$folder/uninstall.exe" ] || caldrina_fail "no uninstaller in Program Files\\Caldrina"
[ -f "$shortcut" ] || caldrina_fail "no Start-menu shortcut Caldrina for every user"
echo "   installed: $(cd "$folder" && find . -maxdepth 1 | sed 1d | sort | tr '\n' ' ')and $(find "$folder/licenses" -type f | wc -l) licence files"
for name in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString; do
  shown=$(value "$name")
  [ -n "$shown" ] || caldrina_fail "Apps & features has no $name for Caldrina"
  echo "   Apps & features, $name: $shown"
done
[ "$(value DisplayName)" = Caldrina ] || caldrina_fail "the Apps & features entry is not named Caldrina"

settle
echo "== the installed program, started under Xvfb"
# Waits for the main window's X11 window, titled Caldrina, then ends Wine.
# shellcheck disable=SC2016  # expanded by the inner shell
xvfb-run -a -s "-screen 0 1600x1200x24" sh -c '
  env LC_ALL=it_IT.UTF-8 WINEDEBUG=err+all sh scripts/wine-run.sh \
    "C:\\Program Files\\Caldrina\\caldrina.exe" >"$WINEPREFIX.log" 2>&1 &
  start=$(date +%s%N)
  for i in $(seq 1 600); do
    if xwininfo -root -tree 2>/dev/null | grep -q "\"Caldrina\": (\"caldrina.exe\""; then
      echo "   main window shown $(( ($(date +%s%N) - start) / 1000000 )) ms after the start"
      wineserver --kill
      exit 0
    fi
    sleep 0.1
  done
  tail -n 20 "$WINEPREFIX.log" >&2
  wineserver --kill
  exit 1' || caldrina_fail "the installed program showed no main window in 60 s"
settle

echo "== silent uninstall: uninstall.exe /S"
run "C:\\Program Files\\Caldrina\\uninstall.exe" /S
settle
[ ! -e "$folder" ] || caldrina_fail "the uninstaller left $(cd "$folder" && find . | tr '\n' ' ')"
[ ! -e "$shortcut" ] || caldrina_fail "the uninstaller left the Start-menu shortcut"
[ -z "$(value DisplayName)" ] || caldrina_fail "the uninstaller left the Apps & features entry"
settle
# Nothing named after the program anywhere: files of the prefix's drive C:
# or registry entries (Wine keeps the registry in the prefix's .reg files).
left=$(find "$CALDRINA_WINE_PREFIX/drive_c" -iname '*caldrina*' | head -n 5)
[ -z "$left" ] || caldrina_fail "the uninstaller left $left"
left=$(grep -il caldrina "$CALDRINA_WINE_PREFIX"/*.reg || true)
[ -z "$left" ] || caldrina_fail "the registry still names Caldrina: $(grep -ih caldrina "$CALDRINA_WINE_PREFIX"/*.reg | head -n 3)"
echo "   nothing left: no file and no registry entry that names Caldrina"
