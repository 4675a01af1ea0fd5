// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two plot commands of the main window and the plot windows they use.
#include <QComboBox>
#include <QRadioButton>

#include "axislabels.h"
#include "commands.h"
#include "form1.h"
#include "decimalseparator.h"
#include "plotform.h"
#include "sweep.h"

namespace caldrina {

namespace {

constexpr int kWindows = 6;

std::string TextOf(const QComboBox* combo)
{
    return combo != nullptr ? combo->currentText().toStdString() : std::string();
}

bool IsSelected(const QRadioButton* option) { return option != nullptr && option->isChecked(); }

}  // namespace

PlotForm* Form1::PlotWindow(int k)
{
    if (k < 1 || k > kWindows)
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
    if (k < 1 || k > kWindows)
        return nullptr;
    return plotForms_[static_cast<std::size_t>(k - 1)].data();
}

void Form1::Command5Click()
{
    state_.PlotMode = 0;
    const std::array<QRadioButton*, kWindows> options = {Option1, Option2, Option3,
                                                         Option4, Option5, Option6};
    int k = 0;
    for (int i = 0; i < kWindows && k == 0; ++i) {
        if (IsSelected(options[static_cast<std::size_t>(i)]))
            k = i + 1;
    }
    if (k == 0) {
        sink_.ShowMessage(std::string(kMsgNoFixedRange));
        return;
    }
    // Erased before any field is checked, whether or not it is shown.
    PlotForm* window = PlotWindow(k);
    window->ErasePlot();
    state_.PlotWindowIndex = static_cast<std::int16_t>(k);

    const PlotFieldsOutcome fields = PreparePlotFields(state_, ReadCircuitFields(), sink_);
    if (!fields.ok) {
        if (fields.message)
            sink_.ShowMessage(*fields.message);
        return;
    }
    const SweepDrawing drawing = PlotSweepFixed(state_);
    if (drawing.decades != k)
        return;
    window->ShowDrawing(drawing);
    // Only the window just drawn is relabelled, so every open window's
    // labels keep matching its curves.
    window->WriteAxisLabels(AxisLabels(k, LabelRoutine::Fixed, drawing.scale.moduloGMax,
                                       drawing.scale.faseGMax, 0, DecimalSeparator()));
}

void Form1::Command8Click()
{
    state_.PlotMode = 1;
    if (const auto refusal = SelectDecadeRange(state_, TextOf(Combo1), TextOf(Combo2))) {
        sink_.ShowMessage(*refusal);
        return;
    }
    const PlotFieldsOutcome fields = PreparePlotFields(state_, ReadCircuitFields(), sink_);
    if (!fields.ok) {
        if (fields.message)
            sink_.ShowMessage(*fields.message);
        return;
    }
    const SweepDrawing drawing = PlotSweepRange(state_);
    PlotForm* window = PlotWindow(drawing.decades);
    if (window == nullptr)
        return;
    window->ErasePlot();
    window->ShowDrawing(drawing);
    window->WriteAxisLabels(AxisLabels(drawing.decades, LabelRoutine::Range,
                                       drawing.scale.moduloGMax, drawing.scale.faseGMax,
                                       drawing.scale.lowerDecadeIndex, DecimalSeparator()));
}

}  // namespace caldrina
