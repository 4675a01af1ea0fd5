// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The field check, the peak scan and the sampling of the sweeps. The scan
// and the sweeps run the steps of ResponseAt on blocks of samples for speed
// (sampleblocks.h), and end with one ResponseAt, so every shared slot ends
// as the step form leaves it.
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
#include "sampleblocks.h"

namespace caldrina {

namespace {

// Digits and the characters a number with an exponent may use; compared by
// byte, so a blank, a comma or any byte of a non-ASCII character is refused.
constexpr bool IsAllowedInField(char c) noexcept
{
    return (c >= '0' && c <= '9') || c == 'e' || c == '.' || c == 'E' || c == '-' || c == '+';
}

// ResponseAt writes none of the circuit values, so a scan reads them once.
[[nodiscard]] BlockCircuit CircuitOf(const Modulo1& m) noexcept
{
    return {m.C1, m.C2, m.R1, m.R2, m.fc, m.fc / m.Avo, (m.C1 * m.R1 + m.C2 * m.R1) + m.C2 * m.R2,
            1 / (1 + m.RB / m.RA)};
}

// Gathers samples, by their index and frequency, into blocks; each full
// block (SamplesPerCall samples) is evaluated and every sample handed to
// store(index, frequency, modulo, fase). Flush evaluates what is left.
template <class Store>
class BlockQueue {
public:
    BlockQueue(const BlockCircuit& circuit, Store store) noexcept
        : circuit_(circuit),
          store_(store),
          evaluate_(CurrentEvaluator()),
          samplesPerCall_(SamplesPerCall())
    {
    }

    void Push(std::int64_t index, double frequency) noexcept
    {
        index_[count_] = index;
        block_.frequency[count_] = frequency;
        if (++count_ == samplesPerCall_)
            Flush();
    }

    void Flush() noexcept
    {
        if (count_ == 0)
            return;
        evaluate_(circuit_, block_, count_);
        for (std::size_t j = 0; j < count_; ++j)
            store_(index_[j], block_.frequency[j], block_.modulo[j], block_.fase[j]);
        count_ = 0;
    }

private:
    const BlockCircuit circuit_;
    Store store_;
    const BlockEvaluator evaluate_;
    const std::size_t samplesPerCall_;
    SampleBlock block_;
    std::array<std::int64_t, kBlockSize> index_{};
    std::size_t count_ = 0;
};

// A block's results into the scan's sample arrays, at the scan's index.
struct IntoScanSamples {
    double* moduli;
    double* phases;
    void operator()(std::int64_t i, double /*frequency*/, double modulo, double fase) const noexcept
    {
        moduli[i] = modulo;
        phases[i] = fase;
    }
};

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
[[nodiscard]] double RunningLargest(const std::vector<double>& samples) noexcept
{
    double largest = samples[0];
    for (const double v : samples) {
        if (v >= largest)
            largest = v;
    }
    return largest;
}

// RunningLargest, with four running maxima over interleaved samples, so the
// comparisons need not wait for each other. Each starts from the first
// sample, so a first NaN stays, as it does in one running maximum; any other
// maximum is the largest value, whose bits are the same in every lane but
// for the sign of a zero, which one running maximum then settles.
[[nodiscard]] double LargestOf(const std::vector<double>& samples) noexcept
{
    constexpr std::size_t kLanes = 4;
    const double* const v = samples.data();
    const std::size_t count = samples.size();
    std::array<double, kLanes> lane;
    lane.fill(v[0]);
    std::size_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        for (std::size_t l = 0; l < kLanes; ++l) {
            if (v[i + l] >= lane[l])
                lane[l] = v[i + l];
        }
    }
    for (; i < count; ++i) {
        if (v[i] >= lane[0])
            lane[0] = v[i];
    }
    double largest = lane[0];
    for (std::size_t l = 1; l < kLanes; ++l) {
        if (lane[l] > largest)
            largest = lane[l];
    }
    return largest == 0 ? RunningLargest(samples) : largest;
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

    // The samples before the last run in blocks; FinishScan does the last.
    double* const moduli = ModuloSamples.data();
    double* const phases = FaseSamples.data();
    BlockQueue queue(CircuitOf(*this), IntoScanSamples{moduli, phases});
    // A 64-bit counter: with N at the 32-bit maximum, i must still step past N.
    const double steps = static_cast<double>(n);
    for (std::int64_t i = 0; i < n; ++i)
        queue.Push(i, std::pow(10.0, ScanExponent(i, steps)));
    queue.Flush();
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
    // Scan samples already taken from the sweep, a byte each: quicker to set
    // and test than packed bits.
    std::vector<std::uint8_t> shared;
    try {
        shared.assign(static_cast<std::size_t>(n), 0);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    if (!MakeRoom<4>({&PlotModuloSamples, &PlotFaseSamples, &ModuloSamples, &FaseSamples},
                     {plotCount, plotCount, scanCount, scanCount})) {
        return false;
    }

    const BlockCircuit circuit = CircuitOf(*this);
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
    BlockQueue sweep(circuit, [&](std::int64_t j, double frequency, double modulo, double fase) {
        plotModuli[j] = modulo;
        plotPhases[j] = fase;
        const std::int64_t sixI = j * k + offset;
        if (sixI % 6 != 0)
            return;
        const std::int64_t i = sixI / 6;
        // The scan's last sample is left to FinishScan.
        if (i >= n ||
            !SameFrequency(ScanExponent(i, steps), SweepExponent(j, k, steps, lowerDecadeIndex),
                           frequency))
            return;
        moduli[i] = modulo;
        phases[i] = fase;
        shared[static_cast<std::size_t>(i)] = 1;
        ++taken;
    });
    const std::int64_t last = std::int64_t{n} + 1;
    for (std::int64_t j = 0; j <= last; ++j)
        sweep.Push(j, std::pow(10.0, SweepExponent(j, k, steps, lowerDecadeIndex)));
    sweep.Flush();
    plotModuli[plotCount - 1] = 0;
    plotPhases[plotCount - 1] = 0;
    if (taken < n) {
        BlockQueue scan(circuit, IntoScanSamples{moduli, phases});
        for (std::int64_t i = 0; i < n; ++i) {
            if (shared[static_cast<std::size_t>(i)] == 0)
                scan.Push(i, std::pow(10.0, ScanExponent(i, steps)));
        }
        scan.Flush();
    }
    FinishScan(*this);
    return true;
}

}  // namespace caldrina
