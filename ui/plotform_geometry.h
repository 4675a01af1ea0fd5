// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout of the six plot windows in twips, one table per window of k decades
// (Form2 for k = 1 .. Form7 for k = 6). Converted to pixels only through
// twips.h.

#include <span>

#include "twips.h"

namespace caldrina {

// A horizontal legend line from x1 to x2 along row y.
struct TwipsLine {
    int x1, x2, y;
};

// A label with its size; its place is set at run time, in the strip's user
// coordinates.
struct AxisLabelSize {
    const char* name;
    int width, height;
};

struct PlotFormGeometry {
    int clientWidth, clientHeight;
    TwipsRect picture1, picture3, picture4, picture2;
    TwipsRect option1;
    TwipsRect label22, label18, label23, label24, label19;  // modulus readout
    TwipsRect option2;
    TwipsRect label25, label20, label26, label27, label21, label28;  // phase readout
    TwipsLine line8;
    TwipsRect label15;
    TwipsLine line22;
    TwipsRect label16;
    const char* label16Text;
    TwipsRect command1;
    std::span<const AxisLabelSize> yLabels;  // Label2..Label7, in Picture3
    std::span<const AxisLabelSize> xLabels;  // decade labels, left to right, in Picture4
    const char* unitLabelName;               // "[Hz]" in Picture4
    TwipsRect unitLabel;                     // within Picture4
};

// The table of the window of k decades, 1..6 (clamped).
[[nodiscard]] const PlotFormGeometry& PlotFormLayout(int k) noexcept;

}  // namespace caldrina
