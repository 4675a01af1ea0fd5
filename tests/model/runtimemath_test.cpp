// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The model's own transcendental functions (musl's, model/libm): as close to
// the true value as their sources promise over the model's ranges, held
// against the C library's long double functions, exact where the model
// relies on it, and what they give at the edges that a circuit can reach
// (RA = 0, an infinite gain, an overflowing response).
#include "runtimemath.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

#include "row_name.h"

namespace caldrina {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The error of a result in units in the last place of the result, against a
// reference in long double (64 or 113 bits of mantissa, so its own error is
// below a thousandth of a double's ulp).
double UlpError(double result, long double reference)
{
    const double ulp = std::nextafter(std::fabs(result), kInf) - std::fabs(result);
    return static_cast<double>(std::fabs(static_cast<long double>(result) - reference) /
                               static_cast<long double>(ulp));
}

struct AccuracyCase {
    const char* name;
    double (*model)(double);
    long double (*reference)(long double);
    double lo, hi;     // the arguments, spread over [lo, hi]
    bool logarithmic;  // spread evenly in log x rather than in x
    bool bothSigns;    // and their negatives too
    double bound;      // the largest error its source states, in ulp
};

void PrintTo(const AccuracyCase& c, std::ostream* os) { *os << c.name; }

class Accuracy : public ::testing::TestWithParam<AccuracyCase> {};

TEST_P(Accuracy, WithinTheBoundOfItsSource)
{
    if (LDBL_MANT_DIG <= DBL_MANT_DIG)
        GTEST_SKIP() << "long double is no wider than double here: no reference";
    const AccuracyCase& c = GetParam();
    constexpr int kCount = 20000;
    double worst = 0, worstAt = 0;
    for (int i = 0; i <= kCount; ++i) {
        const double u = static_cast<double>(i) / kCount;
        const double x =
            c.logarithmic ? c.lo * std::exp(u * std::log(c.hi / c.lo)) : c.lo + u * (c.hi - c.lo);
        for (const double arg : {x, -x}) {
            if (arg != x && !c.bothSigns)
                continue;
            const double error = UlpError(c.model(arg), c.reference(arg));
            if (error > worst) {
                worst = error;
                worstAt = arg;
            }
        }
    }
    EXPECT_LE(worst, c.bound) << "at " << worstAt;
    std::printf("%s: at worst %.3f ulp (at %.17g)\n", c.name, worst, worstAt);
}

INSTANTIATE_TEST_SUITE_P(
    ModelRanges, Accuracy,
    ::testing::Values(
        // The grids' and the readout's exponents: -1 to 7 decades.
        AccuracyCase{"Pow10OfTheGrids", [](double x) { return Pow10(x); },
                     [](long double x) { return std::pow(10.0L, x); }, -1, 7, false, false, 0.54},
        // The design's gains, A / 20 for A up to 400 dB either way.
        AccuracyCase{"Pow10OfTheDesign", [](double x) { return Pow10(x); },
                     [](long double x) { return std::pow(10.0L, x); }, -20, 20, false, false, 0.54},
        // The phase's tangents, both signs, over twenty decades.
        AccuracyCase{"AtanOfThePhase", [](double x) { return Atan(x); },
                     [](long double x) { return std::atan(x); }, 1e-10, 1e10, true, true, 1},
        // The least gain's log(2 - z^2) and the ticks' log10(m).
        AccuracyCase{"LogOfTheLeastGain", [](double x) { return Log(x); },
                     [](long double x) { return std::log(x); }, 1e-6, 10, true, false, 0.54},
        AccuracyCase{"Log10OfTheTicks", [](double x) { return Log10(x); },
                     [](long double x) { return std::log10(x); }, 1e-3, 1e3, true, false, 1}),
    test::RowName{});

// The sample grids start and end on whole decades, the tick marks stand on
// them and the axis labels name them: 10^k must be exact wherever a double
// holds it.
TEST(Pow10, ExactOnEveryPowerOfTenADoubleHolds)
{
    double exact = 1;
    for (int k = 0; k <= 22; ++k) {
        EXPECT_EQ(Pow10(k), exact) << "k = " << k;
        exact *= 10;
    }
    EXPECT_EQ(Log10(1), 0);
    EXPECT_EQ(Log10(10), 1);
    EXPECT_EQ(Log(1), 0);
}

struct EdgeCase {
    const char* name;
    double got;
    double want;  // NaN: any NaN
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class Edges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(Edges, WhatTheCStandardAsksFor)
{
    const EdgeCase& c = GetParam();
    if (std::isnan(c.want)) {
        EXPECT_TRUE(std::isnan(c.got)) << c.got;
    } else {
        EXPECT_EQ(c.got, c.want);
        EXPECT_EQ(std::signbit(c.got), std::signbit(c.want));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, Edges,
    ::testing::Values(
        // An infinite or lost phase tangent (RA = 0, GainRe = 0) ends at +-90
        // degrees or stays NaN, never a trap.
        EdgeCase{"AtanOfInfinity", Atan(kInf), 1.5707963267948966},
        EdgeCase{"AtanOfMinusInfinity", Atan(-kInf), -1.5707963267948966},
        EdgeCase{"AtanOfNaN", Atan(kNaN), kNaN},
        EdgeCase{"AtanKeepsTheSignOfZero", Atan(-0.0), -0.0},
        EdgeCase{"AtanOfOne", Atan(1), 0.78539816339744828},
        // Beyond a double's range 10^x overflows or underflows quietly.
        EdgeCase{"Pow10Overflows", Pow10(400), kInf},
        EdgeCase{"Pow10Underflows", Pow10(-400), 0.0},
        EdgeCase{"Pow10OfInfinity", Pow10(kInf), kInf},
        EdgeCase{"Pow10OfMinusInfinity", Pow10(-kInf), 0.0},
        EdgeCase{"Pow10OfNaN", Pow10(kNaN), kNaN},
        EdgeCase{"Pow10OfZero", Pow10(0), 1.0},
        EdgeCase{"Pow10OfMinusZero", Pow10(-0.0), 1.0},
        // The least gain's logarithm at and beyond z^2 = 2.
        EdgeCase{"LogOfZero", Log(0), -kInf},
        EdgeCase{"LogOfANegative", Log(-1), kNaN},
        EdgeCase{"LogOfInfinity", Log(kInf), kInf},
        EdgeCase{"Log10OfZero", Log10(0), -kInf},
        EdgeCase{"Log10OfANegative", Log10(-1), kNaN}),
    test::RowName{});
// clang-format on

}  // namespace
}  // namespace caldrina
