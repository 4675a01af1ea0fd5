// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Label tables of the six plot windows: the y-axis scale from the peak scan
// and the x-axis decade marks, placed in the strips' user coordinates.

#include "axislabels.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

#include "numbers.h"
#include "runtimemath.h"

namespace caldrina {

namespace {

// One mark of the x axis, described twice: fixedText serves the fixed ranges, digit and power the
// chosen ones. The two must agree within a row, so "5" goes with 5, 0 and "1k" with 1, 3.
struct XLabel {
    const char* name;
    double left;
    const char* fixedText;  // as the fixed ranges name it
    int digit;              // the chosen range writes digit * 10^power times
    int power;              // the lower frequency
};

// One decade on a logarithmic axis about 100 units wide: log10(2) = 0.301 puts the 2 near 30 and
// log10(5) = 0.699 puts the 5 near 70.
constexpr std::array<XLabel, 4> kForm2 = {{
    {"Label8", -0.3, "1", 1, 0},
    {"Label9", 29.5, "2", 2, 0},
    {"Label10", 69.5, "5", 5, 0},
    {"Label11", 99.5, "10", 1, 1},
}};
// Two decades share the same width, so the 5 falls at about half of 69.9.
constexpr std::array<XLabel, 4> kForm3 = {{
    {"Label8", -0.1, "1", 1, 0},
    {"Label9", 34.5, "5", 5, 0},
    {"Label10", 49.5, "10", 1, 1},
    {"Label11", 99.5, "100", 1, 2},
}};
constexpr std::array<XLabel, 4> kForm4 = {{
    {"Label8", -0.1, "1", 1, 0},
    {"Label9", 32.5, "10", 1, 1},
    {"Label10", 66, "100", 1, 2},
    {"Label11", 99.5, "1k", 1, 3},
}};
constexpr std::array<XLabel, 5> kForm5 = {{
    {"Label8", -0.1, "1", 1, 0},
    {"Label9", 24.5, "10", 1, 1},
    {"Label10", 49, "100", 1, 2},
    {"Label11", 74, "1k", 1, 3},
    {"Label12", 99, "10k", 1, 4},
}};
constexpr std::array<XLabel, 6> kForm6 = {{
    {"Label8", -0.1, "1", 1, 0},
    {"Label9", 19.5, "10", 1, 1},
    {"Label10", 39, "100", 1, 2},
    {"Label11", 59.5, "1k", 1, 3},
    {"Label12", 79, "10k", 1, 4},
    {"Label14", 99, "100k", 1, 5},
}};
// The names are not consecutive (Label12, Label14, Label29), so they are listed here and cannot be
// worked out from the position in the table.
constexpr std::array<XLabel, 7> kForm7 = {{
    {"Label8", -0.1, "1", 1, 0},
    {"Label9", 16.3, "10", 1, 1},
    {"Label10", 32.4, "100", 1, 2},
    {"Label11", 50, "1k", 1, 3},
    {"Label12", 66, "10k", 1, 4},
    {"Label14", 82, "100k", 1, 5},
    {"Label29", 99, "1M", 1, 6},
}};

// The span points into the constexpr tables above, which live as long as the program, so the
// caller may keep it. Any k outside 1 to 6 gives an empty span.
[[nodiscard]] std::span<const XLabel> XLabelsOf(int k) noexcept
{
    switch (k) {
    case 1: return kForm2;
    case 2: return kForm3;
    case 3: return kForm4;
    case 4: return kForm5;
    case 5: return kForm6;
    case 6: return kForm7;
    default: return {};
    }
}

// 10^e, exact for every power of ten that a double holds exactly.
[[nodiscard]] double PowerOfTen(std::int64_t e) noexcept
{
    // 5^22 still fits the 53-bit significand of a double and 5^23 does not, so every product in
    // the loop below is exact up to this limit.
    constexpr std::int64_t kExactPowers = 22;
    if (e < 0 || e > kExactPowers) {
        return Pow10(static_cast<double>(e));
    }
    double p = 1;
    for (std::int64_t i = 0; i < e; ++i) {
        p *= 10;
    }
    return p;
}

// Keeps NaN and infinity out of the y-axis captions; such a peak is labelled as 0.
[[nodiscard]] double FiniteOrZero(double v) noexcept { return std::isfinite(v) ? v : 0; }

}  // namespace

std::vector<AxisLabel> AxisLabels(int k, LabelRoutine routine, double moduloGMax, double faseGMax,
                                  int lowerDecadeIndex, std::string_view decimalSeparator)
{
    const std::span<const XLabel> xLabels = XLabelsOf(k);
    if (xLabels.empty()) {
        return {};
    }
    const double modulo = FiniteOrZero(moduloGMax);
    const double fase = FiniteOrZero(faseGMax);
    // 0 - fase rather than -fase: a zero peak phase reads "0.00°", not "-0.00°".
    const double faseLow = 0 - fase;
    const bool firstWindow = k == 1;
    const std::string_view sep = decimalSeparator;

    std::vector<AxisLabel> labels;
    // Six y-axis labels, then one for each x mark.
    labels.reserve(6 + xLabels.size());
    labels.push_back({"Label2", FormatValue(modulo, pattern::Sci, sep), 15, 101});
    labels.push_back({"Label3", FormatValue(modulo / 2, pattern::Sci, sep), 15,
                      firstWindow ? 52.0 : 53.0});
    labels.push_back({"Label4", FormatValue(0, pattern::Fixed2, sep), 15,
                      firstWindow ? 49.0 : 48.0});
    // The phase scale is symmetric about zero: a peak of 40 is written as -40 at 12 and as 40 at
    // 91.
    labels.push_back({"Label5", FormatValue(faseLow, pattern::Degrees, sep), 20, 12});
    labels.push_back({"Label6", FormatValue(fase, pattern::SignedDegrees, sep), 20, 91});
    labels.push_back({"Label7", FormatValue(0, pattern::Fixed0, sep), 85, 3});

    for (const XLabel& x : xLabels) {
        std::string text;
        // The fixed ranges take their text straight from the table and ignore lowerDecadeIndex.
        if (routine == LabelRoutine::Fixed) {
            text = x.fixedText;
        } else {
            // The index counts from 1, so index 1 starts the axis at 10^0. With index 3, the mark
            // {5, 0} gives e = 2 and the value 500. Widening to 64 bits first keeps the sum from
            // overflowing an int.
            const std::int64_t e = std::int64_t{lowerDecadeIndex} - 1 + x.power;
            const double value = x.digit * PowerOfTen(e);
            text = FormatValue(value, pattern::Fixed0, sep);
        }
        labels.push_back({x.name, std::move(text), x.left, 97});
    }
    return labels;
}

}  // namespace caldrina
