# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What only the browser build has (the web preset), included by
# ui/CMakeLists.txt: the program as a page, with Qt's Italian catalogue and
# the program's fonts inside it (a page has no system fonts and no Qt
# translations folder), asyncify for the modal message boxes, and the block
# evaluation in wasm's 128-bit vectors. The model tests' own options for
# node are in tests/CMakeLists.txt.

# The catalogue of the release's Qt (qt6-translations-l10n), as on Linux.
find_file(CALDRINA_QTBASE_IT qtbase_it.qm PATHS ${QT_HOST_PATH}/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
get_filename_component(caldrina_qt_translations ${CALDRINA_QTBASE_IT} DIRECTORY)
qt_add_resources(caldrina_ui caldrina_qt_italian
  PREFIX "/translations"
  BASE ${caldrina_qt_translations}
  FILES ${CALDRINA_QTBASE_IT})

# Liberation Sans, which SansFont finds on Debian (fonts-liberation),
# registered at start-up (RegisterEmbeddedFonts).
find_file(CALDRINA_SANS_REGULAR LiberationSans-Regular.ttf
          PATHS /usr/share/fonts/truetype/liberation NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(CALDRINA_SANS_BOLD LiberationSans-Bold.ttf
          PATHS /usr/share/fonts/truetype/liberation NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
get_filename_component(caldrina_fonts ${CALDRINA_SANS_REGULAR} DIRECTORY)
qt_add_resources(caldrina_ui caldrina_fonts
  PREFIX "/caldrina-fonts"
  BASE ${caldrina_fonts}
  FILES ${CALDRINA_SANS_REGULAR} ${CALDRINA_SANS_BOLD})

# A modal message box runs an event loop of its own inside a click: in a
# page that needs asyncify, which unwinds to the browser and back. Qt's own
# wasm build leaves it to the program, so that the program's options here
# are the last word.
target_link_options(caldrina PRIVATE "SHELL:-s ASYNCIFY=1")

# Of Qt's plugins the program needs only the wasm platform: the icon and the
# schematic are drawn with QSvgRenderer, the style is Fusion, inside
# QtWidgets, and PNG is read by QtGui itself (as in cmake/Windows.cmake).
qt_import_plugins(caldrina EXCLUDE_BY_TYPE imageformats iconengines styles)

# The block evaluation with wasm's 128-bit SIMD, two samples an instruction:
# every browser that runs the page has it, and it brings no fused operation
# (tests/model/sampleblocks_test holds every lane to the per-sample path).
target_compile_options(caldrina_model PRIVATE -msimd128)

# The page around the program: index.html and the icon beside what Qt
# writes (caldrina.js, caldrina.wasm, qtloader.js), so that the program's
# folder is the page; scripts/web-package.sh packs it.
set(caldrina_page_files
    ${PROJECT_SOURCE_DIR}/packaging/web/index.html
    ${PROJECT_SOURCE_DIR}/packaging/web/caldrina-page.css
    ${PROJECT_SOURCE_DIR}/packaging/web/caldrina-page.js
    ${PROJECT_SOURCE_DIR}/resources/icon.svg
    ${CALDRINA_SANS_REGULAR} ${CALDRINA_SANS_BOLD})
add_custom_command(TARGET caldrina POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${caldrina_page_files} $<TARGET_FILE_DIR:caldrina>
  VERBATIM)
set_property(TARGET caldrina APPEND PROPERTY LINK_DEPENDS ${caldrina_page_files})
