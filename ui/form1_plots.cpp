// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two plot commands of the main window and the plot windows they use.
#include <QComboBox>
#include <QRadioButton>

#include "commands.h"
#include "decimalseparator.h"
#include "form1.h"
#include "plotform.h"
#include "plotwindows.h"
#include "screenplace.h"

namespace caldrina {

namespace {

std::string TextOf(const QComboBox* combo)
{
    return combo != nullptr ? combo->currentText().toStdString() : std::string();
}

bool IsSelected(const QRadioButton* option) { return option != nullptr && option->isChecked(); }

// The commands ask only for windows 1..kPlotWindows; lines for any other go nowhere.
class NoLines final : public LineSink {
public:
    void DrawLine(const Segment& /*line*/) override {}
    void StartCurves() override {}
    void CurveSteps(std::span<const CurveStep> /*steps*/) override {}
};

}  // namespace

PlotForm* Form1::PlotWindow(int k)
{
    if (k < 1 || k > kPlotWindows)
        return nullptr;
    QPointer<PlotForm>& slot = plotForms_[static_cast<std::size_t>(k - 1)];
    if (slot.isNull()) {
        // A window of its own (not owned by the main window, so it can be
        // raised above it), ended together with the main window.
        auto* form = new PlotForm(k);
        connect(this, &QObject::destroyed, form, [form] { delete form; });
        slot = form;
    }
    return slot.data();
}

PlotForm* Form1::ExistingPlotWindow(int k) const
{
    if (k < 1 || k > kPlotWindows)
        return nullptr;
    return plotForms_[static_cast<std::size_t>(k - 1)].data();
}

void Form1::ErasePlot(int k)
{
    if (PlotForm* window = PlotWindow(k))
        window->ErasePlot();
}

void Form1::ShowPlotWindow(int k)
{
    if (PlotForm* window = PlotWindow(k))
        ShowWindow(window);
}

LineSink& Form1::PlotLines(int k)
{
    static NoLines nowhere;
    PlotForm* window = PlotWindow(k);
    return window != nullptr ? window->PlotLines() : nowhere;
}

void Form1::ApplyPlotOutcome(const PlotOutcome& outcome)
{
    if (PlotForm* window = ExistingPlotWindow(outcome.window)) {
        window->ShowDrawing(outcome.scale);
        // Only the window just drawn is relabelled, so every open window's
        // labels keep matching its curves.
        window->WriteAxisLabels(outcome.labels);
    }
    ShowRefusal(outcome.message);
}

void Form1::Command5Click()
{
    const std::array<bool, kPlotWindows> selected = {IsSelected(Option1), IsSelected(Option2),
                                                     IsSelected(Option3), IsSelected(Option4),
                                                     IsSelected(Option5), IsSelected(Option6)};
    ApplyPlotOutcome(RunFixedPlot(state_, selected, ReadCircuitFields(), *this,
                                  DecimalSeparator()));
}

void Form1::Command8Click()
{
    ApplyPlotOutcome(RunRangePlot(state_, TextOf(Combo1), TextOf(Combo2), ReadCircuitFields(),
                                  *this, DecimalSeparator()));
}

}  // namespace caldrina
