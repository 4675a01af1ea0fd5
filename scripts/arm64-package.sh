#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the arm64 Debian package from the arm64 build and checks it: its
# architecture, its stripped arm64 program, its dependencies (the arm64
# root's packages, the same as the amd64 program's) and lintian. Leaves it
# in build/packages/caldrina_<version>_arm64.deb.
# Usage: arm64-package.sh ROOT BUILD   (the arm64 root, the arm64 build)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
[ $# -eq 2 ] || caldrina_fail "usage: arm64-package.sh ROOT BUILD"
root=$1
build=$(cd "$2" && pwd)
control="$(dirname "$root")/control"
top=$PWD
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# dpkg-shlibdeps reads a library's symbols and shlibs from the dpkg
# database, which an extract root does not fill in. It also reads them from
# a package's build tree (-S): each library the program needs gets one, with
# the library and the control files of the arm64 package that ships it.
program_tree="$scratch/caldrina"
DESTDIR="$program_tree" cmake --install "$build" --prefix /usr >/dev/null
mkdir -p "$program_tree/DEBIAN" "$scratch/shlibs/debian"
printf 'Package: caldrina\nArchitecture: arm64\n' >"$program_tree/DEBIAN/control"
printf 'Source: caldrina\n\nPackage: caldrina\nArchitecture: arm64\n' >"$scratch/shlibs/debian/control"
trees=()
for soname in $(aarch64-linux-gnu-readelf -d "$program_tree/usr/bin/caldrina" |
                sed -n 's/^.*(NEEDED).*\[\(.*\)\]$/\1/p'); do
  link=""
  for dir in lib/aarch64-linux-gnu usr/lib/aarch64-linux-gnu; do
    if [ -e "$root/$dir/$soname" ]; then link="$dir/$soname"; break; fi
  done
  [ -n "$link" ] || caldrina_fail "the arm64 root has no $soname"
  # Where the root's /lib is a link into /usr (Debian 13), the soname is
  # placed in the folder that the link leads to: in the package tree the
  # name must stand beside the file it names.
  link="$(realpath --relative-to="$root" "$(dirname "$root/$link")")/$soname"
  lib=$(realpath --relative-to="$root" "$root/$link")
  # The package whose md5sums list this very file.
  owner=$(grep -lxF "$(cd "$root" && md5sum "$lib")" "$control"/*/md5sums | head -n 1)
  [ -n "$owner" ] || caldrina_fail "no arm64 package of the root ships $lib"
  owner=$(dirname "$owner")
  pkg=$(basename "$owner")
  tree="$scratch/shlibs/$pkg"
  mkdir -p "$tree/DEBIAN" "$tree/$(dirname "$lib")" "$tree/$(dirname "$link")"
  for f in control shlibs symbols; do
    if [ -f "$owner/$f" ]; then cp "$owner/$f" "$tree/DEBIAN/"; fi
  done
  cp -a "$root/$lib" "$tree/$lib"
  [ -e "$tree/$link" ] || cp -a "$root/$link" "$tree/$link"
  echo "   $soname: $pkg $(sed -n 's/^Version: //p' "$owner/control")"
  trees+=("-S$tree")
done
shlibs=$(cd "$scratch/shlibs" &&
         DEB_HOST_ARCH=arm64 dpkg-shlibdeps -O "${trees[@]}" -e "$program_tree/usr/bin/caldrina") ||
  caldrina_fail "dpkg-shlibdeps failed"
shlibs=${shlibs#shlibs:Depends=}
runtime=$(caldrina_runtime_depends)
(cd "$build" && cpack -G DEB -B "$scratch/package" \
   -D CPACK_DEBIAN_PACKAGE_ARCHITECTURE=arm64 -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF \
   -D "CPACK_DEBIAN_PACKAGE_DEPENDS=$shlibs, $runtime" >/dev/null 2>&1) ||
  caldrina_fail "cpack -G DEB failed"
deb=$(find "$scratch/package" -maxdepth 1 -name 'caldrina_*_arm64.deb' | head -n 1)
[ -n "$deb" ] || caldrina_fail "cpack made no caldrina_*_arm64.deb"
mkdir -p build/packages
cp "$deb" build/packages/
deb="$PWD/build/packages/$(basename "$deb")"
echo "   $deb"
[ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || caldrina_fail "the package is not for arm64"
dpkg-deb -x "$deb" "$scratch/unpacked"
kind=$(file -b "$scratch/unpacked/usr/bin/caldrina")
echo "   usr/bin/caldrina: $kind"
grep -q 'ARM aarch64' <<<"$kind" || caldrina_fail "the packaged program is not an ARM aarch64 program"
grep -q ', stripped' <<<"$kind" || caldrina_fail "the packaged program is not stripped"
depends=$(dpkg-deb -f "$deb" Depends)
echo "   Depends: $depends"
caldrina_depends_complete "$depends" || caldrina_fail "the package's dependencies are incomplete"
# Every dependency is a package of the arm64 root, built for arm64 or for all.
for name in $(caldrina_depends_names "$depends"); do
  [ -f "$control/$name/control" ] || caldrina_fail "Depends names $name, which the arm64 root does not have"
  arch=$(sed -n 's/^Architecture: //p' "$control/$name/control")
  [ "$arch" = arm64 ] || [ "$arch" = all ] || caldrina_fail "Depends names $name, which is for $arch"
done
# The same packages as the amd64 program needs, when that build is at hand.
if [ -x build/release/ui/caldrina ]; then
  native=$(cd "$scratch/shlibs" && dpkg-shlibdeps -O -e "$top/build/release/ui/caldrina" 2>/dev/null) ||
    caldrina_fail "dpkg-shlibdeps failed on the amd64 program"
  native=${native#shlibs:Depends=}
  echo "   amd64 program's libraries: $native"
  [ "$(caldrina_depends_names "$native")" = "$(caldrina_depends_names "$shlibs")" ] ||
    caldrina_fail "the arm64 program needs other library packages than the amd64 one"
fi
echo "== lintian (arm64 package)"
caldrina_lintian "$deb" || caldrina_fail "lintian does not accept the package"
