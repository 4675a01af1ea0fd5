// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared state of the program and the routines that work on it: the
// response model (its step form and slots come from ResponseModel, see
// response.h), the peak scan, the sampling of the sweeps and the field
// check. Routines hand their results back through the member variables, as
// the handlers expect.

#include <cstdint>
#include <string>
#include <vector>

#include "response.h"

namespace caldrina {

// Where a message of the model goes: the windows show it in a modal box,
// the tests record it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

class Modulo1 : public ResponseModel {
public:
    // Circuit (ohm, farad, hertz; R1, R2, RB in kohm right after the design).
    double R1 = 0;
    double R2 = 0;
    double RA = 0;
    double RB = 0;
    double C1 = 0;
    double C2 = 0;
    double Avo = 0;
    double fc = 0;
    double ft = 0;
    double f = 0;
    std::int32_t N = 0;
    std::string MsgText;
    std::string ScratchText;
    std::vector<double> PlotModuloSamples;
    std::vector<double> PlotFaseSamples;
    std::vector<double> ModuloSamples;
    std::vector<double> FaseSamples;
    // ModuloG, FaseG and the complex slots of the step form come with
    // ResponseModel.
    double ModuloGMax = 0;
    double FaseGMax = 0;
    std::string FieldText;
    std::int16_t FieldError = 0;
    std::string MsgMissing;
    std::string MsgInvalid;
    std::int16_t PlotWindowIndex = 0;
    std::int16_t LowerDecadeIndex = 0;
    std::int16_t UpperDecadeIndex = 0;
    std::int16_t PlotMode = 0;

    // Largest modulus and phase over 1 Hz..1 MHz in N steps, into ModuloGMax
    // and FaseGMax. With N < 1 (or arrays that cannot be had) nothing changes.
    void ScanPeaks() noexcept;

    // The samples of a sweep of k decades from 10^(L-1) Hz (L = 0: the fixed
    // ranges, from 1 Hz) into PlotModuloSamples / PlotFaseSamples, i = 0..N+1
    // and a last entry 0, then the peak scan: every shared value ends as the
    // sweep followed by ScanPeaks leaves it. A scan sample whose frequency
    // equals a sweep sample's in every bit takes that sample's response
    // rather than computing it again; the six-decade sweep shares all of
    // them. False, with nothing changed, when N < 1 or the arrays cannot be
    // had. The caller keeps k in 1..6 and L + k within 7.
    [[nodiscard]] bool SampleSweep(int k, int lowerDecadeIndex) noexcept;

    // Checks FieldText-style text against MsgMissing / MsgInvalid; sets
    // FieldError to 1 after showing one message through the sink, else 0.
    void CheckField(const std::string& text, MessageSink& sink);

    // The caller's side of CheckField: stores the text and both messages,
    // checks, and tells whether the text may be converted.
    [[nodiscard]] bool CheckInput(const std::string& text, const std::string& missing,
                                  const std::string& invalid, MessageSink& sink);
};

}  // namespace caldrina
