// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor position read back on the plot's scale: frequency from the
// logarithmic x axis, modulus or phase from the linear y axis.

#include "readout.h"

#include <cmath>
#include <cstdint>

#include "numbers.h"
#include "plotwindows.h"
#include "runtimemath.h"

namespace caldrina {

Readout CursorReadout(int k, ReadoutOption option, double xu, double yu, int plotMode,
                      int lowerDecadeIndex, double moduloGMax, double faseGMax,
                      std::string_view decimalSeparator)
{
    Readout r;
    if (k < 1 || k > kPlotWindows) {
        return r;
    }
    const double exponent = (xu * k) / 10000;
    const double f0 = Pow10(exponent);
    const double lowerOffset = static_cast<double>(std::int64_t{lowerDecadeIndex} - 1);
    const double f1 = Pow10(exponent + lowerOffset);

    if (option == ReadoutOption::Modulo) {
        r.v = (yu * moduloGMax) / 10000;
    } else {
        r.v = (((yu - 5000) * 1.25) * faseGMax) / 5000;
    }
    r.f = plotMode == 1 ? f1 : f0;

    // A value that is not finite gets the empty text and stays off the screen.
    r.frequencyText = FormatValue(r.f, pattern::Fixed2, decimalSeparator);
    r.valueText = FormatValue(r.v, pattern::Fixed2, decimalSeparator);
    if (r.frequencyText.empty() || r.valueText.empty()) {
        return r;
    }
    std::string_view quantity = "fase Vo/Vi = ";
    if (option == ReadoutOption::Modulo) {
        // Form7 has always written its caption with a blank before the "=".
        quantity = k == kPlotWindows ? "|Vo/Vi| = " : "|Vo/Vi|= ";
    }
    r.tooltip = "f= ";
    r.tooltip += r.frequencyText;
    r.tooltip += " ; ";
    r.tooltip += quantity;
    r.tooltip += r.valueText;
    return r;
}

double ReadoutX(double px, double width) noexcept { return (11000 * px) / width; }

double ReadoutY(double py, double height) noexcept { return (11000 * (height - py)) / height; }

}  // namespace caldrina
