// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transcendental functions of the model: powers of ten, the arctangent
// and the logarithms. They come from musl's libm, compiled into the model
// (libm/, whose README.md says from where and with what changes), and not
// from the platform's C library: glibc picks its code by the processor,
// mingw-w64 and msvcrt have code of their own, so the values behind the
// digits, and the digits on a rounding boundary, would differ from one
// machine to another. Built the same way on every target (contraction off,
// no fused multiply-adds), these give the same bits everywhere.
// The square root stays std::sqrt: it is correctly rounded on every platform.
#include "libm/caldrina_libm.h"

namespace caldrina {

// 10^x, as pow(10, x).
[[nodiscard]] inline double Pow10(double x) noexcept { return caldrina_libm_pow(10.0, x); }

[[nodiscard]] inline double Atan(double x) noexcept { return caldrina_libm_atan(x); }

// The natural logarithm.
[[nodiscard]] inline double Log(double x) noexcept { return caldrina_libm_log(x); }

[[nodiscard]] inline double Log10(double x) noexcept { return caldrina_libm_log10(x); }

}  // namespace caldrina
