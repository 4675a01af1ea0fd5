// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the window tests.
//
// AnswerMessages runs an action (usually a click) and answers every modal
// message box it opens by pressing OK, as a user would, returning the texts
// in the order they were shown:
//
//     auto texts = AnswerMessages([&] { QTest::mouseClick(form.Command1, Qt::LeftButton); });
//     QCOMPARE(texts, QStringList{"Devi aumentare A, espresso in dB, per ottenere soluzioni reali"});
//
// AnswerMessageBoxes does the same and also records each box's caption, icon
// and buttons; whileShown, if given, runs while each box is open, before it
// is answered, to look at what the click had done by then.

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace caldrina::test {

struct ShownMessage {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;  // every button of the box, standard or not
    bool isMessageBox = true;  // false: some other modal window, closed unanswered
};

inline QList<ShownMessage> AnswerMessageBoxes(const std::function<void()>& action,
                                              int pollMilliseconds = 5,
                                              const std::function<void()>& whileShown = {})
{
    QList<ShownMessage> shown;
    QPointer<QWidget> lastAnswered;
    QTimer timer;
    timer.setInterval(pollMilliseconds);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        // A box that was answered but has not yet left the modal stack.
        if (modal == lastAnswered && modal->isHidden())
            return;
        lastAnswered = modal;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            ShownMessage other;
            other.isMessageBox = false;
            other.caption = modal->windowTitle();
            other.text = QString::fromLatin1(modal->metaObject()->className());
            shown.append(other);
            modal->close();
            return;
        }
        if (whileShown)
            whileShown();
        ShownMessage message;
        message.text = box->text();
        message.caption = box->windowTitle();
        message.icon = box->icon();
        message.buttons = box->standardButtons();
        message.buttonCount = static_cast<int>(box->buttons().size());
        shown.append(message);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok == nullptr)
            ok = box->defaultButton();
        if (ok == nullptr && !box->buttons().isEmpty())
            ok = box->buttons().constFirst();
        if (ok != nullptr)
            ok->click();
        else
            box->close();
    });
    timer.start();
    action();
    timer.stop();
    return shown;
}

inline QStringList AnswerMessages(const std::function<void()>& action)
{
    QStringList texts;
    for (const ShownMessage& message : AnswerMessageBoxes(action))
        texts.append(message.text);
    return texts;
}

}  // namespace caldrina::test

using caldrina::test::AnswerMessageBoxes;
using caldrina::test::AnswerMessages;
using caldrina::test::ShownMessage;
