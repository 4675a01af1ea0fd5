// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sweeps as data (tests/support/recorded_sweep.h): tick marks, sample
// frequencies, the mapping of the samples onto the plot area and the order
// of the segments.
#include "runtimemath.h"
#include "sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "example_circuit.h"
#include "recorded_sweep.h"
#include "row_name.h"

namespace caldrina {
namespace {

using test::CurveSegments;
using test::RecordSweepFixed;
using test::RecordSweepRange;
using test::SampleFrequencies;
using test::SweepDrawing;
using test::TickMarks;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The worked example with n samples, in the shared state.
void LoadExample(Modulo1& m, std::int32_t n) { example::Load(m, example::kWorked, n); }

// The comparisons are exact, with no tolerance, so expected coordinates must be values the mapping
// reaches without rounding, such as 25 or 90. They are EXPECTs, so one wrong segment reports all
// its differing fields together.
void ExpectSegment(const Segment& s, double x1, double y1, double x2, double y2, LineColour colour)
{
    EXPECT_EQ(s.x1, x1);
    EXPECT_EQ(s.y1, y1);
    EXPECT_EQ(s.x2, x2);
    EXPECT_EQ(s.y2, y2);
    EXPECT_EQ(s.colour, colour);
}

// ------------------------------------------------------------ tick marks

class TickMarksTest : public ::testing::TestWithParam<int> {};

TEST_P(TickMarksTest, LeftEdgeThenEveryMultipleOfEachDecade)
{
    const int k = GetParam();
    const std::vector<Segment> ticks = TickMarks(k);
    // Ten marks lie on the left edge. Along the bottom the first decade gives 9 (multiples 2 to
    // 10) and each later one 10 (1 to 10), so 10k - 1 in all: for k = 2, 10 + 19 = 29. This is an
    // ASSERT because the loops below index by these counts.
    ASSERT_EQ(ticks.size(), 10u + static_cast<std::size_t>(10 * k - 1));
    for (int n = 0; n < 10; ++n) {
        // The left marks run from the top down, at y = 100, 90 and so on to 10; there is none at y
        // = 0.
        const double y = 100 - 10 * n;
        ExpectSegment(ticks[n], 0, y, 0.5, y, LineColour::Foreground);
    }
    const double width = 100.0 / k;
    int boundaries = 0;
    for (std::size_t i = 10; i < ticks.size(); ++i) {
        const Segment& t = ticks[i];
        EXPECT_EQ(t.x1, t.x2);
        EXPECT_EQ(t.y1, 1);
        EXPECT_EQ(t.y2, 0);
        EXPECT_GT(t.x1, 0);  // nothing at the left end of the axis
        // Dividing by the decade's width turns x into a number of decades from the left end. A
        // width such as 100 / 3 is rounded, so boundaries are recognised within 1e-12. The nearest
        // other mark, multiple 9, is about 0.046 of a decade away and cannot be taken for one. For
        // k = 3 the count is 2 at x = 33.3, 2 at 66.7 and 1 at 100, which makes 5.
        const double decades = t.x1 / width;
        if (std::abs(decades - std::round(decades)) < 1e-12)
            ++boundaries;
    }
    // Inner decade boundaries twice (as 10 of one decade and 1 of the next),
    // the right end once.
    EXPECT_EQ(boundaries, 2 * (k - 1) + 1);
    // Index 10 is the first bottom mark, multiple 2 of the first decade: x = 30.1 for k = 1.
    // Multiple 1 would fall on x = 0 and is left out.
    EXPECT_DOUBLE_EQ(ticks[10].x1, width * std::log10(2.0));
    EXPECT_DOUBLE_EQ(ticks.back().x1, 100);
}

// Range leaves out its upper end, so this runs 1 to 6 decades.
INSTANTIATE_TEST_SUITE_P(Decades, TickMarksTest, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& row) {
                             return std::to_string(row.param) +
                                    (row.param == 1 ? "Decade" : "Decades");
                         });

TEST(TickMarks, NoneOutsideOneToSixDecades)
{
    EXPECT_TRUE(TickMarks(0).empty());
    EXPECT_TRUE(TickMarks(7).empty());
}

// ------------------------------------------------------------ sampling

TEST(SampleFrequencies, FixedRangeOneStepBeyondTheTop)
{
    // The arguments are decades, N and the lower decade index, where 0 means the fixed range from
    // 1 Hz. Sample i lies at 10^(decades * i / N) for i = 0 to N + 1, hence N + 2 values.
    const std::vector<double> f = SampleFrequencies(1, 1000, 0);
    ASSERT_EQ(f.size(), 1002u);
    EXPECT_EQ(f[0], 1);
    EXPECT_EQ(f[1], Pow10(1.0 / 1000));
    EXPECT_EQ(f[1000], 10);
    EXPECT_EQ(f[1001], Pow10(1001.0 / 1000));
}

TEST(SampleFrequencies, OneStep)
{
    // With N = 1 a step is the whole window, so the sample beyond the top lies a full window
    // further on: for k = 6 the three are 1, 1e6 and 1e12 Hz.
    for (int k = 1; k <= 6; ++k) {
        const std::vector<double> f = SampleFrequencies(k, 1, 0);
        ASSERT_EQ(f.size(), 3u);
        EXPECT_EQ(f[0], 1);
        EXPECT_EQ(f[1], Pow10(k));
        EXPECT_EQ(f[2], Pow10(2 * k));
    }
}

TEST(SampleFrequencies, ChosenRangeStartsAtItsLowerDecade)
{
    // Lower index L starts the range at 10^(L - 1) Hz, so 4 gives 1000. Sample 500 is halfway
    // through two decades: 10^(3 + 2 * 500 / 1000) = 10000.
    const std::vector<double> f = SampleFrequencies(2, 1000, 4);  // 1 kHz .. 100 kHz
    ASSERT_EQ(f.size(), 1002u);
    EXPECT_EQ(f[0], 1000);
    EXPECT_EQ(f[500], 10000);
    EXPECT_EQ(f[1000], 100000);
}

TEST(SampleFrequencies, RefusesWhatNoCommandAllows)
{
    EXPECT_TRUE(SampleFrequencies(1, 0, 0).empty());
    EXPECT_TRUE(SampleFrequencies(0, 1000, 0).empty());
    EXPECT_TRUE(SampleFrequencies(7, 1000, 0).empty());
    // Three decades are a valid width in themselves; it is the start at index 5, 10 kHz, that puts
    // the end at 10 MHz.
    EXPECT_TRUE(SampleFrequencies(3, 1000, 5).empty());  // would end past 1 MHz
}

// ------------------------------------------------------------ mapping

// Four samples, N = 2: the modulus peak 2 and the phase peak 20.
const std::vector<double> kModuli = {0, 1, 2, 0.5};
const std::vector<double> kPhases = {-10, 0, 20, 10};

TEST(CurveSegments, ModulusThenPhaseForEveryStep)
{
    // Sample i goes to x = 100 * i / N. A modulus is scaled by 100 / 2 from the bottom, so 0.5
    // gives 25; a phase is scaled by 40 / 20 about the middle line, so -10 gives 50 - 20 = 30.
    // Four samples make three steps of two segments. The last step runs to x = 150, because the
    // sample beyond the top is drawn too.
    const std::vector<Segment> s = CurveSegments(kModuli, kPhases, 2, 2, 20);
    ASSERT_EQ(s.size(), 6u);
    ExpectSegment(s[0], 0, 0, 50, 50, LineColour::Foreground);
    ExpectSegment(s[1], 0, 30, 50, 50, LineColour::Red);
    ExpectSegment(s[2], 50, 50, 100, 100, LineColour::Foreground);
    ExpectSegment(s[3], 50, 50, 100, 90, LineColour::Red);
    ExpectSegment(s[4], 100, 100, 150, 25, LineColour::Foreground);
    ExpectSegment(s[5], 100, 90, 150, 70, LineColour::Red);
}

TEST(CurveSegments, NegativePeakPhaseMirrorsThePhaseCurve)
{
    // The sign of the peak stays in the factor: 40 / -20 = -2 takes -10 to 70 and the peak-sized
    // 20 to 10.
    const std::vector<Segment> s = CurveSegments(kModuli, kPhases, 2, 2, -20);
    ASSERT_EQ(s.size(), 6u);
    ExpectSegment(s[1], 0, 70, 50, 50, LineColour::Red);
    ExpectSegment(s[3], 50, 50, 100, 10, LineColour::Red);
}

struct FlatCase {
    const char* name;
    double moduloGMax, faseGMax;
    bool moduloFlat, faseFlat;
};

void PrintTo(const FlatCase& c, std::ostream* os) { *os << c.name; }

class FlatCurves : public ::testing::TestWithParam<FlatCase> {};

// A zero maximum cannot simply be divided by: 100 / 0 is infinite, and infinity times the first
// modulus, 0, is NaN. The flat curve is still drawn in full, so the count stays at six, and the
// other curve keeps its own scale.
TEST_P(FlatCurves, AMaximumThatCannotScaleLaysItsCurveOnTheZeroLine)
{
    const FlatCase& t = GetParam();
    const std::vector<Segment> s = CurveSegments(kModuli, kPhases, 2, t.moduloGMax, t.faseGMax);
    ASSERT_EQ(s.size(), 6u);
    // Even entries are modulus segments and odd ones phase segments, so entry i starts at sample i
    // / 2.
    for (std::size_t i = 0; i < s.size(); i += 2) {
        if (t.moduloFlat) {
            EXPECT_EQ(s[i].y1, 0);
            EXPECT_EQ(s[i].y2, 0);
        } else {
            // The expected value divides first and multiplies second; another order could round
            // differently and fail the exact comparison.
            EXPECT_EQ(s[i].y1, 100 / t.moduloGMax * kModuli[i / 2]);
        }
        if (t.faseFlat) {
            EXPECT_EQ(s[i + 1].y1, 50);
            EXPECT_EQ(s[i + 1].y2, 50);
        } else {
            EXPECT_EQ(s[i + 1].y1, 50 + 40 / t.faseGMax * kPhases[i / 2]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Maxima, FlatCurves,
                         ::testing::Values(FlatCase{"ZeroModulus", 0, 20, true, false},
                                           FlatCase{"NaNModulus", kNaN, 20, true, false},
                                           FlatCase{"InfiniteModulus", kInf, 20, true, false},
                                           FlatCase{"ZeroPhase", 2, 0, false, true},
                                           FlatCase{"NaNPhase", 2, kNaN, false, true},
                                           FlatCase{"MinusInfinitePhase", 2, -kInf, false, true},
                                           FlatCase{"Both", 0, 0, true, true}),
                         test::RowName{});

TEST(CurveSegments, SkipsSegmentsWithAnEndThatIsNotFinite)
{
    const std::vector<double> moduli = {0, kNaN, 2, 0.5};
    const std::vector<double> phases = {-10, 0, 20, kInf};
    // Both maxima are finite here, so the samples alone cause the skipping. Once segments are
    // missing, an index no longer tells which curve it belongs to; the colour does.
    const std::vector<Segment> s = CurveSegments(moduli, phases, 2, 2, 20);
    // Modulus segments 0 and 1 touch the NaN, phase segment 2 the infinity.
    ASSERT_EQ(s.size(), 3u);
    ExpectSegment(s[0], 0, 30, 50, 50, LineColour::Red);
    ExpectSegment(s[1], 50, 50, 100, 90, LineColour::Red);
    ExpectSegment(s[2], 100, 100, 150, 25, LineColour::Foreground);
}

TEST(CurveSegments, EmptyWithoutEnoughSamplesOrSteps)
{
    // Zero or negative N leaves no steps to divide the axis into. N = 3 is refused for the arrays'
    // length alone, as they hold four samples.
    EXPECT_TRUE(CurveSegments(kModuli, kPhases, 0, 2, 20).empty());
    EXPECT_TRUE(CurveSegments(kModuli, kPhases, -3, 2, 20).empty());
    EXPECT_TRUE(CurveSegments(kModuli, kPhases, 3, 2, 20).empty());  // needs 5 samples
}

// ------------------------------------------------------------ the sweeps

TEST(PlotSweepFixed, DefaultNOverOneDecade)
{
    Modulo1 m;
    LoadExample(m, 1000);
    m.PlotWindowIndex = 1;
    const SweepDrawing d = RecordSweepFixed(m);

    EXPECT_EQ(d.decades, 1);
    EXPECT_EQ(d.ticks.size(), 19u);
    // The arrays have N + 3 slots: samples 0 to 1001, then one more that stays 0.
    ASSERT_EQ(m.PlotModuloSamples.size(), 1003u);
    ASSERT_EQ(m.PlotFaseSamples.size(), 1003u);
    EXPECT_EQ(m.PlotModuloSamples[1002], 0);
    EXPECT_EQ(m.PlotFaseSamples[1002], 0);

    // Samples at 10^(i/1000) Hz, i = 0..1001.
    const std::vector<double> f = SampleFrequencies(1, 1000, 0);
    for (const std::size_t i : {std::size_t{0}, std::size_t{517}, std::size_t{1001}}) {
        Modulo1 one;
        example::Respond(one, example::kWorked, f[i]);
        EXPECT_EQ(m.PlotModuloSamples[i], one.ModuloG) << i;
        EXPECT_EQ(m.PlotFaseSamples[i], one.FaseG) << i;
    }

    // Scaled by the peak scan over 1 Hz..1 MHz, which runs after the samples.
    Modulo1 scan;
    // The scan is repeated in a state of its own, so its maxima cannot have come from the sweep
    // under test.
    LoadExample(scan, 1000);
    scan.ScanPeaks();
    EXPECT_EQ(m.ModuloGMax, scan.ModuloGMax);
    EXPECT_EQ(m.FaseGMax, scan.FaseGMax);
    // The scan ends at 1 MHz, whereas the sweep's last sample is just above 10 Hz, so this value
    // shows which of them ran last.
    EXPECT_EQ(m.f, 1e6);
    EXPECT_EQ(d.scale.moduloGMax, scan.ModuloGMax);
    EXPECT_EQ(d.scale.faseGMax, scan.FaseGMax);
    EXPECT_EQ(d.scale.plotMode, 0);

    ASSERT_EQ(d.curves.size(), 2002u);
    const double sm = 100 / m.ModuloGMax;
    const double sp = 40 / m.FaseGMax;
    // There are 1001 steps, and the last one reads sample 1001 as its end, so the spare zero slot
    // is never drawn.
    for (std::size_t i = 0; i <= 1000; ++i) {
        const Segment& mod = d.curves[2 * i];
        const Segment& fase = d.curves[2 * i + 1];
        ASSERT_EQ(mod.colour, LineColour::Foreground) << i;
        ASSERT_EQ(fase.colour, LineColour::Red) << i;
        ASSERT_EQ(mod.x1, 100 * static_cast<double>(i) / 1000) << i;
        ASSERT_EQ(mod.y1, sm * m.PlotModuloSamples[i]) << i;
        ASSERT_EQ(mod.y2, sm * m.PlotModuloSamples[i + 1]) << i;
        ASSERT_EQ(fase.y1, 50 + sp * m.PlotFaseSamples[i]) << i;
        ASSERT_EQ(fase.y2, 50 + sp * m.PlotFaseSamples[i + 1]) << i;
    }
    EXPECT_EQ(d.curves.front().x1, 0);
    EXPECT_DOUBLE_EQ(d.curves.back().x2, 100.1);
}

TEST(PlotSweepFixed, OneStepGivesTwoSegmentsPerCurve)
{
    Modulo1 m;
    LoadExample(m, 1);
    m.PlotWindowIndex = 3;
    const SweepDrawing d = RecordSweepFixed(m);
    ASSERT_EQ(d.curves.size(), 4u);
    EXPECT_EQ(d.curves[0].x1, 0);
    EXPECT_EQ(d.curves[0].x2, 100);
    EXPECT_EQ(d.curves[2].x1, 100);
    EXPECT_EQ(d.curves[2].x2, 200);
    // Three decades give 10 + 29 marks, whatever N is.
    EXPECT_EQ(d.ticks.size(), 39u);
}

TEST(PlotSweepRange, OneKilohertzToOneHundredKilohertz)
{
    Modulo1 m;
    LoadExample(m, 1000);
    m.LowerDecadeIndex = 4;
    m.UpperDecadeIndex = 6;
    // The window index deliberately disagrees with the range: the two decades expected below can
    // only come from the indices, 6 - 4.
    m.PlotWindowIndex = 5;
    m.PlotMode = 1;  // as the range command sets it
    const SweepDrawing d = RecordSweepRange(m);
    EXPECT_EQ(m.PlotWindowIndex, 5);  // the window is the command's to set
    EXPECT_EQ(d.decades, 2);
    EXPECT_EQ(d.scale.plotMode, 1);
    EXPECT_EQ(d.scale.lowerDecadeIndex, 4);
    ASSERT_EQ(d.ticks.size(), TickMarks(2).size());
    for (std::size_t i = 0; i < d.ticks.size(); ++i)
        EXPECT_EQ(d.ticks[i].x1, TickMarks(2)[i].x1);

    Modulo1 at;
    for (const auto& [i, f] : {std::pair{0, 1000.0}, std::pair{500, 10000.0}}) {
        example::Respond(at, example::kWorked, f);
        EXPECT_EQ(m.PlotModuloSamples[i], at.ModuloG) << f;
        EXPECT_EQ(m.PlotFaseSamples[i], at.FaseG) << f;
    }
    // x = 50 is 10 kHz.
    EXPECT_EQ(d.curves[2 * 500].x1, 50);
}

TEST(PlotSweepRange, ResonanceOutsideTheRangeStaysBelowTheTop)
{
    Modulo1 m;
    LoadExample(m, 1000);
    m.LowerDecadeIndex = 5;  // 10 kHz .. 1 MHz, far above the peak
    m.UpperDecadeIndex = 7;
    const SweepDrawing d = RecordSweepRange(m);
    ASSERT_FALSE(d.curves.empty());
    // The height 100 stands for the peak of the whole scan, not of the window shown; scaled by its
    // own largest sample, this curve would reach the top. Stepping by two picks out the modulus
    // segments.
    for (std::size_t i = 0; i < d.curves.size(); i += 2)
        ASSERT_LT(d.curves[i].y1, 10) << i;
}

// The range flag picks the sweep to run. The fixed one takes its decades from window, the other
// from upper - lower.
struct RefusedSweep {
    const char* name;
    bool range;
    std::int32_t N;
    std::int16_t window, lower, upper;
};

void PrintTo(const RefusedSweep& c, std::ostream* os) { *os << c.name; }

class SweepRefusal : public ::testing::TestWithParam<RefusedSweep> {};

TEST_P(SweepRefusal, DrawsNothingAndChangesNothing)
{
    const RefusedSweep& t = GetParam();
    Modulo1 m;
    LoadExample(m, t.N);
    m.PlotWindowIndex = t.window;
    m.LowerDecadeIndex = t.lower;
    m.UpperDecadeIndex = t.upper;
    // These are marker values: a refusal has to come before any sampling or scanning, since either
    // would overwrite them.
    m.f = 123;
    m.ModuloGMax = 4;
    const SweepDrawing d = t.range ? RecordSweepRange(m) : RecordSweepFixed(m);
    EXPECT_TRUE(d.ticks.empty());
    EXPECT_TRUE(d.curves.empty());
    EXPECT_EQ(d.decades, 0);
    EXPECT_EQ(m.PlotWindowIndex, t.window);
    EXPECT_TRUE(m.PlotModuloSamples.empty());
    EXPECT_EQ(m.f, 123);
    EXPECT_EQ(m.ModuloGMax, 4);
}

// Apart from the field being tested, the rows hold usable values, so the refusal has one cause.
// The last row spans 8 - 2 = 6 decades, an allowed width, but index 7 is already 1 MHz.
INSTANTIATE_TEST_SUITE_P(Cases, SweepRefusal,
                         ::testing::Values(RefusedSweep{"FixedZeroN", false, 0, 1, 0, 0},
                                           RefusedSweep{"FixedNegativeN", false, -5, 1, 0, 0},
                                           RefusedSweep{"FixedNoWindow", false, 1000, 0, 0, 0},
                                           RefusedSweep{"FixedSevenDecades", false, 1000, 7, 0, 0},
                                           RefusedSweep{"RangeZeroN", true, 0, 3, 1, 4},
                                           RefusedSweep{"RangeNothingChosen", true, 1000, 3, 0, 0},
                                           RefusedSweep{"RangeUpsideDown", true, 1000, 3, 5, 3},
                                           RefusedSweep{"RangePastOneMegahertz", true, 1000, 3, 2,
                                                        8}),
                         test::RowName{});

// Avo = 0 can reach a sweep only through a bypassed check; it must still
// give a drawing with no value that is not finite.
TEST(PlotSweepFixed, UnevaluableCircuitDrawsFlatCurves)
{
    Modulo1 m;
    LoadExample(m, 100);
    m.Avo = 0;
    m.PlotWindowIndex = 2;
    const SweepDrawing d = RecordSweepFixed(m);
    EXPECT_EQ(d.scale.moduloGMax, 0);
    EXPECT_EQ(d.scale.faseGMax, 0);
    // Two curves of 101 steps make 202, so no segment was skipped as not finite; with both maxima
    // 0, the curves lie on their zero lines, 0 and 50.
    ASSERT_EQ(d.curves.size(), 202u);
    for (std::size_t i = 0; i < d.curves.size(); ++i) {
        const double zero = i % 2 == 0 ? 0 : 50;
        ASSERT_EQ(d.curves[i].y1, zero) << i;
        ASSERT_EQ(d.curves[i].y2, zero) << i;
    }
}

}  // namespace
}  // namespace caldrina
