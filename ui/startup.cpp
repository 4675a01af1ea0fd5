// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <QApplication>
#include <QFont>
#include <QString>

#include "fonts.h"
#include "look.h"
#include "translations.h"
#include "widgets.h"

namespace caldrina {

void SetUpApplication(QApplication& app)
{
    RegisterEmbeddedFonts();
#if defined(Q_OS_WASM)
    // Menus, tooltips and message boxes take the application's font: in a
    // page Qt's own default is larger than a desktop's, so it is the one
    // that Debian's Qt takes with no desktop settings, "Sans Serif" 9 pt,
    // which fontconfig gives as DejaVu Sans (Qt's page build carries it).
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
#endif
    ApplyCaldrinaLook(app);
    InstallQtItalian(app);  // without the catalogue, Qt's menus stay English
    // The name is also the window class on X11; the desktop file name is the
    // application id on Wayland. Both tie the windows to the desktop entry.
    QApplication::setApplicationName(QStringLiteral("Caldrina"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.caldrina.Caldrina"));
    QApplication::setWindowIcon(CaldrinaIcon());
}

}  // namespace caldrina
