// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The README's pictures, taken from the real windows: the main window after
// the example design has been computed, copied and verified, and the
// six-decade plot of that circuit with the cursor readout showing, and a
// chosen range of two decades. With --regions it also writes, beside the
// main window's picture, the rectangles whose text Qt draws (see below).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPixmap>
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
    // screenshots [FOLDER] [--regions]
    QStringList args = QApplication::arguments().mid(1);
    const bool regions = args.removeAll(QStringLiteral("--regions")) > 0;
    const QDir out(args.isEmpty() ? QStringLiteral(".") : args.first());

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

    const QPixmap mainPicture = form1.grab();
    bool mainSaved = mainPicture.save(out.filePath(QStringLiteral("main-window.png")));
    if (regions) {
        // For comparing the pictures of two builds: where Qt and FreeType,
        // not Caldrina's own code, draw the text that another architecture
        // may shade a grey level apart (the schematic's labels), in the
        // picture's pixels.
        const qreal ratio = mainPicture.devicePixelRatio();
        const QRect schematic = form1.Image1->geometry();
        QFile file(out.filePath(QStringLiteral("main-window.regions")));
        mainSaved = mainSaved && file.open(QIODevice::WriteOnly | QIODevice::Text);
        if (mainSaved) {
            QTextStream(&file) << "schematic " << qRound(schematic.x() * ratio) << ' '
                               << qRound(schematic.y() * ratio) << ' '
                               << qRound(schematic.width() * ratio) << ' '
                               << qRound(schematic.height() * ratio) << '\n';
        }
    }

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
