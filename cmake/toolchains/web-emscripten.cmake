# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Build for the browser (the web preset): the static Qt for WebAssembly that
# scripts/web-qt.sh builds with Debian's emscripten. Its own toolchain file
# brings emscripten's, Qt's host tools (moc, rcc, uic) from this machine's
# Qt, and node to run the built programs for test discovery and ctest.
if(DEFINED ENV{CALDRINA_WEB_QT})
  set(caldrina_web_qt "$ENV{CALDRINA_WEB_QT}")
else()
  get_filename_component(caldrina_web_qt "${CMAKE_CURRENT_LIST_DIR}/../../build/web-qt/prefix"
                         REALPATH)
endif()
if(NOT EXISTS "${caldrina_web_qt}/lib/cmake/Qt6/qt.toolchain.cmake")
  message(FATAL_ERROR "No wasm Qt in ${caldrina_web_qt}: build it with bash scripts/web-qt.sh")
endif()
include("${caldrina_web_qt}/lib/cmake/Qt6/qt.toolchain.cmake")
list(APPEND CMAKE_PREFIX_PATH "${caldrina_web_qt}")
list(APPEND CMAKE_FIND_ROOT_PATH "${caldrina_web_qt}")
