#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks Caldrina on arm64 Debian from this amd64 machine: cross-builds the
# arm64 preset (the release build for arm64) with warnings as errors in
# build/arm64, runs every model and window test under qemu-aarch64-static,
# makes the arm64 Debian package and checks it with lintian, and compares
# the screenshot tool's pictures under emulation with the amd64 ones.
# The arm64 root comes from scripts/arm64-sysroot.sh (made once, then kept),
# run as root (mmdebstrap --mode=root), with sudo for another user. Nothing
# arm64 is installed on this machine: no dpkg --add-architecture.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/deps.sh
. scripts/deb-checks.sh
caldrina_install_deps build test check arm64
jobs=$(nproc)
strict=-DCALDRINA_WARNINGS_AS_ERRORS=ON
times=()
step_start=$SECONDS
step_done() {  # a step's name and time, for the summary at the end
  times+=("$1 $((SECONDS - step_start))s")
  step_start=$SECONDS
}
fail() {
  echo "arm64-check: $*" >&2
  exit 1
}
top=$PWD

echo "== arm64 Debian root"
root=$(caldrina_sudo bash scripts/arm64-sysroot.sh | tail -n 1)
control="$(dirname "$root")/control"
step_done root

echo "== arm64 build: arm64 preset, in $PWD/build/arm64, $(aarch64-linux-gnu-g++ --version | head -n 1)"
cmake --preset arm64 "$strict" >/dev/null
cmake --build --preset arm64 -j "$jobs"
build="$PWD/build/arm64"
file -b "$build/ui/caldrina" | grep -q 'ARM aarch64' || fail "build/arm64/ui/caldrina is not an arm64 program"
step_done build

echo "== model and window tests under $(qemu-aarch64-static --version | head -n 1)"
ctest --preset arm64 -j "$jobs"
step_done tests

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "== arm64 Debian package"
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
  [ -n "$link" ] || fail "the arm64 root has no $soname"
  lib=$(realpath --relative-to="$root" "$root/$link")
  # The package whose md5sums list this very file.
  owner=$(grep -lxF "$(cd "$root" && md5sum "$lib")" "$control"/*/md5sums | head -n 1)
  [ -n "$owner" ] || fail "no arm64 package of the root ships $lib"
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
  fail "dpkg-shlibdeps failed"
shlibs=${shlibs#shlibs:Depends=}
# The packages that the program loads at run time, as the amd64 package names them.
runtime=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
(cd "$build" && cpack -G DEB -B "$scratch/package" \
   -D CPACK_DEBIAN_PACKAGE_ARCHITECTURE=arm64 -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF \
   -D "CPACK_DEBIAN_PACKAGE_DEPENDS=$shlibs${runtime:+, $runtime}" >/dev/null 2>&1) ||
  fail "cpack -G DEB failed"
deb=$(find "$scratch/package" -maxdepth 1 -name 'caldrina_*_arm64.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no caldrina_*_arm64.deb"
mkdir -p build/packages
cp "$deb" build/packages/
deb="$PWD/build/packages/$(basename "$deb")"
echo "   $deb"
[ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || fail "the package is not for arm64"
dpkg-deb -x "$deb" "$scratch/unpacked"
kind=$(file -b "$scratch/unpacked/usr/bin/caldrina")
echo "   usr/bin/caldrina: $kind"
grep -q 'ARM aarch64' <<<"$kind" || fail "the packaged program is not an ARM aarch64 program"
grep -q ', stripped' <<<"$kind" || fail "the packaged program is not stripped"
depends=$(dpkg-deb -f "$deb" Depends)
echo "   Depends: $depends"
caldrina_depends_complete "$depends" || fail "the package's dependencies are incomplete"
names=$(caldrina_depends_names "$depends")
# Every dependency is a package of the arm64 root, built for arm64 or for all.
for name in $names; do
  [ -f "$control/$name/control" ] || fail "Depends names $name, which the arm64 root does not have"
  arch=$(sed -n 's/^Architecture: //p' "$control/$name/control")
  [ "$arch" = arm64 ] || [ "$arch" = all ] || fail "Depends names $name, which is for $arch"
done
# The same packages as the amd64 program needs, when that build is at hand.
if [ -x build/release/ui/caldrina ]; then
  native=$(cd "$scratch/shlibs" && dpkg-shlibdeps -O -e "$top/build/release/ui/caldrina" 2>/dev/null) ||
    fail "dpkg-shlibdeps failed on the amd64 program"
  native=${native#shlibs:Depends=}
  echo "   amd64 program's libraries: $native"
  [ "$(caldrina_depends_names "$native")" = "$(caldrina_depends_names "$shlibs")" ] ||
    fail "the arm64 program needs other library packages than the amd64 one"
fi
echo "== lintian (arm64 package)"
caldrina_lintian "$deb" || fail "lintian does not accept the package"
step_done package

echo "== screenshots: the arm64 program under qemu against the amd64 one"
[ -f build/release/CMakeCache.txt ] || cmake --preset release "$strict" >/dev/null
cmake --build --preset release --target caldrina_screenshots -j "$jobs" >/dev/null
mkdir -p "$scratch/amd64" "$scratch/arm64"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
build/release/tools/caldrina_screenshots "$scratch/amd64" >/dev/null 2>&1 ||
  fail "the amd64 screenshot tool failed"
"$(dirname "$root")/qemu" "$build/tools/caldrina_screenshots" "$scratch/arm64" >/dev/null 2>&1 ||
  fail "the arm64 screenshot tool failed under qemu"
for shot in main-window plot-window plot-range; do
  a="$scratch/amd64/$shot.png"
  b="$scratch/arm64/$shot.png"
  if [ ! -f "$a" ] || [ ! -f "$b" ]; then fail "no $shot.png from one of the two programs"; fi
  [ "$(identify -format '%wx%h' "$a")" = "$(identify -format '%wx%h' "$b")" ] ||
    fail "$shot.png: the arm64 picture's size differs"
  if compare -metric AE "$a" "$b" null: 2>/dev/null; then
    echo "   $shot.png: the same pixels"
    continue
  fi
  # Every pixel that differs, with its two colours.
  diff <(convert "$a" -alpha off txt:- | awk 'NR > 1 {print $1, $3}') \
       <(convert "$b" -alpha off txt:- | awk 'NR > 1 {print $1, $3}') |
    awk '/^</ {a[$2] = $3} /^>/ {b[$2] = $3} END {for (p in a) print p, a[p], b[p]}' |
    sort -t, -k2n -k1n >"$scratch/$shot.diff" || true
  count=$(wc -l <"$scratch/$shot.diff")
  [ "$count" -gt 0 ] || fail "$shot.png: compare saw a difference, the pixel lists none"
  echo "   $shot.png: $count pixels differ (pixel amd64 arm64):"
  sed 's/^/     /' "$scratch/$shot.diff"
  # Qt's and FreeType's own arm64 builds may shade the edge of a glyph of
  # the schematic's labels a grey level or two apart (see README); the
  # plots, drawn by Caldrina's own code, must be the same to the pixel.
  [ "$shot" = main-window ] || fail "$shot.png differs between arm64 and amd64"
  [ "$count" -le 16 ] || fail "$shot.png: more than 16 pixels differ"
  while read -r pixel ca cb; do
    x=${pixel%,*}; y=${pixel#*,}; y=${y%:}
    # The schematic's rectangle (Image1) in the main window, in pixels.
    if [ "$x" -lt 7 ] || [ "$x" -ge 347 ] || [ "$y" -lt 132 ] || [ "$y" -ge 361 ]; then
      fail "$shot.png: pixel $x,$y outside the schematic differs"
    fi
    for i in 1 3 5; do
      da=$((16#${ca:i:2})); db=$((16#${cb:i:2}))
      [ $((da > db ? da - db : db - da)) -le 2 ] ||
        fail "$shot.png: pixel $x,$y differs by more than 2 levels ($ca, $cb)"
    done
  done <"$scratch/$shot.diff"
done
step_done screenshots

echo "arm64-check: passed in ${SECONDS}s (${times[*]})"
