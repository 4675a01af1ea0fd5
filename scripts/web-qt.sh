#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static Qt for WebAssembly that the web preset links, from
# Debian's own qt6-base and qt6-svg sources, with Debian's emscripten and
# this machine's Qt host tools, plus GoogleTest from Debian's googletest for
# the model tests under node; or reuses the one already built. It is kept in
# ~/.cache/caldrina, outside the clone (CI starts from a fresh one), under a
# key made of the source versions, emscripten's version and the hashes of
# this script and of the toolchain file, and built under the cache's lock
# (caldrina_cached_build in lib.sh), so that two runs at once take turns;
# build/web-qt/prefix links to it.
# Runs on Debian 13 (scripts/web-check.sh enters its root on Debian 12).
# Usage: web-qt.sh   (prints the prefix on its last line; CALDRINA_JOBS
# sets the build's jobs, by default every core)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
[ "$(caldrina_release)" = trixie ] || caldrina_fail "builds on Debian 13 only (this is $(caldrina_release))"
caldrina_install_deps build web
jobs=$caldrina_jobs
top=$PWD
toolchain="$top/cmake/toolchains/web-emscripten.cmake"

# apt-get source needs deb-src entries: the same archives as the machine's
# deb entries, in an apt state of this build's own (build/web-qt/apt), so
# that the machine's own apt sources and lists stay as they are.
aptdir="$top/build/web-qt/apt"
rm -rf "$aptdir"
caldrina_source_apt "$aptdir"
installed() { dpkg-query -W -f='${Version}' "$1"; }
base=$(caldrina_source_version qt6-base)
svg=$(caldrina_source_version qt6-svg)
if [ -z "$base" ] || [ -z "$svg" ]; then caldrina_fail "apt-get source finds no qt6-base or qt6-svg source"; fi
hash() { sha256sum <"$1" | cut -c1-16; }
key="qt6-base=$base qt6-svg=$svg emscripten=$(installed emscripten) host-qt=$(installed qt6-base-dev)"
key+=" googletest=$(installed googletest) script=$(hash "${BASH_SOURCE[0]}") toolchain=$(hash "$toolchain")"

build_qt() {  # ENTRY: the wasm Qt into ENTRY/prefix, its emsdk folder in ENTRY/emsdk
  local entry=$1 prefix="$1/prefix" emsdk="$1/emsdk" work="$top/build/web-qt/work" start=$SECONDS
  local cpu_before cpu
  echo "== building the wasm Qt into $prefix, $jobs jobs: $key"
  rm -rf "$work"
  mkdir -p "$work" "$emsdk/upstream"
  # Qt's configure finds emscripten's CMake toolchain through an emsdk
  # folder (EMSDK, its .emscripten naming the emscripten folder inside it);
  # Debian's emscripten, with its system libraries built, stands in for it.
  ln -s /usr/share/emscripten "$emsdk/upstream/emscripten"
  echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$emsdk/.emscripten"
  export EMSDK="$emsdk" CALDRINA_WEB_QT="$prefix"
  cpu_before=$(awk '{print $14 + $15 + $16 + $17}' /proc/$BASHPID/stat)
  (
    cd "$work"
    apt-get "${caldrina_own_apt[@]}" source -q qt6-base qt6-svg >apt-source.log 2>&1 || { tail -n 20 apt-source.log; exit 1; }
    qtbase=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    qtsvg=$(find . -maxdepth 1 -type d -name 'qt6-svg-*' | head -n 1)
    # What the program needs of Qt: widgets, SVG and the test library, one
    # thread (no shared memory, so any static server serves the page); no
    # D-Bus, SQL, network or printing. OpenGL stays: the wasm platform
    # plugin will not build without QtOpenGL (its windows' texture blitter).
    # Without asyncify: the program's link asks for it, and Qt's own would
    # come after the program's options and override them.
    mkdir base && cd base
    "../$qtbase/configure" -prefix "$prefix" -release -static \
      -platform wasm-emscripten -qt-host-path /usr -nomake examples -nomake tests \
      -no-feature-thread -no-dbus -no-feature-sql -no-feature-network \
      -no-feature-printsupport -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      >configure.log 2>&1 || { tail -n 40 configure.log; exit 1; }
    cmake --build . -j "$jobs" >build.log 2>&1 || { grep -m 20 -B 5 -A 10 'error' build.log | head -n 60; exit 1; }
    cmake --install . >install.log 2>&1 || { tail -n 20 install.log; exit 1; }
    cd ..
    mkdir svg
    (cd svg && "$prefix/bin/qt-configure-module" "../$qtsvg" && cmake --build . -j "$jobs" &&
      cmake --install .) >svg.log 2>&1 || { tail -n 40 svg.log; exit 1; }
    # What the page carries beside the program: Qt's licence texts and
    # Debian's copyright files of both sources, which name every part and
    # its licence, and which sources they are.
    for source in "$qtbase" "$qtsvg"; do
      name=$(basename "$source" | sed 's/-[0-9].*//')
      mkdir -p "$prefix/licenses/$name"
      cp -r "$source/LICENSES" "$prefix/licenses/$name/"
      cp "$source/debian/copyright" "$prefix/licenses/$name/copyright"
    done
    printf 'qt6-base %s\nqt6-svg %s\n' "$base" "$svg" >"$prefix/licenses/sources"
    emcmake cmake -G Ninja -S /usr/src/googletest -B gtest -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON >gtest.log 2>&1 &&
      cmake --build gtest -j "$jobs" >>gtest.log 2>&1 && cmake --install gtest >>gtest.log 2>&1 ||
      { tail -n 40 gtest.log; exit 1; }
  ) || { echo "the build failed; its logs are in $work"; return 1; }
  # The CPU time of this script's finished children: the compilers.
  cpu=$(( ($(awk '{print $14 + $15 + $16 + $17}' /proc/$BASHPID/stat) - cpu_before) / $(getconf CLK_TCK) ))
  [ -f "$prefix/lib/cmake/Qt6Svg/Qt6SvgConfig.cmake" ] || { echo "no Qt6Svg in $prefix"; return 1; }
  [ -f "$prefix/lib/cmake/GTest/GTestConfig.cmake" ] || { echo "no GoogleTest in $prefix"; return 1; }
  rm -rf "$work"
  echo "== the wasm Qt took $((SECONDS - start)) s, $cpu s of CPU, $jobs jobs (entry $entry)"
}
entry=$(caldrina_cached_build web-qt "$key" build_qt | tail -n 1)
mkdir -p build/web-qt
ln -sfn "$entry/prefix" build/web-qt/prefix
ln -sfn "$entry/emsdk" build/web-qt/emsdk
echo "$entry/prefix"
