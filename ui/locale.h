#pragma once
#include <QLocale>
#include <string>

namespace caldrina {

// The decimal separator of the user's locale, read at the moment of use.
[[nodiscard]] inline std::string DecimalSeparator()
{
    return QLocale::system().decimalPoint().toStdString();
}

}  // namespace caldrina
