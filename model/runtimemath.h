// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arctangent and the common logarithm of the model. On Windows,
// mingw-w64 links its own code for pow, log, sqrt and the other functions
// the model uses, but takes atan and log10 from the system's C runtime
// (msvcrt.dll), whose code differs from one Windows to another (and is
// Wine's under Wine): there, both come from mingw-w64's own library, in
// extended precision rounded to double, so that the digits shown are the
// same on every Windows. Elsewhere they are the C library's, as before.
#include <cmath>

namespace caldrina {

[[nodiscard]] inline double Atan(double x) noexcept
{
#if defined(_WIN32)
    return static_cast<double>(std::atan(static_cast<long double>(x)));
#else
    return std::atan(x);
#endif
}

[[nodiscard]] inline double Log10(double x) noexcept
{
#if defined(_WIN32)
    return static_cast<double>(std::log10(static_cast<long double>(x)));
#else
    return std::log10(x);
#endif
}

}  // namespace caldrina
