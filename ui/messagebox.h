// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QWidget>

namespace caldrina {

// The one kind of message box: caption "Caldrina", the text, one OK button,
// no icon; Ctrl+C copies the text. Returns when the user has closed it.
void ShowMessage(QWidget* parent, const QString& text);

}  // namespace caldrina
