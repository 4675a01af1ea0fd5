#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks Caldrina on 64-bit Windows from this Debian machine: builds (or
# reuses, from ~/.cache/caldrina) the static Windows Qt from Debian's own
# Qt sources (scripts/windows-qt.sh), cross-builds the windows preset with
# warnings as errors in build/windows, runs every model and window test
# under 64-bit Wine, makes the installer and the portable zip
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
. scripts/deps.sh
if [ "$(caldrina_release)" != trixie ]; then
  echo "== Debian $(caldrina_release): the Windows step runs in the Debian 13 root"
  caldrina_sudo bash scripts/release-root.sh bash scripts/windows-check.sh
  exit 0
fi
caldrina_install_deps build windows
jobs=${CALDRINA_JOBS:-$(nproc)}
strict=-DCALDRINA_WARNINGS_AS_ERRORS=ON
times=()
step_start=$SECONDS
step_done() {  # a step's name and time, for the summary at the end
  times+=("$1 $((SECONDS - step_start))s")
  step_start=$SECONDS
}
fail() {
  echo "windows-check: $*" >&2
  exit 1
}

echo "== Windows Qt: Debian's qt6-base and qt6-svg sources, static, for x86_64-w64-mingw32"
prefix=$(bash scripts/windows-qt.sh | tail -n 1)
echo "   $prefix: $(du -sh "$prefix" | cut -f1)"
step_done qt

echo "== Windows build: windows preset, in $PWD/build/windows, $(x86_64-w64-mingw32-g++-posix --version | head -n 1), $jobs jobs"
cmake --preset windows "$strict" >/dev/null
grep -q '^CALDRINA_WARNINGS_AS_ERRORS:BOOL=ON$' build/windows/CMakeCache.txt ||
  fail "the windows build does not treat warnings as errors"
cmake --build --preset windows -j "$jobs"
build="$PWD/build/windows"
# Every program, the tests' too, stands alone: none imports a DLL of the
# toolchain's runtime (libstdc++, libgcc, winpthread) or of Qt.
for program in "$build"/*.exe; do
  needs=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\tDLL Name: //p' |
          grep -iE '^(lib|qt6)' || true)
  [ -z "$needs" ] || fail "$(basename "$program") needs $needs beside it"
done
echo "   $(find "$build" -maxdepth 1 -name '*.exe' | wc -l) programs, none needing a DLL beside it"
step_done build

echo "== model and window tests under $(WINEDEBUG=-all wine --version) (64-bit), $jobs jobs"
ctest --preset windows -j "$jobs" || fail "a test under Wine failed"
step_done tests

echo "== Windows packages: installer and portable zip, in $PWD/build/packages"
bash scripts/windows-package.sh build/windows build/packages
step_done packages

echo "== as a new user: install, start and uninstall under Wine"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
bash scripts/windows-install-check.sh "build/packages/caldrina-$version-setup.exe"
step_done install

echo "windows-check: passed in ${SECONDS}s, $jobs jobs on $(nproc) cores (${times[*]})"
