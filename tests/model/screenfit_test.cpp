// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a window into the free area of its screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "row_name.h"
#include "screenfit.h"

namespace caldrina {

void PrintTo(const ScreenBox& b, std::ostream* os)
{
    *os << b.left << "," << b.top << " " << b.width << "x" << b.height;
}

namespace {

struct FitCase {
    const char* name;
    ScreenBox window;
    ScreenBox area;
    ScreenBox expected;
};

class FitInsideTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitInsideTest, MovesJustEnough)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(FitInside(c.window, c.area), c.expected);
}

// The main window with a frame (a title bar of 20 px, borders of 1 px) at
// its place from the layout: the frame's top-left corner at 93, 96.
constexpr ScreenBox kMainFrame{93, 96, 736, 661};

INSTANTIATE_TEST_SUITE_P(
    Cases, FitInsideTest,
    ::testing::Values(
        FitCase{"FitsAndStays", kMainFrame, {0, 0, 1600, 1200}, kMainFrame},
        FitCase{"TouchingEveryEdgeStays", {0, 0, 800, 600}, {0, 0, 800, 600}, {0, 0, 800, 600}},
        // 1920 x 1080 at scale 1.5: 1280 x 720 logical pixels.
        FitCase{"ScaledScreenMovesUp", kMainFrame, {0, 0, 1280, 720}, {93, 59, 736, 661}},
        FitCase{"BottomPanelMovesUpToIt", kMainFrame, {0, 0, 1366, 728}, {93, 67, 736, 661}},
        FitCase{"PastTheRightMovesLeft", kMainFrame, {0, 0, 800, 800}, {64, 96, 736, 661}},
        FitCase{"PastBothMovesBoth", {700, 500, 200, 150}, {0, 0, 800, 600}, {600, 450, 200, 150}},
        FitCase{
            "LeftOfTheAreaMovesRight", {-30, 10, 200, 100}, {0, 0, 800, 600}, {0, 10, 200, 100}},
        FitCase{
            "UnderATopPanelMovesDown", {10, 5, 200, 100}, {0, 32, 800, 568}, {10, 32, 200, 100}},
        FitCase{"LeftPanelMovesRight", kMainFrame, {120, 0, 1800, 1080}, {120, 96, 736, 661}},
        FitCase{"TallerThanTheAreaKeepsItsTop", kMainFrame, {0, 0, 1024, 600}, {93, 0, 736, 661}},
        FitCase{
            "LargerThanTheAreaKeepsItsCorner", kMainFrame, {0, 24, 640, 480}, {0, 24, 736, 661}},
        FitCase{"SecondScreenArea",
                {2900, 1000, 400, 300},
                {1920, 0, 1280, 1024},
                {2800, 724, 400, 300}},
        FitCase{"AboveASecondScreenBelow",
                {100, 900, 300, 200},
                {0, 1080, 1920, 1080},
                {100, 1080, 300, 200}}),
    test::RowName{});

}  // namespace
}  // namespace caldrina
