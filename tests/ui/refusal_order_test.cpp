// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every refusal of the main window reaches the message box the same way,
// after what the click does before it: looked at while the box is open.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "example_circuit.h"
#include "form1.h"
#include "form1_fields.h"
#include "picturebox.h"
#include "plotform.h"
#include "testsupport.h"

using caldrina::Form1;
using caldrina::PlotForm;
using caldrina::example::FillCircuit;
using caldrina::example::NoPeakingTexts;

class RefusalOrderTest : public caldrina::test::MainWindowTest {
    Q_OBJECT

private:
    // The texts of the boxes a click shows, and what `look` saw while each was open.
    QStringList Click(QPushButton* button, const std::function<void()>& look)
    {
        QStringList texts;
        for (const ShownMessage& shown :
             AnswerMessageBoxes([&] { QTest::mouseClick(button, Qt::LeftButton); }, 5, look))
            texts.append(shown.text);
        return texts;
    }

private slots:
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    // The least gain is shown before the message that asks for more gain.
    void leastGainBeforeTheGainRefusal()
    {
        Form1& f = form();
        f.Text1->setText("0.5");
        f.Text2->setText("2000");
        f.Text3->setText("3");
        f.Text4->setText("22");
        f.Text5->setText("47");
        QString leastGain;
        QCOMPARE(Click(f.Command1, [&] { leastGain = f.Label12->text(); }),
                 QStringList{"Devi aumentare A, espresso in dB, per ottenere soluzioni reali"});
        QCOMPARE(leastGain, Localised("4.86"));
    }

    // A field refused by the fixed-range plot: its window is already erased.
    void fixedRangeWindowErasedBeforeTheFieldMessage()
    {
        Form1& f = form();
        FillCircuit(f, NoPeakingTexts());
        f.Option2->setChecked(true);
        QCOMPARE(Click(f.Command5, {}), QStringList{});
        PlotForm* window = f.ExistingPlotWindow(2);
        QVERIFY(window != nullptr && !AllWhite(window->Picture1->Image()));

        f.Text7->clear();
        bool erased = false;
        int index = 0;
        QCOMPARE(Click(f.Command5,
                       [&] {
                           erased = AllWhite(window->Picture1->Image());
                           index = state().PlotWindowIndex;
                       }),
                 QStringList{"Hai dimenticato di scrivere il valore di R1 in kohm"});
        QVERIFY(erased);
        QCOMPARE(index, 2);
    }

    // One box for each refusal, whichever command and whichever kind.
    void oneBoxPerRefusal_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");  // emptied, or set to "0" for Avo
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("verification, empty field") << "Command6" << "Text6"
            << "Hai dimenticato di scrivere il valore di C1 in nF";
        QTest::newRow("verification, Avo zero") << "Command6" << "Text11"
            << "Avo non può essere zero!";
        QTest::newRow("fixed plot, empty field") << "Command5" << "Text15"
            << "Hai dimenticato di scrivere il valore del numero di campioni N ";
        QTest::newRow("fixed plot, Avo zero") << "Command5" << "Text11"
            << "Avo non può essere zero!";
        QTest::newRow("chosen plot, empty field") << "Command8" << "Text13"
            << "Hai dimenticato di scrivere il valore di C2 in nF ";
        QTest::newRow("chosen plot, Avo zero") << "Command8" << "Text11"
            << "Avo non può essere zero!";
        // clang-format on
    }
    void oneBoxPerRefusal()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, message);
        Form1& f = form();
        FillCircuit(f, NoPeakingTexts());
        f.Option3->setChecked(true);
        f.Combo1->setCurrentIndex(f.Combo1->findText("10 Hz"));
        f.Combo2->setCurrentIndex(f.Combo2->findText("10 kHz"));
        auto* edit = f.findChild<QLineEdit*>(field);
        if (field == QLatin1String("Text11"))
            edit->setText("0");
        else
            edit->clear();
        QCOMPARE(Click(f.findChild<QPushButton*>(button), {}), QStringList{message});
    }
};

CALDRINA_TEST_MAIN(RefusalOrderTest)
#include "refusal_order_test.moc"
