#pragma once
#include <QFont>

namespace caldrina {

// "MS Sans Serif" where the machine has it, otherwise a sans-serif with
// Arial-like metrics, at the given point size.
[[nodiscard]] QFont SansFont(double pointSize, bool bold);

// The default font of the windows: 8.25 pt regular.
[[nodiscard]] inline QFont DefaultFont() { return SansFont(8.25, false); }
// Captions, fields and buttons: 8.25 pt bold.
[[nodiscard]] inline QFont BoldFont() { return SansFont(8.25, true); }

}  // namespace caldrina
