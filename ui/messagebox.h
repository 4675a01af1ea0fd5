// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QWidget>

#include "modulo1.h"

namespace caldrina {

// The one kind of message box: caption "Caldrina", the text, one OK button,
// no icon. Returns when the user has closed it.
void ShowMessage(QWidget* parent, const QString& text);

// The model's messages, shown in that box.
class MessageBoxSink : public MessageSink {
public:
    explicit MessageBoxSink(QWidget* parent) : parent_(parent) {}
    void ShowMessage(const std::string& text) override;

private:
    QWidget* parent_;
};

}  // namespace caldrina
