// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor readout: a position on the plot read back as a frequency and a
// modulus or phase, with the texts of the value boxes and the tooltip.
#include "readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "row_name.h"

namespace caldrina {
namespace {

// Feeds hand-worked cursor positions to CursorReadout and compares the numbers and texts that come
// back. Three parameterised suites take their rows from tables of cases for the frequency, the
// value and the tooltip; single tests cover a negative peak, peaks that are not finite, window
// numbers out of range and the pixel scaling. Positions are in plot units: 11000 spans the area
// both ways with y growing upwards, and ReadoutX and ReadoutY make them from pixels. Numbers may
// differ by a few units in the last place, texts not at all.
struct FrequencyCase {
    const char* name;
    int k;
    double xu;
    int plotMode;
    int lowerDecadeIndex;
    double f;
    const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure, not the raw bytes of the struct.
void PrintTo(const FrequencyCase& c, std::ostream* os) { *os << c.name; }

class ReadoutFrequency : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(ReadoutFrequency, FromTheLogarithmicAxis)
{
    const FrequencyCase& t = GetParam();
    // The frequency must come out the same whichever curve is read, so both options run against
    // one expectation.
    for (const ReadoutOption option : {ReadoutOption::Modulo, ReadoutOption::Fase}) {
        const Readout r =
            CursorReadout(t.k, option, t.xu, 5000, t.plotMode, t.lowerDecadeIndex, 1.5, 80, ".");
        EXPECT_DOUBLE_EQ(r.f, t.f);
        EXPECT_EQ(r.frequencyText, t.text);
    }
}

// With plotMode 0 the expected frequency is 10^(k * xu / 10000): k = 6 at 11000 gives 10^6.6, past
// the last full decade at 10000. With plotMode 1 the exponent also gains lowerDecadeIndex - 1: k =
// 2 at 5000 with index 3 gives 10^(1 + 2) = 1000, and index 0 shifts down a decade, 10^(0.5 - 1) =
// 0.32.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadoutFrequency,
    ::testing::Values(
        FrequencyCase{"Form2Middle", 1, 5000, 0, 0, std::sqrt(10.0), "3.16"},
        FrequencyCase{"Form2EndOfDecade", 1, 10000, 0, 0, 10, "10.00"},
        FrequencyCase{"Form2RightEdge", 1, 11000, 0, 0, std::pow(10.0, 1.1), "12.59"},
        FrequencyCase{"Form2LeftEdge", 1, 0, 0, 0, 1, "1.00"},
        FrequencyCase{"Form7EndOfDecades", 6, 10000, 0, 0, 1e6, "1000000.00"},
        FrequencyCase{"Form7RightEdge", 6, 11000, 0, 0, std::pow(10.0, 6.6), "3981071.71"},
        FrequencyCase{"Form3ChosenFrom100Hz", 2, 5000, 1, 3, 1000, "1000.00"},
        FrequencyCase{"FixedModeIgnoresTheLowerDecade", 2, 5000, 0, 3, 10, "10.00"},
        FrequencyCase{"ChosenModeNothingChosenYet", 1, 5000, 1, 0, std::pow(10.0, -0.5), "0.32"}),
    test::RowName{});

struct ValueCase {
    const char* name;
    ReadoutOption option;
    double yu;
    double v;
    const char* text;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class ReadoutValue : public ::testing::TestWithParam<ValueCase> {};

// Peaks 1.5 and 80 degrees.
TEST_P(ReadoutValue, FromTheLinearScale)
{
    const ValueCase& t = GetParam();
    const Readout r = CursorReadout(3, t.option, 2000, t.yu, 0, 0, 1.5, 80, ".");
    EXPECT_DOUBLE_EQ(r.v, t.v);
    EXPECT_EQ(r.valueText, t.text);
}

// The modulus has its zero at the bottom and its peak at 10000, so 11000 reads 1.5 * 1.1 = 1.65.
// The phase has its zero at 5000 and its peak 4000 above: 11000 reads 80 * 6000 / 4000 = 120, and
// 0 reads -100. Positions outside the peaks, even below the area, are extrapolated and not
// clamped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadoutValue,
    ::testing::Values(ValueCase{"ModulusPeak", ReadoutOption::Modulo, 10000, 1.5, "1.50"},
                      ValueCase{"ModulusHalf", ReadoutOption::Modulo, 5000, 0.75, "0.75"},
                      ValueCase{"ModulusBottom", ReadoutOption::Modulo, 0, 0, "0.00"},
                      ValueCase{"ModulusTopEdge", ReadoutOption::Modulo, 11000, 1.65, "1.65"},
                      ValueCase{"ModulusBelowTheArea", ReadoutOption::Modulo, -1000, -0.15,
                                "-0.15"},
                      ValueCase{"PhaseZero", ReadoutOption::Fase, 5000, 0, "0.00"},
                      ValueCase{"PhasePeak", ReadoutOption::Fase, 9000, 80, "80.00"},
                      ValueCase{"PhaseMinusPeak", ReadoutOption::Fase, 1000, -80, "-80.00"},
                      ValueCase{"PhaseTopEdge", ReadoutOption::Fase, 11000, 120, "120.00"},
                      ValueCase{"PhaseBottomEdge", ReadoutOption::Fase, 0, -100, "-100.00"}),
    test::RowName{});

TEST(CursorReadout, NegativePeakPhaseTurnsTheScaleOver)
{
    // Height 9000 is where the peak itself stands, so a peak of -12.3 reads back with its sign;
    // using its magnitude would give +12.30.
    const Readout r = CursorReadout(1, ReadoutOption::Fase, 0, 9000, 0, 0, 1.5, -12.3, ".");
    EXPECT_DOUBLE_EQ(r.v, -12.3);
    EXPECT_EQ(r.valueText, "-12.30");
}

struct TooltipCase {
    const char* name;
    int k;
    ReadoutOption option;
    double xu, yu;
    const char* separator;
    const char* tooltip;
};

void PrintTo(const TooltipCase& c, std::ostream* os) { *os << c.name; }

class ReadoutTooltip : public ::testing::TestWithParam<TooltipCase> {};

TEST_P(ReadoutTooltip, OneLineWithBothValues)
{
    const TooltipCase& t = GetParam();
    const Readout r = CursorReadout(t.k, t.option, t.xu, t.yu, 0, 0, 1.5, 80, t.separator);
    EXPECT_EQ(r.tooltip, t.tooltip);
}

// The expected strings fix the blanks too: the modulus label has one before its equals sign for k
// = 6 but not for k = 1 or 5, while the phase label has it for both k = 1 and 6. The separator
// replaces the point in both numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadoutTooltip,
    ::testing::Values(TooltipCase{"Form2Modulus", 1, ReadoutOption::Modulo, 5000, 5000, ".",
                                  "f= 3.16 ; |Vo/Vi|= 0.75"},
                      TooltipCase{"Form6Modulus", 5, ReadoutOption::Modulo, 2000, 5000, ".",
                                  "f= 10.00 ; |Vo/Vi|= 0.75"},
                      TooltipCase{"Form7ModulusHasABlank", 6, ReadoutOption::Modulo, 5000, 5000,
                                  ".", "f= 1000.00 ; |Vo/Vi| = 0.75"},
                      TooltipCase{"Form2Phase", 1, ReadoutOption::Fase, 5000, 9000, ".",
                                  "f= 3.16 ; fase Vo/Vi = 80.00"},
                      TooltipCase{"Form7PhaseHasNoExtraBlank", 6, ReadoutOption::Fase, 5000, 1000,
                                  ".", "f= 1000.00 ; fase Vo/Vi = -80.00"},
                      TooltipCase{"CommaSeparator", 1, ReadoutOption::Modulo, 5000, 5000, ",",
                                  "f= 3,16 ; |Vo/Vi|= 0,75"}),
    test::RowName{});

TEST(CursorReadout, ValueBoxesCarryTheSameTexts)
{
    const Readout r = CursorReadout(1, ReadoutOption::Modulo, 5000, 5000, 0, 0, 1.5, 80, ",");
    EXPECT_EQ(r.frequencyText, "3,16");
    EXPECT_EQ(r.valueText, "0,75");
}

// Peaks that a circuit the model cannot evaluate left behind never reach a text.
TEST(CursorReadout, NoTextForAValueThatIsNotFinite)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    for (const double peak : {kNaN, kInf, -kInf}) {
        for (const ReadoutOption option : {ReadoutOption::Modulo, ReadoutOption::Fase}) {
            // Height 7000 lies off the phase's zero line at 5000, so the peak does enter the
            // value: by the scale, half of it.
            const Readout r = CursorReadout(2, option, 5000, 7000, 0, 0, peak, peak, ".");
            EXPECT_EQ(r.valueText, "");
            EXPECT_EQ(r.tooltip, "");
            // The frequency does not depend on the peaks, so its text survives: 10^(2 * 0.5) = 10.
            EXPECT_EQ(r.frequencyText, "10.00");
        }
    }
    // A cursor position from an area without size.
    const Readout r =
        CursorReadout(2, ReadoutOption::Modulo, ReadoutX(10, 0), 5000, 0, 0, 1.5, 80, ".");
    EXPECT_EQ(r.frequencyText, "");
    // The height is still a good one here, yet a lost frequency alone empties the whole tooltip.
    EXPECT_EQ(r.tooltip, "");
}

TEST(CursorReadout, NoReadoutOutsideTheSixWindows)
{
    for (const int k : {0, 7}) {
        const Readout r = CursorReadout(k, ReadoutOption::Modulo, 5000, 5000, 0, 0, 1.5, 80, ".");
        EXPECT_EQ(r.tooltip, "");
        EXPECT_EQ(r.frequencyText, "");
    }
}

TEST(ReadoutCoordinates, ScaleThePixelByEleventhousand)
{
    EXPECT_EQ(ReadoutX(0, 550), 0);
    EXPECT_EQ(ReadoutX(550, 550), 11000);
    EXPECT_EQ(ReadoutX(275, 550), 5500);
    // Pixels count down from the top while plot units count up, so y is turned over: pixel 100 of
    // 400 gives 11000 * (1 - 100 / 400) = 8250.
    EXPECT_EQ(ReadoutY(0, 400), 11000);
    EXPECT_EQ(ReadoutY(400, 400), 0);
    EXPECT_EQ(ReadoutY(100, 400), 8250);
}

}  // namespace
}  // namespace caldrina
