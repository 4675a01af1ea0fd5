# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings and floating-point rules shared by every target. Contraction into
# fused multiply-adds is off so results follow the written order of operations.
add_library(caldrina_options INTERFACE)
add_library(caldrina::options ALIAS caldrina_options)
target_compile_options(caldrina_options INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion
  -ffp-contract=off -fno-fast-math)
if(CALDRINA_FUZZ)
  # Everything, the model included, is instrumented for libFuzzer's coverage
  # and checked by both sanitizers; any report stops the run.
  target_compile_options(caldrina_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g -O1
    -fsanitize=fuzzer-no-link)
  target_link_options(caldrina_options INTERFACE -fsanitize=address,undefined)
elseif(CALDRINA_SANITIZE)
  target_compile_options(caldrina_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fsanitize=float-cast-overflow -fno-omit-frame-pointer -g)
  target_link_options(caldrina_options INTERFACE -fsanitize=address,undefined)
endif()
