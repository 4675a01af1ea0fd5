// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

// The digits read so far, as the text that from_chars will read: "0.", the
// significant digits, then room for the sticky digit, "e<scale>" and an
// ending NUL.
struct Significand {
    std::array<char, 2 + kKeptDigits + 1 + 1 + 24> decimal{'0', '.'};
    std::size_t length = 2;
    bool nonZeroDropped = false;
    bool anySignificant = false;
    // The number is 0.<significant digits> x 10^(pointScale + exponent):
    // leading zeros only move the point, so any number of digits fits.
    std::int64_t pointScale = 0;
};

// An optional "+" or "-"; true for "-".
[[nodiscard]] bool ReadSign(NumberCursor& cursor) noexcept
{
    const char c = cursor.Peek();
    if (c != '+' && c != '-') {
        return false;
    }
    cursor.Advance();
    return c == '-';
}

// Digits with at most one ".".
void ReadSignificand(NumberCursor& cursor, Significand& s) noexcept
{
    bool seenPoint = false;
    for (char c = cursor.Peek();; c = cursor.Peek()) {
        if (IsDigit(c)) {
            if (c == '0' && !s.anySignificant) {
                if (seenPoint) {
                    --s.pointScale;
                }
            } else {
                s.anySignificant = true;
                if (s.length < 2 + kKeptDigits) {
                    s.decimal[s.length++] = c;
                } else if (c != '0') {
                    s.nonZeroDropped = true;
                }
                if (!seenPoint) {
                    ++s.pointScale;
                }
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        cursor.Advance();
    }
}

// An optional exponent: "E", "e", "D" or "d", an optional sign, digits. A
// marker without digits adds nothing.
[[nodiscard]] std::int64_t ReadExponent(NumberCursor& cursor) noexcept
{
    if (const char c = cursor.Peek(); c != 'E' && c != 'e' && c != 'D' && c != 'd') {
        return 0;
    }
    cursor.Advance();
    const bool negative = ReadSign(cursor);
    std::int64_t exponent = 0;
    for (char d = cursor.Peek(); IsDigit(d); d = cursor.Peek()) {
        exponent = std::min<std::int64_t>(exponent * 10 + (d - '0'), kExponentCap);
        cursor.Advance();
    }
    return negative ? -exponent : exponent;
}

// The value of 0.<significant digits> x 10^scale, correctly rounded; beyond
// the range of a double it is +-infinity or 0.
[[nodiscard]] double ValueOf(Significand& s, std::int64_t scale, bool negative) noexcept
{
    const double infinity = std::numeric_limits<double>::infinity();
    if (scale > kOverflowScale) {
        return negative ? -infinity : infinity;
    }
    if (scale < kUnderflowScale) {
        return 0.0;
    }

    if (s.nonZeroDropped) {
        s.decimal[s.length++] = '1';
    }
    s.decimal[s.length++] = 'e';
    char* const last = s.decimal.data() + s.decimal.size();
    char* const scaleEnd = std::to_chars(s.decimal.data() + s.length, last, scale).ptr;

    double magnitude = 0.0;
#if defined(__EMSCRIPTEN__)
    // Emscripten's libc++ has no from_chars for doubles. Its C library's
    // strtod rounds correctly too and gives infinity past the largest
    // double, as the rule below does; below the smallest it gives 0, which
    // the rule makes a plain 0, without the sign. (The text is in the C
    // form, and that library's strtod reads "." whatever the locale.)
    (void)infinity;
    *scaleEnd = '\0';
    magnitude = std::strtod(s.decimal.data(), nullptr);
    if (magnitude == 0.0) {
        return 0.0;
    }
#else
    const std::errc error = std::from_chars(s.decimal.data(), scaleEnd, magnitude).ec;
    if (error == std::errc::result_out_of_range) {
        // The conversion leaves the value alone when it over- or underflows.
        if (scale <= 0) {
            return 0.0;
        }
        magnitude = infinity;
    } else if (error != std::errc{}) {
        return 0.0;
    }
#endif
    return negative ? -magnitude : magnitude;
}

}  // namespace

double ValueOfText(std::string_view text) noexcept
{
    NumberCursor cursor(text);
    const bool negative = ReadSign(cursor);
    Significand digits;
    ReadSignificand(cursor, digits);
    const std::int64_t exponent = ReadExponent(cursor);
    // A zero of any sign is plain 0: "-0" carries nothing for this program.
    if (!digits.anySignificant) {
        return 0.0;
    }
    return ValueOf(digits, digits.pointScale + exponent, negative);
}

namespace {

// How one display pattern is put together.
struct Layout {
    std::string_view pattern;
    std::string_view prefix;    // written after the "-", before the digits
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
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), magnitude,
                      std::chars_format::scientific, static_cast<int>(kSignificantDigits) - 1);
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

// The pattern's layout, or null for a pattern that is not one of them.
[[nodiscard]] const Layout* LayoutOf(std::string_view pattern) noexcept
{
    const Layout* layout = nullptr;
    for (const Layout& candidate : kLayouts) {
        if (candidate.pattern == pattern) {
            layout = &candidate;
        }
    }
    return layout;
}

// The digits a scientific pattern shows, without separator, rounded half
// away from zero on the 15-digit form, and the exponent they go with.
void ScientificDigits(const Layout& layout, double magnitude, const DecimalForm& form,
                      std::string& shown, int& exponent)
{
    const std::size_t count = layout.integerDigits + layout.fractionDigits;
    if (magnitude == 0.0) {
        shown.assign(count, '0');
        return;
    }
    shown.assign(form.digits.data(), count);
    exponent = form.exponent - static_cast<int>(layout.integerDigits - 1);
    if (form.digits[count] >= '5') {
        IncrementDigits(shown);
        if (shown.size() > count) {
            // 999.996 became 1000.00: one digit less, one decade more.
            shown.pop_back();
            ++exponent;
        }
    }
}

// The digits a fixed-point pattern shows, without separator: those of the
// 15-digit form down to the last shown decimal place, rounded half away
// from zero, padded with zeros in front to the pattern's least width.
void FixedDigits(const Layout& layout, double magnitude, const DecimalForm& form,
                 std::string& shown)
{
    const long keep =
        magnitude == 0.0 ? -1 : form.exponent + static_cast<long>(layout.fractionDigits) + 1;
    if (keep >= static_cast<long>(kSignificantDigits)) {
        shown.assign(form.digits.data(), kSignificantDigits);
        shown.append(static_cast<std::size_t>(keep) - kSignificantDigits, '0');
    } else if (keep >= 0) {
        shown.assign(form.digits.data(), static_cast<std::size_t>(keep));
        if (form.digits[static_cast<std::size_t>(keep)] >= '5') {
            IncrementDigits(shown);
        }
    }
    const std::size_t least = layout.integerDigits + layout.fractionDigits;
    if (shown.size() < least) {
        shown.insert(0, least - shown.size(), '0');
    }
}

// The text: the sign unless every shown digit is 0, the prefix, the
// integer digits, the separator and the fraction, the exponent, the suffix.
[[nodiscard]] std::string Assemble(bool negative, const Layout& layout, const std::string& shown,
                                   int exponent, std::string_view decimalSeparator)
{
    const bool shownZero = shown.find_first_not_of('0') == std::string::npos;
    const std::size_t integerCount =
        layout.scientific ? layout.integerDigits : shown.size() - layout.fractionDigits;

    std::string out;
    out.reserve(shown.size() + decimalSeparator.size() + 16);
    if (negative && !shownZero) {
        out += '-';
    }
    out += layout.prefix;
    out.append(shown, 0, integerCount);
    if (layout.fractionDigits > 0) {
        out += decimalSeparator;
        out.append(shown, integerCount, std::string::npos);
    }
    if (layout.scientific) {
        AppendExponent(out, exponent);
    }
    out += layout.suffix;
    return out;
}

}  // namespace

std::string FormatValue(double value, std::string_view pattern, std::string_view decimalSeparator)
{
    const Layout* layout = LayoutOf(pattern);
    if (layout == nullptr || !std::isfinite(value)) {
        return {};
    }

    const double magnitude = std::fabs(value);
    DecimalForm form;
    if (magnitude != 0.0 && !ToDecimalForm(magnitude, form)) {
        return {};
    }

    std::string shown;
    int exponent = 0;
    if (layout->scientific) {
        ScientificDigits(*layout, magnitude, form, shown, exponent);
    } else {
        FixedDigits(*layout, magnitude, form, shown);
    }
    return Assemble(value < 0, *layout, shown, exponent, decimalSeparator);
}

std::string ForceDecimalPoint(std::string_view text, std::string_view decimalSeparator)
{
    const std::size_t at = !text.empty() && text.front() == '-' ? 4 : 3;
    if (decimalSeparator.empty() || at > text.size() ||
        text.substr(at, decimalSeparator.size()) != decimalSeparator) {
        return std::string(text);
    }
    // Built from its pieces: GCC 12 at -O3 warns of an overlap that cannot
    // happen in std::string::replace (GCC bug 105651).
    std::string out(text.substr(0, at));
    out += '.';
    out += text.substr(at + decimalSeparator.size());
    return out;
}

}  // namespace caldrina
