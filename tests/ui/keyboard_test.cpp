// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard and through a screen reader: every
// control is reached with Tab and worked with Space or Enter, a message box
// is answered with Enter, and the accessible names and descriptions read
// what the window shows.
#include <QtTest>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "form1.h"
#include "form1_fields.h"
#include "plotform.h"
#include "testsupport.h"

using caldrina::Form1;

namespace {

QString Name(QWidget* widget)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a != nullptr ? a->text(QAccessible::Name) : QStringLiteral("<no accessible interface>");
}

QString Description(QWidget* widget)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a != nullptr ? a->text(QAccessible::Description) : QString();
}

// A key as the keyboard sends it: to whatever has the focus (or the open list).
void Press(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }

// A message box answered with Enter, as a keyboard user answers it.
struct Answered {
    QString text;
    bool closedByEnter = false;
};

QList<Answered> AnswerWithEnter(const std::function<void()>& action)
{
    QList<Answered> shown;
    const auto answer = [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr || !box->isActiveWindow())
            return;  // the keys would go elsewhere: at the next poll
        Press(Qt::Key_Return);
        shown.append({box->text(), !box->isVisible()});
        if (box->isVisible())
            box->done(QMessageBox::Ok);  // so that the test goes on
    };
    AnswerModals(action, answer, 2);
    return shown;
}

}  // namespace

class KeyboardTest : public caldrina::test::MainWindowTest {
    Q_OBJECT

private:
    // Tab until the widget has the focus; false when the cycle never reaches it.
    bool TabTo(QWidget* target)
    {
        for (int presses = 0; presses < 40; ++presses) {
            if (QApplication::focusWidget() == target)
                return true;
            Press(Qt::Key_Tab);
        }
        return QApplication::focusWidget() == target;
    }

    QList<QLineEdit*> Fields() { return caldrina::example::Fields(form()); }

private slots:
    void init()
    {
        QVERIFY(window_.Open(caldrina::test::MainWindow::Show::Active));
        QCOMPARE(QApplication::focusWidget(), form().Command3);
    }
    void cleanup() { window_.Close(); }

    void fieldsAreNamedByTheirCaptions()
    {
        const QList<QLabel*> labels = form().findChildren<QLabel*>();
        for (QLineEdit* edit : Fields()) {
            QList<QLabel*> captions;
            for (QLabel* label : labels)
                if (label->buddy() == edit)
                    captions.append(label);
            QVERIFY2(captions.size() == 1, qPrintable(edit->objectName()));
            QCOMPARE(Name(edit), captions.front()->text().trimmed());
            QVERIFY(!Name(edit).isEmpty());
        }
    }

    // A result reads out as the value it shows, and its description says
    // what that value is.
    void resultsReadTheirValueAndNameTheirQuantity()
    {
        Form1& f = form();
        QTest::mouseClick(f.Command1, Qt::LeftButton);  // the design of the example values
        QTest::mouseClick(f.Command4, Qt::LeftButton);  // a suggested C
        QTest::mouseClick(f.Command7, Qt::LeftButton);  // the design into the circuit fields
        QCOMPARE(AnswerMessages([&] { QTest::mouseClick(f.Command6, Qt::LeftButton); }),
                 QStringList{});

        const QList<std::pair<QLabel*, QString>> results = {
            {f.Label12, "guadagno"}, {f.Label13, "R1"},          {f.Label19, "R2"},
            {f.Label22, "RB"},       {f.Label28, "C suggerito"}, {f.Label35, "|Vo/Vi|"},
            {f.Label50, "massimo"},  {f.Label44, "fase"}};
        for (const auto& [label, quantity] : results) {
            QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
            QCOMPARE(Name(label), label->text());
            QVERIFY2(Description(label).contains(quantity),
                     qPrintable(label->objectName() + QStringLiteral(": ") + Description(label)));
        }
        QCOMPARE(Name(f.Label13), QStringLiteral("439.34E-02"));
    }

    void buttonsAndOptionsAreNamedByTheirCaptions()
    {
        for (QAbstractButton* button : form().findChildren<QAbstractButton*>()) {
            QVERIFY(!button->text().isEmpty());
            QCOMPARE(Name(button), button->text());
        }
        QCOMPARE(Name(form().Combo1), QStringLiteral("f i"));
        QCOMPARE(Name(form().Combo2), QStringLiteral("f s"));
    }

    // Every command of the window, worked with Tab, Space and Enter (and the
    // arrow keys inside an open list).
    void theWindowWorksFromTheKeyboardAlone()
    {
        Form1& f = form();
        // "Azzera" with Space.
        QVERIFY(TabTo(f.Command2));
        Press(Qt::Key_Space);
        for (QLineEdit* edit : Fields())
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));

        // A field typed into after Tab, then "Valori esempio" with Space.
        QVERIFY(TabTo(f.Text3));
        QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("26"));
        QCOMPARE(f.Text3->text(), QStringLiteral("26"));
        QVERIFY(TabTo(f.Command9));
        Press(Qt::Key_Space);
        QCOMPARE(f.Text3->text(), QStringLiteral("20"));
        QCOMPARE(f.Text1->text(), QStringLiteral("0.707106781"));

        // "Calcola" and "Inserisci i risultati trovati nel progetto" with Enter.
        QVERIFY(TabTo(f.Command1));
        Press(Qt::Key_Return);
        QCOMPARE(f.Label13->text(), QStringLiteral("439.34E-02"));
        QVERIFY(TabTo(f.Command7));
        Press(Qt::Key_Enter);
        QCOMPARE(f.Text7->text(), QStringLiteral("439.34E-02"));

        // "C suggerito" with Enter, the verification with Space.
        QVERIFY(TabTo(f.Command4));
        Press(Qt::Key_Return);
        QCOMPARE(f.Label28->text(), QStringLiteral("100E-01"));
        QVERIFY(TabTo(f.Command6));
        QCOMPARE(AnswerMessages([] { Press(Qt::Key_Space); }), QStringList{});
        QVERIFY(!f.Label35->text().isEmpty());

        // An option button selected with Space; every one of them is reached.
        for (QRadioButton* option : caldrina::example::FixedRangeOptions(f)) {
            QVERIFY2(TabTo(option), qPrintable(option->objectName()));
            Press(Qt::Key_Space);
            QVERIFY2(option->isChecked(), qPrintable(option->objectName()));
        }
        QVERIFY(TabTo(f.Option3));
        Press(Qt::Key_Space);
        QVERIFY(f.Option3->isChecked() && !f.Option6->isChecked());

        // Both lists opened with Space and picked from with the arrows and Enter;
        // an open list starts on its first item.
        for (auto [combo, downs, expected] : {std::tuple{f.Combo1, 2, QStringLiteral("100 Hz")},
                                              std::tuple{f.Combo2, 3, QStringLiteral("10 kHz")}}) {
            QVERIFY(TabTo(combo));
            Press(Qt::Key_Space);
            // qWaitFor, not QTRY_VERIFY: Qt 6.8's QTRY_ macros narrow a
            // long to int, which -Wconversion reports in our code.
            QAbstractItemView* list = combo->view();
            QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
            for (int i = 0; i < downs; ++i)
                Press(Qt::Key_Down);
            Press(Qt::Key_Return);
            QVERIFY(QTest::qWaitFor([list] { return !list->isVisible(); }));
            QCOMPARE(combo->currentText(), expected);
        }

        // The two plots with Enter: 1 Hz - 1 kHz in Form4, 100 Hz - 10 kHz in Form3.
        QVERIFY(TabTo(f.Command5));
        QCOMPARE(AnswerMessages([] { Press(Qt::Key_Return); }), QStringList{});
        QVERIFY(f.ExistingPlotWindow(3) != nullptr && f.ExistingPlotWindow(3)->isVisible());
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(TabTo(f.Command8));
        QCOMPARE(AnswerMessages([] { Press(Qt::Key_Return); }), QStringList{});
        QVERIFY(f.ExistingPlotWindow(2) != nullptr && f.ExistingPlotWindow(2)->isVisible());
    }

    // A plot window: both option buttons reached with Tab, the readout boxes
    // name their quantity, and "Chiudi" takes Enter.
    void aPlotWindowWorksFromTheKeyboard()
    {
        Form1& f = form();
        f.Command1Click();
        f.Command7Click();
        f.Option1->setChecked(true);
        QCOMPARE(AnswerMessages([&] { f.Command5Click(); }), QStringList{});
        caldrina::PlotForm* plot = f.ExistingPlotWindow(1);
        QVERIFY(plot != nullptr && plot->isVisible());
        plot->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(plot));

        for (QRadioButton* option : {plot->Option2, plot->Option1, plot->Option2}) {
            QVERIFY2(TabTo(option), qPrintable(option->objectName()));
            Press(Qt::Key_Space);
            QVERIFY(option->isChecked());
        }
        QCOMPARE(Description(plot->Label18), QStringLiteral("f [Hz]"));
        QCOMPARE(Description(plot->Label19), QStringLiteral("|Vo/Vi|"));
        QCOMPARE(Description(plot->Label20), QStringLiteral("f [Hz]"));
        QCOMPARE(Description(plot->Label21), QStringLiteral("fase di Vo/Vi [°]"));

        QVERIFY(TabTo(plot->Command1));
        Press(Qt::Key_Return);
        QVERIFY(!plot->isVisible());
        QCOMPARE(f.ExistingPlotWindow(1), plot);  // hidden, not destroyed
    }

    void aMessageBoxTakesEnter()
    {
        // C1 is empty at start-up: the verification stops at it.
        QVERIFY(TabTo(form().Command6));
        const QList<Answered> shown = AnswerWithEnter([] { Press(Qt::Key_Return); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.front().text,
                 QStringLiteral("Hai dimenticato di scrivere il valore di C1 in nF"));
        QVERIFY(shown.front().closedByEnter);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

CALDRINA_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
