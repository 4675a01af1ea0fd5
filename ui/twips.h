// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window geometry is kept in twips, as laid out; this is the one place where
// it becomes pixels (15 twips make one pixel at 96 dpi).

#include <QPoint>
#include <QRect>
#include <QSize>

namespace caldrina {

inline constexpr int kTwipsPerPixel = 15;

[[nodiscard]] constexpr int TwipsToPixels(int twips) noexcept
{
    // nearest pixel, halves away from zero
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

struct TwipsRect {
    int left, top, width, height;
};

[[nodiscard]] inline QRect ToPixels(const TwipsRect& r)
{
    return {TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
            TwipsToPixels(r.height)};
}

[[nodiscard]] inline QSize ToPixels(int widthTwips, int heightTwips)
{
    return {TwipsToPixels(widthTwips), TwipsToPixels(heightTwips)};
}

}  // namespace caldrina
