// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number reader and writer, split into named steps, against the
// single routines they were, kept here as they were: the same value to the
// bit for every text, the same text for every value, pattern and separator.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "numbers.h"

namespace caldrina {
namespace {

// ============================================================ the earlier code
namespace earlier {

constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Walks a text the way the number reader sees it: blanks, tabs and line feeds
// are invisible wherever they stand, so "1 000" reads as "1000".
class NumberCursor {
public:
    explicit NumberCursor(std::string_view text) noexcept : text_(text) {}

    // The next visible character, or '\0' at the end (which continues nothing).
    [[nodiscard]] char Peek() noexcept
    {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) {
            ++pos_;
        }
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }

    void Advance() noexcept { ++pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Any exponent beyond this is already far outside the range of a double, so
// larger ones are held here instead of overflowing the integer.
constexpr std::int64_t kExponentCap = 1'000'000'000;

// 0.1 x 10^kOverflowScale is above the largest double; 10^kUnderflowScale is
// far below the smallest one.
constexpr std::int64_t kOverflowScale = 400;
constexpr std::int64_t kUnderflowScale = -400;

// The halfway points between doubles have at most 767 significant digits, so
// the first kKeptDigits digits and one "1" standing for any non-zero rest
// round exactly as the whole digit string would.
constexpr std::size_t kKeptDigits = 800;

double ValueOfText(std::string_view text) noexcept
{
    NumberCursor cursor(text);

    bool negative = false;
    if (const char c = cursor.Peek(); c == '+' || c == '-') {
        negative = c == '-';
        cursor.Advance();
    }

    // "0." then the significant digits, the sticky digit and "e<scale>".
    std::array<char, 2 + kKeptDigits + 1 + 1 + 24> decimal{};
    decimal[0] = '0';
    decimal[1] = '.';
    std::size_t length = 2;
    bool nonZeroDropped = false;

    // The number is 0.<significant digits> x 10^(pointScale + exponent):
    // leading zeros only move the point, so any number of digits fits.
    bool anySignificant = false;
    std::int64_t pointScale = 0;
    bool seenPoint = false;
    for (char c = cursor.Peek();; c = cursor.Peek()) {
        if (IsDigit(c)) {
            if (c == '0' && !anySignificant) {
                if (seenPoint) {
                    --pointScale;
                }
            } else {
                anySignificant = true;
                if (length < 2 + kKeptDigits) {
                    decimal[length++] = c;
                } else if (c != '0') {
                    nonZeroDropped = true;
                }
                if (!seenPoint) {
                    ++pointScale;
                }
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        cursor.Advance();
    }

    std::int64_t exponent = 0;
    if (const char c = cursor.Peek(); c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        cursor.Advance();
        bool negativeExponent = false;
        if (const char s = cursor.Peek(); s == '+' || s == '-') {
            negativeExponent = s == '-';
            cursor.Advance();
        }
        for (char d = cursor.Peek(); IsDigit(d); d = cursor.Peek()) {
            exponent = std::min<std::int64_t>(exponent * 10 + (d - '0'), kExponentCap);
            cursor.Advance();
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }

    // A zero of any sign is plain 0: "-0" carries nothing for this program.
    if (!anySignificant) {
        return 0.0;
    }

    const double infinity = std::numeric_limits<double>::infinity();
    const std::int64_t scale = pointScale + exponent;
    if (scale > kOverflowScale) {
        return negative ? -infinity : infinity;
    }
    if (scale < kUnderflowScale) {
        return 0.0;
    }

    if (nonZeroDropped) {
        decimal[length++] = '1';
    }
    decimal[length++] = 'e';
    char* const last = decimal.data() + decimal.size();
    char* const scaleEnd = std::to_chars(decimal.data() + length, last, scale).ptr;

    double magnitude = 0.0;
    const std::errc error = std::from_chars(decimal.data(), scaleEnd, magnitude).ec;
    if (error == std::errc::result_out_of_range) {
        // The conversion leaves the value alone when it over- or underflows.
        if (scale <= 0) {
            return 0.0;
        }
        magnitude = infinity;
    } else if (error != std::errc{}) {
        return 0.0;
    }
    return negative ? -magnitude : magnitude;
}

// How one display pattern is put together.
struct Layout {
    std::string_view pattern;
    std::string_view prefix;  // written after the "-", before the digits
    std::size_t integerDigits;  // fixed: at least this many; scientific: exactly
    std::size_t fractionDigits;
    bool scientific;
    std::string_view suffix;
};

constexpr std::array<Layout, 8> kLayouts = {{
    {pattern::Fixed0, "", 1, 0, false, ""},
    {pattern::Fixed1, "", 1, 1, false, ""},
    {pattern::Fixed2, "", 1, 2, false, ""},
    {pattern::Sci, "", 1, 2, true, ""},
    {pattern::Resistor, "", 3, 2, true, ""},
    {pattern::Capacitor, "", 3, 0, true, ""},
    {pattern::Degrees, "", 1, 2, false, "°"},
    {pattern::SignedDegrees, "+", 1, 2, false, "°"},
}};

constexpr std::size_t kSignificantDigits = 15;

// A finite, non-negative value as a person reads it: 15 significant digits,
// correctly rounded, value = d.dddddddddddddd x 10^exponent.
struct DecimalForm {
    std::array<char, kSignificantDigits> digits{};
    int exponent = 0;
};

bool ToDecimalForm(double magnitude, DecimalForm& form) noexcept
{
    // "d.ddddddddddddddde-324" at most.
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                            std::chars_format::scientific,
                                            static_cast<int>(kSignificantDigits) - 1);
    if (error != std::errc{}) {
        return false;
    }
    const char* p = text.data();
    form.digits[0] = *p++;
    ++p;  // the point
    for (std::size_t i = 1; i < kSignificantDigits; ++i) {
        form.digits[i] = *p++;
    }
    ++p;  // the 'e'
    if (p < end && *p == '+') {
        ++p;  // from_chars takes "-" but not "+"
    }
    return std::from_chars(p, end, form.exponent).ec == std::errc{};
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

void AppendExponent(std::string& out, int exponent)
{
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        out += '0';
    }
    std::array<char, 8> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), magnitude);
    (void)error;
    out.append(text.data(), end);
}

std::string FormatValue(double value, std::string_view pattern, std::string_view decimalSeparator)
{
    const Layout* layout = nullptr;
    for (const Layout& candidate : kLayouts) {
        if (candidate.pattern == pattern) {
            layout = &candidate;
        }
    }
    if (layout == nullptr || !std::isfinite(value)) {
        return {};
    }

    const double magnitude = std::fabs(value);
    DecimalForm form;
    if (magnitude != 0.0 && !ToDecimalForm(magnitude, form)) {
        return {};
    }

    // The shown digits without separator, rounded half away from zero on the
    // 15-digit form.
    std::string shown;
    int exponent = 0;
    if (layout->scientific) {
        const std::size_t count = layout->integerDigits + layout->fractionDigits;
        if (magnitude == 0.0) {
            shown.assign(count, '0');
        } else {
            shown.assign(form.digits.data(), count);
            exponent = form.exponent - static_cast<int>(layout->integerDigits - 1);
            if (form.digits[count] >= '5') {
                IncrementDigits(shown);
                if (shown.size() > count) {
                    // 999.996 became 1000.00: one digit less, one decade more.
                    shown.pop_back();
                    ++exponent;
                }
            }
        }
    } else {
        // Digits of the 15-digit form down to the last shown decimal place.
        const long keep = magnitude == 0.0
                              ? -1
                              : form.exponent + static_cast<long>(layout->fractionDigits) + 1;
        if (keep >= static_cast<long>(kSignificantDigits)) {
            shown.assign(form.digits.data(), kSignificantDigits);
            shown.append(static_cast<std::size_t>(keep) - kSignificantDigits, '0');
        } else if (keep >= 0) {
            shown.assign(form.digits.data(), static_cast<std::size_t>(keep));
            if (form.digits[static_cast<std::size_t>(keep)] >= '5') {
                IncrementDigits(shown);
            }
        }
        const std::size_t least = layout->integerDigits + layout->fractionDigits;
        if (shown.size() < least) {
            shown.insert(0, least - shown.size(), '0');
        }
    }

    const bool shownZero = shown.find_first_not_of('0') == std::string::npos;
    const std::size_t integerCount = layout->scientific ? layout->integerDigits
                                                        : shown.size() - layout->fractionDigits;

    std::string out;
    out.reserve(shown.size() + decimalSeparator.size() + 16);
    if (value < 0 && !shownZero) {
        out += '-';
    }
    out += layout->prefix;
    out.append(shown, 0, integerCount);
    if (layout->fractionDigits > 0) {
        out += decimalSeparator;
        out.append(shown, integerCount, std::string::npos);
    }
    if (layout->scientific) {
        AppendExponent(out, exponent);
    }
    out += layout->suffix;
    return out;
}

}  // namespace earlier

// ============================================================ the reader

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

TEST(NumbersIdentity, ValueOfTextReadsEveryTextAsBefore)
{
    std::vector<std::string> texts = {
        "", "0", "-0", "+", "-", ".", "..", "e", "e5", "1e", "1e+", "1E-5", "5E3", "5d3", "5D-3",
        "1.2.3", "1-2", "--5", "+5", ".5", "0.000", "1 000", " \t\n1\t.\n5 e 2", "1e999",
        "-1e999", "1e-999", "1.7976931348623157e308", "1.7976931348623159e308",
        "2.2250738585072011e-308", "4.9406564584124654e-324", "2.4703282292062327e-324",
        "2.4703282292062328e-324", "1e999999999999999999", "0e999999999999999999",
        "&H10", "&O17", "1,5", "12abc", "0x1A", "1e-400", "1e400",
    };
    // Long digit strings: the kept digits, the sticky digit and the halfway
    // points between doubles.
    texts.push_back(std::string(900, '9'));
    texts.push_back("0." + std::string(500, '0') + "1e500");
    texts.push_back("1" + std::string(850, '0') + "1e-851");
    texts.push_back("9007199254740993" + std::string(790, '0'));
    texts.push_back("9007199254740993" + std::string(790, '0') + "1");
    texts.push_back("2.4703282292062327208828439643411068618252990130716238221279284125033775364"
                    "510437593264991818081799618989828234772285886546332835517796989819938739800"
                    "539093906315035659515570226392290858392449105184435931802849936536152500319"
                    "370457678249219365623669863658480757001585769269903706311928279558551332927"
                    "834338409351978015531246597263579574622766465272827220056374006485499977096"
                    "599470454020828166226237857393450736339007967761930577506740176324673600968"
                    "951340535537458516661134223766678604162159680461914467291840300530057530849"
                    "048765391711386591646239524912623653881879636239373280423891018672348497668"
                    "235089863388587925628302755995657524455507255189313690836254779186948667994"
                    "968324049705821028513185451396213837722826145437693412532098591327667236328"
                    "125e-324");
    std::mt19937 random(20260311);
    constexpr std::string_view kAlphabet = "0123456789000.eEdD+- \t\n,x";
    for (int i = 0; i < 200000; ++i) {
        std::string t(random() % 40, ' ');
        for (char& c : t)
            c = kAlphabet[random() % kAlphabet.size()];
        texts.push_back(std::move(t));
    }
    for (const std::string& t : texts) {
        ASSERT_EQ(Bits(ValueOfText(t)), Bits(earlier::ValueOfText(t))) << '"' << t << '"';
    }
}

// ============================================================ the writer

TEST(NumbersIdentity, FormatValueWritesEveryValueAsBefore)
{
    constexpr std::array<std::string_view, 9> kPatterns = {
        pattern::Fixed0,    pattern::Fixed1,  pattern::Fixed2,        pattern::Sci,
        pattern::Resistor,  pattern::Capacitor, pattern::Degrees,     pattern::SignedDegrees,
        "0.000"};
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
    }
    for (const double v : values) {
        for (const std::string_view p : kPatterns) {
            for (const std::string_view s : kSeparators) {
                ASSERT_EQ(FormatValue(v, p, s), earlier::FormatValue(v, p, s))
                    << v << " in " << p << " with " << s;
            }
        }
    }
}

}  // namespace
}  // namespace caldrina
