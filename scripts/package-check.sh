#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that Caldrina installs like a desktop program: installs a build into
# a scratch folder, validates the desktop entry and the AppStream file, builds
# the Debian package and checks its files and its dependencies.
# Usage: package-check.sh [build-dir]   (default: the release preset's folder,
# configured and built here)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/deps.sh
caldrina_install_deps build test check
if [ $# -eq 0 ]; then
  build="$PWD/build/release"
  echo "== building the release preset in $build"
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)"
else
  build=$(cd "$1" && pwd)
  echo "== checking the build in $build"
fi

app=org.caldrina.Caldrina
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "package-check: $*" >&2
  exit 1
}

# The files a user's system gets, relative to the prefix.
expected_files=(
  bin/caldrina
  share/applications/$app.desktop
  share/metainfo/$app.metainfo.xml
  share/icons/hicolor/scalable/apps/$app.svg
  share/icons/hicolor/32x32/apps/$app.png
)

echo "== install into a scratch folder"
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
installed="$scratch/root/usr"
for f in "${expected_files[@]}"; do
  [ -f "$installed/$f" ] || fail "cmake --install did not put $f in place"
done
[ -x "$installed/bin/caldrina" ] || fail "the installed program is not executable"
extra=$(cd "$scratch/root" && find . -type f | sed 's#^\./usr/##' | sort |
        grep -vxF -f <(printf '%s\n' "${expected_files[@]}") || true)
[ -z "$extra" ] || fail "cmake --install puts files nobody asked for: $extra"

echo "== desktop entry and AppStream file"
desktop="$installed/share/applications/$app.desktop"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate is not silent: $report"
grep -qx "Exec=caldrina" "$desktop" || fail "the desktop entry does not start caldrina"
grep -qx "Icon=$app" "$desktop" || fail "the desktop entry does not name the icon $app"
appstreamcli validate --no-net "$installed/share/metainfo/$app.metainfo.xml" ||
  fail "appstreamcli validate failed"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" \
  "$installed/share/metainfo/$app.metainfo.xml" ||
  fail "the AppStream file does not launch the desktop entry"

echo "== the installed program starts"
# No command line and no end of its own: it must still be running when stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$installed/bin/caldrina" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended by itself (status $status)"

echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null 2>&1) || fail "cpack -G DEB failed"
deb=$(find "$scratch/package" -maxdepth 1 -name 'caldrina_*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no caldrina_*.deb"
echo "   $(basename "$deb")"

listing=$(dpkg-deb -c "$deb")
contents=$(awk '$1 !~ /^d/ {print $NF}' <<<"$listing" | sed 's#^\./usr/##' | sort)
wanted=$(printf '%s\n' "${expected_files[@]}" | sort)
[ "$contents" = "$wanted" ] ||
  fail "the package's files differ from the installed ones:"$'\n'"$contents"
grep -qE '^-rwxr-xr-x .* \./usr/bin/caldrina$' <<<"$listing" ||
  fail "the packaged program is not executable"

[ "$(dpkg-deb -f "$deb" Package)" = caldrina ] || fail "the package is not named caldrina"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "the package has no maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "the package has no description"
depends=$(dpkg-deb -f "$deb" Depends)
echo "   Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/^ *//; s/ *$//' | sort -u)
# Found by dpkg-shlibdeps, and the two that the program loads at run time.
for name in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
            qt6-qpa-plugins fonts-liberation; do
  grep -qxF "$name" <<<"$names" || fail "Depends lacks $name"
done
# Every dependency is a package this system knows, the way the program was built.
for name in $names; do
  dpkg-query -W "$name" >/dev/null 2>&1 || fail "Depends names $name, which is not installed here"
done
echo "package-check: passed"
