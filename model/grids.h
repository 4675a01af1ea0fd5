// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exponents (of 10, in Hz) of the two sample grids, each computed the
// one way its routine always has: the sweep's as a true division of i * k
// by N, the peak scan's from the whole number 6 * i; and the rule by which
// the two grids meet, where one sample's response stands for the other's.

#include <bit>
#include <cmath>
#include <cstdint>

#include "runtimemath.h"

namespace caldrina {

// Sample i of a sweep of k decades from 10^(L-1) Hz; L = 0: from 1 Hz.
[[nodiscard]] inline double SweepExponent(std::int64_t i, int k, double steps,
                                          int lowerDecadeIndex) noexcept
{
    const double exponent = (static_cast<double>(i) * k) / steps;
    if (lowerDecadeIndex == 0)
        return exponent;
    return static_cast<double>(lowerDecadeIndex - 1) + exponent;
}

// Sample i of the peak scan over 1 Hz..1 MHz.
[[nodiscard]] inline double ScanExponent(std::int64_t i, double steps) noexcept
{
    return static_cast<double>(6 * i) / steps;
}

// A scan sample can take a sweep sample's response only when their
// frequencies agree in every bit: true when the exponents are the same
// double, or else the scan's power of ten is the sweep's frequency. Inline:
// the sweep's store asks it for every sample it may share.
[[nodiscard]] inline bool SameFrequency(double scanExponent, double sweepExponent,
                                        double sweepFrequency) noexcept
{
    if (std::bit_cast<std::uint64_t>(scanExponent) == std::bit_cast<std::uint64_t>(sweepExponent))
        return true;
    return std::bit_cast<std::uint64_t>(Pow10(scanExponent)) ==
           std::bit_cast<std::uint64_t>(sweepFrequency);
}

}  // namespace caldrina
