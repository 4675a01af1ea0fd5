// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Axis labels of the six plot windows: texts and places of the y scale and
// of the decade marks, for both plot commands.
#include "axislabels.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "row_name.h"

namespace caldrina {
namespace {

// Checks the label list that AxisLabels returns against written-out texts and places. The list is
// read in two parts: the first six entries are the y scale and the rest are the decade marks, so
// the tests split it at index 6. The y tests vary the peaks and the decimal separator. The x tests
// pin the marks of the fixed ranges by number, then use that same routine as the yardstick for the
// places of a chosen range.
struct Expected {
    const char* name;
    const char* text;
    double left;
    double top;
};

// Order counts as well as content, since entry i of one list is held to entry i of the other.
// Places are compared as exact doubles, with no tolerance, so moving a label by even 0.1 must be
// matched here.
void ExpectLabels(const std::vector<AxisLabel>& got, const std::vector<Expected>& want)
{
    // Stops before the loop could index past the shorter list. It returns from this helper only;
    // the calling test carries on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(got[i].name, want[i].name);
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_EQ(got[i].left, want[i].left);
        EXPECT_EQ(got[i].top, want[i].top);
    }
}

// The texts from index from to the end, in list order; empty when from is at or past the end.
std::vector<std::string> Texts(const std::vector<AxisLabel>& labels, std::size_t from)
{
    std::vector<std::string> texts;
    for (std::size_t i = from; i < labels.size(); ++i)
        texts.push_back(labels[i].text);
    return texts;
}

// ------------------------------------------------------------ y axis

TEST(AxisLabels, YScaleOfTheFirstWindow)
{
    const std::vector<AxisLabel> got = AxisLabels(1, LabelRoutine::Fixed, 1.5, 89.5, 0, ".");
    // Guards begin() + 6 below, which would run past the end of a shorter list.
    ASSERT_GE(got.size(), 6u);
    // The middle label is half the peak, 1.5 / 2 = 0.75. In this window Label3 and Label4 stand at
    // 52 and 49; in the others they stand at 53 and 48.
    ExpectLabels({got.begin(), got.begin() + 6}, {{"Label2", "1.50E+00", 15, 101},
                                                  {"Label3", "7.50E-01", 15, 52},
                                                  {"Label4", "0.00", 15, 49},
                                                  {"Label5", "-89.50°", 20, 12},
                                                  {"Label6", "+89.50°", 20, 91},
                                                  {"Label7", "0", 85, 3}});
}

TEST(AxisLabels, YScaleOfTheOtherWindowsSitsOneUnitApart)
{
    for (int k = 2; k <= 6; ++k) {
        SCOPED_TRACE(k);
        for (const LabelRoutine routine : {LabelRoutine::Fixed, LabelRoutine::Range}) {
            // Both routines get decade index 3 and must give the same six labels, so neither the
            // routine nor the index may reach the y scale.
            const std::vector<AxisLabel> got = AxisLabels(k, routine, 1.5, 89.5, 3, ".");
            ASSERT_GE(got.size(), 6u);
            ExpectLabels({got.begin(), got.begin() + 6}, {{"Label2", "1.50E+00", 15, 101},
                                                          {"Label3", "7.50E-01", 15, 53},
                                                          {"Label4", "0.00", 15, 48},
                                                          {"Label5", "-89.50°", 20, 12},
                                                          {"Label6", "+89.50°", 20, 91},
                                                          {"Label7", "0", 85, 3}});
        }
    }
}

// One pair of peaks with the five texts that follow from it: the peak modulus, its half, the zero,
// the phase peak negated, and the phase peak behind a plus.
struct YCase {
    const char* name;
    double moduloGMax, faseGMax;
    const char* separator;
    const char *label2, *label3, *label4, *label5, *label6;
};

// Found by GoogleTest through the argument's namespace, so a failing case prints its name instead
// of its raw bytes.
void PrintTo(const YCase& c, std::ostream* os) { *os << c.name; }

class YTexts : public ::testing::TestWithParam<YCase> {};

TEST_P(YTexts, FollowThePeaks)
{
    const YCase& t = GetParam();
    const std::vector<AxisLabel> got =
        AxisLabels(4, LabelRoutine::Fixed, t.moduloGMax, t.faseGMax, 0, t.separator);
    ASSERT_GE(got.size(), 6u);
    EXPECT_EQ(got[0].text, t.label2);
    EXPECT_EQ(got[1].text, t.label3);
    EXPECT_EQ(got[2].text, t.label4);
    EXPECT_EQ(got[3].text, t.label5);
    EXPECT_EQ(got[4].text, t.label6);
    // The x-axis zero has no decimals, so neither the peaks nor the separator change it.
    EXPECT_EQ(got[5].text, "0");
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The rows cover rounding and signs. Half of 1.585989 is 0.7929945, shown as 7.93E-01. A peak
// phase of -12.3 loses its minus in Label5, while -0.0000354 rounds to zero at two decimals and
// must show no minus in either label. NaN and infinity both read as zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, YTexts,
    ::testing::Values(
        YCase{"Example", 1.5, 89.5, ".", "1.50E+00", "7.50E-01", "0.00", "-89.50°", "+89.50°"},
        YCase{"CommaSeparator", 1.5, 89.5, ",", "1,50E+00", "7,50E-01", "0,00", "-89,50°",
              "+89,50°"},
        YCase{"WorkedExamplePeaks", 1.585989, 89.4904, ".", "1.59E+00", "7.93E-01", "0.00",
              "-89.49°", "+89.49°"},
        YCase{"NegativePeakPhase", 1.585987, -12.3, ".", "1.59E+00", "7.93E-01", "0.00", "12.30°",
              "-+12.30°"},
        YCase{"TinyNegativePeakPhase", 1.585987, -0.0000354, ".", "1.59E+00", "7.93E-01", "0.00",
              "0.00°", "+0.00°"},
        YCase{"ZeroModulus", 0, 10, ".", "0.00E+00", "0.00E+00", "0.00", "-10.00°", "+10.00°"},
        YCase{"ZeroPhase", 2, 0, ".", "2.00E+00", "1.00E+00", "0.00", "0.00°", "+0.00°"},
        YCase{"NotFiniteShowsZero", kNaN, kInf, ".", "0.00E+00", "0.00E+00", "0.00", "0.00°",
              "+0.00°"}),
    test::RowName{});

// ------------------------------------------------------------ x axis

TEST(AxisLabels, DecadeMarksOfTheFixedRanges)
{
    // Row k - 1 belongs to the window of k decades. Places lie slightly left of the ticks
    // DrawTicks draws: with two decades, 5 Hz falls at 50 * log10(5) = 34.95 and its label at
    // 34.5. The one- and two-decade windows add marks inside a decade; the wider ones mark decade
    // ends only.
    const std::vector<std::vector<Expected>> windows = {
        {{"Label8", "1", -0.3, 97},
         {"Label9", "2", 29.5, 97},
         {"Label10", "5", 69.5, 97},
         {"Label11", "10", 99.5, 97}},
        {{"Label8", "1", -0.1, 97},
         {"Label9", "5", 34.5, 97},
         {"Label10", "10", 49.5, 97},
         {"Label11", "100", 99.5, 97}},
        {{"Label8", "1", -0.1, 97},
         {"Label9", "10", 32.5, 97},
         {"Label10", "100", 66, 97},
         {"Label11", "1k", 99.5, 97}},
        {{"Label8", "1", -0.1, 97},
         {"Label9", "10", 24.5, 97},
         {"Label10", "100", 49, 97},
         {"Label11", "1k", 74, 97},
         {"Label12", "10k", 99, 97}},
        {{"Label8", "1", -0.1, 97},
         {"Label9", "10", 19.5, 97},
         {"Label10", "100", 39, 97},
         {"Label11", "1k", 59.5, 97},
         {"Label12", "10k", 79, 97},
         {"Label14", "100k", 99, 97}},
        {{"Label8", "1", -0.1, 97},
         {"Label9", "10", 16.3, 97},
         {"Label10", "100", 32.4, 97},
         {"Label11", "1k", 50, 97},
         {"Label12", "10k", 66, 97},
         {"Label14", "100k", 82, 97},
         {"Label29", "1M", 99, 97}},
    };
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        // Index 4 would start a chosen range at 1 kHz; the marks must still begin at 1, so the
        // fixed routine has to ignore it.
        const std::vector<AxisLabel> got = AxisLabels(k, LabelRoutine::Fixed, 1.5, 89.5, 4, ".");
        ASSERT_GE(got.size(), 6u);
        ExpectLabels({got.begin() + 6, got.end()}, windows[static_cast<std::size_t>(k - 1)]);
    }
}

// The texts run from the lower frequency, 10^(lowerDecadeIndex - 1) Hz, upwards.
struct RangeCase {
    const char* name;
    int k;
    int lowerDecadeIndex;
    std::vector<std::string> texts;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class RangeTexts : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTexts, AreMultiplesOfTheLowerFrequency)
{
    const RangeCase& t = GetParam();
    // The marks are whole numbers, so both separators must give identical texts.
    for (const char* separator : {".", ","}) {
        const std::vector<AxisLabel> got =
            AxisLabels(t.k, LabelRoutine::Range, 1.5, 89.5, t.lowerDecadeIndex, separator);
        EXPECT_EQ(Texts(got, 6), t.texts) << separator;
        // Places do not depend on the routine.
        const std::vector<AxisLabel> fixed =
            AxisLabels(t.k, LabelRoutine::Fixed, 1.5, 89.5, 0, separator);
        // Keeps fixed[i] in range in the loop below.
        ASSERT_EQ(got.size(), fixed.size());
        for (std::size_t i = 6; i < got.size(); ++i) {
            EXPECT_EQ(got[i].name, fixed[i].name);
            EXPECT_EQ(got[i].left, fixed[i].left);
            EXPECT_EQ(got[i].top, 97);
        }
    }
}

// Index 2 starts at 10 Hz, and the one-decade marks 1, 2, 5 and 10 become 10, 20, 50 and 100.
// Values are written out in full, without the k and M of the fixed ranges. Some rows end above 1
// MHz, which IsSweepWindow refuses for a sweep, so the labels alone do not enforce that limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeTexts,
    ::testing::Values(
        RangeCase{"Form4From1kHz", 3, 4, {"1000", "10000", "100000", "1000000"}},
        RangeCase{"Form7From1kHz",
                  6,
                  4,
                  {"1000", "10000", "100000", "1000000", "10000000", "100000000", "1000000000"}},
        RangeCase{"Form7From1Hz", 6, 1, {"1", "10", "100", "1000", "10000", "100000", "1000000"}},
        RangeCase{"Form2From10Hz", 1, 2, {"10", "20", "50", "100"}},
        RangeCase{"Form3From1MHz", 2, 7, {"1000000", "5000000", "10000000", "100000000"}}),
    test::RowName{});

// The counts just outside the range give an empty list, not the labels of the nearest window.
TEST(AxisLabels, NoWindowOutsideOneToSixDecades)
{
    EXPECT_TRUE(AxisLabels(0, LabelRoutine::Fixed, 1.5, 89.5, 1, ".").empty());
    EXPECT_TRUE(AxisLabels(7, LabelRoutine::Range, 1.5, 89.5, 1, ".").empty());
}

}  // namespace
}  // namespace caldrina
