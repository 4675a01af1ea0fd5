#!/bin/sh
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program in a locale that the machine need not have installed:
# the locale is first generated with localedef into a folder of its own,
# which LOCPATH then names, so nothing on the system changes. Where the
# machine lacks localedef or the locale's sources (Debian package locales),
# the run is skipped (exit status 77) with a plain message; a generation
# that fails otherwise fails the run, naming what localedef said.
# Runs at once (the locale runs of several programs) generate it once, under
# a lock, into a folder moved into place when whole.
# Usage: in-generated-locale.sh FOLDER LOCALE PROGRAM [ARGUMENT...]
set -eu
folder=$1
locale=$2
shift 2
if ! command -v localedef >/dev/null 2>&1; then
  echo "skipped: $locale cannot be generated here, localedef is missing (Debian package locales)"
  exit 77
fi
if [ ! -e "/usr/share/i18n/locales/${locale%%.*}" ]; then
  echo "skipped: $locale cannot be generated here, its source is missing (Debian package locales)"
  exit 77
fi
mkdir -p "$folder"
(
  flock 9
  if [ ! -e "$folder/$locale/LC_NUMERIC" ]; then
    rm -rf "$folder/$locale.new"
    # localedef exits with 1 on mere warnings; what counts is the locale it made.
    localedef -i "${locale%%.*}" -f "${locale#*.}" "$folder/$locale.new" >"$folder/$locale.log" 2>&1 || true
    if [ ! -e "$folder/$locale.new/LC_NUMERIC" ]; then
      echo "in-generated-locale: cannot generate $locale; localedef said: $(tail -n 1 "$folder/$locale.log")" >&2
      exit 1
    fi
    rm -rf "${folder:?}/$locale"
    mv -T "$folder/$locale.new" "$folder/$locale"
  fi
) 9>"$folder/.lock"
LOCPATH=$folder LC_ALL=$locale LANG=$locale exec "$@"
