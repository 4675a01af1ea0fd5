#!/bin/sh
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the windows preset under 64-bit Wine, as ctest
# and the scripts do (cmake/toolchains/windows-mingw.cmake names it as the
# emulator), so that the program sees what it would see on Linux:
# - the locale: Wine takes its regional settings from the running
#   wineserver, so each locale (LC_ALL, else LANG) has a Wine prefix and so a
#   wineserver of its own, in build/windows-wine/<locale>, made on first use;
#   Wine reads the locale with setlocale, so one that this machine lacks is
#   generated for the run (localedef, into build/windows-wine/locales);
# - Qt's variables: Wine drops every QT_* variable on the way to the
#   program and passes WINEQT_* on as QT_*, so each QT_x goes as WINEQT_x;
# - the fonts: the offscreen platform of a Windows Qt reads fonts only from
#   QT_QPA_FONTDIR, given here as one folder of the fonts that the Linux
#   tests see (Qt does not look into subfolders);
# - Wine's odd starts: a window test that Wine gave no event window (exit
#   status 75), or a program that met its wineserver ending, is started
#   again, three times at most.
# POSIX sh, not bash: bash warns of every locale that the machine lacks.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT...]
# With CALDRINA_WINE_PREFIX set, that prefix is used whatever the locale.
# shellcheck disable=SC2317  # the set-up functions run through once()
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
state="$top/build/windows-wine"
locale=${LC_ALL:-${LANG:-C.UTF-8}}
prefix=${CALDRINA_WINE_PREFIX:-$state/$locale}
mkdir -p "$state"

# once FILE COMMAND...: runs the command, which makes FILE, unless an earlier
# run has made it; parallel runs wait for each other.
once() {
  made=$1
  shift
  [ -e "$made" ] && return 0
  (
    flock 9
    [ -e "$made" ] || "$@"
  ) 9>"$state/setup.lock"
}

make_locale() {
  mkdir -p "$state/locales"
  # localedef exits with 1 on mere warnings; what counts is the locale.
  localedef -i "${locale%%.*}" -f "${locale#*.}" "$state/locales/$locale" \
    >"$state/locales/$locale.log" 2>&1 || true
  [ -e "$state/locales/$locale/LC_NUMERIC" ] ||
    { echo "wine-run: cannot generate $locale: $(tail -n 1 "$state/locales/$locale.log")" >&2; exit 1; }
}
wanted=$(echo "$locale" | sed 's/\.UTF-8$/.utf8/')
if ! locale -a 2>/dev/null | grep -qixF "$wanted"; then
  once "$state/locales/$locale/LC_NUMERIC" make_locale
  export LOCPATH="$state/locales"
fi
export LC_ALL="$locale" LANG="$locale"

export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer dialog when a prefix is made.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Wine's sound and display drivers look for the user's runtime folder.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$state/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR" 2>/dev/null || [ -d "$XDG_RUNTIME_DIR" ]
fi
make_prefix() {
  if ! wine wineboot --init >/dev/null 2>&1 || ! wineserver --wait; then
    echo "wine-run: cannot make the Wine prefix $prefix" >&2
    exit 1
  fi
}
once "$prefix/system.reg" make_prefix

make_fonts() {
  mkdir -p "$state/fonts.new"
  find /usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/dejavu \
    -name '*.ttf' -exec ln -sf {} "$state/fonts.new/" \;
  mv -T "$state/fonts.new" "$state/fonts"
}
once "$state/fonts" make_fonts
: "${QT_QPA_FONTDIR:=Z:$state/fonts}"
export QT_QPA_FONTDIR

for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE$name=\"\$$name\""
done

# The first program of a Wine session starts the prefix's own processes
# (the wineserver, services.exe, explorer.exe), and they keep that
# program's standard output and error open until the session ends: ctest,
# which reads a test's output until every writer has closed it, would count
# another test's run into this one (seen: a 0.02 s test taking 764 s). The
# program writes into files instead, shown when it ends.
out=$(mktemp "$state/out.XXXXXX")
err=$(mktemp "$state/err.XXXXXX")
trap 'rm -f "$out" "$err"' EXIT
signalled=
trap 'signalled=1; kill "$program" 2>/dev/null' INT TERM
run() {
  wine "$@" >"$out" 2>"$err" &
  program=$!
  status=0
  wait "$program" || status=$?
  # A signal cut the wait short, not the program: wait until it has gone.
  while kill -0 "$program" 2>/dev/null; do
    status=0
    wait "$program" || status=$?
  done
  cat "$out"
  cat "$err" >&2
  # Wine ends a program on SIGTERM with status 0: a stopped run is no pass.
  if [ -n "$signalled" ]; then status=143; fi
}
# Two runs that proved nothing are started again: exit status 75, where the
# window tests' main found that Wine gave Qt no event window
# (tests/ui/testsupport.h), and a program that reached a wineserver just as
# it ended, after the session's last program (seen with 2 cores, where the
# tests rarely overlap), which fails before it runs.
for try in 1 2 3; do
  run "$@"
  if [ -n "$signalled" ] || [ "$try" -eq 3 ]; then break; fi
  if [ "$status" -eq 75 ]; then
    why="no event window"
  elif [ "$status" -ne 0 ] && grep -q '^wine client error' "$err"; then
    why="the wineserver was ending"
  else
    break
  fi
  echo "wine-run: $(basename "$1"): $why in run $try, starting it again" >&2
done
exit "$status"
