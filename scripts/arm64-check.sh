#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks Caldrina on arm64 Debian from this amd64 machine, on the running
# release: cross-builds the arm64 preset (the release build for arm64) with
# warnings as errors in build/arm64, runs every model and window test under
# qemu-aarch64-static, compares its model's values with the amd64 release
# build's (scripts/same-bits.sh), makes the arm64 Debian package and checks
# it with lintian (scripts/arm64-package.sh), and compares the screenshot tool's
# pictures under emulation with the amd64 ones (scripts/compare-screenshots.sh).
# The arm64 root comes from scripts/arm64-sysroot.sh (made once, then kept),
# run as root (mmdebstrap --mode=root), with sudo for another user. Nothing
# arm64 is installed on this machine: no dpkg --add-architecture.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
caldrina_install_deps build test check arm64

arm64_root() {
  root=$(caldrina_sudo bash scripts/arm64-sysroot.sh | tail -n 1)
}
arm64_build() {
  echo "   $(aarch64-linux-gnu-g++ --version | head -n 1), in $PWD/build/arm64"
  caldrina_build_preset arm64
  file -b build/arm64/ui/caldrina | grep -q 'ARM aarch64' ||
    caldrina_fail "build/arm64/ui/caldrina is not an arm64 program"
}
arm64_tests() {
  echo "   under $(qemu-aarch64-static --version | head -n 1)"
  ctest --preset arm64 -j "$caldrina_jobs"
  bash scripts/same-bits.sh arm64 "$(dirname "$root")/qemu" build/arm64/tools/caldrina_samebits
}
arm64_package() {
  bash scripts/arm64-package.sh "$root" build/arm64
}
arm64_screenshots() {
  local scratch
  scratch=$(mktemp -d)
  # The amd64 pictures from the release build, the arm64 ones under qemu.
  [ -f build/release/CMakeCache.txt ] || cmake --preset release "$caldrina_strict" >/dev/null
  cmake --build --preset release --target caldrina_screenshots -j "$caldrina_jobs" >/dev/null
  mkdir -p "$scratch/amd64" "$scratch/arm64"
  LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    build/release/tools/caldrina_screenshots "$scratch/amd64" --regions >/dev/null 2>&1 ||
    caldrina_fail "the amd64 screenshot tool failed"
  LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    "$(dirname "$root")/qemu" build/arm64/tools/caldrina_screenshots "$scratch/arm64" >/dev/null 2>&1 ||
    caldrina_fail "the arm64 screenshot tool failed under qemu"
  bash scripts/compare-screenshots.sh "$scratch/amd64" "$scratch/arm64"
  rm -rf "$scratch"
}

for step in root build tests package screenshots; do
  echo "== arm64 $step"
  caldrina_timed "$step" "arm64_$step"
done
echo "arm64-check: passed on Debian $(caldrina_release) in ${SECONDS}s ($(caldrina_times))"
