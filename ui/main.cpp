// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "form1.h"
#include "look.h"
#include "modulo1.h"
#include "translations.h"
#include "widgets.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    caldrina::ApplyCaldrinaLook(app);
    caldrina::InstallQtItalian(app);  // without the catalogue, Qt's menus stay English
    // The name is also the window class on X11; the desktop file name is the
    // application id on Wayland. Both tie the windows to the desktop entry.
    QApplication::setApplicationName(QStringLiteral("Caldrina"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.caldrina.Caldrina"));
    QApplication::setWindowIcon(caldrina::CaldrinaIcon());
    caldrina::Modulo1 state;  // shared by every window for the whole run
    caldrina::Form1 form1(state);
    form1.show();
    return QApplication::exec();
}
