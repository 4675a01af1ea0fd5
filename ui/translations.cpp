// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace caldrina {

namespace {

// The Windows build carries the catalogue inside the program (a static Qt's
// translations folder is the path it was built in, on another machine).
const QString kEmbedded = QStringLiteral(":/translations");

}  // namespace

bool InstallQtItalian(QCoreApplication& app, const QString& folder)
{
    QString from = folder;
    if (from.isEmpty()) {
        from = QFile::exists(kEmbedded + QStringLiteral("/qtbase_it.qm"))
                   ? kEmbedded
                   : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    }
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_it"), from) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace caldrina
