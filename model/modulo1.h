// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared state of the program and the routines that work on it: the
// response model, the peak scan and the field check. Routines hand their
// results back through the member variables, as the handlers expect.

#include <cstdint>
#include <string>
#include <vector>

namespace caldrina {

// Where a message of the model goes: the windows show it in a modal box,
// the tests record it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

class Modulo1 {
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
    double ModuloG = 0;
    double FaseG = 0;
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
    double NumRe = 0, NumIm = 0, DenRe = 0, DenIm = 0, QuotRe = 0, QuotIm = 0;
    double OpAmpRe = 0, OpAmpIm = 0, PassiveRe = 0, PassiveIm = 0, InvOpAmpRe = 0,
           InvOpAmpIm = 0, GainRe = 0, GainIm = 0, InvPassiveRe = 0, InvPassiveIm = 0,
           FeedbackRe = 0, FeedbackIm = 0;

    // Complex helpers: results in the member pairs named after each routine.
    void ComplexDivide(const double& a, const double& b, const double& c, const double& d) noexcept;
    void OpAmpGain(const double& f, const double& fc, const double& Avo) noexcept;
    void PassiveDenominator(const double& f, const double& C1, const double& C2,
                            const double& R1, const double& R2) noexcept;
    void PassiveReciprocal(const double& f, const double& C1, const double& C2,
                           const double& R1, const double& R2) noexcept;
    void FeedbackTerm(const double& f, const double& C1, const double& C2,
                      const double& R1, const double& R2) noexcept;

    // Closed-loop Vo/Vi at f into ModuloG and FaseG (degrees).
    void ResponseAt(const double& f, const double& Avo, const double& fc, const double& C1,
                    const double& C2, const double& R1, const double& R2, const double& RA,
                    const double& RB) noexcept;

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
