// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The closed-loop response of the filter with a single-pole op-amp, evaluated
// step by step through the shared complex slots, and the peak scan over
// 1 Hz..1 MHz. Every formula keeps its written order of operations so that
// results agree digit for digit; the scan repeats the same operations on
// locals for speed, and its test holds it to the bit against ResponseAt.
//
// Division by zero (Avo = 0, fc = 0, RA = 0, GainRe = 0) is left to IEEE
// arithmetic: it yields inf or NaN, which the callers keep away from the
// screen. Nothing here branches on it.

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

#include "grids.h"
#include "modulo1.h"

namespace caldrina {

namespace {
constexpr double kTwoPi = 6.28318530717958;
constexpr double kPi = 3.14159265358979;

// What stays the same for every sample of a scan, computed once with the
// very operations the step form repeats per sample.
struct ScanCircuit {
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

// The steps of ResponseAt on local doubles: the same operations in the same
// order, so every bit agrees, without the round trips through the shared slots.
[[nodiscard]] inline Sample ResponseSample(double f, const ScanCircuit& c) noexcept
{
    const double w = f * kTwoPi;
    const double passiveRe = 1 - ((((std::pow(w, 2) * c.C1) * c.C2) * c.R1) * c.R2);
    const double passiveIm = w * c.timeSum;
    const Quotient invPassive = Divide(1, 0, passiveRe, passiveIm);
    const Quotient opAmp = Divide(c.fc, 0, c.pole, f);
    const Quotient invOpAmp = Divide(1, 0, opAmp.re, opAmp.im);
    const Quotient feedback = Divide(0, ((f * kTwoPi) * c.C1) * c.R1, passiveRe, passiveIm);
    const Quotient gain = Divide(invPassive.re, invPassive.im,
                                 (c.inverseK + invOpAmp.re) - feedback.re,
                                 invOpAmp.im - feedback.im);
    return {std::sqrt(std::pow(gain.re, 2) + std::pow(gain.im, 2)),
            std::atan(gain.im / gain.re) * 180 / kPi};
}

// ResponseAt writes none of the circuit values, so a scan reads them once.
[[nodiscard]] ScanCircuit CircuitOf(const Modulo1& m) noexcept
{
    return {m.C1, m.C2, m.R1, m.R2, m.fc, m.fc / m.Avo, (m.C1 * m.R1 + m.C2 * m.R1) + m.C2 * m.R2,
            1 / (1 + m.RB / m.RA)};
}

// Sizes every array to its count, all or none: new storage is got for each
// array short of room before any array changes, so a failed allocation
// leaves them all as they were. Kept storage is reused, so repeated scans of
// the same N allocate nothing.
template <std::size_t K>
[[nodiscard]] bool MakeRoom(const std::array<std::vector<double>*, K>& arrays,
                            const std::array<std::size_t, K>& counts) noexcept
{
    std::array<std::vector<double>, K> fresh;
    try {
        for (std::size_t a = 0; a < K; ++a) {
            if (arrays[a]->capacity() < counts[a])
                fresh[a].reserve(counts[a]);
        }
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    for (std::size_t a = 0; a < K; ++a) {
        if (arrays[a]->capacity() < counts[a])
            arrays[a]->swap(fresh[a]);
        arrays[a]->resize(counts[a]);  // within capacity: cannot throw
    }
    return true;
}

// The first sample, then every later one that is at least as large.
[[nodiscard]] double LargestOf(const std::vector<double>& samples) noexcept
{
    double largest = samples[0];
    for (const double v : samples) {
        if (v >= largest)
            largest = v;
    }
    return largest;
}

// The end of every scan: the last sample goes through ResponseAt, so f and
// every shared slot end as the step form leaves them, then the two maxima.
void FinishScan(Modulo1& m) noexcept
{
    const std::int32_t n = m.N;
    m.f = std::pow(10.0, ScanExponent(n, static_cast<double>(n)));
    m.ResponseAt(m.f, m.Avo, m.fc, m.C1, m.C2, m.R1, m.R2, m.RA, m.RB);
    m.ModuloSamples[static_cast<std::size_t>(n)] = m.ModuloG;
    m.FaseSamples[static_cast<std::size_t>(n)] = m.FaseG;
    m.ModuloGMax = LargestOf(m.ModuloSamples);
    m.FaseGMax = LargestOf(m.FaseSamples);
}

// A scan sample can take a sweep sample's response only when their
// frequencies agree in every bit. Equal exponents give equal frequencies;
// otherwise the two powers are compared.
[[nodiscard]] bool SameFrequency(double scanExponent, double sweepExponent,
                                 double sweepFrequency) noexcept
{
    if (std::bit_cast<std::uint64_t>(scanExponent) == std::bit_cast<std::uint64_t>(sweepExponent))
        return true;
    return std::bit_cast<std::uint64_t>(std::pow(10.0, scanExponent)) ==
           std::bit_cast<std::uint64_t>(sweepFrequency);
}

}  // namespace

void Modulo1::ComplexDivide(const double& a, const double& b, const double& c,
                            const double& d) noexcept
{
    // Read every operand before writing: a caller may pass the quotient itself.
    const double den = std::pow(c, 2) + std::pow(d, 2);
    const double re = (a * c + b * d) / den;
    const double im = (b * c - a * d) / den;
    QuotRe = re;
    QuotIm = im;
}

void Modulo1::OpAmpGain(const double& f, const double& fc, const double& Avo) noexcept
{
    const double fv = f;
    const double fcv = fc;
    const double avo = Avo;
    NumRe = fcv;
    NumIm = 0;
    DenRe = fcv / avo;
    DenIm = fv;
    ComplexDivide(NumRe, NumIm, DenRe, DenIm);
    OpAmpRe = QuotRe;
    OpAmpIm = QuotIm;
}

void Modulo1::PassiveDenominator(const double& f, const double& C1, const double& C2,
                                 const double& R1, const double& R2) noexcept
{
    const double w = f * kTwoPi;
    const double re = 1 - ((((std::pow(w, 2) * C1) * C2) * R1) * R2);
    const double im = w * ((C1 * R1 + C2 * R1) + C2 * R2);
    PassiveRe = re;
    PassiveIm = im;
}

void Modulo1::PassiveReciprocal(const double& f, const double& C1, const double& C2,
                                const double& R1, const double& R2) noexcept
{
    PassiveDenominator(f, C1, C2, R1, R2);
    NumRe = 1;
    NumIm = 0;
    DenRe = PassiveRe;
    DenIm = PassiveIm;
    ComplexDivide(NumRe, NumIm, DenRe, DenIm);
    InvPassiveRe = QuotRe;
    InvPassiveIm = QuotIm;
}

// D0 is the one the last PassiveDenominator left behind; C2 and R2 are in the
// signature only so that callers pass the same five values to both.
void Modulo1::FeedbackTerm(const double& f, const double& C1, const double& /*C2*/,
                           const double& R1, const double& /*R2*/) noexcept
{
    const double num = ((f * kTwoPi) * C1) * R1;
    NumRe = 0;
    NumIm = num;
    DenRe = PassiveRe;
    DenIm = PassiveIm;
    ComplexDivide(NumRe, NumIm, DenRe, DenIm);
    FeedbackRe = QuotRe;
    FeedbackIm = QuotIm;
}

void Modulo1::ResponseAt(const double& f, const double& Avo, const double& fc, const double& C1,
                         const double& C2, const double& R1, const double& R2, const double& RA,
                         const double& RB) noexcept
{
    PassiveReciprocal(f, C1, C2, R1, R2);
    OpAmpGain(f, fc, Avo);

    NumRe = 1;
    NumIm = 0;
    DenRe = OpAmpRe;
    DenIm = OpAmpIm;
    ComplexDivide(NumRe, NumIm, DenRe, DenIm);
    InvOpAmpRe = QuotRe;
    InvOpAmpIm = QuotIm;

    FeedbackTerm(f, C1, C2, R1, R2);

    const double invK = 1 / (1 + RB / RA);
    NumRe = InvPassiveRe;
    NumIm = InvPassiveIm;
    DenRe = (invK + InvOpAmpRe) - FeedbackRe;
    DenIm = InvOpAmpIm - FeedbackIm;
    ComplexDivide(NumRe, NumIm, DenRe, DenIm);
    GainRe = QuotRe;
    GainIm = QuotIm;

    ModuloG = std::sqrt(std::pow(GainRe, 2) + std::pow(GainIm, 2));
    // One-argument arctangent on purpose: the phase stays within (-90, +90),
    // which the peak scan and the symmetric phase scale rely on.
    FaseG = std::atan(GainIm / GainRe) * 180 / kPi;
}

void Modulo1::ScanPeaks() noexcept
{
    if (N < 1) {
        return;
    }
    const std::int32_t n = N;
    const std::size_t count = static_cast<std::size_t>(n) + 1;
    if (!MakeRoom<2>({&ModuloSamples, &FaseSamples}, {count, count})) {
        return;
    }

    // The samples before the last run on locals; FinishScan does the last.
    const ScanCircuit circuit = CircuitOf(*this);
    double* const moduli = ModuloSamples.data();
    double* const phases = FaseSamples.data();
    // A 64-bit counter: with N at the 32-bit maximum, i must still step past N.
    const double steps = static_cast<double>(n);
    for (std::int64_t i = 0; i < n; ++i) {
        const Sample s = ResponseSample(std::pow(10.0, ScanExponent(i, steps)), circuit);
        moduli[i] = s.modulo;
        phases[i] = s.fase;
    }
    FinishScan(*this);
}

bool Modulo1::SampleSweep(int k, int lowerDecadeIndex) noexcept
{
    if (N < 1) {
        return false;
    }
    const std::int32_t n = N;
    const std::size_t plotCount = static_cast<std::size_t>(n) + 3;
    const std::size_t scanCount = static_cast<std::size_t>(n) + 1;
    std::vector<bool> shared;  // scan samples already taken from the sweep
    try {
        shared.assign(static_cast<std::size_t>(n), false);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    if (!MakeRoom<4>({&PlotModuloSamples, &PlotFaseSamples, &ModuloSamples, &FaseSamples},
                     {plotCount, plotCount, scanCount, scanCount})) {
        return false;
    }

    const ScanCircuit circuit = CircuitOf(*this);
    double* const plotModuli = PlotModuloSamples.data();
    double* const plotPhases = PlotFaseSamples.data();
    double* const moduli = ModuloSamples.data();
    double* const phases = FaseSamples.data();
    const double steps = static_cast<double>(n);
    // Sweep sample j lies at (j*k + (L-1)*N) / N decades, scan sample i at
    // 6i / N: they can meet only where the numerators are equal.
    const std::int64_t offset =
        lowerDecadeIndex == 0 ? 0 : std::int64_t{lowerDecadeIndex - 1} * n;
    std::int64_t taken = 0;
    const std::int64_t last = std::int64_t{n} + 1;
    for (std::int64_t j = 0; j <= last; ++j) {
        const double exponent = SweepExponent(j, k, steps, lowerDecadeIndex);
        const double frequency = std::pow(10.0, exponent);
        const Sample s = ResponseSample(frequency, circuit);
        plotModuli[j] = s.modulo;
        plotPhases[j] = s.fase;
        const std::int64_t sixI = j * k + offset;
        if (sixI % 6 != 0)
            continue;
        const std::int64_t i = sixI / 6;
        // The scan's last sample is left to FinishScan.
        if (i >= n || !SameFrequency(ScanExponent(i, steps), exponent, frequency))
            continue;
        moduli[i] = s.modulo;
        phases[i] = s.fase;
        shared[static_cast<std::size_t>(i)] = true;
        ++taken;
    }
    plotModuli[plotCount - 1] = 0;
    plotPhases[plotCount - 1] = 0;
    if (taken < n) {
        for (std::int64_t i = 0; i < n; ++i) {
            if (shared[static_cast<std::size_t>(i)])
                continue;
            const Sample s = ResponseSample(std::pow(10.0, ScanExponent(i, steps)), circuit);
            moduli[i] = s.modulo;
            phases[i] = s.fase;
        }
    }
    FinishScan(*this);
    return true;
}

}  // namespace caldrina
