// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plot window of k decades (Form2 for k = 1 .. Form7 for k = 6): the plot
// area with its two label strips, the readout panel, the legend and
// "Chiudi". The plot commands erase it, show it, draw their sweep into its
// picture, then raise it with the drawing's scale and write the axis labels; the
// window keeps the scale of its last drawing, which its cursor readout uses,
// so the readout always matches the curves it shows.

#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "axislabels.h"
#include "sweep.h"
#include "widgets.h"

class QLabel;
class QPushButton;

namespace caldrina {

class FixedLine;
class PictureBox;

class PlotForm : public QWidget {
    Q_OBJECT

public:
    explicit PlotForm(int k, QWidget* parent = nullptr);

    [[nodiscard]] int Decades() const noexcept { return k_; }

    // Picture1 takes the empty picture of Picture2.
    void ErasePlot();
    // Picture1's lines, to draw a sweep on what it already holds; the
    // commands show the window first, so the picture has its shown size.
    [[nodiscard]] LineSink& PlotLines();
    // Shows and raises the window with what has been drawn; the drawing's
    // scale becomes the window's.
    void ShowDrawing(const PlotScale& scale);
    // Text, then left, then top of each named axis label, in the strips'
    // user coordinates (0,110)-(110,0).
    void WriteAxisLabels(const std::vector<AxisLabel>& labels);
    // The scale of the last drawing; none before the first.
    [[nodiscard]] const std::optional<PlotScale>& Scale() const noexcept { return scale_; }

    // An axis label (Label2..Label7, the decade labels) by name, or nullptr.
    [[nodiscard]] QLabel* AxisLabelNamed(const QString& name) const;
    [[nodiscard]] QLabel* UnitLabel() const noexcept { return unitLabel_; }

    // The readout for a cursor at the given pixel of Picture1's inner area.
    void Picture1MouseMove(QPointF inner);
    void Command1Click();  // "Chiudi"

    // Controls, named as in the layout tables.
    PictureBox *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr, *Picture4 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QLabel *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr,
           *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr,
           *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr;
    QLabel *Label15 = nullptr, *Label16 = nullptr;
    FixedLine *Line8 = nullptr, *Line22 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    void BuildControls();
    void BuildAxisLabels();
    void ConnectControls();
    void ApplyInitialState();

    int k_;
    std::optional<PlotScale> scale_;
    std::vector<QLabel*> yLabels_;  // Label2..Label7
    std::vector<QLabel*> xLabels_;  // decade labels, left to right
    QLabel* unitLabel_ = nullptr;
};

}  // namespace caldrina
