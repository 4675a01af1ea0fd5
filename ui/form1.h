// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window. A click on one of its nine buttons reads the fields it
// needs, hands their texts to the model (model/commands.h: design,
// verification, the two plots), and shows what comes back: the captions,
// the plot window drawn with its labels, then the refusal, if any, in the
// message box. The plot commands erase, show and draw the plot windows
// through this window as their PlotTarget; the windows (PlotForm) are
// created hidden the first time a plot command needs them.
//
// Form1 is defined in two files: form1.cpp builds the window and runs the
// other commands; form1_plots.cpp is its plot half: the two plot commands
// (Command5Click, Command8Click), the plot windows (PlotWindow,
// ExistingPlotWindow), the PlotTarget steps and ApplyPlotOutcome.

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "commands.h"
#include "modulo1.h"
#include "plotwindows.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace caldrina {

class PlotForm;
class ShapeFrame;
class SvgPicture;

class Form1 : public QWidget, private PlotTarget {
    Q_OBJECT

public:
    explicit Form1(Modulo1& state, QWidget* parent = nullptr);
    ~Form1() override;

    // The plot window of k decades (1..kPlotWindows), created hidden on first need.
    PlotForm* PlotWindow(int k);
    // The plot window of k decades if it exists now, else nullptr.
    [[nodiscard]] PlotForm* ExistingPlotWindow(int k) const;

    Modulo1& State() { return state_; }

public slots:
    void Command1Click();  // "Calcola"
    void Command2Click();  // "Azzera"
    void Command3Click();  // "Esci"
    void Command4Click();  // "C suggerito"
    void Command5Click();  // "Grafico modulo e fase", fixed ranges
    void Command6Click();  // "Calcola modulo e fase di Vo/Vi"
    void Command7Click();  // "Inserisci i risultati trovati nel progetto"
    void Command8Click();  // "Grafico modulo e fase", chosen range
    void Command9Click();  // "Valori esempio"

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Builds the controls from the layout tables, in the order they are
    // stacked: frames and picture, labels, fields, buttons, the plot choices;
    // then fits the captions that the later controls cover.
    void BuildControls();
    void BuildFrames();
    // One label for each row of the label table, in its order.
    [[nodiscard]] std::vector<QLabel*> BuildLabels();
    void BuildFields(std::span<QLabel* const> labels);
    void BuildButtons();
    void BuildChoices();
    void FitCaptions(std::span<QLabel* const> labels);
    void SetTabOrder();
    void ConnectButtons();
    // The focus frame stays on whatever has the focus, however it came there.
    void KeepFocusFrame(QWidget* old, QWidget* now);
    // Hides every window and leaves the event loop: the end of the program.
    void EndProgram();

    // Texts of the ten verification fields, read at the moment of the click
    // (the plot commands leave f aside).
    [[nodiscard]] CircuitTexts ReadCircuitFields() const;

    // Every refusal of this window's commands is shown here.
    void ShowRefusal(const std::optional<std::string>& message);
    // What a plot command came back with: the window it drew raised with
    // its scale and labels, then its refusal.
    void ApplyPlotOutcome(const PlotOutcome& outcome);
    void ErasePlot(int k) override;
    void ShowPlotWindow(int k) override;
    LineSink& PlotLines(int k) override;

    Modulo1& state_;
    QMetaObject::Connection focusFrame_;  // KeepFocusFrame's
    std::array<QPointer<PlotForm>, kPlotWindows> plotForms_{};
    QButtonGroup* options_ = nullptr;  // Option1..Option6, one exclusive group

public:
    // Controls, named as in the layout tables.
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr,
              *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command9 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr,
                 *Option5 = nullptr, *Option6 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    // Result labels.
    QLabel *Label12 = nullptr, *Label13 = nullptr, *Label19 = nullptr, *Label22 = nullptr,
           *Label28 = nullptr, *Label35 = nullptr, *Label44 = nullptr, *Label50 = nullptr;
    SvgPicture* Image1 = nullptr;
};

}  // namespace caldrina
