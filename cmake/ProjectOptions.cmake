# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What every target is compiled with, one interface target per concern:
#   caldrina::warnings         the compiler warnings (errors with CALDRINA_WARNINGS_AS_ERRORS)
#   caldrina::qtfree_warnings  the warnings that Qt's own headers trip, for code that includes none
#   caldrina::fp               the floating-point rules
#   caldrina::sanitizers       the sanitizer options of the sanitize and fuzz builds
# caldrina::options brings the warnings, the floating-point rules and the
# sanitizers together; every target links it, the Qt-free ones also
# caldrina::qtfree_warnings.
# Every build type builds with it on, GCC 12 and 14 alike; the test run's
# release-o3 step builds every target at the Release type (-O3).
option(CALDRINA_WARNINGS_AS_ERRORS "Treat compiler warnings as errors (on in scripts/test.sh)" OFF)

# The options are GCC's and Clang's, which spell them alike (mingw-w64's g++
# is GCC). The digits shown rest on them, through the floating-point rules
# below, and so do GCC and Clang's extensions in the block path (the AVX2
# target attribute, __builtin_cpu_supports) and the linker's --wrap of the
# Windows memory test. MSVC and clang-cl would need their own spellings:
# /W4 and /WX for the warnings, /fp:precise for the rules (MSVC's default,
# under which Visual Studio 2022 contracts a multiply and an add into an FMA
# only when /fp:contract is given too, and never where /arch allows no FMA,
# as x64's default SSE2 does not), and other code for the extensions. No
# build checks that, so they are refused here rather than left to show
# other digits.
if(MSVC)
  message(FATAL_ERROR
    "Caldrina is not built with MSVC or clang-cl (${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}): "
    "its options and its vector path are GCC's and Clang's. The Windows program is cross-built "
    "on Debian 12 or 13 with mingw-w64 and tested under Wine: bash scripts/windows-check.sh "
    "(docs/windows.md).")
elseif(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
  message(FATAL_ERROR
    "Caldrina's compile options are written for GCC and Clang, not for ${CMAKE_CXX_COMPILER_ID}: "
    "its floating-point rules, on which the digits shown rest, would not be applied.")
endif()

add_library(caldrina_warnings INTERFACE)
add_library(caldrina::warnings ALIAS caldrina_warnings)
target_compile_options(caldrina_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion
  -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
  $<$<BOOL:${CALDRINA_WARNINGS_AS_ERRORS}>:-Werror>)

# QtWidgets/qwidget.h trips -Wnull-dereference in every file that includes it.
add_library(caldrina_qtfree_warnings INTERFACE)
add_library(caldrina::qtfree_warnings ALIAS caldrina_qtfree_warnings)
target_compile_options(caldrina_qtfree_warnings INTERFACE -Wnull-dereference)

# Contraction into fused multiply-adds is off so results follow the written
# order of operations.
add_library(caldrina_fp INTERFACE)
add_library(caldrina::fp ALIAS caldrina_fp)
target_compile_options(caldrina_fp INTERFACE -ffp-contract=off -fno-fast-math)

add_library(caldrina_sanitizers INTERFACE)
add_library(caldrina::sanitizers ALIAS caldrina_sanitizers)
if(CALDRINA_FUZZ)
  # Everything, the model included, is instrumented for libFuzzer's coverage
  # and checked by both sanitizers; any report stops the run. The model is
  # fuzzed as the program runs it: optimised as the build type says (the
  # fuzz preset takes RelWithDebInfo, like the release) and with the block
  # evaluation vectorised on both paths. UBSan's pointer-overflow check is the
  # one left out: its test at every array index gives the block loops an exit
  # that keeps clang from vectorising them. AddressSanitizer still checks
  # every access, and the sanitize build keeps the check.
  target_compile_options(caldrina_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize=pointer-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer -g -fsanitize=fuzzer-no-link)
  target_link_options(caldrina_sanitizers INTERFACE -fsanitize=address,undefined)
elseif(CALDRINA_SANITIZE)
  target_compile_options(caldrina_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fsanitize=float-cast-overflow -fno-omit-frame-pointer -g)
  target_link_options(caldrina_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

add_library(caldrina_options INTERFACE)
add_library(caldrina::options ALIAS caldrina_options)
target_link_libraries(caldrina_options INTERFACE
  caldrina::warnings caldrina::fp caldrina::sanitizers)
