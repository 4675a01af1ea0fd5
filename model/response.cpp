// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The step form of the response. Every formula keeps its written order of
// operations so that its results agree to the bit with the block form
// (sampleblocks.cpp), which the block test holds against ResponseAt.
#include "response.h"

#include <cmath>

#include "runtimemath.h"

namespace caldrina {

void ResponseModel::ComplexDivide(const double& a, const double& b, const double& c,
                                  const double& d) noexcept
{
    // Read every operand before writing: a caller may pass the quotient itself.
    const double den = c * c + d * d;
    const double re = (a * c + b * d) / den;
    const double im = (b * c - a * d) / den;
    QuotRe = re;
    QuotIm = im;
}

void ResponseModel::OpAmpGain(const double& fHz, const double& fcHz, const double& avo) noexcept
{
    // Read before the slots are written: a caller may pass one of them.
    const double frequency = fHz;
    const double crossover = fcHz;
    const double dcGain = avo;
    NumRe = crossover;
    NumIm = 0;
    DenRe = crossover / dcGain;
    DenIm = frequency;
    ComplexDivide(NumRe, NumIm, DenRe, DenIm);
    OpAmpRe = QuotRe;
    OpAmpIm = QuotIm;
}

void ResponseModel::PassiveDenominator(const double& fHz, const double& c1, const double& c2,
                                       const double& r1, const double& r2) noexcept
{
    const double w = fHz * kTwoPi;
    const double re = 1 - (((((w * w) * c1) * c2) * r1) * r2);
    const double im = w * ((c1 * r1 + c2 * r1) + c2 * r2);
    PassiveRe = re;
    PassiveIm = im;
}

void ResponseModel::PassiveReciprocal(const double& fHz, const double& c1, const double& c2,
                                      const double& r1, const double& r2) noexcept
{
    PassiveDenominator(fHz, c1, c2, r1, r2);
    NumRe = 1;
    NumIm = 0;
    DenRe = PassiveRe;
    DenIm = PassiveIm;
    ComplexDivide(NumRe, NumIm, DenRe, DenIm);
    InvPassiveRe = QuotRe;
    InvPassiveIm = QuotIm;
}

// D0 is the one the last PassiveDenominator left behind; c2 and r2 are in the
// signature only so that callers pass the same five values to both.
void ResponseModel::FeedbackTerm(const double& fHz, const double& c1, const double& /*c2*/,
                                 const double& r1, const double& /*r2*/) noexcept
{
    const double num = ((fHz * kTwoPi) * c1) * r1;
    NumRe = 0;
    NumIm = num;
    DenRe = PassiveRe;
    DenIm = PassiveIm;
    ComplexDivide(NumRe, NumIm, DenRe, DenIm);
    FeedbackRe = QuotRe;
    FeedbackIm = QuotIm;
}

void ResponseModel::ResponseAt(const double& fHz, const double& avo, const double& fcHz,
                               const double& c1, const double& c2, const double& r1,
                               const double& r2, const double& ra, const double& rb) noexcept
{
    PassiveReciprocal(fHz, c1, c2, r1, r2);
    OpAmpGain(fHz, fcHz, avo);

    NumRe = 1;
    NumIm = 0;
    DenRe = OpAmpRe;
    DenIm = OpAmpIm;
    ComplexDivide(NumRe, NumIm, DenRe, DenIm);
    InvOpAmpRe = QuotRe;
    InvOpAmpIm = QuotIm;

    FeedbackTerm(fHz, c1, c2, r1, r2);

    const double invK = 1 / (1 + rb / ra);
    NumRe = InvPassiveRe;
    NumIm = InvPassiveIm;
    DenRe = (invK + InvOpAmpRe) - FeedbackRe;
    DenIm = InvOpAmpIm - FeedbackIm;
    ComplexDivide(NumRe, NumIm, DenRe, DenIm);
    GainRe = QuotRe;
    GainIm = QuotIm;

    ModuloG = std::sqrt(GainRe * GainRe + GainIm * GainIm);
    // One-argument arctangent on purpose: the phase stays within (-90, +90),
    // which the peak scan and the symmetric phase scale rely on.
    FaseG = Atan(GainIm / GainRe) * 180 / kPi;
}

}  // namespace caldrina
