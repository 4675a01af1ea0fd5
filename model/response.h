// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The closed-loop response of the filter with a single-pole op-amp, in two
// forms that agree to the bit: the step form, which hands every intermediate
// back through the shared complex slots, and the same steps on local doubles,
// which the peak scan and the sweeps run once per sample.
//
// Division by zero (Avo = 0, fc = 0, RA = 0, GainRe = 0) is left to IEEE
// arithmetic: it yields inf or NaN, which the callers keep away from the
// screen. Nothing here branches on it.

#include <cmath>

namespace caldrina {

// The step form. Modulo1 is one: its callers write m.ResponseAt(m.f, ...)
// with the shared circuit values. Units are ohm, farad and hertz.
class ResponseModel {
public:
    double ModuloG = 0;  // |Vo/Vi| at the last frequency
    double FaseG = 0;    // its phase in degrees, within (-90, +90)
    double NumRe = 0, NumIm = 0, DenRe = 0, DenIm = 0, QuotRe = 0, QuotIm = 0;
    double OpAmpRe = 0, OpAmpIm = 0, PassiveRe = 0, PassiveIm = 0, InvOpAmpRe = 0,
           InvOpAmpIm = 0, GainRe = 0, GainIm = 0, InvPassiveRe = 0, InvPassiveIm = 0,
           FeedbackRe = 0, FeedbackIm = 0;

    // Complex helpers: results in the member pairs named after each routine.
    void ComplexDivide(const double& a, const double& b, const double& c, const double& d) noexcept;
    void OpAmpGain(const double& fHz, const double& fcHz, const double& avo) noexcept;
    void PassiveDenominator(const double& fHz, const double& c1, const double& c2,
                            const double& r1, const double& r2) noexcept;
    void PassiveReciprocal(const double& fHz, const double& c1, const double& c2,
                           const double& r1, const double& r2) noexcept;
    // Reads the D0 that the last PassiveDenominator left in PassiveRe/PassiveIm.
    void FeedbackTerm(const double& fHz, const double& c1, const double& c2, const double& r1,
                      const double& r2) noexcept;

    // Closed-loop Vo/Vi at fHz into ModuloG and FaseG (degrees).
    void ResponseAt(const double& fHz, const double& avo, const double& fcHz, const double& c1,
                    const double& c2, const double& r1, const double& r2, const double& ra,
                    const double& rb) noexcept;
};

// The same steps on local doubles, without the round trips through the slots.
namespace locals {

inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kPi = 3.14159265358979;

// What stays the same for every sample of a scan, computed once with the
// very operations the step form repeats per sample.
struct Circuit {
    double C1, C2, R1, R2, fc;
    double pole;      // fc / Avo
    double timeSum;   // (C1*R1 + C2*R1) + C2*R2
    double inverseK;  // 1 / (1 + RB/RA)
};

struct Quotient {
    double re, im;
};

[[nodiscard]] inline Quotient Divide(double a, double b, double c, double d) noexcept
{
    const double den = std::pow(c, 2) + std::pow(d, 2);
    return {(a * c + b * d) / den, (b * c - a * d) / den};
}

struct Sample {
    double modulo, fase;
};

// ResponseAt at fHz: the same operations in the same order, so every bit agrees.
[[nodiscard]] inline Sample Response(double fHz, const Circuit& c) noexcept
{
    const double w = fHz * kTwoPi;
    const double passiveRe = 1 - ((((std::pow(w, 2) * c.C1) * c.C2) * c.R1) * c.R2);
    const double passiveIm = w * c.timeSum;
    const Quotient invPassive = Divide(1, 0, passiveRe, passiveIm);
    const Quotient opAmp = Divide(c.fc, 0, c.pole, fHz);
    const Quotient invOpAmp = Divide(1, 0, opAmp.re, opAmp.im);
    const Quotient feedback = Divide(0, ((fHz * kTwoPi) * c.C1) * c.R1, passiveRe, passiveIm);
    const Quotient gain = Divide(invPassive.re, invPassive.im,
                                 (c.inverseK + invOpAmp.re) - feedback.re,
                                 invOpAmp.im - feedback.im);
    return {std::sqrt(std::pow(gain.re, 2) + std::pow(gain.im, 2)),
            std::atan(gain.im / gain.re) * 180 / kPi};
}

}  // namespace locals

}  // namespace caldrina
