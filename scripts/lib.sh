#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts share, written once, sourced by every script from the top
# of the checkout: the package lists (deps.sh) and their installer, what
# differs between the supported releases (chosen from /etc/os-release) and
# which release is the next one, a failure that names its script, the
# parallelism and the warnings switch of every build, the week rule of the
# roots the scripts keep, the build caches outside the clone, a build's
# CMake cache values, the DLLs a Windows program may import, the times of a
# script's steps, and what the package checks of both architectures ask of
# a Debian package.
# shellcheck disable=SC2034  # the variables are read by the scripts that source this
set -euo pipefail
. scripts/deps.sh

# The codename of the running Debian release.
caldrina_release() {
  (. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
}

# Debian testing, the next release: the full test run builds and tests in a
# root of it (scripts/release-root.sh --release), so that what its newer
# compiler, CMake and Qt find is known before it is released. It is not a
# supported release: a failure there is an early warning.
caldrina_next_release=forky

# Whether a release (a codename) is supported, the next one, or neither.
caldrina_release_kind() {
  case "$1" in
    bookworm | trixie) echo supported ;;
    "$caldrina_next_release" | testing) echo next ;;
    *) echo unsupported ;;
  esac
}

# On the next release, a warning that it is not a supported one.
caldrina_release_warning() {
  [ "$(caldrina_release_kind "$(caldrina_release)")" = next ] || return 0
  echo "lib.sh: warning: Debian $(caldrina_release) (testing) is the next release, not a supported one; what fails here is an early warning" >&2
}

# The other supported release, whose root the full test run checks too. On
# the next release it is the newest supported one, with the warning.
caldrina_other_release() {
  case "$(caldrina_release)" in
    bookworm) echo trixie ;;
    trixie) echo bookworm ;;
    *) if [ "$(caldrina_release_kind "$(caldrina_release)")" = next ]; then
         caldrina_release_warning
         echo trixie
         return 0
       fi
       echo "lib.sh: not a supported Debian release ($(caldrina_release)); Caldrina supports bookworm and trixie" >&2
       return 1 ;;
  esac
}

# The shortest benchmark run, as the release's Google Benchmark spells it:
# 1.7 (Debian 12) takes seconds as a plain number, 1.9 (Debian 13) wants the
# unit and warns once per benchmark without it.
caldrina_benchmark_min_time() {
  case "$(caldrina_release)" in
    bookworm) echo 0.01 ;;
    *) echo 0.01s ;;
  esac
}

# A command as root: directly when root already, else through sudo.
caldrina_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Usage: caldrina_install_deps LIST...   (build, test, check, fuzz, root, arm64, screenshot)
caldrina_install_deps() {
  local wanted=() missing=()
  local list ref p
  for list in "$@"; do
    declare -p "caldrina_${list}_packages" >/dev/null 2>&1 ||
      { echo "lib.sh: no package list '$list'" >&2; return 1; }
    ref="caldrina_${list}_packages[@]"
    wanted+=("${!ref}")
  done
  for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    # Two runs at once on one machine take turns (apt-get update fails at
    # once where another holds its lists), and an install waits for any
    # other dpkg, rather than fail.
    # shellcheck disable=SC2016  # expanded by the inner shell
    caldrina_sudo flock /var/lib/apt/caldrina-install.lock sh -c 'apt-get update -q &&
      DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q \
        --no-install-recommends "$@"' sh "${missing[@]}"
  fi
}

# Every build's jobs: CALDRINA_JOBS, or else one a core.
caldrina_jobs=${CALDRINA_JOBS:-$(nproc)}
caldrina_strict=-DCALDRINA_WARNINGS_AS_ERRORS=ON

# Says what is wrong, with the script's name, and ends the script.
caldrina_fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# A kept root (a Debian root, the arm64 root) is made again when its stamp
# is missing, since its making then did not finish, or older than a week, so
# that it follows the release's updates. True when it must be made again;
# the reason is printed.
caldrina_stale_stamp() {
  if [ ! -f "$1" ]; then
    echo "there is none yet, or its making did not finish"
  elif [ -n "$(find "$1" -mtime +6)" ]; then
    echo "it is more than a week old"
  else
    return 1
  fi
}

# The build caches kept outside the clone (CI starts from a fresh one).
caldrina_cache_root() {
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/caldrina"
}

# caldrina_cached_build NAME KEY BUILD: the cache entry NAME-<hash of KEY>,
# built by `BUILD ENTRY` unless a finished one of that key is there; prints
# its path on its last line. Two runs on one machine (a developer's and
# CI's, two CI clones, a host and its Debian root, which share the cache)
# take turns under a lock held for the whole build, so that neither removes
# the other's half-made entry: the second waits, then reuses the first's.
# BUILD fills ENTRY/, which is a link to a stage folder until BUILD has
# ended well; only then is the stage moved into place and, last, the
# marker written, so an entry with a marker is whole. Paths that BUILD
# writes into its files name ENTRY, right before and after the move.
# Entries of other keys are removed once unused for two days (a reuse
# touches the marker), so that a run of another commit keeps its own.
caldrina_cached_build() {
  local name=$1 key=$2 build=$3 root entry stage status=0 start lock
  root=$(caldrina_cache_root)
  mkdir -p "$root"
  entry="$root/$name-$(sha256sum <<<"$key" | cut -c1-16)"
  stage="$entry.new"
  exec {lock}>"$root/$name.lock"
  if ! flock -n "$lock"; then
    echo "== $name: another run is building it; waiting ($root/$name.lock)" >&2
    flock "$lock"
  fi
  if [ -f "$entry/made" ] && [ "$(sed -n 's/^key: //p' "$entry/made")" = "$key" ]; then
    touch "$entry/made"
    echo "== reusing $entry ($(sed -n 's/^built: //p' "$entry/made"))" >&2
  else
    rm -rf "$entry" "$stage"
    mkdir -p "$stage"
    ln -s "$(basename "$stage")" "$entry"
    start=$SECONDS
    "$build" "$entry" >&2 || status=$?
    rm -f "$entry"
    if [ "$status" -ne 0 ]; then
      rm -rf "$stage"
      caldrina_fail "building $name failed (status $status)"
    fi
    mv -T "$stage" "$entry"
    {
      echo "key: $key"
      echo "built: $(date -u +%FT%TZ) in $((SECONDS - start)) s, $(du -sh "$entry" | cut -f1)"
    } >"$entry/made.new"
    mv "$entry/made.new" "$entry/made"
    echo "== $name built: $(sed -n 's/^built: //p' "$entry/made")" >&2
  fi
  # Stages of runs that were killed, and entries of keys unused for days.
  find "$root" -mindepth 1 -maxdepth 1 -name "$name-*.new" ! -path "$stage" -exec rm -rf {} +
  find "$root" -mindepth 1 -maxdepth 1 -name "$name-*" ! -path "$entry" ! -name '*.new' |
    while read -r old; do
      [ -n "$(find "$old/made" -newermt '-2 days' 2>/dev/null)" ] || rm -rf "$old"
    done
  exec {lock}>&-
  echo "$entry"
}

# The commit a package is built from, for its SOURCE.txt: CALDRINA_COMMIT
# (release-root.sh passes the checkout's into the other release's root,
# whose copy has no .git), else git's HEAD, with a note when the checkout
# has changes that are not committed; "unknown" outside a repository.
caldrina_commit() {
  local commit
  if [ -n "${CALDRINA_COMMIT:-}" ]; then
    echo "$CALDRINA_COMMIT"
  elif commit=$(git rev-parse HEAD 2>/dev/null); then
    if [ -n "$(git status --porcelain --untracked-files=no 2>/dev/null)" ]; then
      commit+=" (with changes not committed)"
    fi
    echo "$commit"
  else
    echo "unknown"
  fi
}

# caldrina_source_apt DIR: an apt state of its own in DIR, whose deb-src
# entries are the machine's deb entries again (in each file's own format),
# so that `apt-get source` works while the machine's apt sources and lists
# stay as they are; updated, and named by the apt-get options it sets in
# caldrina_own_apt.
caldrina_own_apt=()
caldrina_source_apt() {
  local aptdir=$1 f
  mkdir -p "$aptdir/lists/partial" "$aptdir/parts" "$aptdir/cache/archives/partial"
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    sed -n 's/^deb\([[:space:]]\)/deb-src\1/p' >"$aptdir/sources.list" || true
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # deb822: each stanza whose Types has deb, again with Types: deb-src.
    awk -v RS= -v ORS='\n\n' '/(^|\n)Types:[^\n]*[[:space:]]deb([[:space:]]|\n|$)/ {
        sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
  done >"$aptdir/parts/deb-src.sources"
  caldrina_own_apt=(-o "Dir::Etc::SourceList=$aptdir/sources.list" -o "Dir::Etc::SourceParts=$aptdir/parts"
                    -o "Dir::State::Lists=$aptdir/lists" -o "Dir::Cache=$aptdir/cache" -o Debug::NoLocking=1)
  apt-get "${caldrina_own_apt[@]}" update -q >"$aptdir/update.log" 2>&1 ||
    { tail -n 20 "$aptdir/update.log" >&2; caldrina_fail "apt-get update of the deb-src entries failed"; }
}

# The version of a source package that `apt-get source` would fetch, in the
# state of caldrina_source_apt.
caldrina_source_version() {
  apt-get "${caldrina_own_apt[@]}" source --print-uris "$1" 2>/dev/null |
    sed -n "s/^'.*\/$1_\(.*\)\.dsc' .*/\1/p" | sed 's/%2[bB]/+/g; s/%7[eE]/~/g' | head -n 1
}

# The user-mode qemu of an architecture: qemu-ARCH-static on Debian 12 and
# 13 (qemu-user-static), qemu-ARCH alone where qemu-user-static has become
# a name for qemu-user (Debian testing).
caldrina_qemu() {
  command -v "qemu-$1-static" || command -v "qemu-$1" ||
    { echo "lib.sh: no user-mode qemu for $1 (Debian package qemu-user-static)" >&2; return 1; }
}

# Configures a preset with warnings as errors and builds it (further
# arguments go to the build, e.g. --target NAME).
caldrina_build_preset() {
  local preset=$1
  shift
  cmake --preset "$preset" "$caldrina_strict" >/dev/null
  cmake --build --preset "$preset" -j "$caldrina_jobs" "$@"
}

# The value of NAME in the CMake cache of BUILD (a build folder), whatever
# its type: caldrina_cache_value build/release CMAKE_PROJECT_VERSION. Fails
# when the folder has no cache or the cache has no such entry.
caldrina_cache_value() {
  local cache="$1/CMakeCache.txt"
  [ -f "$cache" ] || { echo "lib.sh: no $cache: configure $1 first" >&2; return 1; }
  awk -v name="$2" 'index($0, name ":") == 1 { sub(/^[^=]*=/, ""); print; found = 1; exit }
                    END { exit !found }' "$cache" ||
    { echo "lib.sh: $cache has no $2" >&2; return 1; }
}

# The DLLs a Windows program of the build may import: Windows' own. The C
# and C++ runtimes, winpthread and Qt are linked into every program, so
# that each one runs alone, copied into an empty folder.
caldrina_windows_dlls='advapi32|authz|comdlg32|d3d9|d3d11|d3d12|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|oleaut32|setupapi|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|api-ms-win-[a-z0-9-]*'

# The DLLs that a Windows program imports, one a line.
caldrina_windows_imports_of() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\tDLL Name: //p'
}

# caldrina_windows_imports EXE...: checks that each program imports only
# those DLLs; fails naming every other DLL and the program that needs it.
caldrina_windows_imports() {
  local program dlls strays status=0
  for program in "$@"; do
    dlls=$(caldrina_windows_imports_of "$program")
    if [ -z "$dlls" ]; then
      echo "$(basename "$program"): no imports found; not a Windows program?" >&2
      status=1
      continue
    fi
    strays=$(grep -viE "^($caldrina_windows_dlls)\.dll\$" <<<"$dlls" || true)
    if [ -n "$strays" ]; then
      echo "$(basename "$program") needs DLLs that Windows does not have: $(paste -sd' ' <<<"$strays")" >&2
      status=1
    fi
  done
  return "$status"
}

# Steps and their times: caldrina_timed NAME COMMAND... runs the command and
# keeps its time for caldrina_times, which prints them all on one line.
caldrina_step_times=()
caldrina_timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  caldrina_step_times+=("$name $((SECONDS - start))s")
}
caldrina_times() {
  echo "${caldrina_step_times[*]}"
}

# The package names of a Depends field, one a line.
caldrina_depends_names() {
  tr ',|' '\n' <<<"$1" | sed 's/(.*)//; s/^ *//; s/ *$//' | sort -u
}

# The packages the program loads at run time (packaging/runtime-depends),
# as a Depends field.
caldrina_runtime_depends() {
  grep -v '^#' packaging/runtime-depends | paste -sd, - | sed 's/,/, /g'
}

# The packages a Depends field must name: those dpkg-shlibdeps finds, and
# those the program loads at run time. Debian 13 renamed some libraries for
# the 64-bit time_t (libqt6core6t64).
caldrina_depends_complete() {
  local names name
  names=$(caldrina_depends_names "$1")
  for name in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
              $(grep -v '^#' packaging/runtime-depends); do
    grep -qxF -e "$name" -e "${name}t64" <<<"$names" ||
      { echo "Depends lacks $name" >&2; return 1; }
  done
}

# lintian on a package: errors and warnings fail, informational and pedantic
# tags are shown.
caldrina_lintian() {
  local status=0 report
  report=$(lintian --fail-on error,warning --display-info --pedantic "$1" 2>&1) || status=$?
  grep -v '^running with root privileges' <<<"$report" | sed 's/^/   /'
  [ "$status" -eq 0 ] || { echo "lintian reports errors or warnings (status $status)" >&2; return 1; }
  ! grep -qE '^[EW]: ' <<<"$report" || { echo "lintian reports errors or warnings" >&2; return 1; }
}

# The notice and licence of musl's pow, log, log10 and atan (model/libm),
# which the packages carry beside the program named.
caldrina_musl_notice() {
  echo "pow, log, log10 and atan of musl's libm, in $1 (model/libm of the source):"
  echo "Copyright (c) 2005-2020 Rich Felker, et al.; Copyright (c) 2018 Arm Limited;"
  echo "Copyright (C) 1993 Sun Microsystems, Inc."
  echo
  tail -n +5 LICENSES/MIT.txt
}
