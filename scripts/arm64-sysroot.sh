#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the arm64 Debian root that the arm64 preset builds against and that
# qemu-aarch64-static runs the arm64 programs in: the running release's
# arm64 Qt, GoogleTest and Google Benchmark, extracted by mmdebstrap (its
# default mirror) into build/arm64-sysroot/root without running any package
# script, then fixed up so that a cross linker and fontconfig can use it.
# The root is kept and made again when it is a week old, when the package
# list or this script changes, when its Qt is not the Qt whose host tools
# build for it, or when its making did not finish.
# Usage: arm64-sysroot.sh   (prints the root's path on its last line)
# Needs root: mmdebstrap --mode=root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh

[ "$(id -u)" -eq 0 ] || caldrina_fail "run it as root (mmdebstrap --mode=root)"
caldrina_install_deps build arm64
dir="$PWD/build/arm64-sysroot"
root="$dir/root"
stamp="$dir/made"
release=$(caldrina_release)
packages=("${caldrina_arm64_sysroot_packages[@]}")
# What the root was made from: a change to any of these, or to this script,
# makes it again.
recipe="release=$release packages=${packages[*]} script=$(sha256sum <"${BASH_SOURCE[0]}" | cut -c1-16)"

qt_version() {  # the Qt version whose CMake files live under $1
  sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' "$1/Qt6/Qt6ConfigVersionImpl.cmake" 2>/dev/null
}
host_qt=$(qt_version /usr/lib/x86_64-linux-gnu/cmake)

stale=$(caldrina_stale_stamp "$stamp") || stale=""
if [ -z "$stale" ] && [ "$(sed -n 's/^recipe: //p' "$stamp")" != "$recipe" ]; then
  stale="its package list, its release or this script changed"
elif [ -z "$stale" ] && [ "$(qt_version "$root/usr/lib/aarch64-linux-gnu/cmake")" != "$host_qt" ]; then
  stale="its Qt is not $host_qt, the Qt of this machine's moc and rcc"
fi

if [ -z "$stale" ]; then
  echo "== reusing the arm64 Debian $release root in $root, $(sed -n 's/^made: //p' "$stamp")" >&2
  echo "$root"
  exit 0
fi

echo "== making an arm64 Debian $release root in $root: $stale" >&2
rm -rf "$dir"
mkdir -p "$dir"
# extract: the packages and their dependencies are unpacked, nothing is
# configured (arm64 package scripts could not run here anyway).
# The packages' control files are not unpacked in an extract root; the
# shared libraries' shlibs and symbols among them are kept in
# build/arm64-sysroot/control/<package>/ for the arm64 package's Depends.
# shellcheck disable=SC2016  # $1 and $deb belong to the hook's shell
mmdebstrap --mode=root --arch=arm64 --variant=extract \
  --include="$(IFS=,; echo "${packages[*]}")" \
  --extract-hook='mkdir "$1/../control" && for deb in "$1"/var/cache/apt/archives/*.deb; do
      dpkg-deb -e "$deb" "$1/../control/$(dpkg-deb -f "$deb" Package)" || exit 1; done' \
  "$release" "$root" \
  >"$dir/mmdebstrap.log" 2>&1 ||
  { tail -n 30 "$dir/mmdebstrap.log" >&2; caldrina_fail "mmdebstrap failed"; }

# Symbolic links that name an absolute path (libfoo.so -> /lib/...) would
# lead the cross linker, and qemu, to this machine's amd64 files: each
# becomes a link relative to its own folder, inside the root.
(cd "$root" && find . -type l -lname '/*' -print0) |
  while IFS= read -r -d '' link; do
    target=$(readlink "$root/$link")
    ln -sfn "$(realpath -m --relative-to="$(dirname "$root/$link")" "$root$target")" "$root/$link"
  done
left=$(cd "$root" && find . -type l -lname '/*' | head -n 3)
[ -z "$left" ] || caldrina_fail "absolute links are left: $left"
# Where the packages ship everything under /usr (Debian 13), an installed
# system has /lib and the others as links into /usr, which the programs'
# loader path (/lib/ld-linux-aarch64.so.1) and libc's linker script go
# through; nothing makes them in an extract root.
for d in bin sbin lib; do
  if [ ! -e "$root/$d" ] && [ -d "$root/usr/$d" ]; then ln -s "usr/$d" "$root/$d"; fi
done

# fontconfig-config's install script links its default choices (slight
# hinting, no bitmap fonts) into conf.d; without them text is drawn
# differently from an installed system.
for conf in 10-hinting-slight.conf 70-no-bitmaps.conf; do
  [ -f "$root/usr/share/fontconfig/conf.avail/$conf" ] ||
    caldrina_fail "fontconfig has no $conf"
  ln -sfn "../../../usr/share/fontconfig/conf.avail/$conf" "$root/etc/fonts/conf.d/$conf"
done

# qemu opens a path inside the root when it exists there, and on this
# machine otherwise: a file that fontconfig makes anew in its cache folder
# would land in this machine's cache, over the entry for its own fonts. The
# arm64 programs get a configuration that puts their cache first, in a
# folder of its own, and reads the root's configuration after it.
mkdir -p "$dir/fontconfig-cache"
chmod 1777 "$dir/fontconfig-cache"
cat >"$dir/fonts.conf" <<END
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$dir/fontconfig-cache</cachedir>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
</fontconfig>
END
# How an arm64 program runs here (the arm64 preset's test runner too): -L
# looks up the loader and the libraries in the root; Qt does not find its
# platform plugins there by itself; a test whose full size takes minutes
# under emulation can see that it runs there and take a smaller one.
cat >"$dir/qemu" <<END
#!/bin/sh
# Made by scripts/arm64-sysroot.sh: runs an arm64 program of this root.
exec qemu-aarch64-static -L "$root" \\
  -E QT_PLUGIN_PATH="$root/usr/lib/aarch64-linux-gnu/qt6/plugins" \\
  -E FONTCONFIG_FILE="$dir/fonts.conf" \\
  -E CALDRINA_UNDER_EMULATION=1 \\
  "\$@"
END
chmod 755 "$dir/qemu"

root_qt=$(qt_version "$root/usr/lib/aarch64-linux-gnu/cmake")
[ "$root_qt" = "$host_qt" ] ||
  caldrina_fail "the root has Qt ${root_qt:-none}, this machine Qt $host_qt;" \
                "moc and rcc must be of the same Qt (is this machine up to date?)"
{
  echo "made: $(date -u +%FT%TZ)"
  echo "recipe: $recipe"
} >"$stamp"
echo "== arm64 root made: Qt $root_qt, $(du -sh "$root" | cut -f1)" >&2
echo "$root"
