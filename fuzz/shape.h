// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks shared by the fuzz targets: does a shown number have the shape of
// its display pattern, and is it the value rounded to the digits shown.
// Written from the pattern text itself, independently of the formatter.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace fuzzcheck {

[[noreturn]] inline void Fail(const char* what, std::string_view detail)
{
    std::fprintf(stderr, "PROPERTY FAILED: %s: [%.*s]\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

inline void Require(bool ok, const char* what, std::string_view detail = {})
{
    if (!ok) {
        Fail(what, detail);
    }
}

constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// A pattern read as: literal prefix, integer zeros, optional "." and
// fraction zeros, optional "E+00", literal suffix.
struct PatternParts {
    std::string_view prefix;
    std::size_t integerZeros = 0;
    std::size_t fractionZeros = 0;
    bool scientific = false;
    std::string_view suffix;
};

inline PatternParts Parse(std::string_view pattern)
{
    PatternParts p;
    std::size_t i = 0;
    while (i < pattern.size() && pattern[i] != '0') {
        ++i;
    }
    p.prefix = pattern.substr(0, i);
    while (i < pattern.size() && pattern[i] == '0') {
        ++p.integerZeros;
        ++i;
    }
    if (i < pattern.size() && pattern[i] == '.') {
        ++i;
        while (i < pattern.size() && pattern[i] == '0') {
            ++p.fractionZeros;
            ++i;
        }
    }
    if (pattern.substr(i, 4) == "E+00") {
        p.scientific = true;
        i += 4;
    }
    p.suffix = pattern.substr(i);
    return p;
}

struct ShownNumber {
    bool negative = false;
    std::string digits;    // integer then fraction digits, no separator
    std::string plain;     // the magnitude as "int.fracE<exp>" with "."
    double magnitude = 0;  // the shown text read as a double
};

// Fails (aborts) when `text` is not `value` shown in `pattern` with the
// decimal separator `separator`; returns what was read.
inline ShownNumber CheckShown(std::string_view text, std::string_view pattern,
                              std::string_view separator, double value)
{
    const std::string detail = std::string(text) + "] pattern [" + std::string(pattern) +
                               "] separator [" + std::string(separator) + "] value [" +
                               std::to_string(value);
    Require(std::isfinite(value), "shape checked for a finite value only", detail);
    const PatternParts p = Parse(pattern);
    ShownNumber shown;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        shown.negative = true;
        ++i;
    }
    Require(text.substr(i, p.prefix.size()) == p.prefix, "pattern prefix", detail);
    i += p.prefix.size();

    std::string integer;
    while (i < text.size() && IsDigit(text[i])) {
        integer += text[i++];
    }
    if (p.scientific) {
        Require(integer.size() == p.integerZeros, "mantissa integer digits", detail);
    } else {
        Require(integer.size() >= p.integerZeros, "integer digits", detail);
        Require(integer.size() == p.integerZeros || integer[0] != '0', "leading zero", detail);
    }

    std::string fraction;
    if (p.fractionZeros > 0) {
        Require(text.substr(i, separator.size()) == separator, "decimal separator", detail);
        i += separator.size();
        while (i < text.size() && IsDigit(text[i])) {
            fraction += text[i++];
        }
        Require(fraction.size() == p.fractionZeros, "fraction digits", detail);
    }
    shown.digits = integer + fraction;
    const bool allZero = shown.digits.find_first_not_of('0') == std::string::npos;

    std::string exponent = "0";
    if (p.scientific) {
        Require(i < text.size() && text[i] == 'E', "exponent marker", detail);
        ++i;
        Require(i < text.size() && (text[i] == '+' || text[i] == '-'), "exponent sign", detail);
        const bool negativeExponent = text[i] == '-';
        ++i;
        std::string e;
        while (i < text.size() && IsDigit(text[i])) {
            e += text[i++];
        }
        Require(e.size() >= 2 && e.size() <= 3, "exponent digits", detail);
        Require(e.size() == 2 || e[0] != '0', "exponent leading zero", detail);
        Require(!allZero || (e == "00" && !negativeExponent), "zero is written E+00", detail);
        Require(allZero || shown.digits[0] != '0', "mantissa starts with 0", detail);
        exponent = (negativeExponent ? "-" : "") + e;
    }
    Require(text.substr(i) == p.suffix, "pattern suffix and end", detail);

    // Sign: never on a value that is not negative; always on a negative
    // value that shows a digit other than 0 (a shown zero may go either way).
    Require(!shown.negative || value < 0, "minus on a value that is not negative", detail);
    Require(shown.negative || !(value < 0) || allZero, "missing minus", detail);

    shown.plain = integer + "." + (fraction.empty() ? "0" : fraction) + "e" + exponent;
    const char* const first = shown.plain.data();
    const char* const last = first + shown.plain.size();
    // Rounding may carry a value next to the largest double past it
    // ("1.80E+308"), so the comparison is made in the wider type.
    long double exact = 0;
    Require(std::from_chars(first, last, exact).ec == std::errc{}, "shown number reads back",
            detail);
    double magnitude = 0;
    const std::errc ec = std::from_chars(first, last, magnitude).ec;
    Require(ec == std::errc{} || ec == std::errc::result_out_of_range, "shown number reads back",
            detail);
    if (ec == std::errc::result_out_of_range) {
        magnitude = exact > 1 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    shown.magnitude = magnitude;

    // Rounded to the last shown digit: half a unit there, plus the slack of a
    // rounding made on 15 significant digits.
    const long double target = std::fabs(static_cast<long double>(value));
    const long double error = std::fabs(exact - target);
    long double allowed = 0;
    if (p.scientific) {
        const long double relative =
            0.5L * std::pow(10.0L, -static_cast<long double>(p.integerZeros + p.fractionZeros - 1));
        allowed = target * (relative * (1 + 1e-9L) + 1e-14L);
    } else {
        allowed = 0.5L * std::pow(10.0L, -static_cast<long double>(p.fractionZeros)) * (1 + 1e-9L) +
                  target * 1e-14L;
    }
    allowed += 2 * static_cast<long double>(std::numeric_limits<double>::denorm_min());
    Require(error <= allowed, "shown digits are the rounded value", detail);
    return shown;
}

// Lower-case "nan" or "inf" anywhere in a caption.
inline bool ShowsNonNumber(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

}  // namespace fuzzcheck
