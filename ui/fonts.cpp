// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace caldrina {

void RegisterEmbeddedFonts()
{
    const QDir embedded(QStringLiteral(":/caldrina-fonts"));
    for (const QString& name : embedded.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(embedded.filePath(name));
}

QFont SansFont(double pointSize, bool bold)
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
#if defined(Q_OS_WIN)
        // Windows' "MS Sans Serif" is a bitmap font, which Qt 6.8 lists by
        // its cells' height but asks for by its letters' height: 8.25 pt
        // would come out in its 10-pt face, and a bitmap cannot be narrowed.
        // "Microsoft Sans Serif", on every Windows, is its outline version,
        // drawn to the same measures.
        const auto names = {"Microsoft Sans Serif", "Liberation Sans", "Arial"};
#else
        const auto names = {"MS Sans Serif", "Liberation Sans", "Arial"};
#endif
        for (const char* name : names) {
            if (installed.contains(QString::fromLatin1(name), Qt::CaseInsensitive))
                return QString::fromLatin1(name);
        }
        return QStringLiteral("Sans Serif");
    }();
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(pointSize * 96.0 / 72.0)));
    font.setBold(bold);
#if defined(Q_OS_WIN)
    // Qt's DirectWrite engine hints fully by default and then puts every
    // glyph at a whole pixel, so a narrowed caption shrinks in steps of a
    // pixel a glyph (2 % asked, 12 % given). Hinted vertically only, as
    // fontconfig does on Debian, glyphs sit at fractions of a pixel: the
    // captions come out at the widths of the Linux build.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}

namespace {

// The font itself when the text fits; otherwise narrowed, then, past a
// readable narrowing, made smaller, until it fits.
template <typename Fits>
QFont Narrowed(const QFont& font, Fits fits)
{
    if (fits(font))
        return font;
    QFont fitted = font;
    for (int stretch = 98; stretch >= 70; stretch -= 2) {
        fitted.setStretch(stretch);
        if (fits(fitted))
            return fitted;
    }
    // Stretch stays at 70 here. An 11-pixel font is tried at 10 down to 6; a font sized in points
    // reports -1 and skips this loop.
    for (int pixels = font.pixelSize() - 1; pixels >= 6; --pixels) {
        fitted.setPixelSize(pixels);
        if (fits(fitted))
            return fitted;
    }
    // Nothing fitted: the smallest font tried is returned, and the text may still overflow.
    return fitted;
}

}  // namespace

QFont FittedFont(const QFont& font, const QString& text, int width)
{
    if (text.isEmpty())
        return font;
    return Narrowed(font, [&](const QFont& f) {
        return QFontMetrics(f).horizontalAdvance(text) <= width;
    });
}

QFont FittedWrappedFont(const QFont& font, const QString& text, const QSize& box, int flags)
{
    if (text.isEmpty())
        return font;
    const QRect room(QPoint(0, 0), box);
    return Narrowed(font, [&](const QFont& f) {
        const QRect needed = QFontMetrics(f).boundingRect(room, flags | Qt::TextWordWrap, text);
        // Width is checked too, because a single word longer than the line cannot wrap.
        return needed.width() <= box.width() && needed.height() <= box.height();
    });
}

void SetFittedText(QLabel* label, const QString& text, const QFont& font)
{
    label->setText(text);
    // A negative indent, QLabel's default, counts as zero.
    const int room = label->contentsRect().width() - std::max(0, label->indent());
    label->setFont(FittedFont(font, text, room));
}

void SetFittedWrappedText(QLabel* label, const QString& text, const QFont& font)
{
    label->setText(text);
    label->setWordWrap(true);
    // The alignment is read from the label, so set it before this call.
    label->setFont(FittedWrappedFont(font, text, label->contentsRect().size(),
                                     static_cast<int>(label->alignment())));
}

}  // namespace caldrina
