// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cursor readout of a plot window: the position on the plot turned back
// into a frequency and a modulus or phase.

#include <string>
#include <string_view>

namespace caldrina {

enum class ReadoutOption { Modulo, Fase };

struct Readout {
    double f = 0;
    double v = 0;
    std::string frequencyText;  // "0.00"
    std::string valueText;      // "0.00"
    std::string tooltip;
};

// xu, yu in the readout system (0,11000)-(11000,0).
[[nodiscard]] Readout CursorReadout(int k, ReadoutOption option, double xu, double yu, int plotMode,
                                    int lowerDecadeIndex, double moduloGMax, double faseGMax,
                                    std::string_view decimalSeparator);

// Readout coordinates of the pixel (px, py) of a W x H area.
[[nodiscard]] double ReadoutX(double px, double width) noexcept;
[[nodiscard]] double ReadoutY(double py, double height) noexcept;

}  // namespace caldrina
