// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The field check, the peak scan and the sampling of the sweeps. The scan
// and the sweeps run the steps of ResponseAt on local doubles for speed, and
// end with one ResponseAt, so every shared slot ends as the step form leaves
// it.
#include "modulo1.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

#include "grids.h"

namespace caldrina {

namespace {

// Digits and the characters a number with an exponent may use; compared by
// byte, so a blank, a comma or any byte of a non-ASCII character is refused.
constexpr bool IsAllowedInField(char c) noexcept
{
    return (c >= '0' && c <= '9') || c == 'e' || c == '.' || c == 'E' || c == '-' || c == '+';
}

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
// order, so every bit agrees, without the round trips through the shared
// slots. File-local, so that the compiler can fit it to the loops below: as
// an inline function of a header it made the scan half as slow again.
[[nodiscard]] inline Sample ResponseSample(double fHz, const ScanCircuit& c) noexcept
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

void Modulo1::CheckField(const std::string& text, MessageSink& sink)
{
    FieldError = 0;
    if (text.empty()) {
        sink.ShowMessage(MsgMissing);
        FieldError = 1;
        return;
    }
    for (const char c : text) {
        if (!IsAllowedInField(c)) {
            // One message however many characters are wrong.
            sink.ShowMessage(MsgInvalid);
            FieldError = 1;
            return;
        }
    }
}

bool Modulo1::CheckInput(const std::string& text, const std::string& missing,
                         const std::string& invalid, MessageSink& sink)
{
    FieldText = text;
    MsgMissing = missing;
    MsgInvalid = invalid;
    CheckField(FieldText, sink);
    return FieldError == 0;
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
