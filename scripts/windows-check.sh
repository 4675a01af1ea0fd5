#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks Caldrina on 64-bit Windows from this Debian machine: builds (or
# reuses, from ~/.cache/caldrina) the static Windows Qt from Debian's own
# Qt sources (scripts/windows-qt.sh), cross-builds the windows preset with
# warnings as errors in build/windows, runs every model and window test
# under 64-bit Wine, compares its model's values with the release build's
# (scripts/same-bits.sh), makes the installer and the portable zip
# (scripts/windows-package.sh) and tries the installer, the installed
# program and the uninstaller in a fresh Wine prefix
# (scripts/windows-install-check.sh). The exe, the installer and the zip
# end in build/packages.
# The Windows build needs Debian 13's Qt 6.8 and mingw-w64: on Debian 12 the
# whole step runs in the Debian 13 root of scripts/release-root.sh (as root,
# with sudo for another user), which shares ~/.cache/caldrina with it and
# hands build/packages back.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
if [ "$(caldrina_release)" != trixie ]; then
  echo "== Debian $(caldrina_release): the Windows step runs in the Debian 13 root"
  caldrina_install_deps root
  caldrina_sudo bash scripts/release-root.sh bash scripts/windows-check.sh
  # The Windows build's model values, brought back from the root.
  bash scripts/same-bits.sh --compare build/same-bits/debian-trixie/windows.txt
  exit 0
fi
caldrina_install_deps build windows
build="$PWD/build/windows"

windows_qt() {
  local prefix
  prefix=$(bash scripts/windows-qt.sh | tail -n 1)
  echo "   $prefix: $(du -sh "$prefix" | cut -f1)"
}
windows_build() {
  echo "   $(x86_64-w64-mingw32-g++-posix --version | head -n 1), in $build, $caldrina_jobs jobs"
  caldrina_build_preset windows
  [ "$(caldrina_cache_value "$build" CALDRINA_WARNINGS_AS_ERRORS)" = ON ] ||
    caldrina_fail "the windows build does not treat warnings as errors"
  # Every program, the tests' too, stands alone: it imports only Windows'
  # own DLLs, nothing of the toolchain's runtime (libstdc++, libgcc,
  # winpthread) or of Qt.
  caldrina_windows_imports "$build"/*.exe || caldrina_fail "a program needs a DLL beside it"
  echo "   $(find "$build" -maxdepth 1 -name '*.exe' | wc -l) programs, each importing only Windows' own DLLs"
}
# Runs that the Wine runner started again (its retries.log): more than this
# many in one run of the tests fails the step, so that a growing Wine
# flakiness is seen, not hidden.
retries_allowed=5
windows_tests() {
  echo "   under $(WINEDEBUG=-all wine --version) (64-bit), $caldrina_jobs jobs"
  # ctest sees only the runner's status: it must be the program's.
  local status=0 locale locales retries
  sh scripts/wine-run.sh cmd.exe /c "exit /b 3" || status=$?
  [ "$status" -eq 3 ] || caldrina_fail "wine-run.sh gives status $status for a program that ends with 3"
  # Every locale's prefix is made before the tests, one after another, so
  # that no test waits for one or meets one half made.
  locales=$(ctest --preset windows --show-only=json-v1 | grep -oE '\b[A-Za-z]{1,3}(_[A-Z]{2})?\.UTF-8\b' | sort -u)
  for locale in $locales; do
    LC_ALL=$locale sh scripts/wine-run.sh --prepare || caldrina_fail "cannot prepare Wine for $locale"
  done
  echo "   Wine prefixes made for $(echo "$locales" | paste -sd' ' -)"
  rm -f build/windows-wine/retries.log
  status=0
  ctest --preset windows -j "$caldrina_jobs" || status=$?
  retries=$(wc -l <build/windows-wine/retries.log 2>/dev/null || echo 0)
  echo "   runs started again: $retries"
  [ "$retries" -eq 0 ] || sed 's/^/     /' build/windows-wine/retries.log
  [ "$status" -eq 0 ] || caldrina_fail "a test under Wine failed"
  [ "$retries" -le "$retries_allowed" ] ||
    caldrina_fail "$retries runs under Wine had to be started again, more than $retries_allowed"
  bash scripts/same-bits.sh windows sh scripts/wine-run.sh build/windows/caldrina_samebits.exe
}
windows_packages() {
  bash scripts/windows-package.sh "$build" build/packages
}
windows_install() {
  local version
  version=$(caldrina_cache_value "$build" CMAKE_PROJECT_VERSION)
  bash scripts/windows-install-check.sh "build/packages/caldrina-$version-setup.exe"
}

for step in qt build tests packages install; do
  echo "== Windows $step"
  caldrina_timed "$step" "windows_$step"
done
echo "windows-check: passed in ${SECONDS}s, $caldrina_jobs jobs on $(nproc) cores ($(caldrina_times))"
