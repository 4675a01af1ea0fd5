// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the buttons of the main window compute, given the texts of their
// fields. Every refusal, the message of a rejected field included, comes
// back in `message`, for the window to show after it has applied what came
// with it (captions set before the refusal; for the fixed-range plot, the
// erased window), so all of them reach the message box by one road.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "axislabels.h"
#include "lines.h"
#include "modulo1.h"
#include "plotwindows.h"
#include "sweep.h"

namespace caldrina {

// --- "Calcola" -------------------------------------------------------------
struct DesignTexts {
    std::string z;   // Text1
    std::string ft;  // Text2, Hz
    std::string A;   // Text3, dB
    std::string C;   // Text4, nF
    std::string RA;  // Text5, kohm
};

struct DesignOutcome {
    std::optional<std::string> label12;  // least gain, set before the gain check
    std::optional<std::string> label13;  // R1, kohm
    std::optional<std::string> label19;  // R2, kohm
    std::optional<std::string> label22;  // RB, kohm
    std::optional<std::string> message;  // the refusal, if any
    bool fieldRejected = false;          // it is the message of a field check
};

[[nodiscard]] DesignOutcome RunDesign(Modulo1& m, const DesignTexts& texts,
                                      std::string_view decimalSeparator);

// --- the verification fields ------------------------------------------------
struct CircuitTexts {
    std::string C1;   // Text6, nF
    std::string R1;   // Text7, kohm
    std::string R2;   // Text8, kohm
    std::string RA;   // Text9, kohm
    std::string RB;   // Text10, kohm
    std::string Avo;  // Text11
    std::string fc;   // Text12, MHz
    std::string C2;   // Text13, nF
    std::string f;    // Text14, Hz (verification only)
    std::string N;    // Text15
};

// --- "Calcola modulo e fase di Vo/Vi" ---------------------------------------
struct VerifyOutcome {
    std::optional<std::string> label35;  // |Vo/Vi| at f, "0.00"
    std::optional<std::string> label44;  // phase at f, "0.00"
    std::optional<std::string> label50;  // |Vo/Vi| max, "0.0"
    std::optional<std::string> message;
    bool fieldRejected = false;
};

[[nodiscard]] VerifyOutcome RunVerification(Modulo1& m, const CircuitTexts& texts,
                                            std::string_view decimalSeparator);

// --- the two plot commands --------------------------------------------------
// The plot windows as the plot commands see them, by their number of
// decades k (Form2 for 1 .. Form7 for 6).
class PlotTarget {
public:
    virtual ~PlotTarget() = default;
    // Picture1 of the window takes the empty picture of its Picture2.
    virtual void ErasePlot(int k) = 0;
    // Shows the window before its sweep is drawn, so that its picture has
    // the size it is shown at.
    virtual void ShowPlotWindow(int k) = 0;
    // Picture1 of the window, to draw a sweep on what it already holds.
    virtual LineSink& PlotLines(int k) = 0;
};

struct PlotOutcome {
    int window = 0;                 // k of the window drawn (Form2 for 1 .. Form7 for 6); 0: none
    PlotScale scale;                // what its cursor readout reads with
    std::vector<AxisLabel> labels;  // the axis labels of that window
    std::optional<std::string> message;
    bool fieldRejected = false;
};

// "Grafico modulo e fase" of the fixed ranges; options[i] tells whether
// Option(i+1) is selected. The window of the first selected option is
// erased before the fields are checked and drawn into when they pass.
[[nodiscard]] PlotOutcome RunFixedPlot(Modulo1& m, const std::array<bool, kPlotWindows>& options,
                                       const CircuitTexts& texts, PlotTarget& target,
                                       std::string_view decimalSeparator);

// "Grafico modulo e fase" of the chosen range, from the texts of Combo1 and
// Combo2; the window of U - L decades is erased once the sweep has its
// samples, then drawn.
[[nodiscard]] PlotOutcome RunRangePlot(Modulo1& m, std::string_view combo1Text,
                                       std::string_view combo2Text, const CircuitTexts& texts,
                                       PlotTarget& target, std::string_view decimalSeparator);

// The steps the two plot commands share. PreparePlotFields checks and
// converts the nine circuit fields (no f) into the shared state, in the plot
// commands' order; ok when the sweep may run.
struct PlotFieldsOutcome {
    bool ok = false;
    std::optional<std::string> message;
    bool fieldRejected = false;
};
[[nodiscard]] PlotFieldsOutcome PreparePlotFields(Modulo1& m, const CircuitTexts& texts);

// The decades a chosen range runs between, as the two lists show them: the
// lower list (Combo1) all seven, decade index 1..7; the upper list (Combo2)
// from the second on, 2..7.
inline constexpr std::array<const char*, 7> kDecadeTexts = {"1 Hz",   "10 Hz",   "100 Hz", "1 kHz",
                                                            "10 kHz", "100 kHz", "1 MHz"};
inline constexpr std::size_t kFirstUpperDecade = 1;

// Sets LowerDecadeIndex / UpperDecadeIndex from the lists' texts and applies
// the range checks; the refusal message, if any.
[[nodiscard]] std::optional<std::string> SelectDecadeRange(Modulo1& m, std::string_view combo1Text,
                                                           std::string_view combo2Text);

// --- helper commands --------------------------------------------------------
// "C suggerito": stores ft from the text and returns the caption of Label28.
[[nodiscard]] std::string SuggestCapacitor(Modulo1& m, std::string_view text2,
                                           std::string_view decimalSeparator);

}  // namespace caldrina
