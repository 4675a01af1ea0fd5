// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's two curves: whatever stretches the steps come in, the pixels
// are those of drawing every segment on its own with DrawLine, the modulus
// segment before the phase segment of each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "lines.h"
#include "raster.h"
#include "row_name.h"

namespace caldrina {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kWidth = 813;
constexpr int kHeight = 559;

// The segments one by one, each skipped when an end is not finite.
Canvas DrawnSegmentBySegment(const std::vector<CurveStep>& steps)
{
    Canvas canvas(kWidth, kHeight);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const CurveStep& a = steps[i - 1];
        const CurveStep& b = steps[i];
        canvas.DrawLine(a.x, a.modulo, b.x, b.modulo, Canvas::kBlack);
        canvas.DrawLine(a.x, a.fase, b.x, b.fase, Canvas::kRed);
    }
    return canvas;
}

// The steps handed over in stretches of the given lengths, in turn.
Canvas DrawnInStretches(const std::vector<CurveStep>& steps, const std::vector<std::size_t>& lengths)
{
    Canvas canvas(kWidth, kHeight);
    // Something drawn before, and a start that forgets where it ended.
    canvas.StartCurves();
    const std::vector<CurveStep> before = {{5, 5, 105}, {100, 100, 5}};
    canvas.CurveSteps(before);
    canvas.Clear();
    canvas.StartCurves();
    std::size_t at = 0;
    for (std::size_t turn = 0; at < steps.size(); ++turn) {
        const std::size_t length = std::min(lengths[turn % lengths.size()], steps.size() - at);
        canvas.CurveSteps(std::span<const CurveStep>(steps).subspan(at, length));
        at += length;
    }
    return canvas;
}

::testing::AssertionResult SamePixels(const Canvas& expected, const Canvas& actual)
{
    std::size_t differing = 0;
    std::size_t first = 0;
    const std::size_t count = static_cast<std::size_t>(kWidth) * kHeight;
    for (std::size_t i = 0; i < count; ++i) {
        if (expected.Data()[i] != actual.Data()[i]) {
            if (differing == 0)
                first = i;
            ++differing;
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at ("
                                         << first % kWidth << ", " << first / kWidth << ")";
}

// The value of x (or y) whose pixel boundary lies exactly at p: p * 110 / size.
double ColumnEdge(int px) { return px * 110.0 / kWidth; }
double RowEdge(int py) { return 110 - py * 110.0 / kHeight; }

struct CurveCase {
    const char* name;
    std::function<std::vector<CurveStep>()> steps;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class CanvasCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CanvasCurves, EveryStretchingDrawsWhatTheSegmentsDraw)
{
    const std::vector<CurveStep> steps = GetParam().steps();
    const Canvas expected = DrawnSegmentBySegment(steps);
    EXPECT_TRUE(SamePixels(expected, DrawnInStretches(steps, {steps.size()})));
    EXPECT_TRUE(SamePixels(expected, DrawnInStretches(steps, {1})));
    EXPECT_TRUE(SamePixels(expected, DrawnInStretches(steps, {2, 7, 1, 512, 3})));
}

// Many steps per pixel, as with a million samples: the curves linger.
std::vector<CurveStep> Dense()
{
    std::vector<CurveStep> steps;
    const int n = 200000;
    for (int i = 0; i <= n + 1; ++i) {
        const double x = 100.0 * i / n;
        steps.push_back({x, 60 + 35 * std::sin(x / 9), 50 + 39 * std::cos(x / 4)});
    }
    return steps;
}

// The two curves run through the same pixels, in both orders, and one stays
// on a pixel the other has just crossed.
std::vector<CurveStep> Crossing()
{
    std::vector<CurveStep> steps;
    for (int i = 0; i <= 4000; ++i) {
        const double x = 20 + i * 0.0001;
        const double level = 50 + (i % 400) * 0.0004;
        steps.push_back({x, level, i % 800 < 400 ? level : 110 - level});
    }
    return steps;
}

// Points exactly on the boundaries between columns and between rows, and a
// hair to either side.
std::vector<CurveStep> OnPixelEdges()
{
    std::vector<CurveStep> steps;
    for (int px = 100; px < 140; ++px) {
        for (const double nudge : {-1e-12, 0.0, 1e-12}) {
            const double x = ColumnEdge(px) + nudge;
            const int py = 200 + (px % 7);
            steps.push_back({x, RowEdge(py) + nudge, RowEdge(py + 1) - nudge});
            steps.push_back({x, RowEdge(py) - nudge, RowEdge(py + 1) + nudge});
        }
    }
    return steps;
}

// A curve stays on a pixel while the other runs across it, and then ends or
// breaks there: only its own steps on that pixel set it back.
std::vector<CurveStep> CrossedThenEnds()
{
    std::vector<CurveStep> steps;
    for (int i = 0; i < 40; ++i)
        steps.push_back({30 + i * 1e-6, 40, i < 10 ? 80.0 : (i < 20 ? 40.0 : 20.0)});
    return steps;
}

std::vector<CurveStep> CrossedThenBreaks()
{
    std::vector<CurveStep> steps = CrossedThenEnds();
    steps.push_back({30.1, kNaN, 20});
    steps.push_back({30.2, 90, 20});
    for (int i = 0; i < 30; ++i)
        steps.push_back({31 + i * 1e-6, i < 10 ? 90.0 : 60.0, 60});
    steps.push_back({31.1, 60, kInf});
    return steps;
}

// A curve settles on a pixel, then steps onto the values around the edges
// of its row and its column, the doubles next to the edge included.
std::vector<CurveStep> SettledThenEdges()
{
    std::vector<CurveStep> steps;
    const auto around = [](double edge) {
        std::vector<double> values;
        double below = edge;
        double above = edge;
        for (int k = 0; k < 4; ++k) {
            values.push_back(below);
            values.push_back(above);
            below = std::nextafter(below, -kInf);
            above = std::nextafter(above, kInf);
        }
        return values;
    };
    for (int p = 0; p < 12; ++p) {
        const int px = 300 + 17 * p;
        const int py = 100 + 31 * p;
        const double x = (ColumnEdge(px) + ColumnEdge(px + 1)) / 2;
        const double y = (RowEdge(py) + RowEdge(py + 1)) / 2;
        for (const double edgeY : {RowEdge(py), RowEdge(py + 1)}) {
            for (const double v : around(edgeY)) {
                steps.push_back({x, y, y});
                steps.push_back({x, y, y});
                steps.push_back({x, v, y});
                steps.push_back({x, y, v});
            }
        }
        for (const double edgeX : {ColumnEdge(px), ColumnEdge(px + 1)}) {
            for (const double v : around(edgeX)) {
                steps.push_back({x, y, y});
                steps.push_back({x, y, y});
                steps.push_back({v, y, y});
            }
        }
    }
    return steps;
}

// Out of the area on every side, onto the far edges, and back.
std::vector<CurveStep> LeavingTheArea()
{
    return {{0, 50, 50},     {10, 120, -5},  {20, 100, 1e300}, {30, 110, 0},
            {40, 110, 0},    {50, 0, 110},   {60, 0, 110},     {70, -1e300, 50},
            {80, 55, 55},    {100, 55, 55},  {110, 55, 55},    {110, 60, 40},
            {150, 70, 20},   {-5, 50, 50},   {0, 50, 50},      {0, 50, 50}};
}

// Values that are not finite break each curve; the other goes on.
std::vector<CurveStep> NotFinite()
{
    return {{0, 10, 10},    {10, kNaN, 20},  {20, 30, kInf},  {30, 40, 40},
            {40, -kInf, 50}, {50, 60, kNaN}, {60, 70, kNaN},  {70, 70, 80},
            {80, 70, 80},   {kNaN, 70, 80},  {90, 70, 80},    {100, 75, 85}};
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CanvasCurves,
    ::testing::Values(CurveCase{"Dense", Dense}, CurveCase{"Crossing", Crossing},
                      CurveCase{"OnPixelEdges", OnPixelEdges},
                      CurveCase{"CrossedThenEnds", CrossedThenEnds},
                      CurveCase{"CrossedThenBreaks", CrossedThenBreaks},
                      CurveCase{"SettledThenEdges", SettledThenEdges},
                      CurveCase{"LeavingTheArea", LeavingTheArea},
                      CurveCase{"NotFinite", NotFinite}),
    test::RowName{});

TEST(CanvasCurves, OneStepDrawsNothing)
{
    Canvas canvas(kWidth, kHeight);
    canvas.StartCurves();
    const std::vector<CurveStep> one = {{50, 50, 60}};
    canvas.CurveSteps(one);
    EXPECT_TRUE(SamePixels(Canvas(kWidth, kHeight), canvas));
}

}  // namespace
}  // namespace caldrina
