// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers typed by the user and numbers shown to the user.

#include <string>
#include <string_view>

namespace caldrina {

// The display patterns the windows use, and no others.
namespace pattern {
inline constexpr std::string_view Fixed0 = "0";
inline constexpr std::string_view Fixed1 = "0.0";
inline constexpr std::string_view Fixed2 = "0.00";
inline constexpr std::string_view Sci = "0.00E+00";
inline constexpr std::string_view Resistor = "000.00E+00";
inline constexpr std::string_view Capacitor = "000E+00";
inline constexpr std::string_view Degrees = "0.00°";
inline constexpr std::string_view SignedDegrees = "+0.00°";
}  // namespace pattern

// Leading number of the text, "." as decimal separator; 0 when no digit is
// read; +-infinity when the number is beyond the range of a double.
[[nodiscard]] double ValueOfText(std::string_view text) noexcept;

// The value in one of the patterns above, with the given decimal separator
// in place of "."; rounding half away from zero on the 15-digit decimal form.
// A value that is not finite, or an unknown pattern, gives the empty text.
[[nodiscard]] std::string FormatValue(double value, std::string_view pattern,
                                      std::string_view decimalSeparator);

// The text of a resistor result with its decimal separator (4th character,
// 5th after a "-") turned into ".".
[[nodiscard]] std::string ForceDecimalPoint(std::string_view text,
                                            std::string_view decimalSeparator);

}  // namespace caldrina
