// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One kind of click, repeated, through the program's own windows, then the
// program ends: a whole process whose CPU time two builds can be compared
// by (/usr/bin/time, or perf stat), one core each, runs taken in turn.
//
//   click_cpu verify|plotK|rangeLU N CLICKS [PICTURE.png]
//
// plotK is the fixed range of K decades (1 to 6), rangeLU the chosen range
// from the L-th to the U-th entry of the range lists (1 Hz .. 1 MHz, 1 to 7).
// The circuit is typed into the verification fields with N samples, one
// verification is made and, for a plot, its window opened; then CLICKS
// more of the same click follow, each repainted by the event loop as in the
// program. With CLICKS = 0 the process costs only what every run shares.
// A picture name saves the window the clicks end on (the main window for a
// verification), so two builds can be compared pixel by pixel.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "example_circuit.h"
#include "form1.h"
#include "form1_fields.h"
#include "modulo1.h"
#include "plotform.h"
#include "startup.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* const usage = "usage: %s verify|plotK|rangeLU N CLICKS [PICTURE.png]\n";
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, usage, argv[0]);
        return 2;
    }
    const std::string kind = argv[1];
    const long n = std::strtol(argv[2], nullptr, 10);
    const long clicks = std::strtol(argv[3], nullptr, 10);
    int decades = 0, lower = 0, upper = 0;
    if (kind.size() == 5 && kind.starts_with("plot"))
        decades = kind[4] - '0';
    if (kind.size() == 7 && kind.starts_with("range")) {
        lower = kind[5] - '0';
        upper = kind[6] - '0';
    }
    const bool fixed = decades >= 1 && decades <= 6;
    const bool range = lower >= 1 && lower < upper && upper <= 7;
    if ((kind != "verify" && !fixed && !range) || n < 1 || clicks < 0) {
        std::fprintf(stderr, usage, argv[0]);
        return 2;
    }

    QApplication app(argc, argv);
    caldrina::SetUpApplication(app);
    caldrina::Modulo1 state;
    caldrina::Form1 form(state);
    form.show();
    caldrina::example::FillCircuit(
        form, caldrina::example::WithSamples(caldrina::example::NoPeakingTexts(), n));
    auto click = [](QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    click(form.Command6);
    QPushButton* button = form.Command6;
    if (fixed) {
        caldrina::example::FixedRangeOptions(form)[decades - 1]->setChecked(true);
        button = form.Command5;
    } else if (range) {
        const char* const ends[] = {"1 Hz",   "10 Hz",   "100 Hz", "1 kHz",
                                    "10 kHz", "100 kHz", "1 MHz"};
        form.Combo1->setCurrentIndex(form.Combo1->findText(QString::fromUtf8(ends[lower - 1])));
        form.Combo2->setCurrentIndex(form.Combo2->findText(QString::fromUtf8(ends[upper - 1])));
        if (form.Combo1->currentIndex() < 0 || form.Combo2->currentIndex() < 0) {
            std::fprintf(stderr, "no such range in the lists\n");
            return 2;
        }
        decades = upper - lower;
        button = form.Command8;
    }
    if (button != form.Command6)
        click(button);
    for (long i = 0; i < clicks; ++i)
        click(button);

    if (argc == 5) {
        QWidget* window = &form;
        if (button != form.Command6)
            window = form.ExistingPlotWindow(decades);
        if (window == nullptr || !window->grab().save(QString::fromLocal8Bit(argv[4]))) {
            std::fprintf(stderr, "the picture could not be saved\n");
            return 1;
        }
    }
    return 0;
}
