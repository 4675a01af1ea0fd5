// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the number conventions: the field check, the leading-number
// reader, every display pattern with several decimal separators, and the
// decimal-point fix of the resistor captions.
//
// Input: first byte picks the decimal separator, the rest is the text. The
// value to format is the text's value and, when there are 8 bytes, also
// the double with those bytes as its bits.

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "modulo1.h"
#include "numbers.h"
#include "shape.h"

using fuzzcheck::Require;

namespace {

constexpr std::array<std::string_view, 8> kPatterns = {
    caldrina::pattern::Fixed0,  caldrina::pattern::Fixed1,        caldrina::pattern::Fixed2,
    caldrina::pattern::Sci,     caldrina::pattern::Resistor,      caldrina::pattern::Capacitor,
    caldrina::pattern::Degrees, caldrina::pattern::SignedDegrees,
};

// ".", ",", the Arabic decimal separator (two bytes) and a three-byte one.
constexpr std::array<std::string_view, 4> kSeparators = {".", ",", "\xD9\xAB", "\xE2\x8E\x96"};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number read the plain way: drop every blank, take sign,
// digits with at most one ".", an exponent (E, e, D or d, sign, digits),
// and let the standard reader do the rounding.
double ReferenceValue(std::string_view text)
{
    std::string s;
    for (char c : text) {
        if (!IsBlank(c)) {
            s += c;
        }
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::string integer;
    std::string fraction;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            (point ? fraction : integer) += s[i];
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (integer.empty() && fraction.empty()) {
        return 0;
    }
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            ++i;
        }
        std::string digits;
        while (i < s.size() && IsDigit(s[i])) {
            digits += s[i++];
        }
        const std::size_t first = digits.find_first_not_of('0');
        digits = first == std::string::npos ? "0" : digits.substr(first);
        // Nine digits already lie far outside any double.
        exponent = digits.size() > 9 ? 999999999 : std::stoll(digits);
        if (negativeExponent) {
            exponent = -exponent;
        }
    }

    const std::size_t firstInteger = integer.find_first_not_of('0');
    const std::size_t firstFraction = fraction.find_first_not_of('0');
    if (firstInteger == std::string::npos && firstFraction == std::string::npos) {
        return 0;
    }
    // Decimal position of the first significant digit, to tell an overflow
    // from an underflow.
    const long long scale = firstInteger != std::string::npos
                                ? static_cast<long long>(integer.size() - firstInteger) + exponent
                                : -static_cast<long long>(firstFraction) + exponent;

    const std::string plain = "0" + integer + "." + fraction + "e" + std::to_string(exponent);
    double magnitude = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), magnitude);
    Require(ec == std::errc{} || ec == std::errc::result_out_of_range, "reference reads", plain);
    if (ec == std::errc::result_out_of_range) {
        magnitude = scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

class CountingSink : public caldrina::MessageSink {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

bool AllowedInField(char c)
{
    return IsDigit(c) || c == 'e' || c == '.' || c == 'E' || c == '-' || c == '+';
}

void CheckFieldProperties(const std::string& text)
{
    caldrina::Modulo1 m;
    CountingSink sink;
    const bool accepted = m.CheckInput(text, "vuoto", "sbagliato", sink);
    bool allAllowed = true;
    for (char c : text) {
        allAllowed = allAllowed && AllowedInField(c);
    }
    if (text.empty()) {
        Require(!accepted && sink.shown.size() == 1 && sink.shown[0] == "vuoto",
                "empty field: one missing message", text);
    } else if (!allAllowed) {
        Require(!accepted && sink.shown.size() == 1 && sink.shown[0] == "sbagliato",
                "bad character: one invalid message", text);
    } else {
        Require(accepted && sink.shown.empty(), "accepted field: no message", text);
    }
    Require(m.FieldError == (accepted ? 0 : 1), "FieldError agrees", text);
    Require(m.FieldText == text, "FieldText keeps the text", text);
}

void ValueOfTextProperties(const std::string& text)
{
    const double got = caldrina::ValueOfText(text);
    const double expected = ReferenceValue(text);
    Require(!std::isnan(got), "ValueOfText is never NaN", text);
    // == also takes -0 for 0: the sign of a zero carries nothing here.
    Require(got == expected, "ValueOfText agrees with the plain reading", text);
}

void FormatProperties(double value, std::string_view separator)
{
    for (std::string_view pattern : kPatterns) {
        const std::string text = caldrina::FormatValue(value, pattern, separator);
        if (!std::isfinite(value)) {
            Require(text.empty(), "no text for a value that is not finite", text);
            continue;
        }
        Require(!fuzzcheck::ShowsNonNumber(text), "no nan/inf in a shown number", text);
        const fuzzcheck::ShownNumber shown = fuzzcheck::CheckShown(text, pattern, separator, value);

        if (pattern == caldrina::pattern::Resistor) {
            // The caption the design shows: "." in place of the separator,
            // nothing else changed, and it reads back as the shown digits.
            const std::string fixed = caldrina::ForceDecimalPoint(text, separator);
            std::string expected = text;
            const std::size_t at = expected.find(separator);
            Require(at == (shown.negative ? 4u : 3u), "separator position", text);
            expected.replace(at, separator.size(), ".");
            Require(fixed == expected, "ForceDecimalPoint replaces just the separator", fixed);
            fuzzcheck::CheckShown(fixed, pattern, ".", value);
            const double back = caldrina::ValueOfText(fixed);
            Require(back == (shown.negative ? -shown.magnitude : shown.magnitude) ||
                        (back == 0 && shown.magnitude == 0),
                    "resistor caption reads back as shown", fixed);
        }
    }
}

void ForceDecimalPointProperties(const std::string& text, std::string_view separator)
{
    const std::string out = caldrina::ForceDecimalPoint(text, separator);
    if (out == text) {
        return;
    }
    const std::size_t at = !text.empty() && text[0] == '-' ? 4 : 3;
    Require(text.compare(at, separator.size(), separator) == 0,
            "only the separator at its place is replaced", text);
    std::string expected = text;
    expected.replace(at, separator.size(), ".");
    Require(out == expected, "ForceDecimalPoint changes nothing else", out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string_view separator = kSeparators[data[0] % kSeparators.size()];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    CheckFieldProperties(text);
    ValueOfTextProperties(text);

    const double value = caldrina::ValueOfText(text);
    FormatProperties(value, separator);
    FormatProperties(-value, separator);
    if (text.size() >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, text.data(), sizeof bits);
        FormatProperties(bits, separator);
    }
    ForceDecimalPointProperties(text, separator);
    return 0;
}
