// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "numbers.h"
#include "row_name.h"

namespace caldrina {
namespace {

// Checks the number reader, the number writer and the step that forces a decimal point, first
// against tables of literal cases and then over a sweep of generated doubles. The writer's tables
// give their expected text with "."; the tests either put the separator under test into that text
// or turn the output back to "." before reading it. The caption test and the sweep pass written
// text back through ValueOfText, so a fault in the reader can show up there as a failure of the
// writer. The sweep's values come from a generator with a fixed seed, and its shapes are regular
// expressions kept beside the patterns they describe.
const double kInf = std::numeric_limits<double>::infinity();

// --- ValueOfText ------------------------------------------------------------

struct ParseCase {
    std::string name;
    std::string text;
    // Compared with ==, without a tolerance, so the literal here has to be the double nearest to
    // the number in the text.
    double expected;
};

class ValueOfTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ValueOfTextTest, ReadsTheLeadingNumber)
{
    const ParseCase& c = GetParam();
    const double got = ValueOfText(c.text);
    EXPECT_EQ(got, c.expected) << "text \"" << c.text << "\"";
    // EXPECT_EQ above takes -0.0 and 0.0 as equal, so the sign of a zero needs its own check. Rows
    // such as "-0", "-0.000e5" and the underflowing "-1e-400" depend on it.
    EXPECT_FALSE(std::signbit(got) && got == 0.0) << "a zero comes back without sign";
}

// Builds digit runs of thousands of characters, for rows where neither the digits nor the exponent
// alone tell the size of the number.
std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

INSTANTIATE_TEST_SUITE_P(
    Texts, ValueOfTextTest,
    ::testing::Values(
        ParseCase{"Empty", "", 0.0}, ParseCase{"TwoPointsStopAtTheSecond", "1.2.3", 1.2},
        ParseCase{"MarkerWithoutDigits", "1e", 1.0},
        ParseCase{"MarkerAndSignWithoutDigits", "1e+", 1.0}, ParseCase{"SignAlone", "-", 0.0},
        ParseCase{"PlusSign", "+5", 5.0}, ParseCase{"Exponent", "5E3", 5000.0},
        ParseCase{"NegativeExponent", "1E-5", 0.00001},
        ParseCase{"ExponentWithoutMantissa", "e5", 0.0}, ParseCase{"LeadingPoint", ".5", 0.5},
        ParseCase{"TrailingPoint", "5.", 5.0}, ParseCase{"PointAlone", ".", 0.0},
        ParseCase{"MinusInsideStops", "1-2", 1.0}, ParseCase{"DoubleSign", "--5", 0.0},
        ParseCase{"PlusMinus", "+-5", 0.0}, ParseCase{"CommaStops", "2,5", 2.0},
        ParseCase{"LettersAfterNumber", "12abc", 12.0}, ParseCase{"LettersOnly", "abc", 0.0},
        ParseCase{"NegativeFraction", "-0.25", -0.25}, ParseCase{"NegativeZero", "-0", 0.0},
        ParseCase{"NegativeZeroFraction", "-0.000e5", 0.0},
        ParseCase{"BlanksInsideDigits", "1 000", 1000.0},
        ParseCase{"BlanksEverywhere", " - 1 . 5 e - 2 ", -0.015},
        ParseCase{"TabsAndLineFeeds", "\t2\n5", 25.0},
        ParseCase{"CarriageReturnStops", "2\r5", 2.0}, ParseCase{"ExponentD", "1D3", 1000.0},
        ParseCase{"ExponentLowerD", "25d-1", 2.5}, ParseCase{"ExponentPlusSign", "1.5E+2", 150.0},
        ParseCase{"SecondExponentStops", "1e2e3", 100.0},
        ParseCase{"StartupZ", "0.707106781", 0.707106781},
        ParseCase{"DesignResult", "439.34E-02", 4.3934},
        ParseCase{"NegativeDesignResult", "-292.05E-02", -2.9205},
        ParseCase{"HexPrefix", "&H10", 0.0}, ParseCase{"OctalPrefix", "&O17", 0.0},
        ParseCase{"LowerHexPrefix", "&h1F", 0.0}, ParseCase{"BeyondRange", "1e999", kInf},
        ParseCase{"BeyondRangeNegative", "-1e999", -kInf},
        ParseCase{"JustBeyondLargest", "1.7976931348623159e308", kInf},
        ParseCase{"Largest", "1.7976931348623157e308", std::numeric_limits<double>::max()},
        ParseCase{"JustPastRangeByDigits", "1e309", kInf},
        ParseCase{"SmallestNormal", "2.2250738585072014e-308", std::numeric_limits<double>::min()},
        ParseCase{"Subnormal", "4.9406564584124654e-324",
                  std::numeric_limits<double>::denorm_min()},
        ParseCase{"NegativeSubnormal", "-5e-324", -std::numeric_limits<double>::denorm_min()},
        ParseCase{"BelowHalfSmallest", "2e-324", 0.0}, ParseCase{"FarUnderflow", "-1e-400", 0.0},
        ParseCase{"HugeExponent", "1e999999999999999999", kInf},
        ParseCase{"HugeNegativeExponent", "1e-999999999999999999", 0.0},
        ParseCase{"HugeExponentOfZero", "0e999999999999999999", 0.0},
        ParseCase{"ExponentWithManyLeadingZeros", "1e" + Repeat('0', 5000) + "5", 1e5},
        ParseCase{"LongExponentDigits", "1e" + Repeat('9', 5000), kInf},
        ParseCase{"ManyLeadingZeros", Repeat('0', 5000) + "7", 7.0},
        ParseCase{"ManyZerosAfterPoint", "0." + Repeat('0', 5000) + "1e5001", 1.0},
        ParseCase{"ManyIntegerDigits", "1" + Repeat('0', 4000) + "e-4000", 1.0},
        ParseCase{"ManyIntegerDigitsOverflow", "1" + Repeat('0', 4000), kInf},
        ParseCase{"ManyFractionDigitsUnderflow", "0." + Repeat('0', 4000) + "1", 0.0},
        // 2^53 + 1 lies halfway between two doubles: ties go to even, while
        // any non-zero digit thousands of places later tips it upwards.
        ParseCase{"HalfwayTiesToEven", "9007199254740993", 9007199254740992.0},
        ParseCase{"HalfwayWithFarTail", "9007199254740993." + Repeat('0', 3000) + "1",
                  9007199254740994.0},
        ParseCase{"HalfwayWithZeroTail", "9007199254740993." + Repeat('0', 3000),
                  9007199254740992.0},
        ParseCase{"ManySignificantDigits", "0." + Repeat('3', 5000), 1.0 / 3.0}),
    test::RowName{});

// --- FormatValue ------------------------------------------------------------

struct FormatCase {
    std::string name;
    double value;
    // A view, so the text it points to must outlive the table. The pattern constants and string
    // literals do.
    std::string_view pattern;
    std::string expected;  // written with "." as separator
};

struct Separator {
    std::string name;
    std::string text;
};

// The last separator takes two bytes in UTF-8, so code that assumes a separator of one char fails
// its rows. None may be empty, since WithPoint could not step past an empty match.
const std::vector<Separator> kSeparators = {
    {"Point", "."}, {"Comma", ","}, {"ArabicMomayyez", "\xD9\xAB"}};

// The expected text with the locale's separator in place of each ".".
std::string WithSeparator(const std::string& text, const std::string& separator)
{
    // Going byte by byte is right even with the degree sign in the text, because no byte of a
    // multi-byte UTF-8 character equals ".".
    std::string out;
    for (const char c : text) {
        if (c == '.') {
            out += separator;
        } else {
            out += c;
        }
    }
    return out;
}

class FormatValueTest : public ::testing::TestWithParam<std::tuple<FormatCase, Separator>> {};

// For example, the row LeastGain with the comma formats 3.5218 in Fixed2 and must give "3,52": the
// expected "3.52" after WithSeparator.
TEST_P(FormatValueTest, WritesThePattern)
{
    const auto& [c, separator] = GetParam();
    EXPECT_EQ(FormatValue(c.value, c.pattern, separator.text),
              WithSeparator(c.expected, separator.text))
        << "value " << c.value << " in \"" << c.pattern << "\"";
}

const std::vector<FormatCase> kFormatCases = {
    // Fixed point.
    {"LeastGain", 3.5218, pattern::Fixed2, "3.52"},
    {"NegativeGain", -5.036, pattern::Fixed2, "-5.04"},
    {"OneDecimal", 1.55, pattern::Fixed1, "1.6"},
    {"Integer", 100000, pattern::Fixed0, "100000"},
    {"LeadingZeroKept", 0.5, pattern::Fixed2, "0.50"},
    {"SignedDegrees", 12.3, pattern::SignedDegrees, "+12.30°"},
    {"NegativeSignedDegrees", -12.3, pattern::SignedDegrees, "-+12.30°"},
    {"Degrees", 89.5, pattern::Degrees, "89.50°"},
    {"NegativeDegrees", -89.5, pattern::Degrees, "-89.50°"},
    {"ZeroFixed0", 0, pattern::Fixed0, "0"},
    {"ZeroFixed2", 0, pattern::Fixed2, "0.00"},
    {"ZeroSignedDegrees", 0, pattern::SignedDegrees, "+0.00°"},
    // Halves decided on the 15-digit form, away from zero.
    {"HalfUpBinaryBelow", 2.675, pattern::Fixed2, "2.68"},
    {"HalfUpOneHundredth", 1.005, pattern::Fixed2, "1.01"},
    {"HalfUpExact", 0.125, pattern::Fixed2, "0.13"},
    {"HalfAwayNegative", -2.5, pattern::Fixed0, "-3"},
    {"HalfToOne", 0.5, pattern::Fixed0, "1"},
    {"HalfTenth", 1.45, pattern::Fixed1, "1.5"},
    {"FirstDigitIsTheHalf", 0.005, pattern::Fixed2, "0.01"},
    {"BelowHalf", 0.00499, pattern::Fixed2, "0.00"},
    {"CarryGrowsIntegerPart", 99.95, pattern::Fixed1, "100.0"},
    {"CarryIntoDegrees", -89.996, pattern::SignedDegrees, "-+90.00°"},
    {"JustBelowHalfStaysDown", 2.67499999, pattern::Fixed2, "2.67"},
    {"SixteenthDigitIgnored", 0.1 + 0.2, pattern::Fixed2, "0.30"},
    // Negative values that round to zero lose their sign.
    {"NegativeZero", -0.0, pattern::Fixed2, "0.00"},
    {"TinyNegativeFixed2", -0.001, pattern::Fixed2, "0.00"},
    {"TinyNegativeFixed0", -0.4, pattern::Fixed0, "0"},
    {"TinyNegativeFixed1", -0.04, pattern::Fixed1, "0.0"},
    {"TinyNegativeSignedDegrees", -0.004, pattern::SignedDegrees, "+0.00°"},
    {"SubnormalNegative", -4.9e-324, pattern::Degrees, "0.00°"},
    {"NegativeHalfIsNotZero", -0.005, pattern::Fixed2, "-0.01"},
    {"NegativeZeroScientific", -0.0, pattern::Sci, "0.00E+00"},
    // Large values write every integer digit from the 15-digit form.
    {"FifteenDigits", 123456789012345.0, pattern::Fixed0, "123456789012345"},
    {"SeventeenDigits", 12345678901234567.0, pattern::Fixed0, "12345678901234600"},
    {"LargeFixed2", 1.5e20, pattern::Fixed2, "150000000000000000000.00"},
    {"HugeFixed0", 1e300, pattern::Fixed0, "1" + std::string(300, '0')},
    {"LargestFixed1", std::numeric_limits<double>::max(), pattern::Fixed1,
     "179769313486232" + std::string(294, '0') + ".0"},
    // Scientific.
    {"Sci", 1234.5, pattern::Sci, "1.23E+03"},
    {"SciFraction", 0.75, pattern::Sci, "7.50E-01"},
    {"SciNegative", -0.75, pattern::Sci, "-7.50E-01"},
    {"SciOne", 1, pattern::Sci, "1.00E+00"},
    {"SciZero", 0, pattern::Sci, "0.00E+00"},
    {"SciRenormalised", 9.995, pattern::Sci, "1.00E+01"},
    {"SciThreeDigitExponent", 1e-300, pattern::Sci, "1.00E-300"},
    {"SciLargeExponent", 1.5e300, pattern::Sci, "1.50E+300"},
    {"SciSmallestSubnormal", std::numeric_limits<double>::denorm_min(), pattern::Sci, "4.94E-324"},
    {"SciExponentHundred", 1e100, pattern::Sci, "1.00E+100"},
    {"SciExponentNinetyNine", 9.99e99, pattern::Sci, "9.99E+99"},
    {"SciRoundsIntoHundred", 9.999e99, pattern::Sci, "1.00E+100"},
    {"ResistorR1", 4.39341, pattern::Resistor, "439.34E-02"},
    {"ResistorR2", 57.6552, pattern::Resistor, "576.55E-01"},
    {"ResistorRB", 90, pattern::Resistor, "900.00E-01"},
    {"ResistorNegative", -2.92054, pattern::Resistor, "-292.05E-02"},
    {"ResistorEqualCase", 10.2431, pattern::Resistor, "102.43E-01"},
    {"ResistorZero", 0, pattern::Resistor, "000.00E+00"},
    {"ResistorRenormalised", 999.996, pattern::Resistor, "100.00E+01"},
    {"ResistorHalf", 1.23455, pattern::Resistor, "123.46E-02"},
    {"ResistorLargest", std::numeric_limits<double>::max(), pattern::Resistor, "179.77E+306"},
    {"CapacitorBand1", 10000, pattern::Capacitor, "100E+02"},
    {"CapacitorBand4", 10, pattern::Capacitor, "100E-01"},
    {"CapacitorBand5", 2.7, pattern::Capacitor, "270E-02"},
    {"CapacitorBand6", 1.8, pattern::Capacitor, "180E-02"},
    {"CapacitorBand7", 0.1, pattern::Capacitor, "100E-03"},
    {"CapacitorZero", 0, pattern::Capacitor, "000E+00"},
    {"CapacitorRenormalised", 999.5, pattern::Capacitor, "100E+01"},
    {"CapacitorSubnormal", std::numeric_limits<double>::denorm_min(), pattern::Capacitor,
     "494E-326"},
};

INSTANTIATE_TEST_SUITE_P(
    Values, FormatValueTest,
    ::testing::Combine(::testing::ValuesIn(kFormatCases), ::testing::ValuesIn(kSeparators)),
    [](const ::testing::TestParamInfo<std::tuple<FormatCase, Separator>>& row) {
        // The parameter is a tuple, so the two names are joined here, giving for example
        // "LeastGain_Comma". GoogleTest accepts only letters, digits and underscores in such a
        // name and wants it unique within the suite, which also binds the names in both tables.
        return std::get<0>(row.param).name + "_" + std::get<1>(row.param).name;
    });

// Kept by hand, as is kShapes below: a new pattern is left out of the non-finite test until it is
// added here, and out of the sweep until it is added there.
const std::vector<std::string_view> kAllPatterns = {
    pattern::Fixed0,   pattern::Fixed1,    pattern::Fixed2,  pattern::Sci,
    pattern::Resistor, pattern::Capacitor, pattern::Degrees, pattern::SignedDegrees};

// Infinity and NaN have no digits to show, so the writer answers with empty text whatever the
// pattern. Both signs of each are tried, since the sign must not slip through as a lone "-".
TEST(FormatValueRefusal, NonFiniteValuesGiveEmptyText)
{
    for (const double value : {kInf, -kInf, std::numeric_limits<double>::quiet_NaN(),
                               -std::numeric_limits<double>::quiet_NaN()}) {
        for (const std::string_view p : kAllPatterns) {
            EXPECT_EQ(FormatValue(value, p, "."), "") << value << " in \"" << p << "\"";
        }
    }
}

TEST(FormatValueRefusal, UnknownPatternsGiveEmptyText)
{
    // Several of these differ from a known pattern by very little: a trailing blank after
    // "0.00E+00", a comma in place of the point, one more decimal. They hold the writer to exact
    // pattern names, so that it does not interpret a format string in general.
    for (const std::string_view p : {"", "0.000", "#,##0.00", "0.00E+00 ", "0,00", "00.0E+0"}) {
        EXPECT_EQ(FormatValue(1.5, p, "."), "") << "\"" << p << "\"";
    }
}

// --- ForceDecimalPoint --------------------------------------------------------

struct PointCase {
    std::string name;
    std::string text;
    std::string separator;
    std::string expected;
};

class ForceDecimalPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(ForceDecimalPointTest, TurnsTheSeparatorIntoAPoint)
{
    const PointCase& c = GetParam();
    EXPECT_EQ(ForceDecimalPoint(c.text, c.separator), c.expected);
}

// The separator is replaced only when it stands right after the first three characters, or after
// four when the text begins with a minus. In "57,6,55" the commas are at indexes 2 and 4, so
// nothing changes, and "12," is too short. An empty separator leaves the text as it is. The
// multi-byte literals are split in two because the digits of "55E" would otherwise be taken as
// part of the hex escape before them.
INSTANTIATE_TEST_SUITE_P(
    Texts, ForceDecimalPointTest,
    ::testing::Values(PointCase{"Comma", "576,55E-01", ",", "576.55E-01"},
                      PointCase{"NegativeComma", "-292,05E-02", ",", "-292.05E-02"},
                      PointCase{"AlreadyPoint", "439.34E-02", ",", "439.34E-02"},
                      PointCase{"PointLocale", "439.34E-02", ".", "439.34E-02"},
                      PointCase{"MultiByte",
                                "576\xD9\xAB"
                                "55E-01",
                                "\xD9\xAB", "576.55E-01"},
                      PointCase{"NegativeMultiByte",
                                "-576\xD9\xAB"
                                "55E-01",
                                "\xD9\xAB", "-576.55E-01"},
                      PointCase{"OnlyThatPosition", "57,6,55", ",", "57,6,55"},
                      PointCase{"ZeroText", "000,00E+00", ",", "000.00E+00"},
                      PointCase{"Empty", "", ",", ""}, PointCase{"Short", "12,", ",", "12,"},
                      PointCase{"EndsAtSeparator", "123,", ",", "123."},
                      PointCase{"EmptySeparator", "576,55E-01", "", "576,55E-01"}),
    test::RowName{});

// The design writes its resistors in the locale's form, then forces the
// point, so the caption copied back into a field reads in full.
class DesignCaptionTest : public ::testing::TestWithParam<Separator> {};

TEST_P(DesignCaptionTest, ResistorCaptionsAlwaysShowAPoint)
{
    const std::string& sep = GetParam().text;
    // Each row holds the computed value, its caption and what the caption reads back as. The last
    // differs from the first because the caption keeps five digits: 4.39341 becomes "439.34E-02",
    // which reads 4.3934.
    const std::vector<std::tuple<double, std::string, double>> rows = {
        {4.39341, "439.34E-02", 4.3934},
        {57.6552, "576.55E-01", 57.655},
        {-2.92054, "-292.05E-02", -2.9205},
        {0.0, "000.00E+00", 0.0}};
    for (const auto& [value, caption, readBack] : rows) {
        // Both calls must get the same separator, or the second would not find what the first
        // wrote.
        const std::string shown =
            ForceDecimalPoint(FormatValue(value, pattern::Resistor, sep), sep);
        EXPECT_EQ(shown, caption);
        // Exact equality works here because the reader rounds correctly: "439.34E-02" and the
        // literal 4.3934 name the same number and so give the same double.
        EXPECT_EQ(ValueOfText(shown), readBack);
    }
    // Text that does not go through ForceDecimalPoint keeps the locale's separator.
    EXPECT_EQ(FormatValue(3.5218, pattern::Fixed2, sep), "3" + sep + "52");
}

INSTANTIATE_TEST_SUITE_P(Locales, DesignCaptionTest, ::testing::ValuesIn(kSeparators),
                         test::RowName{});

// --- Shape of every output over many values ------------------------------------

std::string EscapeForRegex(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        // The separator "." has to be escaped: left bare in the expression it would match any
        // character, and a wrong separator would pass.
        if (std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

struct Shape {
    std::string_view pattern;
    bool scientific;
    int fractionDigits;
    std::string regex;  // "S" stands for the separator
};

// The scientific mantissas must start with a non-zero digit, which holds only because SweepValues
// yields no zero; zero is written "0.00E+00" and would not match. The exponent has two digits, or
// three if the first is not 0, so "E+03" and "E-300" pass while "E+003" does not.
const std::vector<Shape> kShapes = {
    {pattern::Fixed0, false, 0, R"(-?(0|[1-9][0-9]*))"},
    {pattern::Fixed1, false, 1, R"(-?(0|[1-9][0-9]*)S[0-9])"},
    {pattern::Fixed2, false, 2, R"(-?(0|[1-9][0-9]*)S[0-9]{2})"},
    {pattern::Degrees, false, 2, R"(-?(0|[1-9][0-9]*)S[0-9]{2}°)"},
    {pattern::SignedDegrees, false, 2, R"(-?\+(0|[1-9][0-9]*)S[0-9]{2}°)"},
    {pattern::Sci, true, 2, R"(-?[1-9]S[0-9]{2}E[-+]([0-9]{2}|[1-9][0-9]{2}))"},
    {pattern::Resistor, true, 2, R"(-?[1-9][0-9]{2}S[0-9]{2}E[-+]([0-9]{2}|[1-9][0-9]{2}))"},
    {pattern::Capacitor, true, 0, R"(-?[1-9][0-9]{2}E[-+]([0-9]{2}|[1-9][0-9]{2}))"},
};

// Finite values of every magnitude and both signs, plus short decimals whose
// 15-digit forms end in 5 so that halves and carries are exercised.
std::vector<double> SweepValues()
{
    // The fixed seed makes a failure repeatable with the same standard library. The distributions
    // below may give other numbers with another library, so no test should count on a particular
    // value.
    std::mt19937_64 random(20240611);
    std::vector<double> values;
    while (values.size() < 3000) {
        // Random bits spread the values evenly over the binary exponents, so very large and very
        // small numbers come up as often as ordinary ones. Rejected patterns are drawn again until
        // 3000 are kept.
        const double bits = std::bit_cast<double>(static_cast<std::uint64_t>(random()));
        if (std::isfinite(bits) && bits != 0.0) {
            values.push_back(bits);
        }
    }
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    // With a mantissa up to 10, a decade of 307 reaches at most about 1e308, still within range;
    // -323 reaches into the subnormals.
    std::uniform_int_distribution<int> decade(-323, 307);
    for (int i = 0; i < 3000; ++i) {
        const double v = mantissa(random) * std::pow(10.0, decade(random));
        if (std::isfinite(v) && v != 0.0) {
            values.push_back(i % 2 == 0 ? v : -v);
        }
    }
    std::uniform_int_distribution<std::int64_t> digits(1, 99999);
    std::uniform_int_distribution<int> shift(-8, 6);
    for (int i = 0; i < 3000; ++i) {
        const std::string text =
            std::to_string(digits(random) * 10 + 5) + "e" + std::to_string(shift(random));
        // Read from decimal text so that the value is the double nearest to that decimal. Drawing
        // 123 with shift -3 gives "1235e-3", that is 1.235, a half at the last digit of Fixed2
        // that must become "1.24". Multiplying by a power of ten could land on a neighbouring
        // double.
        const double v = ValueOfText(text);
        values.push_back(i % 2 == 0 ? v : -v);
    }
    return values;
}

// The text with each separator turned back into ".".
std::string WithPoint(const std::string& text, const std::string& separator)
{
    std::string out;
    std::size_t from = 0;
    // The search resumes behind the separator just replaced, so the separator must not be empty:
    // "from" would stay where it is and the loop would not end.
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, from)) {
        out.append(text, from, at - from).push_back('.');
        from = at + separator.size();
    }
    // Adds the rest after the last separator, or the whole text when there was none, as with
    // Fixed0.
    return out.append(text, from);
}

class ShapeSweepTest : public ::testing::TestWithParam<Separator> {};

TEST_P(ShapeSweepTest, EveryPatternKeepsItsShapeAndValue)
{
    const std::string& sep = GetParam().text;
    const std::vector<double> values = SweepValues();
    for (const Shape& shape : kShapes) {
        std::string expression;
        for (const char c : shape.regex) {
            // Only the placeholder is escaped; the other characters are regex syntax and go in
            // unchanged. A capital S therefore cannot be used in a shape for anything else.
            expression += c == 'S' ? EscapeForRegex(sep) : std::string(1, c);
        }
        const std::regex re(expression);
        // Counted afresh for each pattern.
        int failures = 0;
        for (const double value : values) {
            const std::string text = FormatValue(value, shape.pattern, sep);
            SCOPED_TRACE(::testing::Message() << "value " << value << " in \"" << shape.pattern
                                              << "\" gives \"" << text << "\"");
            // Must come before the checks below, since front() on an empty string is undefined.
            if (text.empty()) {
                ADD_FAILURE() << "empty text";
                continue;
            }
            const std::string pointed = WithPoint(text, sep);
            // Matched on the text as written, not on the pointed copy, so that a wrong separator
            // is noticed.
            bool ok = std::regex_match(text, re);
            EXPECT_TRUE(ok) << "shape";
            // Compares two positions, and npos is larger than any of them. In "-0.01" the 1 is
            // found and there is no E, so this is true; in "0.00" both searches give npos, so it
            // is false. With an exponent, only a non-zero digit before the E counts, so the 3 of
            // "E+03" cannot make a zero mantissa look non-zero.
            const bool shownNonZero = text.find_first_of("123456789") < text.find('E');
            EXPECT_EQ(text.front() == '-', value < 0 && shownNonZero) << "sign";

            // The weight of the last shown digit, 0.01 for two decimals. Correct rounding is off
            // by at most half of it.
            const double unit = std::pow(10.0, -shape.fractionDigits);
            if (shape.scientific) {
                // Mantissa against value / 10^exponent, divided in two steps
                // so that neither subnormals nor the largest doubles leave
                // the range on the way.
                const std::size_t e = pointed.find('E');
                // The reader takes the exponent's sign and leading zeros, so "-02" gives -2.
                const int exponent = static_cast<int>(ValueOfText(pointed.substr(e + 1)));
                const double mantissa = std::fabs(ValueOfText(pointed.substr(0, e)));
                // For the smallest subnormal in Capacitor, "494E-326", a single factor of 10^326
                // would be infinite. Halving the exponent gives two factors of 10^163, which are
                // both in range.
                const double scaled = std::fabs(value) * std::pow(10.0, -(exponent / 2)) *
                                      std::pow(10.0, -(exponent - exponent / 2));
                // The small relative term covers the rounding to 15 digits and the error of the
                // two powers.
                const bool close = std::fabs(mantissa - scaled) <= 0.5 * unit + 1e-12 * mantissa;
                EXPECT_TRUE(close) << "mantissa " << mantissa << " vs " << scaled;
                ok = ok && close;
            } else {
                // The literal "+" of "+0.00°" stands after a minus sign.
                std::string digits = pointed;
                // The reader accepts one sign and would read "-+12.30°" as 0. Without the plus the
                // text is "-12.30°", which reads -12.3 and stops at the degree sign.
                const std::size_t plus = digits.find('+');
                if (plus != std::string::npos && plus <= 1)
                    digits.erase(plus, 1);
                const double back = ValueOfText(digits);
                // The largest double, about 1.7976931348623157e308, has the 15-digit form
                // 1.79769313486232e308, which lies above it and so reads back as infinity.
                if (std::isinf(back)) {
                    // Only the 15-digit form of the very largest doubles is
                    // above the range.
                    EXPECT_GT(std::fabs(value), 1.797693134862315e308);
                } else {
                    // Half a unit covers the shown decimals; the relative term covers the 15-digit
                    // form, which is off by at most 5e-15 of the value. For 1e300 the second is
                    // the one that matters.
                    const bool close =
                        std::fabs(back - value) <= 0.5 * unit + 1e-14 * std::fabs(value);
                    EXPECT_TRUE(close) << "reads back as " << back;
                    ok = ok && close;
                }
            }
            // Five bad values are reported in detail and the sixth ends the test. FAIL returns
            // from the whole test body, so the patterns after this one are not run for this
            // separator.
            if (!ok && ++failures > 5) {
                FAIL() << "more failures for this pattern not shown";
            }
        }
    }
}

// One test for each separator, each running every shape over the same list of up to 9000 values.
INSTANTIATE_TEST_SUITE_P(Locales, ShapeSweepTest, ::testing::ValuesIn(kSeparators),
                         test::RowName{});

}  // namespace
}  // namespace caldrina
