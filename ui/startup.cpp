// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <QApplication>
#include <QString>

#include "look.h"
#include "translations.h"
#include "widgets.h"

namespace caldrina {

void SetUpApplication(QApplication& app)
{
    ApplyCaldrinaLook(app);
    InstallQtItalian(app);  // without the catalogue, Qt's menus stay English
    // The name is also the window class on X11; the desktop file name is the
    // application id on Wayland. Both tie the windows to the desktop entry.
    QApplication::setApplicationName(QStringLiteral("Caldrina"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.caldrina.Caldrina"));
    QApplication::setWindowIcon(CaldrinaIcon());
}

}  // namespace caldrina
