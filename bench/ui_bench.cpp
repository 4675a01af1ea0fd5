// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Costs the user feels in the plot windows: a fixed-range plot from the click
// to the painted image, and one cursor move over a plot with its readout
// labels repainted. Runs offscreen unless a platform is chosen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "form1.h"
#include "look.h"
#include "picturebox.h"
#include "plotform.h"

namespace {

using caldrina::Form1;
using caldrina::Modulo1;
using caldrina::PlotForm;

// The main window with a circuit in its verification fields and the
// 1 Hz - 1 MHz range selected.
struct Bench {
    Modulo1 state;
    std::unique_ptr<Form1> form;

    explicit Bench(long n)
    {
        form = std::make_unique<Form1>(state);
        form->show();
        form->Text6->setText("100");
        form->Text7->setText("15.9");
        form->Text8->setText("15.9");
        form->Text9->setText("10");
        form->Text10->setText("5.86");
        form->Text11->setText("200000");
        form->Text12->setText("3");
        form->Text13->setText("100");
        form->Text15->setText(QString::number(n));
        form->Option6->setChecked(true);
    }

    PlotForm* Plot()
    {
        QTest::mouseClick(form->Command5, Qt::LeftButton);
        PlotForm* window = form->ExistingPlotWindow(6);
        if (window != nullptr)
            window->repaint();
        return window;
    }
};

void BM_FixedRangePlot(benchmark::State& st)
{
    Bench bench(st.range(0));
    for (auto _ : st) {
        PlotForm* window = bench.Plot();
        if (window == nullptr) {
            st.SkipWithError("no plot was drawn");
            break;
        }
        benchmark::DoNotOptimize(window->Picture1->Image().Data());
    }
}
BENCHMARK(BM_FixedRangePlot)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ReadoutMouseMove(benchmark::State& st)
{
    Bench bench(st.range(0));
    PlotForm* window = bench.Plot();
    if (window == nullptr) {
        st.SkipWithError("no plot was drawn");
        return;
    }
    QCoreApplication::processEvents();
    caldrina::PictureBox* area = window->Picture1;
    const QPointF origin(area->contentsRect().topLeft());
    const QSize inner = area->InnerSize();
    int step = 0;
    for (auto _ : st) {
        // A new place each time, so that the texts change and are repainted.
        const QPointF local = origin + QPointF((step * 7) % inner.width(), (step * 3) % inner.height());
        ++step;
        QMouseEvent move(QEvent::MouseMove, local, area->mapToGlobal(local), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
        window->Label18->repaint();
        window->Label19->repaint();
    }
    benchmark::DoNotOptimize(window->Label19->text());
}
BENCHMARK(BM_ReadoutMouseMove)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    caldrina::ApplyCaldrinaLook(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
