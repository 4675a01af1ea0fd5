# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What only the Windows build has (the windows preset): the program as a
# GUI-subsystem program with its icon, version information and manifest,
# Qt's Italian catalogue inside it, and Qt's plugins: the windows platform
# for the program, and also the offscreen one for every program that the
# tests, the benchmarks and the screenshot tool run offscreen.
enable_language(RC)
# The icon's tools, run on the build machine.
find_program(CALDRINA_RSVG_CONVERT rsvg-convert)
find_program(CALDRINA_ICOTOOL icotool)
set(caldrina_missing_tools "")
if(NOT CALDRINA_RSVG_CONVERT)
  list(APPEND caldrina_missing_tools "rsvg-convert (librsvg)")
endif()
if(NOT CALDRINA_ICOTOOL)
  list(APPEND caldrina_missing_tools "icotool (icoutils)")
endif()
if(caldrina_missing_tools)
  list(JOIN caldrina_missing_tools " and " caldrina_missing_tools)
  message(FATAL_ERROR
    "The Windows program's icon is drawn from resources/icon.svg with rsvg-convert and packed "
    "with icotool; ${caldrina_missing_tools} cannot be found (on Debian: librsvg2-bin, icoutils).")
endif()

# Qt's Italian catalogue: in the cross build, that of the Debian release's
# Qt (qt6-translations-l10n, as on Linux), since the static Qt is built
# without its translations; in a build with a Windows Qt of its own, the
# one in that Qt's translations folder.
if(QT_HOST_PATH)
  set(caldrina_qt_catalogue_dir ${QT_HOST_PATH}/share/qt6/translations)
else()
  set(caldrina_qt_catalogue_dir ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS})
endif()
find_file(CALDRINA_QTBASE_IT qtbase_it.qm PATHS ${caldrina_qt_catalogue_dir}
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT CALDRINA_QTBASE_IT)
  message(FATAL_ERROR
    "Qt's Italian catalogue, qtbase_it.qm, is not in ${caldrina_qt_catalogue_dir}: the program "
    "carries it inside for Qt's own texts (on Debian it is in qt6-translations-l10n; elsewhere "
    "in Qt's translations).")
endif()
get_filename_component(caldrina_qt_translations ${CALDRINA_QTBASE_IT} DIRECTORY)
qt_add_resources(caldrina_ui caldrina_qt_italian
  PREFIX "/translations"
  BASE ${caldrina_qt_translations}
  FILES ${CALDRINA_QTBASE_IT})

# The icon, drawn from resources/icon.svg at the sizes Windows asks for.
set(caldrina_windows ${PROJECT_BINARY_DIR}/windows)
set(CALDRINA_ICO ${caldrina_windows}/caldrina.ico)
set(caldrina_icon_pngs "")
set(caldrina_icon_commands "")
foreach(side 16 24 32 48 64 256)
  set(png ${caldrina_windows}/icon-${side}.png)
  list(APPEND caldrina_icon_pngs ${png})
  list(APPEND caldrina_icon_commands COMMAND ${CALDRINA_RSVG_CONVERT} -w ${side} -h ${side}
       -o ${png} ${PROJECT_SOURCE_DIR}/resources/icon.svg)
endforeach()
# The largest size goes in as PNG, as in Windows' own icons.
list(POP_BACK caldrina_icon_pngs caldrina_icon_256)
add_custom_command(OUTPUT ${CALDRINA_ICO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${caldrina_windows}
  ${caldrina_icon_commands}
  COMMAND ${CALDRINA_ICOTOOL} -c -o ${CALDRINA_ICO} ${caldrina_icon_pngs} --raw=${caldrina_icon_256}
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/icon.svg
  BYPRODUCTS ${caldrina_icon_pngs} ${caldrina_icon_256}
  VERBATIM)

string(REPLACE "." "," CALDRINA_VERSION_COMMAS "${PROJECT_VERSION}.0")
set(CALDRINA_VERSION4 "${PROJECT_VERSION}.0")
set(CALDRINA_MANIFEST ${caldrina_windows}/caldrina.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/caldrina.manifest ${CALDRINA_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/caldrina.rc.in ${caldrina_windows}/caldrina.rc @ONLY)
set_source_files_properties(${caldrina_windows}/caldrina.rc PROPERTIES
  OBJECT_DEPENDS "${CALDRINA_ICO};${CALDRINA_MANIFEST}")
target_sources(caldrina PRIVATE ${caldrina_windows}/caldrina.rc)
# No console window.
set_target_properties(caldrina PROPERTIES WIN32_EXECUTABLE ON)

# Of Qt's plugins the program needs only the windows platform, which a
# static Qt links by default: the icon and the schematic are drawn with
# QSvgRenderer, the style is Fusion, which QtWidgets has inside, and PNG is
# read by QtGui itself; the default image formats, icon engine and style
# would only make it larger. The other programs of the given folders that
# link the windows (the tests, the benchmarks, the screenshot tool) run on
# the offscreen platform, so they link that one too.
function(caldrina_windows_plugins)
  foreach(dir IN LISTS ARGN)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(libraries ${target} LINK_LIBRARIES)
      if(NOT type STREQUAL "EXECUTABLE" OR NOT "caldrina::ui" IN_LIST libraries)
        continue()
      endif()
      if(NOT target STREQUAL "caldrina")
        qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
      endif()
      qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats iconengines styles)
    endforeach()
  endforeach()
endfunction()
