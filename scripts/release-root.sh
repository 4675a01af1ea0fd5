#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks this checkout on the other supported Debian release: on Debian 12
# in a Debian 13 root, on Debian 13 in a Debian 12 root; or, with --release,
# on another, such as Debian testing, the next release (lib.sh). The root is
# made with mmdebstrap (its default mirror) in build/debian-<codename>/root
# and kept for a week; a copy of the checkout goes to its /src, and there
# `scripts/test.sh --core` runs: the release-dependent steps (the release
# build with warnings as errors and its tests, the -O3 Release build, reuse
# lint, shellcheck, the package check with lintian and the arm64 step).
# Usage: release-root.sh [--release CODENAME] [COMMAND...]
#   (default: the other supported release, and scripts/test.sh --core;
#   e.g. `bash scripts/run.sh` under xvfb-run, or a shell)
# While the command runs, this machine's ~/.cache/caldrina (the Windows Qt)
# is the root's too, and what it leaves in /src/build/packages is copied to
# the checkout's build/packages (Debian packages into
# build/packages/debian-<codename>), and the model values that its builds
# wrote into /src/build/same-bits (scripts/same-bits.sh), its own release
# build's native.txt among them, to build/same-bits/debian-<codename>;
# CALDRINA_JOBS, if set, holds there too.
# Needs root: the root is entered with chroot. Its mounts live in a mount
# namespace of their own and its processes in a PID namespace of their own,
# so whatever way this script ends, nothing stays mounted or running.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh

if [ "${1:-}" = --enter ]; then
  # Inside the namespaces (see below): PID 1 of the new PID namespace.
  root=$2
  cache=$3
  shift 3
  mount --make-rprivate /
  # The root made a mount point of its own, so that inside it / is one: what
  # unshare needs when this script runs there in turn.
  mount --rbind "$root" "$root"
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs tmpfs "$root/tmp"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  mkdir -p "$root/root/.cache/caldrina"
  mount --bind "$cache" "$root/root/.cache/caldrina"
  status=0
  chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    CI="${CI:-}" CALDRINA_JOBS="${CALDRINA_JOBS:-}" CALDRINA_COMMIT="${CALDRINA_COMMIT:-}" DISPLAY= \
    /bin/bash -c 'cd /src && exec "$@"' bash "$@" || status=$?
  exit "$status"
fi

[ "$(id -u)" -eq 0 ] || caldrina_fail "run it as root (it uses chroot)"
caldrina_install_deps root
if [ "${1:-}" = --release ]; then
  codename=${2:?"usage: release-root.sh [--release CODENAME] [COMMAND...]"}
  shift 2
else
  codename=$(caldrina_other_release)
fi
# A mirror may serve a testing whose Release file is past its Valid-Until
# date (testing's is dated, a stable release's is not): the next release's
# root is made and updated without that check, a supported one's with it.
# mmdebstrap leaves the option in the root's apt configuration, for the
# installs of the command run there.
aptopts=()
if [ "$(caldrina_release_kind "$codename")" = next ]; then
  aptopts=(--aptopt='Acquire::Check-Valid-Until "false"')
fi
dir="$PWD/build/debian-$codename"
root="$dir/root"
stamp="$dir/made"
if [ $# -eq 0 ]; then
  set -- bash scripts/test.sh --core
fi

if stale=$(caldrina_stale_stamp "$stamp"); then
  echo "== making a Debian $codename root in $root: $stale"
  rm -rf "$dir"
  mkdir -p "$dir"
  mmdebstrap --variant=apt --include=ca-certificates "${aptopts[@]}" "$codename" "$root" \
    >"$dir/mmdebstrap.log" 2>&1 ||
    { tail -n 30 "$dir/mmdebstrap.log" >&2; caldrina_fail "mmdebstrap failed"; }
  date -u +%FT%TZ >"$stamp"
else
  echo "== reusing the Debian $codename root in $root, made $(cat "$stamp")"
fi

# The checkout as it stands, uncommitted changes included, without its
# build folders; the root's own build folders in /src/build are kept.
src="$root/src"
mkdir -p "$src"
find "$src" -mindepth 1 -maxdepth 1 ! -name build ! -name .git -exec rm -rf {} +
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$src"
# reuse skips what git ignores only in a git repository.
[ -e "$src/.git" ] || git init -q "$src"

# Kept outside the clone, so that a fresh clone (CI) finds it again.
cache="${XDG_CACHE_HOME:-$HOME/.cache}/caldrina"
mkdir -p "$cache"
rm -rf "$src/build/packages" "$src/build/same-bits"

# The packages' SOURCE.txt names the commit; the copy has no .git.
CALDRINA_COMMIT=$(caldrina_commit)
export CALDRINA_COMMIT
echo "== in the Debian $codename root: $*"
status=0
unshare --mount --pid --fork --kill-child \
  bash "$PWD/scripts/release-root.sh" --enter "$root" "$cache" "$@" || status=$?
# The Windows packages as they are; Debian packages, whose names say no
# release, in a folder of the release's own.
for made in "$src"/build/packages/*; do
  [ -f "$made" ] || continue
  case "$made" in
    *.deb) mkdir -p "build/packages/debian-$codename"; cp -a "$made" "build/packages/debian-$codename/" ;;
    *) mkdir -p build/packages; cp -a "$made" build/packages/ ;;
  esac
done
# The model values its builds wrote (scripts/same-bits.sh), for this
# machine to compare with its own.
rm -rf "build/same-bits/debian-$codename"
if [ -d "$src/build/same-bits" ]; then
  mkdir -p "build/same-bits/debian-$codename"
  find "$src/build/same-bits" -maxdepth 1 -name '*.txt' \
    -exec cp -a {} "build/same-bits/debian-$codename/" \;
fi
exit "$status"
