// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two pictures pixel for pixel, for the model tests of the drawing; a
// failure names how many pixels differ and where the first one is:
//
//     EXPECT_TRUE(test::SamePixels(expected, actual));

#include <gtest/gtest.h>

#include <cstddef>

#include "raster.h"

namespace caldrina::test {

inline ::testing::AssertionResult SamePixels(const Canvas& expected, const Canvas& actual)
{
    if (expected.Width() != actual.Width() || expected.Height() != actual.Height())
        return ::testing::AssertionFailure() << "picture size differs";
    const auto width = static_cast<std::size_t>(expected.Width());
    const std::size_t count = width * static_cast<std::size_t>(expected.Height());
    std::size_t differing = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (expected.Data()[i] != actual.Data()[i]) {
            if (differing == 0)
                first = i;
            ++differing;
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at ("
                                         << first % width << ", " << first / width << ")";
}

}  // namespace caldrina::test
