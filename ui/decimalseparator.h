// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLocale>
#include <string>

namespace caldrina {

// The decimal separator of the user's locale, read at the moment of use.
// (Not called locale.h: on the include path that name would hide the C
// library's own header.)
[[nodiscard]] inline std::string DecimalSeparator()
{
    return QLocale::system().decimalPoint().toStdString();
}

}  // namespace caldrina
