// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The README's pictures, taken from the real windows: the main window after
// the example design has been computed, copied and verified, and the
// six-decade plot of that circuit with the cursor readout showing, and a
// chosen range of two decades.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QTextStream>

#include "form1.h"
#include "modulo1.h"
#include "plotform.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    caldrina::SetUpApplication(app);
    const QStringList args = QApplication::arguments();
    const QDir out(args.size() > 1 ? args.at(1) : QStringLiteral("."));

    caldrina::Modulo1 state;
    caldrina::Form1 form1(state);
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1))
        return 1;

    form1.Command1Click();  // design from the example values
    form1.Command7Click();  // copy it into the verification fields
    form1.Command6Click();  // verify at 1 kHz
    form1.Option6->setChecked(true);
    form1.Command5Click();  // plot 1 Hz - 1 MHz
    QTest::qWait(200);

    const bool mainSaved = form1.grab().save(out.filePath(QStringLiteral("main-window.png")));

    bool plotSaved = false;
    if (caldrina::PlotForm* plot = form1.ExistingPlotWindow(6)) {
        plot->raise();
        (void)QTest::qWaitForWindowExposed(plot);  // grab() renders it either way
        // Park the cursor over the pass band so the readout has values.
        QWidget* area = plot->findChild<QWidget*>(QStringLiteral("Picture1"));
        if (area != nullptr) {
            const QPoint at(area->width() * 3 / 11, area->height() / 6);
            QTest::mouseMove(area, at);
            QMouseEvent move(QEvent::MouseMove, QPointF(at), area->mapToGlobal(QPointF(at)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(area, &move);
        }
        QTest::qWait(100);
        plotSaved = plot->grab().save(out.filePath(QStringLiteral("plot-window.png")));
    }
    // A chosen range of two decades, 100 Hz - 10 kHz, drawn in Form3.
    form1.Combo1->setCurrentIndex(form1.Combo1->findText(QStringLiteral("100 Hz")));
    form1.Combo2->setCurrentIndex(form1.Combo2->findText(QStringLiteral("10 kHz")));
    form1.Command8Click();
    QTest::qWait(100);
    bool rangeSaved = false;
    if (caldrina::PlotForm* plot = form1.ExistingPlotWindow(2)) {
        (void)QTest::qWaitForWindowExposed(plot);
        rangeSaved = plot->grab().save(out.filePath(QStringLiteral("plot-range.png")));
    }
    plotSaved = plotSaved && rangeSaved;

    QTextStream(stdout) << "main window: " << (mainSaved ? "saved" : "FAILED")
                        << ", plot window: " << (plotSaved ? "saved" : "FAILED") << '\n';
    return mainSaved && plotSaved ? 0 : 1;
}
