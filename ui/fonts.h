// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QSize>
#include <QString>

class QLabel;

namespace caldrina {

// "MS Sans Serif" where the machine has it ("Microsoft Sans Serif", its
// outline version, on Windows), otherwise Liberation Sans (the same metrics
// as Arial), at the given point size. The size is fixed in
// pixels as at 96 dpi, because the window geometry is fixed in pixels too.
[[nodiscard]] QFont SansFont(double pointSize, bool bold);

// Registers the fonts that the program carries inside it (the page's build:
// a browser gives a page no system fonts), so that SansFont finds them.
// Call it before the first SansFont.
void RegisterEmbeddedFonts();

// The default font of the windows: 8.25 pt regular.
[[nodiscard]] inline QFont DefaultFont() { return SansFont(8.25, false); }
// Captions, fields and buttons: 8.25 pt bold.
[[nodiscard]] inline QFont BoldFont() { return SansFont(8.25, true); }

// The font narrowed, where needed, so that the one-line text fits the width
// in pixels: the substitute font runs a little wider than the original one.
[[nodiscard]] QFont FittedFont(const QFont& font, const QString& text, int width);

// The same for a text wrapped at word breaks (drawn with the given alignment
// flags): narrowed where its lines would not fit the box.
[[nodiscard]] QFont FittedWrappedFont(const QFont& font, const QString& text, const QSize& box,
                                      int flags);

// Sets a label's one-line text in the font fitted, from the given one, to
// the room the label gives its text (inside the frame, less the indent).
void SetFittedText(QLabel* label, const QString& text, const QFont& font);
// Sets a label's text, wrapped at word breaks, in the font fitted from the
// given one to the label's box. The text itself never changes.
void SetFittedWrappedText(QLabel* label, const QString& text, const QFont& font);

}  // namespace caldrina
