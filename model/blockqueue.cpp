// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "blockqueue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace caldrina {

namespace {

// The first sample, then every later one that is at least as large.
[[nodiscard]] double RunningLargest(const std::vector<double>& samples) noexcept
{
    double largest = samples[0];
    for (const double v : samples) {
        if (v >= largest)
            largest = v;
    }
    return largest;
}

}  // namespace

// RunningLargest, with four running maxima over interleaved samples, so the
// comparisons need not wait for each other. Each starts from the first
// sample, so a first NaN stays, as it does in one running maximum; any other
// maximum is the largest value, whose bits are the same in every lane but
// for the sign of a zero, which one running maximum then settles.
double LargestOf(const std::vector<double>& samples) noexcept
{
    constexpr std::size_t kLanes = 4;
    const double* const v = samples.data();
    const std::size_t count = samples.size();
    std::array<double, kLanes> lane;
    lane.fill(v[0]);
    std::size_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        for (std::size_t l = 0; l < kLanes; ++l) {
            if (v[i + l] >= lane[l])
                lane[l] = v[i + l];
        }
    }
    for (; i < count; ++i) {
        if (v[i] >= lane[0])
            lane[0] = v[i];
    }
    double largest = lane[0];
    for (std::size_t l = 1; l < kLanes; ++l) {
        if (lane[l] > largest)
            largest = lane[l];
    }
    return largest == 0 ? RunningLargest(samples) : largest;
}

}  // namespace caldrina
