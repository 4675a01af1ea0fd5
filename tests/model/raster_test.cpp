// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster.h"

#include <gtest/gtest.h>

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
    const int row = static_cast<int>(60.0 * 559 / 110);      // 304.9 -> 304
    const int first = static_cast<int>(10.0 * 813 / 110);    // 73.9 -> 73
    const int last = static_cast<int>(100.0 * 813 / 110);    // 739.1 -> 739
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

INSTANTIATE_TEST_SUITE_P(
    Lines, CanvasDrawsNothing,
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
