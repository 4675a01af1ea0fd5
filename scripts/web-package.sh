#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the page's package from a web-preset build: caldrina-<version>-web.zip,
# one folder Caldrina-<version>-web with index.html, its style and script,
# qtloader.js, caldrina.js, caldrina.wasm, the icon and the program's fonts
# (for the page's texts and the title bars), the GPL (LICENSE.txt), where
# the corresponding source is (SOURCE.txt) and, in licenses/, Qt's licence
# texts with Debian's copyright files of its sources and of the fonts.
# Unpacked into any folder of any static web server, its index.html is the
# program. The zip goes to OUTPUT.
# Usage: web-package.sh BUILD OUTPUT   (e.g. build/web build/packages; the
# commit that SOURCE.txt names is CALDRINA_COMMIT, else git's HEAD)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
[ $# -eq 2 ] || caldrina_fail "usage: web-package.sh BUILD OUTPUT"
build=$(realpath "$1")
mkdir -p "$2"
output=$(realpath "$2")
page="$build/ui"
[ -f "$page/caldrina.wasm" ] || caldrina_fail "no $page/caldrina.wasm: build the web preset first"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
qt=$(sed -n 's/^Qt6_DIR:PATH=\(.*\)\/lib\/cmake\/Qt6$/\1/p' "$build/CMakeCache.txt")
if [ -z "$version" ] || [ ! -d "$qt/licenses" ]; then caldrina_fail "no version or no Qt licences for $build"; fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
name="Caldrina-$version-web"
files="$scratch/$name"
mkdir -p "$files/licenses/fonts-liberation"
for file in index.html caldrina-page.css caldrina-page.js qtloader.js caldrina.js caldrina.wasm \
            icon.svg LiberationSans-Regular.ttf LiberationSans-Bold.ttf; do
  [ -f "$page/$file" ] || caldrina_fail "no $page/$file"
  cp "$page/$file" "$files/"
done
cp LICENSE "$files/LICENSE.txt"
commit=$(caldrina_commit)
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' packaging/org.caldrina.Caldrina.metainfo.xml)
qt_sources=$(sed 's/^\(.*\) \(.*\)$/  \1, version \2/' "$qt/licenses/sources")
emscripten="emscripten $(dpkg-query -W -f='${Version}' emscripten)"
VERSION=$version COMMIT=$commit HOMEPAGE=$homepage QT_SOURCES=$qt_sources EMSCRIPTEN=$emscripten \
  perl -pe 's/\@(VERSION|COMMIT|HOMEPAGE|QT_SOURCES|EMSCRIPTEN)\@/$ENV{$1}/g' \
  packaging/web/SOURCE.txt >"$files/SOURCE.txt"
cp -r "$qt/licenses/qt6-base" "$qt/licenses/qt6-svg" "$files/licenses/"
cp /usr/share/doc/fonts-liberation/copyright "$files/licenses/fonts-liberation/copyright"
cp /usr/share/doc/emscripten/copyright "$files/licenses/emscripten.copyright"
# The model's pow, log, log10 and atan are musl's (model/libm): their
# notice and licence.
mkdir -p "$files/licenses/musl"
caldrina_musl_notice caldrina.wasm >"$files/licenses/musl/COPYRIGHT.txt"

zip="$output/caldrina-$version-web.zip"
rm -f "$zip"
(cd "$scratch" && zip -q -r -X -9 "$zip" "$name")
wasm="$files/caldrina.wasm"
echo "   $zip: $(du -h "$zip" | cut -f1), $(unzip -Z1 "$zip" | grep -vc '/$') files"
echo "   caldrina.wasm: $(stat -c %s "$wasm") bytes raw, $(gzip -9 -c "$wasm" | wc -c) gzip -9," \
     "$(brotli -q 11 -c "$wasm" | wc -c) brotli -q 11; caldrina.js: $(stat -c %s "$files/caldrina.js") bytes"
