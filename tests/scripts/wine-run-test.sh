#!/bin/sh
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Wine runner's guards, with a stand-in wine and wineserver on PATH, so
# that they run on any machine and fail on purpose: a prefix whose making
# fails once is made again and used; one that fails twice stops the run
# with the prefix and Wine's last words named; a run that tells of no event
# window is started again and logged; a stop asked for while the prefix is
# made ends the runner with 143; the program's status reaches the caller.
# Usage: wine-run-test.sh   (from anywhere; writes only into a temporary folder)
set -eu
runner="$(cd "$(dirname "$0")/../.." && pwd)/scripts/wine-run.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
# wineboot fails while the countdown file holds a number above 0; a program
# is a shell script run directly; wineserver does nothing.
cat >"$scratch/bin/wine" <<'STANDIN'
#!/bin/sh
if [ "$1" = wineboot ]; then
  [ -z "${STANDIN_SLEEP:-}" ] || sleep "$STANDIN_SLEEP"
  left=$(cat "$STANDIN_FAILS" 2>/dev/null || echo 0)
  if [ "$left" -gt 0 ]; then
    echo "$((left - 1))" >"$STANDIN_FAILS"
    echo "wine: could not load kernel32.dll, status c0000135" >&2
    exit 1
  fi
  mkdir -p "$WINEPREFIX" && : >"$WINEPREFIX/system.reg"
  exit 0
fi
exec sh "$@"
STANDIN
printf '#!/bin/sh\nexit 0\n' >"$scratch/bin/wineserver"
chmod +x "$scratch/bin/wine" "$scratch/bin/wineserver"

failures=0
check() {  # check WHAT CONDITION...
  what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}
# run NAME FAILS PROGRAM-TEXT: runs the runner in a state folder of its own.
run() {
  state="$scratch/$1"
  mkdir -p "$state"
  echo "$2" >"$state/fails"
  printf '%s\n' "$3" >"$state/program.exe"
  status=0
  PATH="$scratch/bin:$PATH" CALDRINA_WINE_STATE="$state" STANDIN_FAILS="$state/fails" \
    LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$scratch" \
    sh "$runner" "$state/program.exe" >"$state/stdout" 2>"$state/stderr" || status=$?
}

run once 1 'echo ran'
check "a prefix that fails once is made again and used" [ "$status" -eq 0 ]
check "the program ran in it" grep -qx ran "$scratch/once/stdout"
check "the prefix is marked whole" [ -e "$scratch/once/C.UTF-8/caldrina-made" ]
check "the new making is logged" grep -q 'C.UTF-8: making the prefix again' "$scratch/once/retries.log"

run twice 2 'echo ran'
check "a prefix that fails twice stops the run" [ "$status" -eq 1 ]
check "the program did not run" [ ! -s "$scratch/twice/stdout" ]
check "the message names the prefix" grep -qF "cannot make the Wine prefix $scratch/twice/C.UTF-8; Wine said:" "$scratch/twice/stderr"
check "the message gives Wine's last words" grep -q 'could not load kernel32.dll' "$scratch/twice/stderr"
check "no marker is left" [ ! -e "$scratch/twice/C.UTF-8/caldrina-made" ]

run status 0 'exit 3'
check "the program's status reaches the caller" [ "$status" -eq 3 ]

# shellcheck disable=SC2016  # the stand-in program's own text
run window 0 'n=$(cat "$0.n" 2>/dev/null || echo 0); echo $((n + 1)) >"$0.n"; [ "$n" -gt 0 ] || exit 75'
check "a run without an event window is started again and passes" [ "$status" -eq 0 ]
check "the new start is logged with its cause" grep -qx 'program.exe in C.UTF-8: no event window in run 1' "$scratch/window/retries.log"

state="$scratch/stopped"
mkdir -p "$state"
echo 0 >"$state/fails"
echo 'echo ran' >"$state/program.exe"
PATH="$scratch/bin:$PATH" CALDRINA_WINE_STATE="$state" STANDIN_FAILS="$state/fails" STANDIN_SLEEP=2 \
  LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$scratch" \
  sh "$runner" "$state/program.exe" >"$state/stdout" 2>"$state/stderr" &
pid=$!
sleep 0.5
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
check "a stop while the prefix is made ends the runner with 143" [ "$status" -eq 143 ]
check "without a shell error" [ ! -s "$state/stderr" ]
check "and without running the program" [ ! -s "$state/stdout" ]

[ "$failures" -eq 0 ] || { echo "wine-run-test: $failures checks failed" >&2; exit 1; }
echo "wine-run-test: every check passed"
