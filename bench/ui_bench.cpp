// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Costs the user feels, measured in the running program: a click from the
// press of the button until the window has been painted again, and one
// cursor move over a plot with its readout repainted. The peak scan and its
// plain-loop baseline run in the same program, so the targets below are
// ratios measured in one run. The last part of a click's name is the path
// the program runs on (see peakscan_bench.h): 0 preferred, 1 baseline, 2 the
// per-sample loop, as the program ran before blocks. Handing it one sample
// per call costs something: on path 2 a verification takes a few hundredths
// longer than it did before blocks, a plot about a sixth longer, so the
// ratios to path 2 flatter a plot; a comparison with the earlier build's
// whole process (click_cpu) does not.
//   BM_VerificationClick/1000000/0                <= 0.70 x BM_VerificationClick/1000000/2
//   BM_FixedRangePlot/1000000/0 (six decades)     <= 0.75 x BM_FixedRangePlot/1000000/2
//   BM_FixedRangePlotThreeDecades/1000000/0       <= 0.75 x BM_FixedRangePlotThreeDecades/1000000/2
//   BM_FixedRangePlot/1000000/0 (six decades)     <= 1.3 x BM_ScanPeaks/1000000/0
//   BM_FixedRangePlotThreeDecades/1000000/0       <= 2.3 x BM_ScanPeaks/1000000/0
//   BM_ReadoutMouseMove, any N                    below 0.2 ms
//   BM_ScanPeaks/1000000/0                        <= 0.65 x BM_BaselineScan/1000000
// A click at N = 1 is the cost that does not grow with N: the labels, the
// repaint and the event loop.
// Every click is timed as a user's next click: the program was set up once
// for its N (circuit typed in, a verification run, the plot window open), and
// after the click the event loop repaints what the click changed, as it does
// in the program, rather than the whole window being forced to repaint.
// Runs offscreen unless a platform is chosen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdint>
#include <map>
#include <memory>

#include "example_circuit.h"
#include "form1.h"
#include "form1_fields.h"
#include "peakscan_bench.h"
#include "picturebox.h"
#include "plotform.h"
#include "startup.h"

namespace {

using caldrina::Form1;
using caldrina::Modulo1;
using caldrina::PlotForm;
using caldrina::example::FillCircuit;
using caldrina::example::FixedRangeOptions;
using caldrina::example::NoPeakingTexts;
using caldrina::example::WithSamples;

// The main window with a circuit in its verification fields, verified at
// its N, and the six-decade plot drawn once.
class Program {
public:
    explicit Program(long n) : form_(state_)
    {
        form_.show();
        FillCircuit(form_, WithSamples(NoPeakingTexts(), n));
        Click(form_.Command6);
        Plot(6);
    }

    // A click as the user makes it, and what the event loop then repaints.
    static void Click(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Selects the fixed range of k decades and plots it; its window, or
    // nullptr when nothing was drawn.
    PlotForm* Plot(int k)
    {
        FixedRangeOptions(form_)[k - 1]->setChecked(true);
        Click(form_.Command5);
        PlotForm* window = form_.ExistingPlotWindow(k);
        return window != nullptr && window->isVisible() ? window : nullptr;
    }

    Form1& Window() { return form_; }

private:
    Modulo1 state_;
    Form1 form_;
};

// One program per N for the whole run, as a user keeps one open; they end
// before the application does.
std::map<long, std::unique_ptr<Program>>& Programs()
{
    static std::map<long, std::unique_ptr<Program>> programs;
    return programs;
}

Program& ProgramFor(long n)
{
    std::unique_ptr<Program>& program = Programs()[n];
    if (!program)
        program = std::make_unique<Program>(n);
    return *program;
}

void PlotClicks(benchmark::State& st, int k)
{
    const auto path = peakscan::OnPath(st.range(1));
    Program& program = ProgramFor(st.range(0));
    PlotForm* window = program.Plot(k);  // this window open, as before a user's next click
    if (window == nullptr) {
        st.SkipWithError("no plot was drawn");
        return;
    }
    for (auto _ : st)
        Program::Click(program.Window().Command5);
    benchmark::DoNotOptimize(window->Picture1->Image().Data());
}

// Every click at N = 1 (its fixed cost) and at 1000 to 1000000, each on
// every path.
void ClickCounts(benchmark::internal::Benchmark* b)
{
    for (const std::int64_t path :
         {peakscan::kPreferredPath, peakscan::kBaselinePath, peakscan::kPerSample})
        for (const std::int64_t n : {1, 1000, 10000, 100000, 1000000})
            b->Args({n, path});
}

void BM_FixedRangePlot(benchmark::State& st) { PlotClicks(st, 6); }
BENCHMARK(BM_FixedRangePlot)->Apply(ClickCounts)->Unit(benchmark::kMillisecond);

// Half of the scan's samples fall on the sweep's; the rest are computed.
void BM_FixedRangePlotThreeDecades(benchmark::State& st) { PlotClicks(st, 3); }
BENCHMARK(BM_FixedRangePlotThreeDecades)->Apply(ClickCounts)->Unit(benchmark::kMillisecond);

// "Calcola modulo e fase di Vo/Vi": one response and one peak scan.
void BM_VerificationClick(benchmark::State& st)
{
    const auto path = peakscan::OnPath(st.range(1));
    Program& program = ProgramFor(st.range(0));
    for (auto _ : st)
        Program::Click(program.Window().Command6);
    benchmark::DoNotOptimize(program.Window().Label50->text());
}
BENCHMARK(BM_VerificationClick)->Apply(ClickCounts)->Unit(benchmark::kMillisecond);

void BM_ReadoutMouseMove(benchmark::State& st)
{
    Program& program = ProgramFor(st.range(0));
    PlotForm* window = program.Plot(6);
    if (window == nullptr) {
        st.SkipWithError("no plot was drawn");
        return;
    }
    caldrina::PictureBox* area = window->Picture1;
    const QPointF origin(area->contentsRect().topLeft());
    const QSize inner = area->InnerSize();
    int step = 0;
    for (auto _ : st) {
        // A new place each time, so that the texts change and are repainted.
        const QPointF local =
            origin + QPointF((step * 7) % inner.width(), (step * 3) % inner.height());
        ++step;
        QMouseEvent move(QEvent::MouseMove, local, area->mapToGlobal(local), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(window->Label19->text());
}
BENCHMARK(BM_ReadoutMouseMove)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// BM_ScanPeaks and BM_BaselineScan come with peakscan_bench.h.

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    caldrina::SetUpApplication(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Programs().clear();
    return 0;
}
