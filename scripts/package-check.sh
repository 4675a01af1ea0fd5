#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that Caldrina installs like a desktop program: installs a build into
# a scratch folder, validates the desktop entry and the AppStream file, reads
# the window class of the running program, builds the Debian package, checks
# its files and dependencies and runs lintian on it. Installs nothing on this
# machine beyond the tools it needs.
# Usage: package-check.sh [build-dir]   (default: the release preset's folder,
# configured and built here)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
caldrina_install_deps build test check
if [ $# -eq 0 ]; then
  build="$PWD/build/release"
  echo "== building the release preset in $build"
  caldrina_build_preset release
else
  build=$(cd "$1" && pwd)
  echo "== checking the build in $build"
fi

app=org.caldrina.Caldrina
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The files a user's system gets, relative to the prefix.
expected_files=(
  bin/caldrina
  "share/applications/$app.desktop"
  "share/metainfo/$app.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app.svg"
  "share/icons/hicolor/32x32/apps/$app.png"
  share/doc/caldrina/copyright
  share/doc/caldrina/changelog.gz
  share/doc/caldrina/README.md.gz
  share/man/man1/caldrina.1.gz
)

echo "== install into a scratch folder"
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
installed="$scratch/root/usr"
for f in "${expected_files[@]}"; do
  [ -f "$installed/$f" ] || caldrina_fail "cmake --install did not put $f in place"
done
[ -x "$installed/bin/caldrina" ] || caldrina_fail "the installed program is not executable"
extra=$(cd "$scratch/root" && { find . -type f | sed 's#^\./usr/##' | sort |
        grep -vxF -f <(printf '%s\n' "${expected_files[@]}") || true; })
[ -z "$extra" ] || caldrina_fail "cmake --install puts files nobody asked for: $extra"

echo "== documentation"
doc="$installed/share/doc/caldrina"
# Compressed without a name or a time stamp: the same bytes on every build.
for f in "$doc/changelog.gz" "$doc/README.md.gz" "$installed/share/man/man1/caldrina.1.gz"; do
  [ "$(od -An -tx1 -N8 "$f" | tr -d ' \n')" = 1f8b080000000000 ] ||
    caldrina_fail "$f is not gzip-compressed without name and time stamp (gzip -n)"
done
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$doc/copyright" || caldrina_fail "the copyright file is not in the machine-readable format"
zcmp "$doc/README.md.gz" README.md || caldrina_fail "the installed README differs from README.md"
version=$(caldrina_cache_value "$build" CMAKE_PROJECT_VERSION)
zcat "$doc/changelog.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[ "$changelog_version" = "$version" ] ||
  caldrina_fail "the changelog's latest entry is $changelog_version, the project is $version"
grep -q "<release version=\"$version\"" "$installed/share/metainfo/$app.metainfo.xml" ||
  caldrina_fail "the AppStream file has no release $version"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$installed/share/man/man1/caldrina.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || caldrina_fail "the manual page has warnings: $man_warnings"

echo "== desktop entry and AppStream file"
desktop="$installed/share/applications/$app.desktop"
report=$(desktop-file-validate "$desktop" 2>&1) || caldrina_fail "desktop-file-validate: $report"
[ -z "$report" ] || caldrina_fail "desktop-file-validate is not silent: $report"
grep -qx "Exec=caldrina" "$desktop" || caldrina_fail "the desktop entry does not start caldrina"
grep -qx "Icon=$app" "$desktop" || caldrina_fail "the desktop entry does not name the icon $app"
appstreamcli validate --no-net "$installed/share/metainfo/$app.metainfo.xml" ||
  caldrina_fail "appstreamcli validate failed"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" \
  "$installed/share/metainfo/$app.metainfo.xml" ||
  caldrina_fail "the AppStream file does not launch the desktop entry"

echo "== the installed program starts"
# No command line and no end of its own: it must still be running when stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$installed/bin/caldrina" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || caldrina_fail "the installed program ended by itself (status $status)"

echo "== its windows carry the class that the desktop entry names"
# Docks match a window to its launcher by the class of WM_CLASS.
cat >"$scratch/wmclass.sh" <<'EOF'
"$1" >/dev/null 2>&1 &
program=$!
for _ in $(seq 50); do
  id=$(xwininfo -root -tree | awk '$2 == "\"Caldrina\":" && $3 != "()" {print $1; exit}')
  [ -n "$id" ] && break
  sleep 0.1
done
[ -n "$id" ] && xprop -id "$id" WM_CLASS
kill "$program"
EOF
wm_class=$(xvfb-run -a bash "$scratch/wmclass.sh" "$installed/bin/caldrina" |
           sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[ -n "$wm_class" ] || caldrina_fail "found no window of the installed program under Xvfb"
grep -qxF "StartupWMClass=$wm_class" "$desktop" ||
  caldrina_fail "the windows' class is $wm_class, the desktop entry says $(grep StartupWMClass "$desktop" || echo nothing)"
echo "   WM_CLASS class: $wm_class"

echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null 2>&1) || caldrina_fail "cpack -G DEB failed"
deb=$(find "$scratch/package" -maxdepth 1 -name 'caldrina_*.deb' | head -n 1)
[ -n "$deb" ] || caldrina_fail "cpack made no caldrina_*.deb"
echo "   $(basename "$deb")"

listing=$(dpkg-deb -c "$deb")
contents=$(awk '$1 !~ /^d/ {print $NF}' <<<"$listing" | sed 's#^\./usr/##' | sort)
expected_list=$(printf '%s\n' "${expected_files[@]}" | sort)
[ "$contents" = "$expected_list" ] ||
  caldrina_fail "the package's files differ from the installed ones:"$'\n'"$contents"
grep -qE '^-rwxr-xr-x .* \./usr/bin/caldrina$' <<<"$listing" ||
  caldrina_fail "the packaged program is not executable"

[ "$(dpkg-deb -f "$deb" Package)" = caldrina ] || caldrina_fail "the package is not named caldrina"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || caldrina_fail "the package's version is not $version"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || caldrina_fail "the package has no maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || caldrina_fail "the package has no description"
depends=$(dpkg-deb -f "$deb" Depends)
echo "   Depends: $depends"
caldrina_depends_complete "$depends" || caldrina_fail "the package's dependencies are incomplete"
names=$(caldrina_depends_names "$depends")
# Every dependency is a package this system knows, the way the program was built.
for name in $names; do
  dpkg-query -W "$name" >/dev/null 2>&1 || caldrina_fail "Depends names $name, which is not installed here"
done

echo "== lintian"
caldrina_lintian "$deb" || caldrina_fail "lintian does not accept the package"
echo "package-check: passed"
