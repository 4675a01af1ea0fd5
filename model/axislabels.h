// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts and places of the axis labels of a plot window, in the strips'
// user coordinates (0,110)-(110,0).

#include <string>
#include <string_view>
#include <vector>

namespace caldrina {

struct AxisLabel {
    std::string name;  // "Label2" ...
    std::string text;
    double left;
    double top;
};

enum class LabelRoutine { Fixed, Range };

// Label2..Label7 (y axis, Picture3) then the x-axis labels left to right
// (Picture4), for the window of k decades.
[[nodiscard]] std::vector<AxisLabel> AxisLabels(int k, LabelRoutine routine, double moduloGMax,
                                                double faseGMax, int lowerDecadeIndex,
                                                std::string_view decimalSeparator);

}  // namespace caldrina
