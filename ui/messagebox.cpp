// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagebox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace caldrina {

namespace {

// Ctrl+C copies the message, so that a student can paste it into a
// question; Qt's own box does so on Windows only.
class CopyableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(text());
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

}  // namespace

void ShowMessage(QWidget* parent, const QString& text)
{
    CopyableMessageBox box(QMessageBox::NoIcon, QStringLiteral("Caldrina"), text, QMessageBox::Ok,
                           parent);
    box.setTextFormat(Qt::PlainText);  // a message is never markup
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace caldrina
