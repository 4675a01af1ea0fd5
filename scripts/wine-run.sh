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
#   again, three times at most; each new start is logged with its cause in
#   build/windows-wine/retries.log, which windows-check.sh counts.
# What it sets up (the locale, the prefix, the fonts folder) counts as made
# only once its making has ended well: it is made under a lock and its
# marker, written last, is checked under the same lock, so that a run never
# uses what another run is still making. windows-check.sh makes them all
# before the tests (--prepare), one after another.
# POSIX sh, not bash: bash warns of every locale that the machine lacks.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT...]
#        wine-run.sh --prepare   (makes what the locale's runs use, then ends)
# With CALDRINA_WINE_PREFIX set, that prefix is used whatever the locale;
# CALDRINA_WINE_STATE names another folder than build/windows-wine.
# shellcheck disable=SC2317  # the set-up functions run through once()
set -eu
# A stop asked for before the program has started ends the runner at once;
# after, it ends the program, whose status then is no pass.
signalled='' program=''
trap 'signalled=1; if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; else exit 143; fi' INT TERM
top=$(cd "$(dirname "$0")/.." && pwd)
state=${CALDRINA_WINE_STATE:-$top/build/windows-wine}
locale=${LC_ALL:-${LANG:-C.UTF-8}}
prefix=${CALDRINA_WINE_PREFIX:-$state/$locale}
mkdir -p "$state"

# once FILE COMMAND...: runs the command, which makes FILE last, unless an
# earlier run has made it; runs wait for each other, and look under the lock.
once() {
  made=$1
  shift
  (
    flock 9
    [ -e "$made" ] || "$@"
  ) 9>"$state/setup.lock"
}

make_locale() {
  mkdir -p "$state/locales"
  rm -rf "$state/locales/$locale.new"
  # localedef exits with 1 on mere warnings; what counts is the locale.
  localedef -i "${locale%%.*}" -f "${locale#*.}" "$state/locales/$locale.new" \
    >"$state/locales/$locale.log" 2>&1 || true
  [ -e "$state/locales/$locale.new/LC_NUMERIC" ] ||
    { echo "wine-run: cannot generate $locale: $(tail -n 1 "$state/locales/$locale.log")" >&2; exit 1; }
  rm -rf "$state/locales/$locale"
  mv -T "$state/locales/$locale.new" "$state/locales/$locale"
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
# The prefix is whole once wineboot has ended well and its wineserver has
# gone: only then is its marker written. A failed making is tried once more
# in a prefix made anew, then named with Wine's own last words.
boot_prefix() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$prefix"
  wine wineboot --init >"$prefix.wineboot.log" 2>&1 && wineserver --wait
}
make_prefix() {
  if ! boot_prefix; then
    echo "wine-run: $prefix: wineboot failed, making the prefix again" >&2
    echo "$locale: making the prefix again ($(tail -n 1 "$prefix.wineboot.log"))" >>"$state/retries.log"
    boot_prefix || {
      echo "wine-run: cannot make the Wine prefix $prefix; Wine said:" >&2
      tail -n 5 "$prefix.wineboot.log" | sed 's/^/  /' >&2
      exit 1
    }
  fi
  date -u +%FT%TZ >"$prefix/caldrina-made"
}
once "$prefix/caldrina-made" make_prefix

make_fonts() {
  for folder in liberation dejavu; do
    [ -d "/usr/share/fonts/truetype/$folder" ] ||
      { echo "wine-run: no fonts in /usr/share/fonts/truetype/$folder (fonts-liberation, fonts-dejavu-core)" >&2; exit 1; }
  done
  rm -rf "$state/fonts.new"
  mkdir -p "$state/fonts.new"
  find /usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/dejavu \
    -name '*.ttf' -exec ln -sf {} "$state/fonts.new/" \;
  rm -rf "$state/fonts"
  mv -T "$state/fonts.new" "$state/fonts"
}
once "$state/fonts" make_fonts
[ "${1:-}" = --prepare ] && exit 0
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
  echo "$(basename "$1") in $locale: $why in run $try" >>"$state/retries.log"
done
exit "$status"
