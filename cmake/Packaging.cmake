# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (cpack -G DEB), included by the top CMakeLists.txt
# with the program. The libraries come from dpkg-shlibdeps; the platform
# plugin, Qt's Italian texts and the fonts are loaded at run time, so they
# are named in packaging/runtime-depends.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME caldrina)
set(CPACK_PACKAGE_VENDOR "Caldrina")
set(CPACK_PACKAGE_CONTACT "Caldrina developers <dev@caldrina.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Caldrina designs a second-order active low-pass filter with positive"
    "feedback (two resistors, two equal capacitors and an op-amp as a"
    "non-inverting amplifier), checks the built circuit with a real op-amp"
    "at one frequency, and plots its modulus and phase over up to six"
    "decades with a live cursor readout. The user interface is in Italian.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/runtime-depends caldrina_runtime_depends
     REGEX "^[^#]")
list(JOIN caldrina_runtime_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
