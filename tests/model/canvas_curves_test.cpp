// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's two curves: whatever stretches the steps come in, the pixels
// are those of drawing every segment on its own with DrawLine, the modulus
// segment before the phase segment of each step; in the picture of the plot
// area at scale 1, and in pictures of it in device pixels with wider pens.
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
#include "same_pixels.h"

namespace caldrina {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A picture of the plot area: its size and pen.
struct Picture {
    const char* name;
    int width, height, pen;
};

constexpr Picture kScaleOne{"", 813, 559, 1};
// At device pixel ratios 2, 1.5 and 3.
constexpr Picture kDevicePictures[] = {
    {"_Ratio2", 1626, 1118, 2}, {"_Ratio1_5", 1220, 839, 2}, {"_Ratio3", 2439, 1677, 3}};

Canvas Blank(const Picture& p) { return Canvas(p.width, p.height, p.pen); }

// The segments one by one, each skipped when an end is not finite.
Canvas DrawnSegmentBySegment(const std::vector<CurveStep>& steps, const Picture& p)
{
    Canvas canvas = Blank(p);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const CurveStep& a = steps[i - 1];
        const CurveStep& b = steps[i];
        canvas.DrawLine(a.x, a.modulo, b.x, b.modulo, Canvas::kBlack);
        canvas.DrawLine(a.x, a.fase, b.x, b.fase, Canvas::kRed);
    }
    return canvas;
}

// The steps handed over in stretches of the given lengths, in turn.
Canvas DrawnInStretches(const std::vector<CurveStep>& steps,
                        const std::vector<std::size_t>& lengths, const Picture& p)
{
    Canvas canvas = Blank(p);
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

using test::SamePixels;

// The value of x (or y) where the pen moves on to the next pixel px (py):
// (p + (pen - 1) / 2) * 110 / size.
double ColumnEdge(int px, const Picture& p) { return (px + (p.pen - 1) / 2.0) * 110.0 / p.width; }
double RowEdge(int py, const Picture& p)
{
    return 110 - (py + (p.pen - 1) / 2.0) * 110.0 / p.height;
}

struct CurveCase {
    std::string name;
    std::function<std::vector<CurveStep>(const Picture&)> steps;
    Picture picture = kScaleOne;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class CanvasCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CanvasCurves, EveryStretchingDrawsWhatTheSegmentsDraw)
{
    const Picture& p = GetParam().picture;
    const std::vector<CurveStep> steps = GetParam().steps(p);
    const Canvas expected = DrawnSegmentBySegment(steps, p);
    EXPECT_TRUE(SamePixels(expected, DrawnInStretches(steps, {steps.size()}, p)));
    EXPECT_TRUE(SamePixels(expected, DrawnInStretches(steps, {1}, p)));
    EXPECT_TRUE(SamePixels(expected, DrawnInStretches(steps, {2, 7, 1, 512, 3}, p)));
}

// Many steps per pixel, as with a million samples: the curves linger.
std::vector<CurveStep> Dense(const Picture& /*p*/)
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
std::vector<CurveStep> Crossing(const Picture& /*p*/)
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
std::vector<CurveStep> OnPixelEdges(const Picture& p)
{
    std::vector<CurveStep> steps;
    for (int px = 100; px < 140; ++px) {
        for (const double nudge : {-1e-12, 0.0, 1e-12}) {
            const double x = ColumnEdge(px, p) + nudge;
            const int py = 200 + (px % 7);
            steps.push_back({x, RowEdge(py, p) + nudge, RowEdge(py + 1, p) - nudge});
            steps.push_back({x, RowEdge(py, p) - nudge, RowEdge(py + 1, p) + nudge});
        }
    }
    return steps;
}

// A curve stays on a pixel while the other runs across it, and then ends or
// breaks there: only its own steps on that pixel set it back.
std::vector<CurveStep> CrossedThenEnds(const Picture& /*p*/)
{
    std::vector<CurveStep> steps;
    for (int i = 0; i < 40; ++i)
        steps.push_back({30 + i * 1e-6, 40, i < 10 ? 80.0 : (i < 20 ? 40.0 : 20.0)});
    return steps;
}

std::vector<CurveStep> CrossedThenBreaks(const Picture& p)
{
    std::vector<CurveStep> steps = CrossedThenEnds(p);
    steps.push_back({30.1, kNaN, 20});
    steps.push_back({30.2, 90, 20});
    for (int i = 0; i < 30; ++i)
        steps.push_back({31 + i * 1e-6, i < 10 ? 90.0 : 60.0, 60});
    steps.push_back({31.1, 60, kInf});
    return steps;
}

// A curve settles on a pixel, then steps onto the values around the edges
// of its row and its column, the doubles next to the edge included.
std::vector<CurveStep> SettledThenEdges(const Picture& picture)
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
        const double x = (ColumnEdge(px, picture) + ColumnEdge(px + 1, picture)) / 2;
        const double y = (RowEdge(py, picture) + RowEdge(py + 1, picture)) / 2;
        for (const double edgeY : {RowEdge(py, picture), RowEdge(py + 1, picture)}) {
            for (const double v : around(edgeY)) {
                steps.push_back({x, y, y});
                steps.push_back({x, y, y});
                steps.push_back({x, v, y});
                steps.push_back({x, y, v});
            }
        }
        for (const double edgeX : {ColumnEdge(px, picture), ColumnEdge(px + 1, picture)}) {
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
std::vector<CurveStep> LeavingTheArea(const Picture& /*p*/)
{
    return {{0, 50, 50},   {10, 120, -5}, {20, 100, 1e300}, {30, 110, 0},
            {40, 110, 0},  {50, 0, 110},  {60, 0, 110},     {70, -1e300, 50},
            {80, 55, 55},  {100, 55, 55}, {110, 55, 55},    {110, 60, 40},
            {150, 70, 20}, {-5, 50, 50},  {0, 50, 50},      {0, 50, 50}};
}

// Curves that linger in the last column and the first row, then step just
// past the area's edge, where a wide pen's column or row reaches beyond it.
std::vector<CurveStep> PastTheFarEdges(const Picture& p)
{
    const double lastColumn = ColumnEdge(p.width - 1, p);
    const double firstRow = RowEdge(0, p);
    std::vector<CurveStep> steps;
    for (const double beyond : {1e-9, 1e-4, 0.01}) {
        steps.push_back({(lastColumn + 110) / 2, 40, (firstRow + 110) / 2});
        steps.push_back({(lastColumn + 110) / 2, 40.0001, (firstRow + 110) / 2});
        steps.push_back({110, 40, 110});
        steps.push_back({110 + beyond, 90, 110 + beyond});
        steps.push_back({110 + beyond, 10, 110 + 2 * beyond});
        steps.push_back({(lastColumn + 110) / 2, 1e-9, -beyond});
        steps.push_back({(lastColumn + 110) / 2, -beyond, 50});
    }
    return steps;
}

// Values that are not finite break each curve; the other goes on.
std::vector<CurveStep> NotFinite(const Picture& /*p*/)
{
    return {{0, 10, 10},     {10, kNaN, 20}, {20, 30, kInf}, {30, 40, 40},
            {40, -kInf, 50}, {50, 60, kNaN}, {60, 70, kNaN}, {70, 70, 80},
            {80, 70, 80},    {kNaN, 70, 80}, {90, 70, 80},   {100, 75, 85}};
}

const CurveCase kCases[] = {{"Dense", Dense},
                            {"Crossing", Crossing},
                            {"OnPixelEdges", OnPixelEdges},
                            {"CrossedThenEnds", CrossedThenEnds},
                            {"CrossedThenBreaks", CrossedThenBreaks},
                            {"SettledThenEdges", SettledThenEdges},
                            {"LeavingTheArea", LeavingTheArea},
                            {"PastTheFarEdges", PastTheFarEdges},
                            {"NotFinite", NotFinite}};

INSTANTIATE_TEST_SUITE_P(Steps, CanvasCurves, ::testing::ValuesIn(kCases), test::RowName{});

// Every case again in each picture of device pixels.
std::vector<CurveCase> InDevicePictures()
{
    std::vector<CurveCase> cases;
    for (const Picture& p : kDevicePictures)
        for (const CurveCase& c : kCases)
            cases.push_back({c.name + p.name, c.steps, p});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(DevicePixels, CanvasCurves, ::testing::ValuesIn(InDevicePictures()),
                         test::RowName{});

TEST(CanvasCurves, OneStepDrawsNothing)
{
    Canvas canvas = Blank(kScaleOne);
    canvas.StartCurves();
    const std::vector<CurveStep> one = {{50, 50, 60}};
    canvas.CurveSteps(one);
    EXPECT_TRUE(SamePixels(Blank(kScaleOne), canvas));
}

}  // namespace
}  // namespace caldrina
