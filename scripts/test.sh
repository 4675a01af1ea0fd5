#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Caldrina and runs every test, as CI does.
# The full run is a sequence of named steps, each of which also runs alone
# with what it needs installed (--only), so that one can be rerun, or run as
# a job of its own:
#   bash scripts/test.sh                    every step (what CI runs)
#   bash scripts/test.sh --quick            build, tests and format, for everyday work
#   bash scripts/test.sh --core             the steps that depend on the
#                                           release, which the other release's
#                                           root runs too
#   bash scripts/test.sh --only STEP[,STEP] those steps alone
#   bash scripts/test.sh --list             the steps, in the full run's order
# Every build is configured with CALDRINA_WARNINGS_AS_ERRORS: a warning fails it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh

# Each step: its name, then what it does. The full run takes them in order.
steps=(
  "build|the release preset, in build/release"
  "tests|the model and window tests of the release preset"
  "format|the C++ files' layout (clang-format 14 --dry-run --Werror, .clang-format)"
  "release-o3|every target at CMAKE_BUILD_TYPE=Release (-O3), in build/release-o3, and its model tests"
  "reuse|licences and copyright of every file (reuse lint), and model/libm against Debian's musl (scripts/libm-source.sh)"
  "shellcheck|the scripts (shellcheck -x)"
  "package|the install and Debian package checks, with lintian (scripts/package-check.sh)"
  "arm64|the arm64 cross build, its tests under qemu, its package and pictures (scripts/arm64-check.sh)"
  "other-release|the core steps on the other supported release, in a root of its own (scripts/release-root.sh)"
  "next-release|the build and tests steps on Debian testing, the next release, in a root of its own: an early warning, not a supported release (scripts/release-root.sh --release)"
  "windows|the Windows build, its tests under Wine, the installer and the zip (scripts/windows-check.sh)"
  "web|the browser build, its model tests under node, its zip and the page in chromium and firefox-esr (scripts/web-check.sh)"
  "sanitize|the tests under AddressSanitizer and UndefinedBehaviorSanitizer, in build/sanitize"
  "fuzz|the fuzz targets for a bounded time (scripts/fuzz.sh)"
  "bench|a short run of each benchmark"
)
quick=build,tests,format
core=build,tests,release-o3,reuse,shellcheck,package,arm64

release_build() {  # what the later steps build on, when it is not built yet
  caldrina_install_deps build test
  caldrina_build_preset release
}
step_build() {
  caldrina_release_warning
  caldrina_install_deps build test
  echo "   on Debian $(caldrina_release), Qt $(dpkg-query -W -f='${Version}' qt6-base-dev), $(g++ --version | head -n 1)"
  release_build
}
step_tests() {
  release_build
  ctest --preset release -j "$caldrina_jobs"
  # The same program as on a processor without FMA or AVX2.
  caldrina_install_deps samebits
  bash scripts/same-bits.sh amd64-without-fma-avx2 \
    "$(caldrina_qemu x86_64)" -cpu Westmere build/release/tools/caldrina_samebits
}
step_format() {
  # The version .clang-format is pinned to is Debian 12's alone.
  if [ "$(caldrina_release)" != bookworm ]; then
    echo "   clang-format 14 is Debian 12's: in the Debian 12 root"
    caldrina_install_deps root
    caldrina_sudo bash scripts/release-root.sh --release bookworm bash scripts/test.sh --only format
    return
  fi
  caldrina_install_deps format
  # Every C++ file but the build folders' (the root's copy has no git index).
  local files
  mapfile -d '' files < <(find . \( -path './build*' -o -path ./out -o -path ./.git \) -prune -o \
                            -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
  echo "   $(clang-format-14 --version), ${#files[@]} files"
  clang-format-14 --dry-run --Werror "${files[@]}" ||
    caldrina_fail "clang-format-14 would change the lines above: clang-format-14 -i FILE... (docs/developing.md)"
}
step_release-o3() {
  caldrina_install_deps build test
  caldrina_build_preset release-o3
  ctest --preset release-o3 -j "$caldrina_jobs" -L model
  bash scripts/same-bits.sh amd64-o3 build/release-o3/tools/caldrina_samebits
}
step_reuse() {
  caldrina_install_deps check
  reuse lint
  bash scripts/libm-source.sh | tail -n 1
}
step_shellcheck() {
  caldrina_install_deps check
  shellcheck -x scripts/*.sh tests/ui/*.sh tests/scripts/*.sh tests/web/*.sh .ci/run
}
step_package() {
  release_build
  bash scripts/package-check.sh build/release
}
step_arm64() {
  bash scripts/arm64-check.sh
}
step_other-release() {
  caldrina_install_deps root
  caldrina_sudo bash scripts/release-root.sh bash scripts/test.sh --core
  # What its builds computed, brought back by release-root.sh.
  bash scripts/same-bits.sh --compare "build/same-bits/debian-$(caldrina_other_release)"/*.txt
}
step_next-release() {
  caldrina_install_deps root
  # The quick steps but format, whose files and pinned clang-format are the
  # same whatever the release, and which would need a Debian 12 root there.
  caldrina_sudo bash scripts/release-root.sh --release "$caldrina_next_release" \
    bash scripts/test.sh --only build,tests
}
step_windows() {
  bash scripts/windows-check.sh
}
step_web() {
  bash scripts/web-check.sh
}
step_sanitize() {
  caldrina_install_deps build test
  caldrina_build_preset sanitize
  ctest --preset sanitize -j "$caldrina_jobs"
  bash scripts/same-bits.sh sanitize build/sanitize/tools/caldrina_samebits
}
step_fuzz() {
  bash scripts/fuzz.sh
}
step_bench() {
  release_build
  echo "   Debian builds Google Benchmark without NDEBUG, hence its 'Library was built as DEBUG' line: it concerns the library's bookkeeping around the timed loops, not the measured code, and the targets compare benchmarks of one run"
  local min_time
  min_time=$(caldrina_benchmark_min_time)
  QT_QPA_PLATFORM=offscreen build/release/bench/model_bench --benchmark_min_time="$min_time"
  QT_QPA_PLATFORM=offscreen build/release/bench/ui_bench --benchmark_min_time="$min_time"
}

names=() all=""
for step in "${steps[@]}"; do
  names+=("${step%%|*}")
  all+="${all:+,}${step%%|*}"
done
case "${1:-}" in
  "") chosen=$all; title="test.sh" ;;
  --quick) chosen=$quick; title="test.sh --quick" ;;
  --core) chosen=$core; title="test.sh --core" ;;
  --only) chosen=${2:?"usage: bash scripts/test.sh --only STEP[,STEP...] (--list names them)"}
          title="test.sh --only $chosen" ;;
  --list) for step in "${steps[@]}"; do printf '%-14s %s\n' "${step%%|*}" "${step#*|}"; done
          exit 0 ;;
  *) echo "usage: bash scripts/test.sh [--quick | --core | --only STEP[,STEP...] | --list]" >&2
     exit 2 ;;
esac
IFS=, read -r -a wanted <<<"$chosen"
for name in "${wanted[@]}"; do
  printf '%s\n' "${names[@]}" | grep -qxF -- "$name" ||
    caldrina_fail "no step '$name'; the steps are: ${names[*]}"
done

# The chosen steps in the full run's order, each once.
for step in "${steps[@]}"; do
  name=${step%%|*}
  printf '%s\n' "${wanted[@]}" | grep -qxF -- "$name" || continue
  echo "== $name: ${step#*|}"
  caldrina_timed "$name" "step_$name"
done
echo "$title: passed on Debian $(caldrina_release) in ${SECONDS}s ($(caldrina_times))"
