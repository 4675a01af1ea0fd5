// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One look for every window, whatever the desktop: the Fusion style and a
// light palette of fixed colours. A dark desktop theme would otherwise turn
// the fields, buttons and option buttons dark on the fixed light window
// backgrounds.

#include <QColor>
#include <QPalette>

class QApplication;
class QStyle;

namespace caldrina {

// Sets the style and the palette of the application. Every entry point (the
// program, the tests, the tools and benchmarks) calls it once at start,
// before any window is built; the windows never change the application's
// style or palette themselves, they only assert in debug builds that the
// look is there (a window built without it follows the desktop's colours).
void ApplyCaldrinaLook(QApplication& app);
[[nodiscard]] bool HasCaldrinaLook();

// The light palette, every role of every colour group given.
[[nodiscard]] const QPalette& LightPalette();

// The light palette on a window of the given background and text colour.
[[nodiscard]] QPalette WindowPalette(const QColor& background, const QColor& text = Qt::black);

// The one palette of these colours that a widget hands the style when it
// draws. The style's image cache keys on the palette object, and the palette
// each widget copies for itself would add images for every new window.
[[nodiscard]] QPalette SharedPalette(const QPalette& palette);

// Fusion drawing over the given base style, with one change: dialog buttons
// carry no icon, whatever the platform theme prefers.
[[nodiscard]] QStyle* NewCaldrinaStyle(QStyle* base);

}  // namespace caldrina
