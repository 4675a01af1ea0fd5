// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace caldrina {

QFont SansFont(double pointSize, bool bold)
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* name : {"MS Sans Serif", "Liberation Sans", "Arial"}) {
            if (installed.contains(QString::fromLatin1(name), Qt::CaseInsensitive))
                return QString::fromLatin1(name);
        }
        return QStringLiteral("Sans Serif");
    }();
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(pointSize * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

QFont FittedFont(const QFont& font, const QString& text, int width)
{
    if (text.isEmpty() || QFontMetrics(font).horizontalAdvance(text) <= width)
        return font;
    QFont fitted = font;
    for (int stretch = 98; stretch >= 70; stretch -= 2) {
        fitted.setStretch(stretch);
        if (QFontMetrics(fitted).horizontalAdvance(text) <= width)
            return fitted;
    }
    // Past a readable narrowing, a smaller size.
    for (int pixels = font.pixelSize() - 1; pixels >= 6; --pixels) {
        fitted.setPixelSize(pixels);
        if (QFontMetrics(fitted).horizontalAdvance(text) <= width)
            return fitted;
    }
    return fitted;
}

void SetFittedText(QLabel* label, const QString& text, const QFont& font)
{
    label->setText(text);
    const int room = label->contentsRect().width() - std::max(0, label->indent());
    label->setFont(FittedFont(font, text, room));
}

}  // namespace caldrina
