// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One kind of click, repeated, through the program's own windows, then the
// program ends: a whole process whose CPU time two builds can be compared
// by (/usr/bin/time, or perf stat), one core each, runs taken in turn.
//
//   click_cpu verify|plot6|plot3 N CLICKS
//
// The circuit is typed into the verification fields with N samples, one
// verification is made and, for a plot, its window opened; then CLICKS
// more of the same click follow, each repainted by the event loop as in the
// program. With CLICKS = 0 the process costs only what every run shares.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "example_circuit.h"
#include "form1.h"
#include "form1_fields.h"
#include "look.h"
#include "modulo1.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s verify|plot6|plot3 N CLICKS\n", argv[0]);
        return 2;
    }
    const std::string kind = argv[1];
    const long n = std::strtol(argv[2], nullptr, 10);
    const long clicks = std::strtol(argv[3], nullptr, 10);
    const int decades = kind == "plot6" ? 6 : kind == "plot3" ? 3 : 0;
    if ((kind != "verify" && decades == 0) || n < 1 || clicks < 0) {
        std::fprintf(stderr, "usage: %s verify|plot6|plot3 N CLICKS\n", argv[0]);
        return 2;
    }

    QApplication app(argc, argv);
    caldrina::ApplyCaldrinaLook(app);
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
    if (decades != 0) {
        caldrina::example::FixedRangeOptions(form)[decades - 1]->setChecked(true);
        button = form.Command5;
        click(button);
    }
    for (long i = 0; i < clicks; ++i)
        click(button);
    return 0;
}
