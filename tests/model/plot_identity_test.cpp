// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plots drawn straight into the picture, with the sweep and the peak
// scan in one pass, against the simple paths that stay in the program:
// every sample through ResponseAt at the frequency of its grid, then one
// whole ScanPeaks; the tick marks and the segments of the curves from the
// axis and scale rules, drawn line by line with Canvas::DrawLine. Every
// pixel and every shared value must come out the same. The one-pixel line
// itself is held against the nearest pixels of the exact line where both
// ends lie in the area, and against its geometry where they do not. The
// grid and the axis and scale rules here change only with a deliberate
// change of the plot's coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "example_circuit.h"
#include "lines.h"
#include "modulo1.h"
#include "raster.h"
#include "recorded_sweep.h"
#include "row_name.h"
#include "runtimemath.h"
#include "same_pixels.h"
#include "sweep.h"

namespace caldrina {
namespace {

using example::Circuit;
using example::Load;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Parts all different: no sum of their products comes out the same in another order.
constexpr Circuit kUnequal{2e4, 1e3, 1e4, 1e4, 4.7e-8, 1e-9, 1e5, 1e6};

// ============================================================ the simple paths

// The sweep's samples the plain way: the arrays made afresh with N + 3
// zeros, sample i at 10^(i k / N) Hz (from 10^(L-1) Hz for a chosen range,
// the exponent a true division) through ResponseAt, then the whole peak
// scan.
void SimpleSweep(Modulo1& m, int k, int lowerDecadeIndex)
{
    const std::int32_t n = m.N;
    m.PlotModuloSamples.assign(static_cast<std::size_t>(n) + 3, 0.0);
    m.PlotFaseSamples.assign(static_cast<std::size_t>(n) + 3, 0.0);
    for (std::int64_t i = 0; i <= std::int64_t{n} + 1; ++i) {
        const double along = static_cast<double>(i * k) / static_cast<double>(n);
        m.f = lowerDecadeIndex == 0 ? Pow10(along) : Pow10((lowerDecadeIndex - 1) + along);
        m.ResponseAt(m.f, m.Avo, m.fc, m.C1, m.C2, m.R1, m.R2, m.RA, m.RB);
        m.PlotModuloSamples[static_cast<std::size_t>(i)] = m.ModuloG;
        m.PlotFaseSamples[static_cast<std::size_t>(i)] = m.FaseG;
    }
    m.ScanPeaks();
}

// The tick marks by the axis rules: on the left edge at y = 100, 90 .. 10;
// on the bottom edge at 2..9 times the start of every decade and at every
// decade's end, a decade being 100 / k wide.
std::vector<Segment> SimpleTicks(int k)
{
    std::vector<Segment> ticks;
    for (int y = 100; y >= 10; y -= 10)
        ticks.push_back({0, static_cast<double>(y), 0.5, static_cast<double>(y),
                         LineColour::Foreground});
    for (int decade = 0; decade < k; ++decade) {
        for (int times = decade == 0 ? 2 : 1; times <= 10; ++times) {
            const double x = (100.0 / k) * (decade + Log10(static_cast<double>(times)));
            ticks.push_back({x, 1, x, 0, LineColour::Foreground});
        }
    }
    return ticks;
}

// The curves by the scale rules: segment i from x = 100 i / N to
// 100 (i + 1) / N, the modulus at 100 |Vo/Vi| / ModuloGMax, the phase at
// 50 + 40 phase / FaseGMax, a curve whose maximum is 0 or not finite flat
// on its zero line, and a segment with an end that is not finite left out.
std::vector<Segment> SimpleCurves(const std::vector<double>& moduli,
                                  const std::vector<double>& phases, std::int32_t n,
                                  double moduloGMax, double faseGMax)
{
    const auto scales = [](double maximum) { return std::isfinite(maximum) && maximum != 0; };
    const auto finite = [](const Segment& s) {
        return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
               std::isfinite(s.y2);
    };
    const double sm = 100 / moduloGMax;
    const double sp = 40 / faseGMax;
    std::vector<Segment> curves;
    for (std::int64_t i = 0; i <= n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const double x1 = 100 * static_cast<double>(i) / n;
        const double x2 = 100 * static_cast<double>(i + 1) / n;
        Segment modulus{x1, 0, x2, 0, LineColour::Foreground};
        if (scales(moduloGMax))
            modulus = {x1, sm * moduli[at], x2, sm * moduli[at + 1], LineColour::Foreground};
        Segment phase{x1, 50, x2, 50, LineColour::Red};
        if (scales(faseGMax))
            phase = {x1, 50 + sp * phases[at], x2, 50 + sp * phases[at + 1], LineColour::Red};
        for (const Segment& s : {modulus, phase}) {
            if (finite(s))
                curves.push_back(s);
        }
    }
    return curves;
}

// ============================================================ comparisons

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Compares bit for bit, NaN payloads included.
::testing::AssertionResult SameSamples(const char* what, const std::vector<double>& expected,
                                       const std::vector<double>& actual)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure()
               << what << ": " << actual.size() << " entries, expected " << expected.size();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (Bits(expected[i]) != Bits(actual[i]))
            return ::testing::AssertionFailure()
                   << what << "[" << i << "] = " << actual[i] << ", expected " << expected[i];
    }
    return ::testing::AssertionSuccess();
}

// Every value of the shared state, bit for bit.
void ExpectSameState(const Modulo1& expected, const Modulo1& actual)
{
    const auto doubles = [](const Modulo1& m) {
        return std::vector<double>{
            m.R1,         m.R2,         m.RA,      m.RB,      m.C1,           m.C2,
            m.Avo,        m.fc,         m.ft,      m.f,       m.ModuloG,      m.FaseG,
            m.ModuloGMax, m.FaseGMax,   m.NumRe,   m.NumIm,   m.DenRe,        m.DenIm,
            m.QuotRe,     m.QuotIm,     m.OpAmpRe, m.OpAmpIm, m.PassiveRe,    m.PassiveIm,
            m.InvOpAmpRe, m.InvOpAmpIm, m.GainRe,  m.GainIm,  m.InvPassiveRe, m.InvPassiveIm,
            m.FeedbackRe, m.FeedbackIm};
    };
    EXPECT_TRUE(SameSamples("scalars (R1 .. FeedbackIm)", doubles(expected), doubles(actual)));
    EXPECT_TRUE(SameSamples("PlotModuloSamples", expected.PlotModuloSamples,
                            actual.PlotModuloSamples));
    EXPECT_TRUE(SameSamples("PlotFaseSamples", expected.PlotFaseSamples, actual.PlotFaseSamples));
    EXPECT_TRUE(SameSamples("ModuloSamples", expected.ModuloSamples, actual.ModuloSamples));
    EXPECT_TRUE(SameSamples("FaseSamples", expected.FaseSamples, actual.FaseSamples));
    EXPECT_EQ(expected.N, actual.N);
    EXPECT_EQ(expected.PlotWindowIndex, actual.PlotWindowIndex);
    EXPECT_EQ(expected.LowerDecadeIndex, actual.LowerDecadeIndex);
    EXPECT_EQ(expected.UpperDecadeIndex, actual.UpperDecadeIndex);
    EXPECT_EQ(expected.PlotMode, actual.PlotMode);
    EXPECT_EQ(expected.FieldError, actual.FieldError);
    EXPECT_EQ(expected.MsgText, actual.MsgText);
    EXPECT_EQ(expected.ScratchText, actual.ScratchText);
    EXPECT_EQ(expected.FieldText, actual.FieldText);
    EXPECT_EQ(expected.MsgMissing, actual.MsgMissing);
    EXPECT_EQ(expected.MsgInvalid, actual.MsgInvalid);
}

::testing::AssertionResult SameLines(const char* what, const std::vector<Segment>& expected,
                                     const std::vector<Segment>& actual)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure()
               << what << ": " << actual.size() << " lines, expected " << expected.size();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Segment& e = expected[i];
        const Segment& a = actual[i];
        if (Bits(e.x1) != Bits(a.x1) || Bits(e.y1) != Bits(a.y1) || Bits(e.x2) != Bits(a.x2) ||
            Bits(e.y2) != Bits(a.y2) || e.colour != a.colour)
            return ::testing::AssertionFailure()
                   << what << " line " << i << " is (" << a.x1 << ", " << a.y1 << ")-(" << a.x2
                   << ", " << a.y2 << "), expected (" << e.x1 << ", " << e.y1 << ")-(" << e.x2
                   << ", " << e.y2 << ")";
    }
    return ::testing::AssertionSuccess();
}

using test::SamePixels;

// The plot area of the windows, inside its border: Form2's is two pixels taller.
Canvas PlotArea(int k) { return Canvas(813, k == 1 ? 561 : 559); }

// ============================================================ the sweeps

// A window: fixed range (lower 0) or the chosen range lower..upper.
struct Window {
    int k;
    int lower, upper;
};

std::vector<Window> EveryWindow()
{
    std::vector<Window> windows;
    windows.reserve(27);
    for (int k = 1; k <= 6; ++k)
        windows.push_back({k, 0, 0});
    for (int lower = 1; lower <= 6; ++lower)
        for (int upper = lower + 1; upper <= 7; ++upper)
            windows.push_back({upper - lower, lower, upper});
    return windows;
}

// For the largest N: the six-decade windows, where the sweep and the scan
// share every sample, and some where they share a part or nothing.
std::vector<Window> SomeWindows()
{
    return {{6, 0, 0}, {6, 1, 7}, {3, 0, 0}, {1, 0, 0}, {3, 2, 5}, {1, 6, 7}, {4, 3, 7}};
}

std::string Describe(const Window& w)
{
    std::ostringstream os;
    if (w.lower == 0)
        os << "fixed range of " << w.k << " decades";
    else
        os << "chosen range " << w.lower << ".." << w.upper;
    return os.str();
}

// What the program did before this plot.
enum class Before {
    Nothing,
    LargerPlot,   // arrays longer than this plot needs, full of other values
    SmallerPlot,  // arrays too short
};

struct IdentityCase {
    std::string name;
    Circuit circuit;
    std::int32_t N;
    Before before;
    bool everyWindow = true;
};

void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }

Modulo1 StartingState(const IdentityCase& c)
{
    Modulo1 m;
    m.MsgText = "un messaggio";
    m.FieldText = "12";
    if (c.before != Before::Nothing) {
        // A plot of another circuit in another window.
        const std::int32_t previous = c.before == Before::LargerPlot ? c.N + 1001 : 1;
        Load(m, kUnequal, previous);
        m.LowerDecadeIndex = 2;
        m.UpperDecadeIndex = 5;
        m.PlotWindowIndex = 3;
        m.PlotMode = 1;
        (void)test::RecordSweepRange(m);
    }
    Load(m, c.circuit, c.N);
    return m;
}

// The circuits in ohm, farad and hertz.
constexpr Circuit kExample = example::kWorked;
// The main window's test circuit: equal parts, no peaking, pass-band 1.5.
constexpr Circuit kNoPeaking = example::kNoPeaking;
// K = 2.95: a sharp peak that few samples miss, so the curve rises far above
// the scan's maximum and leaves the area.
constexpr Circuit kSharpPeak{1e4, 1e4, 1e4, 19500, 1e-8, 1e-8, 2e5, 3e6};
// Every phase below zero: the phase curve is mirrored.
constexpr Circuit kNegativePeakPhase{10, 10, 1e4, 5860, 1e-9, 1e-9, 2e5, 3e6};
constexpr Circuit kNegativeParts{-1e4, 1e4, 1e4, 5860, 1e-8, -1e-8, 2e5, 3e6};
// Responses so small that their squares vanish: the largest modulus is 0,
// and most phases are 0/0.
constexpr Circuit kZeroPeak{1e4, 1e4, 1e4, 5860, 1e69, 1e69, 1e-20, 3e6};
// Still finite: the peak itself is about 2.5e-161.
constexpr Circuit kTinyPeak{1e4, 1e4, 1e4, 5860, 1e69, 1e69, 1e-13, 3e6};
// The response overflows: no maximum is finite.
constexpr Circuit kOverflow{1e4, 1e4, 1e4, 5860, 1e291, 1e-8, 2e5, 3e6};
// Values the commands refuse, reaching the sweep all the same.
constexpr Circuit kAvoZero{1e4, 1e4, 1e4, 5860, 1e-8, 1e-8, 0, 3e6};
constexpr Circuit kFcZero{1e4, 1e4, 1e4, 5860, 1e-8, 1e-8, 2e5, 0};
constexpr Circuit kRaZero{1e4, 1e4, 0, 5860, 1e-8, 1e-8, 2e5, 3e6};

std::vector<IdentityCase> IdentityCases()
{
    const std::pair<const char*, Circuit> circuits[] = {{"Example", kExample},
                                                        {"NoPeaking", kNoPeaking},
                                                        {"SharpPeak", kSharpPeak},
                                                        {"NegativePeakPhase", kNegativePeakPhase},
                                                        {"NegativeParts", kNegativeParts},
                                                        {"ZeroPeak", kZeroPeak},
                                                        {"TinyPeak", kTinyPeak},
                                                        {"Overflow", kOverflow},
                                                        {"AvoZero", kAvoZero},
                                                        {"FcZero", kFcZero},
                                                        {"RaZero", kRaZero},
                                                        {"UnequalParts", kUnequal}};
    const std::pair<std::int32_t, Before> counts[] = {{1, Before::Nothing},
                                                      {2, Before::SmallerPlot},
                                                      {777, Before::LargerPlot},
                                                      {1000, Before::Nothing}};
    std::vector<IdentityCase> cases;
    for (const auto& [name, circuit] : circuits)
        for (const auto& [n, before] : counts)
            cases.push_back({std::string(name) + "_N" + std::to_string(n), circuit, n, before});
    cases.push_back({"Example_N200000_AfterLargerPlot", kExample, 200000, Before::LargerPlot});
    cases.push_back({"SharpPeak_N200000", kSharpPeak, 200000, Before::Nothing});
    cases.push_back({"Example_N1000000", kExample, 1000000, Before::SmallerPlot, false});
    return cases;
}

class PlotIdentity : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(PlotIdentity, EveryWindowDrawsTheSamePixelsAndLeavesTheSameState)
{
    const IdentityCase& c = GetParam();
    const Modulo1 start = StartingState(c);
    for (const Window& w : c.everyWindow ? EveryWindow() : SomeWindows()) {
        SCOPED_TRACE(Describe(w));
        Modulo1 before = start;
        before.PlotWindowIndex = static_cast<std::int16_t>(w.lower == 0 ? w.k : 5);
        before.LowerDecadeIndex = static_cast<std::int16_t>(w.lower == 0 ? 3 : w.lower);
        before.UpperDecadeIndex = static_cast<std::int16_t>(w.lower == 0 ? 4 : w.upper);
        before.PlotMode =
            static_cast<std::int16_t>(w.lower == 0 ? 0 : 1);  // as the commands set it

        // The simple way: the samples, the scan, and the lines drawn one by one.
        Modulo1 expected = before;
        SimpleSweep(expected, w.k, w.lower);
        const std::vector<Segment> ticks = SimpleTicks(w.k);
        const std::vector<Segment> curves =
            SimpleCurves(expected.PlotModuloSamples, expected.PlotFaseSamples, expected.N,
                         expected.ModuloGMax, expected.FaseGMax);
        Canvas picture = PlotArea(w.k);
        picture.DrawAll(ticks);
        picture.DrawAll(curves);

        // One pass, streamed into the picture.
        Modulo1 actual = before;
        const int k = w.lower == 0 ? SampleSweepFixed(actual) : SampleSweepRange(actual);
        ASSERT_EQ(k, w.k);
        Canvas canvas = PlotArea(w.k);
        const PlotScale scale = DrawSweep(actual, k, w.lower, canvas);
        EXPECT_TRUE(SamePixels(picture, canvas));
        ExpectSameState(expected, actual);

        // The scale the window keeps for its readout: the plot mode the
        // commands set, and a maximum that cannot scale its curve as 0.
        const auto kept = [](double maximum) {
            return std::isfinite(maximum) && maximum != 0 ? maximum : 0;
        };
        EXPECT_EQ(scale.plotMode, before.PlotMode);
        EXPECT_EQ(scale.lowerDecadeIndex, w.lower);
        EXPECT_EQ(Bits(scale.moduloGMax), Bits(kept(expected.ModuloGMax)));
        EXPECT_EQ(Bits(scale.faseGMax), Bits(kept(expected.FaseGMax)));

        // The lines themselves, in their order.
        Modulo1 recorded = before;
        const test::SweepDrawing lines =
            w.lower == 0 ? test::RecordSweepFixed(recorded) : test::RecordSweepRange(recorded);
        EXPECT_TRUE(SameLines("ticks", ticks, lines.ticks));
        EXPECT_TRUE(SameLines("curves", curves, lines.curves));
        if (::testing::Test::HasFailure())
            return;  // one window's report is enough
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, PlotIdentity, ::testing::ValuesIn(IdentityCases()),
                         test::RowName{});

// ------------------------------------------------------------ the curves alone

struct MaximaCase {
    const char* name;
    double moduloGMax, faseGMax;
};

void PrintTo(const MaximaCase& c, std::ostream* os) { *os << c.name; }

class CurveIdentity : public ::testing::TestWithParam<MaximaCase> {};

// Samples that leave the area on every side, jump, and include values that
// are not finite, under maxima that do and do not scale their curves.
TEST_P(CurveIdentity, SameLinesAndPixelsAsTheScaleRules)
{
    const MaximaCase& c = GetParam();
    const std::vector<double> moduli = {0.5, 3, -1, kNaN, 2, 2, kInf, 1e300, 0.25, -kInf, 1, 0};
    const std::vector<double> phases = {-89, 89, kNaN, kNaN, 40, -1e308, 0, 5, kInf, 20, -20, 0};
    const std::int32_t n = static_cast<std::int32_t>(moduli.size()) - 2;

    const std::vector<Segment> expected = SimpleCurves(moduli, phases, n, c.moduloGMax, c.faseGMax);
    EXPECT_TRUE(SameLines("curves", expected,
                          test::CurveSegments(moduli, phases, n, c.moduloGMax, c.faseGMax)));

    Canvas picture = PlotArea(2);
    picture.DrawAll(expected);
    Canvas canvas = PlotArea(2);
    DrawCurves(canvas, moduli.data(), phases.data(), n, c.moduloGMax, c.faseGMax);
    EXPECT_TRUE(SamePixels(picture, canvas));
}

INSTANTIATE_TEST_SUITE_P(
    Maxima, CurveIdentity,
    ::testing::Values(MaximaCase{"Ordinary", 2, 60}, MaximaCase{"NegativePhasePeak", 2, -30},
                      MaximaCase{"TinyPeaks", 1e-300, 1e-300}, MaximaCase{"ZeroModulus", 0, 60},
                      MaximaCase{"ZeroPhase", 2, 0}, MaximaCase{"MinusZeroPhase", 2, -0.0},
                      MaximaCase{"NaNModulus", kNaN, 60}, MaximaCase{"InfinitePhase", 2, kInf},
                      MaximaCase{"MinusInfinitePhase", 2, -kInf},
                      MaximaCase{"NeitherScales", kNaN, 0}),
    test::RowName{});

// ------------------------------------------------------------ single lines

struct PictureSize {
    const char* name;
    int width, height;
};

void PrintTo(const PictureSize& c, std::ostream* os) { *os << c.name; }

using Pixels = std::set<std::pair<int, int>>;

Pixels SetPixels(const Canvas& c)
{
    Pixels set;
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            if (c.Pixel(x, y) != Canvas::kWhite)
                set.insert({x, y});
        }
    }
    return set;
}

// a * t / n to the nearest whole number, a half away from zero.
int Nearest(std::int64_t a, std::int64_t t, std::int64_t n)
{
    const std::int64_t num = a * t;
    const std::int64_t whole = num / n;
    const std::int64_t rest = num % n;
    if (2 * std::abs(rest) >= n)
        return static_cast<int>(whole + (num < 0 ? -1 : 1));
    return static_cast<int>(whole);
}

// The pixels of a line between two pixels: at each step along the longer
// axis, the pixel nearest the exact line, a tie going towards the second
// end. Pixels on the far edges (x = width, y = height) belong to no pixel.
Pixels NearestPixels(int px, int py, int qx, int qy, int width, int height)
{
    Pixels set;
    const std::int64_t steps = std::max(std::abs(qx - px), std::abs(qy - py));
    for (std::int64_t t = 0; t <= steps; ++t) {
        const int x = steps == 0 ? px : px + Nearest(qx - px, t, steps);
        const int y = steps == 0 ? py : py + Nearest(qy - py, t, steps);
        if (x < width && y < height)
            set.insert({x, y});
    }
    return set;
}

// The pixel of a user point of the area, the far edges included.
std::pair<int, int> PixelOf(double x, double y, int width, int height)
{
    return {static_cast<int>(std::floor(PlotPixelX(x, width))),
            static_cast<int>(std::floor(PlotPixelY(y, height)))};
}

// The part of a line within [0, 110] x [0, 110], grown by margin on every
// side, in long double; false when none is.
bool ClipExactly(long double& x1, long double& y1, long double& x2, long double& y2,
                 long double margin = 0)
{
    long double t0 = 0, t1 = 1;
    const long double dx = x2 - x1, dy = y2 - y1;
    const auto keep = [&](long double p, long double q) {  // p t <= q
        if (p == 0)
            return q >= 0;
        const long double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!(keep(-dx, x1 + margin) && keep(dx, 110 + margin - x1) && keep(-dy, y1 + margin) &&
          keep(dy, 110 + margin - y1)))
        return false;
    const long double sx = x1, sy = y1;
    x1 = sx + t0 * dx;
    y1 = sy + t0 * dy;
    x2 = sx + t1 * dx;
    y2 = sy + t1 * dy;
    return true;
}

// Distance from the centre of pixel (x, y) to the segment, in pixels.
long double PixelDistance(int x, int y, long double ax, long double ay, long double bx,
                          long double by)
{
    const long double cx = x + 0.5L, cy = y + 0.5L;
    const long double dx = bx - ax, dy = by - ay;
    const long double length2 = dx * dx + dy * dy;
    long double t = length2 == 0 ? 0 : ((cx - ax) * dx + (cy - ay) * dy) / length2;
    t = std::clamp(t, 0.0L, 1.0L);
    return std::hypot(cx - (ax + t * dx), cy - (ay + t * dy));
}

class LineIdentity : public ::testing::TestWithParam<PictureSize> {};

// Lines with both ends in the area (on its edges and on pixel boundaries
// too): the pixels nearest the exact line between the ends' pixels.
TEST_P(LineIdentity, InsideTheAreaTheNearestPixelsOfTheLine)
{
    const PictureSize& size = GetParam();
    std::vector<double> special = {0, 110, -0.0, 55, 1e-300, 110 - 1e-13};
    for (int p = 0; p <= std::min(40, std::min(size.width, size.height)); ++p) {
        special.push_back(p * 110.0 / size.width);
        special.push_back(110 - p * 110.0 / size.height);
    }
    std::mt19937_64 random(20260101);
    std::uniform_real_distribution<double> inside(0, 110);
    std::uniform_int_distribution<std::size_t> pick(0, special.size() - 1);
    std::uniform_int_distribution<int> kind(0, 3);
    const auto end = [&] { return kind(random) == 0 ? special[pick(random)] : inside(random); };
    for (int i = 0; i < 4000; ++i) {
        const double x1 = end(), y1 = end(), x2 = end(), y2 = end();
        Canvas canvas(size.width, size.height);
        canvas.DrawLine(x1, y1, x2, y2, i % 2 == 0 ? Canvas::kBlack : Canvas::kRed);
        const auto [px, py] = PixelOf(x1, y1, size.width, size.height);
        const auto [qx, qy] = PixelOf(x2, y2, size.width, size.height);
        ASSERT_EQ(SetPixels(canvas), NearestPixels(px, py, qx, qy, size.width, size.height))
            << "(" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")";
    }
}

// Lines that leave the area, far off or not, and ends that are not finite:
// what is drawn lies along the part of the line inside the area, within a
// pixel of it, as one line of pixels; a part longer than two pixels is
// drawn; a line with an end that is not finite draws nothing. (Ends near
// the largest double are raster_test's: there the exact part inside is
// more than long double holds.)
TEST_P(LineIdentity, BeyondTheAreaOnlyThePartInside)
{
    const PictureSize& size = GetParam();
    const std::vector<double> special = {-1e-13, 110 + 1e-13, 1e5, -1e5, 3e6, -3e6};
    std::mt19937_64 random(20260102);
    std::uniform_real_distribution<double> near(-60, 170);
    std::uniform_int_distribution<std::size_t> pick(0, special.size() - 1);
    std::uniform_int_distribution<int> kind(0, 5);
    const auto end = [&] { return kind(random) == 0 ? special[pick(random)] : near(random); };
    const long double w = size.width, h = size.height;
    for (int i = 0; i < 4000; ++i) {
        const double x1 = end(), y1 = end(), x2 = end(), y2 = end();
        SCOPED_TRACE(::testing::Message()
                     << "(" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")");
        Canvas canvas(size.width, size.height);
        canvas.DrawLine(x1, y1, x2, y2, Canvas::kBlack);
        const Pixels drawn = SetPixels(canvas);
        long double ax = x1, ay = y1, bx = x2, by = y2;
        const auto inPixels = [&] {
            ax = ax * w / 110;
            bx = bx * w / 110;
            ay = (110 - ay) * h / 110;
            by = (110 - by) * h / 110;
        };
        if (!ClipExactly(ax, ay, bx, by)) {
            // A line that misses the area by less than the drawing's double
            // arithmetic can tell (an end 1e-13 outside, far from the other)
            // may light the edge pixel it meets; whether long double tells
            // the miss apart depends on its width (64 bits of mantissa on
            // x86-64, 113 on arm64). One that misses by more draws nothing.
            ax = x1, ay = y1, bx = x2, by = y2;
            if (!ClipExactly(ax, ay, bx, by, 1e-9L)) {
                ASSERT_TRUE(drawn.empty());
                continue;
            }
            inPixels();
            for (const auto& [x, y] : drawn) {
                ASSERT_LE(PixelDistance(x, y, ax, ay, bx, by), 1.5L) << x << ", " << y;
            }
            continue;
        }
        inPixels();
        if (std::max(std::fabs(bx - ax), std::fabs(by - ay)) > 2) {
            ASSERT_FALSE(drawn.empty());
        }
        for (const auto& [x, y] : drawn) {
            ASSERT_LE(PixelDistance(x, y, ax, ay, bx, by), 1.5L) << x << ", " << y;
        }
        if (drawn.size() < 2)
            continue;
        // One line of pixels: one a step along its longer extent.
        int left = size.width, right = -1, top = size.height, bottom = -1;
        for (const auto& [x, y] : drawn) {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        const int span = std::max(right - left, bottom - top);
        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(span) + 1);
    }
    Canvas canvas(size.width, size.height);
    for (const double bad : {kInf, -kInf, kNaN}) {
        canvas.DrawLine(bad, 5, 50, 50, Canvas::kBlack);
        canvas.DrawLine(5, 50, 50, bad, Canvas::kBlack);
    }
    EXPECT_TRUE(SetPixels(canvas).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LineIdentity,
    ::testing::Values(PictureSize{"PlotArea", 813, 559}, PictureSize{"Form2PlotArea", 813, 561},
                      PictureSize{"Square", 110, 110}, PictureSize{"Tiny", 7, 5},
                      PictureSize{"OnePixel", 1, 1}),
    test::RowName{});

}  // namespace
}  // namespace caldrina
