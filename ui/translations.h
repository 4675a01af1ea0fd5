// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QCoreApplication;

namespace caldrina {

// Qt's own Italian texts (context menus, shortcut names, standard buttons),
// whatever the locale: the whole interface is Italian. Loads qtbase_it.qm
// from `folder`; without one, from the copy built into the program (the
// Windows build has it) or else from Qt's translations folder. Installs it
// on the application, which owns it. Returns false, and leaves Qt's English
// texts, when the catalogue is not there (Debian ships it in
// qt6-translations-l10n).
bool InstallQtItalian(QCoreApplication& app, const QString& folder = {});

}  // namespace caldrina
