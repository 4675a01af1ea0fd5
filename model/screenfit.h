// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window goes so that the user can reach all of it: moved just
// enough to lie inside the free area of its screen (the screen less its
// panels), never resized.

namespace caldrina {

// A rectangle in screen pixels: left, top, width and height.
struct ScreenBox {
    int left = 0, top = 0, width = 0, height = 0;
    friend constexpr bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

// The window moved inside the area. A window that fits stays exactly where it
// is; one that runs past an edge comes back just far enough; one larger than
// the area keeps its top-left corner on the area's, so its caption and its
// first rows stay within reach.
[[nodiscard]] constexpr ScreenBox FitInside(ScreenBox window, ScreenBox area) noexcept
{
    const auto along = [](long long start, long long length, long long areaStart,
                          long long areaLength) {
        const long long areaEnd = areaStart + areaLength;
        if (start + length > areaEnd)
            start = areaEnd - length;
        if (start < areaStart)
            start = areaStart;  // last, so that the top-left corner wins
        return static_cast<int>(start);
    };
    window.left = along(window.left, window.width, area.left, area.width);
    window.top = along(window.top, window.height, area.top, area.height);
    return window;
}

}  // namespace caldrina
