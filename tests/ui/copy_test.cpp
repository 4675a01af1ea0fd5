// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Results are copied as a user copies them: selected with the mouse, then
// Ctrl+C or "Copy" in the context menu; the boxes stay out of the Tab order.
#include <QtTest>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include "form1.h"
#include "plotform.h"
#include "testsupport.h"

using caldrina::Form1;
using caldrina::PlotForm;

namespace {

// Drags the mouse over the whole box, from left of the text to its end.
void SelectWithTheMouse(QLabel* label)
{
    const int y = label->height() / 2;
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, y));
    QTest::mouseMove(label, QPoint(label->width() / 2, y));
    QTest::mouseMove(label, QPoint(label->width() - 2, y));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 2, y));
}

// Opens the label's context menu and picks its copy entry (Qt's own text).
bool CopyFromContextMenu(QLabel* label)
{
    const QPoint at(label->width() / 2, label->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, label->mapToGlobal(at));
    QApplication::sendEvent(label, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !QTest::qWaitForWindowExposed(menu))
        return false;
    bool picked = false;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-copy") && action->isEnabled()) {
            action->trigger();
            picked = true;
        }
    }
    menu->close();
    return picked;
}

}  // namespace

class CopyTest : public caldrina::test::MainWindowTest {
    Q_OBJECT

private:
    QLabel* Result(const QString& name) { return form().findChild<QLabel*>(name); }

private slots:
    void init()
    {
        QVERIFY(window_.Open(caldrina::test::MainWindow::Show::Active));
        // The example design, copied into the circuit and verified at 1 kHz.
        form().Command1Click();
        form().Command7Click();
        form().Command6Click();
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { window_.Close(); }

    void resultsCopyWithCtrlC_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("least gain") << "Label12";
        QTest::newRow("R1") << "Label13";
        QTest::newRow("R2") << "Label19";
        QTest::newRow("RB") << "Label22";
        QTest::newRow("|Vo/Vi|") << "Label35";
        QTest::newRow("|Vo/Vi| max") << "Label50";
        QTest::newRow("phase") << "Label44";
    }
    void resultsCopyWithCtrlC()
    {
        QFETCH(QString, name);
        QLabel* label = Result(name);
        QVERIFY(label != nullptr);
        QVERIFY(!label->text().isEmpty());
        SelectWithTheMouse(label);
        QCOMPARE(label->selectedText(), label->text());
        // The click gave it the focus, so the keys go to it as the user types them.
        QCOMPARE(QApplication::focusWidget(), label);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), label->text());
    }

    void r1CopiesBackIntoAField()
    {
        QLabel* r1 = form().Label13;
        SelectWithTheMouse(r1);
        QVERIFY(CopyFromContextMenu(r1));
        QCOMPARE(QGuiApplication::clipboard()->text(), r1->text());
        form().Text7->clear();
        form().Text7->setFocus();
        QTest::keyClick(form().Text7, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form().Text7->text(), r1->text());
    }

    void copyableResultsStayOutOfTheTabOrder()
    {
        for (QLabel* label : {form().Label12, form().Label13, form().Label19, form().Label22,
                              form().Label35, form().Label50, form().Label44}) {
            QCOMPARE(label->focusPolicy(), Qt::ClickFocus);
            QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        }
        form().Command3->setFocus(Qt::TabFocusReason);
        QStringList reached;
        for (int presses = 0; presses < 32; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(reached.last(), QStringLiteral("Command3"));  // round in 32 steps, as before
        QVERIFY(!reached.contains(QStringLiteral("Label13")));
    }

    void plotReadoutValuesCopy()
    {
        form().Option6->setChecked(true);
        QVERIFY(AnswerMessages([&] { form().Command5Click(); }).isEmpty());
        PlotForm* plot = form().ExistingPlotWindow(6);
        QVERIFY(plot != nullptr);
        plot->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(plot));
        // A cursor over the plot fills the modulus readout.
        plot->Picture1MouseMove(QPointF(200, 100));
        for (QLabel* box : {plot->Label18, plot->Label19}) {
            QVERIFY(!box->text().isEmpty());
            SelectWithTheMouse(box);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), box->text());
            QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
        }
        plot->Option2->setChecked(true);
        plot->Picture1MouseMove(QPointF(200, 100));
        for (QLabel* box : {plot->Label20, plot->Label21}) {
            QVERIFY(!box->text().isEmpty());
            SelectWithTheMouse(box);
            QVERIFY(CopyFromContextMenu(box));
            QCOMPARE(QGuiApplication::clipboard()->text(), box->text());
        }
    }
};

CALDRINA_TEST_MAIN(CopyTest)
#include "copy_test.moc"
