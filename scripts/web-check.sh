#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks Caldrina in the browser from this Debian machine: builds (or reuses,
# from ~/.cache/caldrina) the static Qt for WebAssembly from Debian's own
# Qt sources (scripts/web-qt.sh), builds the web preset with warnings as
# errors in build/web, runs every model test under node and compares its
# model's values with the release build's (scripts/same-bits.sh), makes the page's
# zip (scripts/web-package.sh) and tries the served zip end to end in
# Debian's headless chromium (driven by npm's playwright-core) and
# firefox-esr (npm's puppeteer-core, over WebDriver BiDi), each result read
# from the page and compared with the native model's (tests/web).
# The wasm build needs Debian 13's Qt 6.8 and emscripten: on Debian 12 the
# whole step runs in the Debian 13 root of scripts/release-root.sh (as root,
# with sudo for another user), which shares ~/.cache/caldrina with it and
# hands build/packages back.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
# The browser drivers of tests/web/package-lock.json, installed by this
# machine's npm, as this machine reaches the npm registry (the Debian 13
# root may not: it has only Debian's certificates); the root's copy of the
# checkout takes them along. A stamp with the lock file's hash says they are
# the lock file's.
lock=$(sha256sum <tests/web/package-lock.json | cut -c1-16)
if [ "$(cat tests/web/node_modules/.caldrina-lock 2>/dev/null)" != "$lock" ]; then
  command -v npm >/dev/null || caldrina_install_deps npm
  echo "== the browser drivers (npm $(npm --version), into tests/web/node_modules)"
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null) ||
    caldrina_fail "npm ci in tests/web failed"
  echo "$lock" >tests/web/node_modules/.caldrina-lock
fi
if [ "$(caldrina_release)" != trixie ]; then
  echo "== Debian $(caldrina_release): the browser step runs in the Debian 13 root"
  caldrina_install_deps root
  caldrina_sudo bash scripts/release-root.sh bash scripts/web-check.sh
  # The browser build's model values, brought back from the root.
  bash scripts/same-bits.sh --compare build/same-bits/debian-trixie/web.txt
  exit 0
fi
caldrina_install_deps build test web
build="$PWD/build/web"

web_qt() {
  local prefix
  prefix=$(bash scripts/web-qt.sh | tail -n 1)
  echo "   $prefix: $(du -sh "$prefix" | cut -f1)"
}
web_build() {
  echo "   $(emcc --version | head -n 1), in $build, $caldrina_jobs jobs"
  EMSDK="$PWD/build/web-qt/emsdk" caldrina_build_preset web
  grep -q '^CALDRINA_WARNINGS_AS_ERRORS:BOOL=ON$' "$build/CMakeCache.txt" ||
    caldrina_fail "the web build does not treat warnings as errors"
}
web_tests() {
  echo "   under node $(node --version)"
  ctest --preset web -j "$caldrina_jobs"
  bash scripts/same-bits.sh web node "$build/tools/caldrina_samebits.js"
}
web_package() {
  bash scripts/web-package.sh "$build" build/packages
}
web_browsers() {
  local version
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  # The native build gives the digits the page must show, and the time of
  # the heavy click that the page's is set beside.
  caldrina_build_preset release --target web_expected --target ui_bench >/dev/null
  local native
  native=$(QT_QPA_PLATFORM=offscreen build/release/bench/ui_bench --benchmark_filter='^BM_VerificationClick/1000000/0$' \
             --benchmark_min_time="$(caldrina_benchmark_min_time | sed 's/0\.01/0.5/')" --benchmark_format=json 2>/dev/null |
           python3 -c 'import json, sys; print(json.load(sys.stdin)["benchmarks"][0]["real_time"])')
  bash tests/web/run.sh "build/packages/caldrina-$version-web.zip" build/release/tests/web_expected "$native"
}

for step in qt build tests package browsers; do
  echo "== web $step"
  caldrina_timed "$step" "web_$step"
done
echo "web-check: passed in ${SECONDS}s, $caldrina_jobs jobs on $(nproc) cores ($(caldrina_times))"
