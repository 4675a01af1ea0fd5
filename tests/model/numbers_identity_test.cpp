// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number reader and writer, over many texts and values, against small
// oracles written another way: the reader against the C library's strtod
// on the number it should find, the writer against printf's digits rounded
// with whole-number arithmetic. The same value to the bit for every text,
// the same text for every value, pattern and separator. The literal cases
// of the display patterns are in numbers_test. The oracles stay as long as
// the reading and display rules do; a deliberate change of a rule (another
// rounding, another exponent form) is written into the oracle as that rule.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "numbers.h"

namespace caldrina {
namespace {

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// ============================================================ the reader

// The leading number, rebuilt as a plain C literal ("-123.45e-6") and read
// by strtod, which rounds correctly however many digits there are. Blanks,
// tabs and line feeds are taken out first: they are invisible wherever they
// stand. "D" marks an exponent as "E" does; a marker without digits adds
// nothing; no digit before the stop reads 0.
double OracleValue(std::string_view text)
{
    std::string visible;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n')
            visible += c;
    }
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t at = 0;
    const auto next = [&] { return at < visible.size() ? visible[at] : '\0'; };
    std::string literal;
    if (next() == '+' || next() == '-')
        literal += visible[at++];
    bool anyDigit = false;
    bool point = false;
    for (;; ++at) {
        if (digit(next())) {
            anyDigit = true;
            literal += next();
        } else if (next() == '.' && !point) {
            point = true;
            literal += '.';
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;
    const char marker = next();
    if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
        std::string exponent = "e";
        ++at;
        if (next() == '+' || next() == '-')
            exponent += visible[at++];
        bool exponentDigits = false;
        for (; digit(next()); ++at) {
            exponentDigits = true;
            exponent += next();
        }
        if (exponentDigits)
            literal += exponent;
    }
    errno = 0;
    const double value = std::strtod(literal.c_str(), nullptr);
    // A zero of any sign, an underflow included, is plain 0.
    return value == 0 ? 0.0 : value;
}

TEST(NumbersOracle, ValueOfTextReadsWhatStrtodReadsInTheLeadingNumber)
{
    std::vector<std::string> texts = {
        "",
        "0",
        "-0",
        "+",
        "-",
        ".",
        "..",
        "e",
        "e5",
        "1e",
        "1e+",
        "1E-5",
        "5E3",
        "5d3",
        "5D-3",
        "1.2.3",
        "1-2",
        "--5",
        "+5",
        ".5",
        "0.000",
        "1 000",
        " \t\n1\t.\n5 e 2",
        "1e999",
        "-1e999",
        "1e-999",
        "-1e-999",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "2.2250738585072011e-308",
        "4.9406564584124654e-324",
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "-2.4703282292062327e-324",
        "1e999999999999999999",
        "0e999999999999999999",
        "1e-999999999999999999",
        "&H10",
        "&O17",
        "1,5",
        "12abc",
        "0x1A",
        "1e-400",
        "1e400",
        "0.1e-307",
        "9e-325",
        "1e",
        "1e-",
        "1ee5",
        "1e5e5",
        "1.e3",
    };
    // Long digit strings: past the digits the reader keeps, with and without
    // a non-zero digit among those it drops, and the halfway points between
    // doubles.
    texts.push_back(std::string(900, '9'));
    texts.push_back("0." + std::string(500, '0') + "1e500");
    texts.push_back("1" + std::string(850, '0') + "1e-851");
    texts.push_back("9007199254740993" + std::string(790, '0'));
    texts.push_back("9007199254740993" + std::string(790, '0') + "1");
    texts.push_back("9007199254740993" + std::string(785, '0') + "00001");
    texts.push_back("0." + std::string(1200, '0') + "9007199254740993" + std::string(790, '0') +
                    "1e1216");
    // 2^-1075, the halfway point below the least subnormal: exactly it
    // rounds to 0, a little more to the least subnormal.
    const std::string halfway =
        "2.4703282292062327208828439643411068618252990130716238221279284125033775364"
        "510437593264991818081799618989828234772285886546332835517796989819938739800"
        "539093906315035659515570226392290858392449105184435931802849936536152500319"
        "370457678249219365623669863658480757001585769269903706311928279558551332927"
        "834338409351978015531246597263579574622766465272827220056374006485499977096"
        "599470454020828166226237857393450736339007967761930577506740176324673600968"
        "951340535537458516661134223766678604162159680461914467291840300530057530849"
        "048765391711386591646239524912623653881879636239373280423891018672348497668"
        "235089863388587925628302755995657524455507255189313690836254779186948667994"
        "968324049705821028513185451396213837722826145437693412532098591327667236328"
        "125";
    texts.push_back(halfway + "e-324");
    texts.push_back(halfway + std::string(100, '0') + "1e-324");
    std::mt19937 random(20260311);
    constexpr std::string_view kAlphabet = "0123456789000.eEdD+- \t\n,x";
    for (int i = 0; i < 200000; ++i) {
        std::string t(random() % 40, ' ');
        for (char& c : t)
            c = kAlphabet[random() % kAlphabet.size()];
        texts.push_back(std::move(t));
    }
    // Many digits around the digits the reader keeps, with a rest that is
    // zero or not.
    for (int i = 0; i < 2000; ++i) {
        std::string t = std::to_string(1 + random() % 9);
        const std::size_t length = 780 + random() % 40;
        for (std::size_t d = 0; d < length; ++d)
            t += static_cast<char>('0' + (random() % 4 == 0 ? random() % 10 : 0));
        t += "e-" + std::to_string(random() % 1100);
        texts.push_back(std::move(t));
    }
    for (const std::string& t : texts) {
        ASSERT_EQ(Bits(ValueOfText(t)), Bits(OracleValue(t))) << '"' << t << '"';
    }
}

// ============================================================ the writer

// A pattern as its parts: the literal prefix, the digits before the point
// (at least that many for a fixed pattern, exactly for a scientific one),
// the digits after it, the exponent, the literal suffix.
struct Shape {
    std::string_view pattern;
    const char* prefix;
    int integerDigits;
    int fractionDigits;
    bool scientific;
    const char* suffix;
};

constexpr std::array<Shape, 8> kShapes = {{
    {"0", "", 1, 0, false, ""},
    {"0.0", "", 1, 1, false, ""},
    {"0.00", "", 1, 2, false, ""},
    {"0.00E+00", "", 1, 2, true, ""},
    {"000.00E+00", "", 3, 2, true, ""},
    {"000E+00", "", 3, 0, true, ""},
    {"0.00\xc2\xb0", "", 1, 2, false, "\xc2\xb0"},
    {"+0.00\xc2\xb0", "+", 1, 2, false, "\xc2\xb0"},
}};

// 10^p for p in 0..18.
std::uint64_t PowerOfTen(int p)
{
    std::uint64_t v = 1;
    while (p-- > 0)
        v *= 10;
    return v;
}

// q / 10^drop, rounded half away from zero on the dropped digits.
std::uint64_t DropDigits(std::uint64_t q, int drop)
{
    if (drop <= 0)
        return q;
    if (drop > 18)
        return 0;  // q < 10^15 is below half of 10^drop
    const std::uint64_t unit = PowerOfTen(drop);
    return q / unit + (q % unit >= unit / 2 ? 1 : 0);
}

// The value's 15 significant digits as printf writes them: an integer q of
// 15 digits and the power of ten of its first, value = q * 10^(e - 14).
void FifteenDigits(double magnitude, std::uint64_t& q, int& e)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", magnitude);
    const std::string s(text);
    const std::size_t mark = s.find('e');
    q = std::stoull(s.substr(0, 1) + s.substr(2, mark - 2));
    e = std::stoi(s.substr(mark + 1));
}

std::string OracleText(double value, std::string_view pattern, std::string_view separator)
{
    const Shape* shape = nullptr;
    for (const Shape& s : kShapes) {
        if (s.pattern == pattern)
            shape = &s;
    }
    if (shape == nullptr || !std::isfinite(value))
        return {};
    const double magnitude = std::fabs(value);
    std::uint64_t q = 0;
    int e = 0;
    if (magnitude != 0)
        FifteenDigits(magnitude, q, e);

    std::string digits;  // every shown digit, without the point
    int exponent = 0;
    if (shape->scientific) {
        const int shown = shape->integerDigits + shape->fractionDigits;
        std::uint64_t m = DropDigits(q, 15 - shown);
        if (q != 0) {
            exponent = e - (shape->integerDigits - 1);
            if (m == PowerOfTen(shown)) {  // rounded up into one more digit
                m /= 10;
                ++exponent;
            }
        }
        digits = std::to_string(m);
        digits.insert(0, static_cast<std::size_t>(shown) - digits.size(), '0');
    } else {
        // value * 10^fraction = q * 10^(e - 14 + fraction), as a whole number.
        const int shift = e - 14 + shape->fractionDigits;
        if (q == 0) {
            digits = "0";
        } else if (shift >= 0) {
            digits = std::to_string(q) + std::string(static_cast<std::size_t>(shift), '0');
        } else {
            digits = std::to_string(DropDigits(q, -shift));
        }
        const std::size_t least =
            static_cast<std::size_t>(shape->integerDigits + shape->fractionDigits);
        if (digits.size() < least)
            digits.insert(0, least - digits.size(), '0');
    }
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    const std::size_t integerCount =
        shape->scientific ? static_cast<std::size_t>(shape->integerDigits)
                          : digits.size() - static_cast<std::size_t>(shape->fractionDigits);

    std::string text = value < 0 && !allZero ? "-" : "";
    text += shape->prefix;
    text += digits.substr(0, integerCount);
    if (shape->fractionDigits > 0) {
        text += separator;
        text += digits.substr(integerCount);
    }
    if (shape->scientific) {
        char mark[16];
        std::snprintf(mark, sizeof mark, "E%+03d", exponent);
        text += mark;
    }
    text += shape->suffix;
    return text;
}

TEST(NumbersOracle, FormatValueWritesPrintfsDigitsRoundedHalfAwayFromZero)
{
    constexpr std::array<std::string_view, 9> kPatterns = {
        pattern::Fixed0,  pattern::Fixed1,        pattern::Fixed2,
        pattern::Sci,     pattern::Resistor,      pattern::Capacitor,
        pattern::Degrees, pattern::SignedDegrees, "0.000"};
    constexpr std::array<std::string_view, 3> kSeparators = {".", ",", "\xd9\xab"};
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -0.5,
                                  0.005,
                                  -0.005,
                                  0.0049999999999999,
                                  1.55,
                                  3.5218,
                                  -5.036,
                                  999.996,
                                  999.995,
                                  9.995,
                                  99999.95,
                                  1e15,
                                  1e16,
                                  123456789012345678.0,
                                  1e300,
                                  -1e300,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(20260311);
    for (int i = 0; i < 40000; ++i) {
        // Any bit pattern, then values near the roundings the patterns make.
        values.push_back(std::bit_cast<double>(random()));
        const auto halfHundredths = static_cast<std::int64_t>(random() % 2000001) - 1000000;
        values.push_back(static_cast<double>(halfHundredths) / 200);
        const auto mantissa = static_cast<double>(random() % 1000000);
        values.push_back(std::ldexp(mantissa, static_cast<int>(random() % 120) - 80));
        // A last shown digit followed by a 5 in the 15-digit form.
        const auto shown = static_cast<double>(random() % 100000);
        values.push_back((shown + 0.5) * std::pow(10.0, static_cast<int>(random() % 30) - 15));
    }
    for (const double v : values) {
        for (const std::string_view p : kPatterns) {
            for (const std::string_view s : kSeparators) {
                ASSERT_EQ(FormatValue(v, p, s), OracleText(v, p, s))
                    << v << " in " << p << " with " << s;
            }
        }
    }
}

}  // namespace
}  // namespace caldrina
