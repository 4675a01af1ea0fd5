// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the buttons of the main window compute, given the texts of their
// fields. Field messages go through the sink (as the field check shows them);
// a command's own refusal comes back in `message`, for the window to show
// after it has applied the captions that were set before the refusal.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "modulo1.h"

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
    std::optional<std::string> message;  // the command's own refusal
    bool fieldRejected = false;          // a field check has shown its message
};

[[nodiscard]] DesignOutcome RunDesign(Modulo1& m, const DesignTexts& texts, MessageSink& sink,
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
                                            MessageSink& sink, std::string_view decimalSeparator);

// --- the two plot commands --------------------------------------------------
// Checks and converts the nine circuit fields (no f) into the shared state,
// in the plot commands' order. True when the sweep may run.
struct PlotFieldsOutcome {
    bool ok = false;
    std::optional<std::string> message;
    bool fieldRejected = false;
};
[[nodiscard]] PlotFieldsOutcome PreparePlotFields(Modulo1& m, const CircuitTexts& texts,
                                                  MessageSink& sink);

// Messages of the range choice.
inline constexpr std::string_view kMsgNoFixedRange =
    "Devi selezionare il campo di frequenze del grafico, es: 1 Hz - 100 kHz";

// Sets LowerDecadeIndex / UpperDecadeIndex from the lists' texts and applies
// the range checks; the refusal message, if any.
[[nodiscard]] std::optional<std::string> SelectDecadeRange(Modulo1& m, std::string_view combo1Text,
                                                           std::string_view combo2Text);

// --- helper commands --------------------------------------------------------
// "C suggerito": stores ft from the text and returns the caption of Label28.
[[nodiscard]] std::string SuggestCapacitor(Modulo1& m, std::string_view text2,
                                           std::string_view decimalSeparator);

}  // namespace caldrina
