// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <system_error>

namespace caldrina {

namespace {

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

}  // namespace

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

namespace {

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

}  // namespace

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

std::string ForceDecimalPoint(std::string_view text, std::string_view decimalSeparator)
{
    std::string out(text);
    const std::size_t at = !text.empty() && text.front() == '-' ? 4 : 3;
    if (!decimalSeparator.empty() && at <= text.size() &&
        text.substr(at, decimalSeparator.size()) == decimalSeparator) {
        out.replace(at, decimalSeparator.size(), ".");
    }
    return out;
}

}  // namespace caldrina
