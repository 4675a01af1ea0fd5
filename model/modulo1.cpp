// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The field check, the peak scan and the sampling of the sweeps. The scan
// and the sweeps run the steps of ResponseAt on blocks of samples for speed
// (sampleblocks.h, fed through blockqueue.h), and end with one ResponseAt,
// so every shared slot ends as the step form leaves it.
#include "modulo1.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

#include "blockqueue.h"
#include "grids.h"
#include "runtimemath.h"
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
    return BlockCircuitOf(m.Avo, m.fc, m.C1, m.C2, m.R1, m.R2, m.RA, m.RB);
}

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

// The scan samples that a sweep has already given, a byte each (quicker to
// set and test than packed bits), and how many.
class GivenScanSamples {
public:
    // None given, for a scan of n samples; false when the flags cannot be had.
    [[nodiscard]] bool Reset(std::int32_t n) noexcept
    {
        count_ = 0;
        try {
            flags_.assign(static_cast<std::size_t>(n), 0);
        } catch (const std::bad_alloc&) {
            return false;
        } catch (const std::length_error&) {
            return false;
        }
        return true;
    }
    void Give(std::int64_t i) noexcept
    {
        flags_[static_cast<std::size_t>(i)] = 1;
        ++count_;
    }
    [[nodiscard]] bool Given(std::int64_t i) const noexcept
    {
        return flags_[static_cast<std::size_t>(i)] != 0;
    }
    [[nodiscard]] std::int64_t Count() const noexcept { return count_; }

private:
    std::vector<std::uint8_t> flags_;
    std::int64_t count_ = 0;
};

// A block's results into the sweep's sample arrays, at the sweep's index;
// a result whose frequency is a scan sample's also goes into the scan's
// arrays, and that scan sample is given. Sweep sample j lies at
// (j*k + (L-1)*N) / N decades, scan sample i at 6i / N: they can meet only
// where the numerators are equal, and then only when the two frequencies
// agree in every bit. The scan's last sample is left to FinishScan.
class IntoSweepSamples {
public:
    IntoSweepSamples(Modulo1& m, int k, int lowerDecadeIndex, GivenScanSamples& given) noexcept
        : plotModuli_(m.PlotModuloSamples.data()),
          plotPhases_(m.PlotFaseSamples.data()),
          scan_{m.ModuloSamples.data(), m.FaseSamples.data()},
          given_(&given),
          k_(k),
          lowerDecadeIndex_(lowerDecadeIndex),
          n_(m.N),
          steps_(static_cast<double>(m.N)),
          offset_(lowerDecadeIndex == 0 ? 0 : std::int64_t{lowerDecadeIndex - 1} * m.N)
    {
    }

    void operator()(std::int64_t j, double frequency, double modulo, double fase) const noexcept
    {
        plotModuli_[j] = modulo;
        plotPhases_[j] = fase;
        const std::int64_t sixI = j * k_ + offset_;
        if (sixI % 6 != 0)
            return;
        const std::int64_t i = sixI / 6;
        if (i < n_ && SameFrequency(ScanExponent(i, steps_),
                                    SweepExponent(j, k_, steps_, lowerDecadeIndex_), frequency)) {
            scan_(i, frequency, modulo, fase);
            given_->Give(i);
        }
    }

private:
    double* plotModuli_;
    double* plotPhases_;
    IntoScanSamples scan_;
    GivenScanSamples* given_;
    int k_;
    int lowerDecadeIndex_;
    std::int64_t n_;
    double steps_;
    std::int64_t offset_;  // (L-1)*N: where the sweep's numerators start
};

// The end of every scan: the last sample goes through ResponseAt, so f and
// every shared slot end as the step form leaves them, then the two maxima.
void FinishScan(Modulo1& m) noexcept
{
    const std::int32_t n = m.N;
    m.f = Pow10(ScanExponent(n, static_cast<double>(n)));
    m.ResponseAt(m.f, m.Avo, m.fc, m.C1, m.C2, m.R1, m.R2, m.RA, m.RB);
    m.ModuloSamples[static_cast<std::size_t>(n)] = m.ModuloG;
    m.FaseSamples[static_cast<std::size_t>(n)] = m.FaseG;
    m.ModuloGMax = LargestOf(m.ModuloSamples);
    m.FaseGMax = LargestOf(m.FaseSamples);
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
        queue.Push(i, Pow10(ScanExponent(i, steps)));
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
    GivenScanSamples given;
    if (!given.Reset(n) ||
        !MakeRoom<4>({&PlotModuloSamples, &PlotFaseSamples, &ModuloSamples, &FaseSamples},
                     {plotCount, plotCount, scanCount, scanCount})) {
        return false;
    }

    // The sweep first, giving the scan what it shares; then the scan's other
    // samples before the last, which FinishScan does.
    const BlockCircuit circuit = CircuitOf(*this);
    const double steps = static_cast<double>(n);
    BlockQueue sweep(circuit, IntoSweepSamples(*this, k, lowerDecadeIndex, given));
    for (std::int64_t j = 0; j <= std::int64_t{n} + 1; ++j)
        sweep.Push(j, Pow10(SweepExponent(j, k, steps, lowerDecadeIndex)));
    sweep.Flush();
    PlotModuloSamples[plotCount - 1] = 0;
    PlotFaseSamples[plotCount - 1] = 0;
    if (given.Count() < n) {
        BlockQueue scan(circuit, IntoScanSamples{ModuloSamples.data(), FaseSamples.data()});
        for (std::int64_t i = 0; i < n; ++i) {
            if (!given.Given(i))
                scan.Push(i, Pow10(ScanExponent(i, steps)));
        }
        scan.Flush();
    }
    FinishScan(*this);
    return true;
}

}  // namespace caldrina
