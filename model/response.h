// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The closed-loop response of the filter with a single-pole op-amp in its
// step form, which hands every intermediate back through the shared complex
// slots. The peak scan and the sweeps run the same steps on blocks of
// samples (sampleblocks.h); the block test holds the two forms to the bit.
// The step form is the reference: it stays as long as the response is
// described by these steps, and a deliberate change of a step is made here
// first.
//
// Division by zero (Avo = 0, fc = 0, RA = 0, GainRe = 0) is left to IEEE
// arithmetic: it yields inf or NaN, which the callers keep away from the
// screen. Nothing here branches on it.

namespace caldrina {

// 2π and π as the decimal literals the model is written with, not to full
// precision: every result depends on them to the last digit.
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kPi = 3.14159265358979;

// The step form, with its slots. Modulo1 derives from it, so the callers
// write m.ResponseAt(m.f, m.Avo, ...) with the shared circuit values and
// read m.ModuloG. Units are ohm, farad and hertz.
class ResponseModel {
public:
    double ModuloG = 0;  // |Vo/Vi| at the last frequency
    double FaseG = 0;    // its phase in degrees, within (-90, +90)
    double NumRe = 0, NumIm = 0, DenRe = 0, DenIm = 0, QuotRe = 0, QuotIm = 0;
    double OpAmpRe = 0, OpAmpIm = 0, PassiveRe = 0, PassiveIm = 0, InvOpAmpRe = 0, InvOpAmpIm = 0,
           GainRe = 0, GainIm = 0, InvPassiveRe = 0, InvPassiveIm = 0, FeedbackRe = 0,
           FeedbackIm = 0;

    // Complex helpers: results in the member pairs named after each routine.
    void ComplexDivide(const double& a, const double& b, const double& c, const double& d) noexcept;
    void OpAmpGain(const double& fHz, const double& fcHz, const double& avo) noexcept;
    void PassiveDenominator(const double& fHz, const double& c1, const double& c2, const double& r1,
                            const double& r2) noexcept;
    void PassiveReciprocal(const double& fHz, const double& c1, const double& c2, const double& r1,
                           const double& r2) noexcept;
    // Reads the D0 that the last PassiveDenominator left in PassiveRe/PassiveIm.
    void FeedbackTerm(const double& fHz, const double& c1, const double& c2, const double& r1,
                      const double& r2) noexcept;

    // Closed-loop Vo/Vi at fHz into ModuloG and FaseG (degrees).
    void ResponseAt(const double& fHz, const double& avo, const double& fcHz, const double& c1,
                    const double& c2, const double& r1, const double& r2, const double& ra,
                    const double& rb) noexcept;
};

}  // namespace caldrina
