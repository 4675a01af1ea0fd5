#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser tests of the page's zip: checks that the browser drivers of
# package-lock.json are installed (scripts/web-check.sh runs npm ci into
# tests/web/node_modules), unpacks the zip
# into an empty folder, serves that folder from 127.0.0.1 with Python's
# http.server, as the README tells a teacher to try it, and runs
# browser-test.mjs in Debian's chromium and in Debian's firefox-esr.
# With a native click time it then times the same click in the page
# (bench/web_click.mjs) and prints the pair.
# Usage: run.sh ZIP WEB_EXPECTED [NATIVE_CLICK_MS]   (WEB_EXPECTED: the
# native build's tests/web_expected, which gives the digits to compare with;
# NATIVE_CLICK_MS: ui_bench's BM_VerificationClick/1000000/0)
set -euo pipefail
[ $# -eq 2 ] || [ $# -eq 3 ] || { echo "usage: run.sh ZIP WEB_EXPECTED [NATIVE_CLICK_MS]" >&2; exit 2; }
zip=$(realpath "$1")
expected=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

for driver in playwright-core puppeteer-core; do
  [ -f "$here/node_modules/$driver/package.json" ] ||
    { echo "run.sh: no $driver in $here/node_modules: run npm ci there" >&2; exit 1; }
done
echo "   playwright-core $(node -p "require('$here/node_modules/playwright-core/package.json').version")," \
     "puppeteer-core $(node -p "require('$here/node_modules/puppeteer-core/package.json').version")"

scratch=$(mktemp -d)
server=""
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir "$scratch/site"
unzip -q "$zip" -d "$scratch/site"
folder=$(find "$scratch/site" -mindepth 1 -maxdepth 1 -type d | head -n 1)
[ -f "$folder/index.html" ] || { echo "run.sh: no index.html in the zip's folder" >&2; exit 1; }

# A free port of the loopback, then the server on it, serving the folder
# above the page's, so that the page lives in a folder of the site.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$scratch/site" "$port" >"$scratch/server.log" 2>&1 &
server=$!
up=""
for _ in $(seq 1 100); do
  if python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null; then
    up=1
    break
  fi
  sleep 0.1
done
[ -n "$up" ] || { echo "run.sh: the page's server on 127.0.0.1:$port did not answer in 10 s:" >&2
                  tail -n 5 "$scratch/server.log" >&2; exit 1; }
url="http://127.0.0.1:$port/$(basename "$folder")/"
echo "   serving $(basename "$zip") at $url"

# A browser's run that fails is started once again, and said so with the
# failure it met (seen once in many runs: a plot window's element that the
# page did not show within its wait); a second failure fails the step, and
# the count of new starts is printed, so that a growing flakiness shows.
status=0 again=0
for browser in chromium firefox; do
  if ! node "$here/browser-test.mjs" "$browser" "$url" "$expected" 2>&1 | tee "$scratch/$browser.log"; then
    again=$((again + 1))
    echo "   $browser: the run failed ($(grep -m 1 -E 'FAILED|Error' "$scratch/$browser.log" || echo 'no message')); starting it again"
    node "$here/browser-test.mjs" "$browser" "$url" "$expected" || status=1
  fi
done
echo "   browser runs started again: $again"
if [ $# -eq 3 ]; then
  node "$here/../../bench/web_click.mjs" "$url" "$3" || status=1
fi
exit "$status"
