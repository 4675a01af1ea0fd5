#!/bin/sh
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program in a locale that the machine need not have installed:
# the locale is first generated with localedef into a folder of its own,
# which LOCPATH then names, so nothing on the system changes. When it cannot
# be generated, the run is skipped (exit status 77) with a plain message.
# Usage: in-generated-locale.sh FOLDER LOCALE PROGRAM [ARGUMENT...]
set -eu
folder=$1
locale=$2
shift 2
if ! command -v localedef >/dev/null 2>&1; then
  echo "skipped: $locale cannot be generated here, localedef is missing (Debian package locales)"
  exit 77
fi
mkdir -p "$folder"
# localedef exits with 1 on mere warnings; what counts is the locale it made.
localedef -i "${locale%%.*}" -f "${locale#*.}" "$folder/$locale" >"$folder/$locale.log" 2>&1 || true
if [ ! -e "$folder/$locale/LC_NUMERIC" ]; then
  echo "skipped: $locale cannot be generated here (localedef said: $(tail -n 1 "$folder/$locale.log"))"
  exit 77
fi
LOCPATH=$folder LC_ALL=$locale LANG=$locale exec "$@"
