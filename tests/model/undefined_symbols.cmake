# SPDX-FileCopyrightText: 2026 Caldrina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the model's library leaves a transcendental function to the C
# library: the model has its own (model/runtimemath.h), so that every
# platform computes the same bits.
#   cmake -DNM=nm -DLIBRARY=libcaldrina_model.a -P undefined_symbols.cmake
execute_process(COMMAND ${NM} -u ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} -u ${LIBRARY} failed (${status})")
endif()
set(functions pow exp exp2 exp10 expm1 log log2 log10 log1p atan atan2 asin acos sin cos tan
    sinh cosh tanh asinh acosh atanh sincos cbrt hypot)
list(JOIN functions "|" alternatives)
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(found "")
set(undefined 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^ +U +([^ ]+)$")
    continue()
  endif()
  math(EXPR undefined "${undefined} + 1")
  # glibc's own names too: __pow_finite, __atan_finite and the like.
  if(CMAKE_MATCH_1 MATCHES "^_*(${alternatives})(f|l|f128)?(_finite)?$")
    list(APPEND found ${CMAKE_MATCH_1})
  endif()
endforeach()
if(undefined EQUAL 0)
  message(FATAL_ERROR "${NM} -u ${LIBRARY} names no undefined symbol: not the listing this reads")
endif()
if(found)
  list(REMOVE_DUPLICATES found)
  message(FATAL_ERROR "the model takes from the C library: ${found}")
endif()
message(STATUS "${undefined} undefined symbols, no transcendental function among them")
