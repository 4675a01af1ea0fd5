// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modulo1.h"

namespace caldrina {

namespace {

// Digits and the characters a number with an exponent may use; compared by
// byte, so a blank, a comma or any byte of a non-ASCII character is refused.
constexpr bool IsAllowedInField(char c) noexcept
{
    return (c >= '0' && c <= '9') || c == 'e' || c == '.' || c == 'E' || c == '-' || c == '+';
}

}  // namespace

void Modulo1::CheckField(const std::string& text, MessageSink& sink)
{
    FieldError = 0;
    if (text.empty()) {
        sink.ShowMessage(MsgMissing);
        FieldError = 1;
        return;
    }
    for (const char c : text) {
        if (!IsAllowedInField(c)) {
            // One message however many characters are wrong.
            sink.ShowMessage(MsgInvalid);
            FieldError = 1;
            return;
        }
    }
}

bool Modulo1::CheckInput(const std::string& text, const std::string& missing,
                         const std::string& invalid, MessageSink& sink)
{
    FieldText = text;
    MsgMissing = missing;
    MsgInvalid = invalid;
    CheckField(FieldText, sink);
    return FieldError == 0;
}

}  // namespace caldrina
