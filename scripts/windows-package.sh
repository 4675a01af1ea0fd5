#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the two Windows packages from a windows-preset build: the installer
# caldrina-<version>-setup.exe (NSIS, 64-bit) and the portable zip
# caldrina-<version>-windows-x64.zip, and checks that caldrina.exe needs no
# DLL but Windows' own. Both carry the program, the GPL (LICENSE.txt), a
# short read-me, where the corresponding source is (SOURCE.txt) and, in
# licenses/, Qt's licence texts with Debian's copyright files of its
# sources, those of the mingw-w64 runtime linked in and musl's notice for
# the model's functions. The exe, the
# installer and the zip go to OUTPUT.
# Usage: windows-package.sh BUILD OUTPUT   (e.g. build/windows build/packages)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
[ $# -eq 2 ] || caldrina_fail "usage: windows-package.sh BUILD OUTPUT"
build=$(realpath "$1")
mkdir -p "$2"
output=$(realpath "$2")
exe="$build/caldrina.exe"
[ -f "$exe" ] || caldrina_fail "no $exe: build the windows preset first"
version=$(caldrina_cache_value "$build" CMAKE_PROJECT_VERSION) || caldrina_fail "no version for $build"
qt_dir=$(caldrina_cache_value "$build" Qt6_DIR) || caldrina_fail "no Qt for $build"
qt=${qt_dir%/lib/cmake/Qt6}  # the prefix of the static Qt
[ -d "$qt/licenses" ] || caldrina_fail "no Qt licences in $qt for $build"

# A GUI program, for x86-64, that imports only Windows' own DLLs: nothing of
# Qt, of the C++ runtime or of winpthread beside it.
kind=$(file -b "$exe")
[[ "$kind" == "PE32+ executable"*"(GUI)"*"x86-64"* ]] || caldrina_fail "caldrina.exe is $kind"
caldrina_windows_imports "$exe" || caldrina_fail "caldrina.exe needs a DLL beside it"
echo "   caldrina.exe: $kind; imports $(caldrina_windows_imports_of "$exe" | wc -l) DLLs of Windows' own"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
files="$scratch/Caldrina-$version"
mkdir -p "$files/licenses/mingw-w64"
x86_64-w64-mingw32-strip -o "$files/caldrina.exe" "$exe"
crlf() { sed 's/\r*$/\r/'; }  # Notepad's line ends
crlf <LICENSE >"$files/LICENSE.txt"
commit=$(caldrina_commit)
qt_sources=$(sed 's/^\(.*\) \(.*\)$/  \1, version \2/' "$qt/licenses/sources")
runtime="mingw-w64-x86-64-dev $(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev), gcc-mingw-w64-x86-64-posix-runtime $(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix-runtime)"
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' packaging/org.caldrina.Caldrina.metainfo.xml)
for doc in README.txt SOURCE.txt; do
  VERSION=$version COMMIT=$commit HOMEPAGE=$homepage QT_SOURCES=$qt_sources RUNTIME=$runtime \
    perl -pe 's/\@(VERSION|COMMIT|HOMEPAGE|QT_SOURCES|RUNTIME)\@/$ENV{$1}/g' "packaging/windows/$doc" | crlf >"$files/$doc"
done
cp -r "$qt/licenses/qt6-base" "$qt/licenses/qt6-svg" "$files/licenses/"
for package in mingw-w64-x86-64-dev gcc-mingw-w64-x86-64-posix-runtime; do
  cp "/usr/share/doc/$package/copyright" "$files/licenses/mingw-w64/$package.copyright"
done
# The model's pow, log, log10 and atan are musl's (model/libm): their
# notice and licence.
mkdir -p "$files/licenses/musl"
caldrina_musl_notice caldrina.exe | crlf >"$files/licenses/musl/COPYRIGHT.txt"

echo "== the installer (makensis $(makensis -VERSION))"
setup="$output/caldrina-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DFILES="$files" -DICON="$build/windows/caldrina.ico" \
  -DOUTFILE="$setup" packaging/windows/caldrina.nsi >"$scratch/makensis.log" 2>&1 ||
  { cat "$scratch/makensis.log" >&2; caldrina_fail "makensis failed"; }
kind=$(file -b "$setup")
[[ "$kind" == "PE32+ executable"*"x86-64"* ]] || caldrina_fail "the installer is not a 64-bit program: $kind"
echo "   $setup: $(du -h "$setup" | cut -f1), $kind"

echo "== the portable zip"
zip="$output/caldrina-$version-windows-x64.zip"
rm -f "$zip"
(cd "$scratch" && zip -q -r -X -9 "$zip" "Caldrina-$version")
echo "   $zip: $(du -h "$zip" | cut -f1), $(unzip -Z1 "$zip" | grep -vc '/$') files"
cp "$files/caldrina.exe" "$output/caldrina.exe"
echo "   $output/caldrina.exe: $(du -h "$output/caldrina.exe" | cut -f1), stripped"
