// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "row_name.h"

namespace caldrina {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

int CountPixels(const Canvas& c, std::uint32_t argb)
{
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            n += c.Pixel(x, y) == argb ? 1 : 0;
    return n;
}

// Set pixels of one row, as a string of '.' and '#', for readable failures.
std::string Row(const Canvas& c, int y)
{
    std::string s;
    for (int x = 0; x < c.Width(); ++x)
        s += c.Pixel(x, y) == Canvas::kWhite ? '.' : '#';
    return s;
}

TEST(CanvasTest, StartsWhiteAndClears)
{
    Canvas c(7, 5);
    EXPECT_EQ(CountPixels(c, Canvas::kWhite), 35);
    c.DrawLine(10, 50, 100, 50, Canvas::kBlack);
    ASSERT_GT(CountPixels(c, Canvas::kBlack), 0);
    c.Clear();
    EXPECT_EQ(CountPixels(c, Canvas::kWhite), 35);
}

TEST(CanvasTest, MapsUserPointsOntoTheInnerArea)
{
    const Canvas c(813, 559);
    EXPECT_DOUBLE_EQ(c.PixelX(0), 0);
    EXPECT_DOUBLE_EQ(c.PixelX(110), 813);
    EXPECT_DOUBLE_EQ(c.PixelX(100), 100.0 * 813 / 110);
    EXPECT_DOUBLE_EQ(c.PixelY(110), 0);
    EXPECT_DOUBLE_EQ(c.PixelY(0), 559);
    EXPECT_DOUBLE_EQ(c.PixelY(50), 60.0 * 559 / 110);
}

TEST(CanvasTest, HorizontalLineCoversItsFlooredEnds)
{
    Canvas c(813, 559);
    c.DrawLine(10, 50, 100, 50, Canvas::kRed);
    const int row = static_cast<int>(60.0 * 559 / 110);    // 304.9 -> 304
    const int first = static_cast<int>(10.0 * 813 / 110);  // 73.9 -> 73
    const int last = static_cast<int>(100.0 * 813 / 110);  // 739.1 -> 739
    EXPECT_EQ(c.Pixel(first - 1, row), Canvas::kWhite);
    EXPECT_EQ(c.Pixel(first, row), Canvas::kRed);
    EXPECT_EQ(c.Pixel(last, row), Canvas::kRed);
    EXPECT_EQ(c.Pixel(last + 1, row), Canvas::kWhite);
    EXPECT_EQ(CountPixels(c, Canvas::kRed), last - first + 1);
}

TEST(CanvasTest, SegmentColours)
{
    Canvas c(110, 110);
    c.DrawAll({{10, 100, 10, 100, LineColour::Foreground}, {20, 100, 20, 100, LineColour::Red}});
    EXPECT_EQ(c.Pixel(10, 10), Canvas::kBlack);
    EXPECT_EQ(c.Pixel(20, 10), Canvas::kRed);
    EXPECT_EQ(CountPixels(c, Canvas::kWhite), 110 * 110 - 2);
}

TEST(CanvasTest, LinesAreOnePixelAndConnected)
{
    Canvas c(110, 110);
    // Steep and shallow lines: one pixel per step of the longer axis.
    c.DrawLine(10, 100, 20, 60, Canvas::kBlack);  // pixels (10,10)-(20,50)
    EXPECT_EQ(CountPixels(c, Canvas::kBlack), 41);
    for (int y = 10; y <= 50; ++y) {
        int inRow = 0;
        for (int x = 0; x < 110; ++x)
            inRow += c.Pixel(x, y) == Canvas::kBlack ? 1 : 0;
        EXPECT_EQ(inRow, 1) << "row " << y;
    }
    c.Clear();
    c.DrawLine(30, 50, 90, 40, Canvas::kBlack);  // pixels (30,60)-(90,70)
    EXPECT_EQ(CountPixels(c, Canvas::kBlack), 61);
    EXPECT_EQ(c.Pixel(30, 60), Canvas::kBlack);
    EXPECT_EQ(c.Pixel(90, 70), Canvas::kBlack);
}

TEST(CanvasTest, FarEdgesBelongToNoPixel)
{
    Canvas c(110, 110);
    // A bottom tick from y = 1 to y = 0 sets only the last row.
    c.DrawLine(50, 1, 50, 0, Canvas::kBlack);
    EXPECT_EQ(c.Pixel(50, 109), Canvas::kBlack);
    EXPECT_EQ(CountPixels(c, Canvas::kBlack), 1);
    // A line running past the right edge stops at the last column.
    c.Clear();
    c.DrawLine(100, 50, 200, 50, Canvas::kBlack);
    EXPECT_EQ(Row(c, 60), std::string(100, '.') + std::string(10, '#'));
    // A line that reaches the top edge from above keeps its first row.
    c.Clear();
    c.DrawLine(5, 200, 5, 105, Canvas::kBlack);
    EXPECT_EQ(c.Pixel(5, 0), Canvas::kBlack);
    EXPECT_EQ(c.Pixel(5, 5), Canvas::kBlack);
    EXPECT_EQ(CountPixels(c, Canvas::kBlack), 6);
}

TEST(CanvasTest, HugeEndsAreClippedWithoutOverflow)
{
    Canvas c(110, 110);
    c.DrawLine(-kMax, 50, kMax, 50, Canvas::kBlack);
    EXPECT_EQ(Row(c, 60), std::string(110, '#'));
    EXPECT_EQ(CountPixels(c, Canvas::kBlack), 110);

    c.Clear();
    c.DrawLine(-1e12, -1e12, 1e12, 1e12, Canvas::kBlack);  // the diagonal
    for (int x = 1; x < 110; ++x)
        EXPECT_EQ(c.Pixel(x, 110 - x), Canvas::kBlack) << "column " << x;
    EXPECT_EQ(CountPixels(c, Canvas::kBlack), 109);

    // Ends at the largest doubles: where it crosses is lost to rounding,
    // but what is drawn is still one line inside the area.
    c.Clear();
    c.DrawLine(-kMax, -kMax, kMax, kMax, Canvas::kBlack);
    EXPECT_LE(CountPixels(c, Canvas::kBlack), 2 * 110);

    c.Clear();
    c.DrawLine(50, -1e300, 50, 1e300, Canvas::kBlack);
    EXPECT_EQ(CountPixels(c, Canvas::kBlack), 110);
    for (int y = 0; y < 110; ++y)
        EXPECT_EQ(c.Pixel(50, y), Canvas::kBlack) << "row " << y;
}

struct NothingCase {
    const char* name;
    double x1, y1, x2, y2;
};

class CanvasDrawsNothing : public testing::TestWithParam<NothingCase> {};

TEST_P(CanvasDrawsNothing, LeavesTheAreaWhite)
{
    const NothingCase& p = GetParam();
    Canvas c(813, 559);
    c.DrawLine(p.x1, p.y1, p.x2, p.y2, Canvas::kBlack);
    EXPECT_EQ(CountPixels(c, Canvas::kWhite), 813 * 559);
}

INSTANTIATE_TEST_SUITE_P(Lines, CanvasDrawsNothing,
                         testing::Values(NothingCase{"NaNStart", kNaN, 50, 50, 50},
                                         NothingCase{"NaNEnd", 10, 50, 50, kNaN},
                                         NothingCase{"InfiniteEnd", 10, 50, kInf, 50},
                                         NothingCase{"BothInfinite", -kInf, 50, kInf, 50},
                                         NothingCase{"OnRightEdge", 110, 0, 110, 110},
                                         NothingCase{"OnBottomEdge", 0, 0, 110, 0},
                                         NothingCase{"LeftOfArea", -5, 10, -1, 100},
                                         NothingCase{"AboveArea", 10, 111, 100, 1e300},
                                         NothingCase{"MissesCorner", -10, 100, 10, 130},
                                         NothingCase{"FarAway", 1e300, 1e300, kMax, -kMax}),
                         test::RowName{});

// --- device pixels: a picture at device pixel ratio r ------------------------

struct RatioCase {
    const char* name;
    double ratio;
    int width, height, pen;  // for an area of 813 x 559
};

class RasterAtRatioTest : public testing::TestWithParam<RatioCase> {};

TEST_P(RasterAtRatioTest, DeviceSizeAndPen)
{
    const RatioCase& c = GetParam();
    const DeviceRaster raster = RasterAtRatio(813, 559, c.ratio);
    EXPECT_EQ(raster.width, c.width);
    EXPECT_EQ(raster.height, c.height);
    EXPECT_EQ(raster.pen, c.pen);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, RasterAtRatioTest,
    testing::Values(RatioCase{"One", 1, 813, 559, 1}, RatioCase{"Two", 2, 1626, 1118, 2},
                    RatioCase{"OneAndAHalf", 1.5, 1220, 839, 2},
                    RatioCase{"OneAndAQuarter", 1.25, 1016, 699, 1},
                    RatioCase{"TwoAndAHalf", 2.5, 2033, 1398, 3},
                    RatioCase{"Three", 3, 2439, 1677, 3}, RatioCase{"BelowOne", 0.5, 407, 280, 1},
                    RatioCase{"Zero", 0, 813, 559, 1}, RatioCase{"Negative", -2, 813, 559, 1},
                    RatioCase{"NaN", kNaN, 813, 559, 1},
                    RatioCase{"Infinite", kInf, 813 * 64, 559 * 64, 64}),
    test::RowName{});

// The plot area of the windows at device pixel ratio 2.
Canvas AtRatioTwo()
{
    const DeviceRaster raster = RasterAtRatio(813, 559, 2);
    return Canvas(raster.width, raster.height, raster.pen);
}

// The set pixels across one line of the picture (a row when across is
// horizontal, else a column): first and last, and whether they are all
// the pixels set between them. An empty line gives first > last.
struct PixelRun {
    int first = 0, last = -1;
    bool whole = true;
    [[nodiscard]] int Length() const { return last - first + 1; }
    [[nodiscard]] double Centre() const { return (first + last + 1) / 2.0; }
};

PixelRun RunAcross(const Canvas& c, int at, bool horizontal)
{
    PixelRun run;
    const int length = horizontal ? c.Width() : c.Height();
    int count = 0;
    for (int i = 0; i < length; ++i) {
        const bool set = (horizontal ? c.Pixel(i, at) : c.Pixel(at, i)) != Canvas::kWhite;
        if (!set)
            continue;
        if (count == 0)
            run.first = i;
        run.last = i;
        ++count;
    }
    run.whole = count == run.Length();
    return run;
}

struct SlopedCase {
    const char* name;
    double x1, y1, x2, y2;  // user points, wholly inside the area
};

class SlopedLineAtRatioTwo : public testing::TestWithParam<SlopedCase> {};

// Along the longer axis, every row (or column) of the line holds one run of
// pixels two wide, three where the line steps sideways, whose place moves by
// at most one device pixel from the row before and stays within a pixel of
// the true path. A one-pixel drawing enlarged twice would step by two.
TEST_P(SlopedLineAtRatioTwo, StepsOneDevicePixelAtATimeTwoPixelsThick)
{
    const SlopedCase& p = GetParam();
    Canvas c = AtRatioTwo();
    c.DrawLine(p.x1, p.y1, p.x2, p.y2, Canvas::kBlack);
    const double px1 = c.PixelX(p.x1), py1 = c.PixelY(p.y1);
    const double px2 = c.PixelX(p.x2), py2 = c.PixelY(p.y2);
    const bool steep = std::abs(py2 - py1) >= std::abs(px2 - px1);
    // Rows of a steep line, columns of a shallow one, from end to end.
    const double from = steep ? std::min(py1, py2) : std::min(px1, px2);
    const double to = steep ? std::max(py1, py2) : std::max(px1, px2);
    const int first = static_cast<int>(std::floor(from)) + 1;
    const int last = static_cast<int>(std::floor(to)) - 1;
    ASSERT_GT(last - first, 50);
    PixelRun previous;
    int sideSteps = 0;
    for (int at = first; at <= last; ++at) {
        SCOPED_TRACE(testing::Message() << (steep ? "row " : "column ") << at);
        const PixelRun run = RunAcross(c, at, steep);
        ASSERT_TRUE(run.whole);
        EXPECT_GE(run.Length(), 2);
        EXPECT_LE(run.Length(), 3);
        const double t = steep ? (at + 0.5 - py1) / (py2 - py1) : (at + 0.5 - px1) / (px2 - px1);
        const double path = steep ? px1 + t * (px2 - px1) : py1 + t * (py2 - py1);
        EXPECT_LE(std::abs(run.Centre() - path), 1.0);
        if (at > first) {
            EXPECT_LE(std::abs(run.first - previous.first), 1);
            EXPECT_LE(std::abs(run.last - previous.last), 1);
            sideSteps += run.first != previous.first ? 1 : 0;
        }
        if (HasFailure())
            return;  // one row's report is enough
        previous = run;
    }
    // The line does go sideways, one pixel at a time.
    EXPECT_GT(sideSteps, 10);
}

INSTANTIATE_TEST_SUITE_P(Lines, SlopedLineAtRatioTwo,
                         testing::Values(SlopedCase{"Steep", 10, 100, 20, 60},
                                         SlopedCase{"SteepLeftwards", 70, 5, 40, 105},
                                         SlopedCase{"Shallow", 30, 50, 90, 40},
                                         SlopedCase{"ShallowFalling", 5, 20, 100, 70},
                                         SlopedCase{"NearlyVertical", 50, 5, 51, 105},
                                         SlopedCase{"NearlyHorizontal", 5, 30, 105, 31.5},
                                         SlopedCase{"Diagonal", 10, 10, 100, 100}),
                         test::RowName{});

TEST(CanvasAtRatioTwo, StraightLinesAreTwoPixelsThickAroundTheirPath)
{
    Canvas c = AtRatioTwo();
    // y = 50 lies at device row 609.8: the two rows nearest are 609 and 610.
    c.DrawLine(10, 50, 100, 50, Canvas::kRed);
    const int left = static_cast<int>(std::floor(c.PixelX(10) - 0.5));    // 147
    const int right = static_cast<int>(std::floor(c.PixelX(100) - 0.5));  // 1477
    for (const int x : {left, 700, right + 1}) {
        const PixelRun run = RunAcross(c, x, false);
        EXPECT_EQ(run.first, 609) << "column " << x;
        EXPECT_EQ(run.last, 610) << "column " << x;
    }
    EXPECT_EQ(c.Pixel(left - 1, 609), Canvas::kWhite);
    EXPECT_EQ(c.Pixel(right + 2, 609), Canvas::kWhite);
    EXPECT_EQ(CountPixels(c, Canvas::kRed), 2 * (right + 2 - left));

    // A bottom tick, x = 50 at device column 739.1: columns 738 and 739, down
    // to the last row.
    c.Clear();
    c.DrawLine(50, 1, 50, 0, Canvas::kBlack);
    const PixelRun across = RunAcross(c, c.Height() - 1, true);
    EXPECT_EQ(across.first, 738);
    EXPECT_EQ(across.last, 739);
    const PixelRun down = RunAcross(c, 738, false);
    EXPECT_EQ(down.first, static_cast<int>(std::floor(c.PixelY(1) - 0.5)));
    EXPECT_EQ(down.last, c.Height() - 1);
    EXPECT_TRUE(down.whole);
}

// The pen is clipped with the area: on an edge of the area, the half of it
// inside is drawn, whichever the edge; beyond the area nothing is.
TEST(CanvasAtRatioTwo, PenOnTheEdgesKeepsItsInnerHalf)
{
    Canvas c = AtRatioTwo();
    c.DrawLine(110, 10, 110, 100, Canvas::kBlack);
    c.DrawLine(0, 10, 0, 100, Canvas::kBlack);
    c.DrawLine(10, 110, 100, 110, Canvas::kBlack);
    c.DrawLine(10, 0, 100, 0, Canvas::kBlack);
    EXPECT_EQ(c.Pixel(0, 500), Canvas::kBlack);
    EXPECT_EQ(c.Pixel(1, 500), Canvas::kWhite);
    EXPECT_EQ(c.Pixel(c.Width() - 1, 500), Canvas::kBlack);
    EXPECT_EQ(c.Pixel(c.Width() - 2, 500), Canvas::kWhite);
    EXPECT_EQ(c.Pixel(700, 0), Canvas::kBlack);
    EXPECT_EQ(c.Pixel(700, 1), Canvas::kWhite);
    EXPECT_EQ(c.Pixel(700, c.Height() - 1), Canvas::kBlack);
    EXPECT_EQ(c.Pixel(700, c.Height() - 2), Canvas::kWhite);

    c.Clear();
    c.DrawLine(110.001, 10, 200, 100, Canvas::kBlack);
    c.DrawLine(-50, -1, 50, -0.001, Canvas::kBlack);
    c.DrawLine(kNaN, 50, 50, 50, Canvas::kBlack);
    c.DrawLine(10, 50, kInf, 50, Canvas::kBlack);
    EXPECT_EQ(CountPixels(c, Canvas::kWhite), c.Width() * c.Height());
}

TEST(CanvasTest, EmptyCanvasIgnoresLines)
{
    Canvas c;
    c.DrawLine(0, 0, 110, 110, Canvas::kBlack);
    c.Clear();
    EXPECT_EQ(c.Width(), 0);
    EXPECT_EQ(c.Pixel(0, 0), 0u);
}

}  // namespace
}  // namespace caldrina
