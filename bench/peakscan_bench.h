// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The peak scan beside a plain loop that does the same arithmetic in the
// same order on local doubles, one sample after another. Every benchmark
// program that states a target as a ratio to the scan includes this, so both
// are measured in its run; it also lets a benchmark run the program on each
// path of the block evaluation, or on the per-sample loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "example_circuit.h"
#include "modulo1.h"
#include "response.h"
#include "runtimemath.h"
#include "sampleblocks.h"
#include "scoped_evaluator.h"

namespace peakscan {

using caldrina::Modulo1;
// Circuit{} is the worked example, in ohm, farad and hertz.
using caldrina::example::Circuit;
using caldrina::example::Load;

struct Response {
    double modulo;
    double fase;
};

// One evaluation of the step form with every intermediate a local, from
// the circuit's per-scan values: the per-sample form the scan and the sweeps
// ran before they ran blocks.
inline Response PlainResponse(double f, const caldrina::BlockCircuit& c) noexcept
{
    using caldrina::kPi;
    using caldrina::kTwoPi;
    auto divide = [](double a, double b, double cr, double d, double& qr, double& qi) {
        const double den = cr * cr + d * d;
        qr = (a * cr + b * d) / den;
        qi = (b * cr - a * d) / den;
    };
    const double w = f * kTwoPi;
    const double pRe = 1 - (((((w * w) * c.C1) * c.C2) * c.R1) * c.R2);
    const double pIm = w * c.timeSum;
    double ipRe, ipIm;
    divide(1, 0, pRe, pIm, ipRe, ipIm);
    double aRe, aIm;
    divide(c.fc, 0, c.pole, f, aRe, aIm);
    double iaRe, iaIm;
    divide(1, 0, aRe, aIm, iaRe, iaIm);
    double fbRe, fbIm;
    divide(0, ((f * kTwoPi) * c.C1) * c.R1, pRe, pIm, fbRe, fbIm);
    double gRe, gIm;
    divide(ipRe, ipIm, (c.inverseK + iaRe) - fbRe, iaIm - fbIm, gRe, gIm);
    return {std::sqrt(gRe * gRe + gIm * gIm), caldrina::Atan(gIm / gRe) * 180 / kPi};
}

// The values that stay the same for every sample, as a scan computes them.
inline caldrina::BlockCircuit PlainCircuit(const Circuit& c) noexcept
{
    return caldrina::BlockCircuitOf(c.Avo, c.fc, c.C1, c.C2, c.R1, c.R2, c.RA, c.RB);
}

inline Response PlainResponse(double f, const Circuit& c) noexcept
{
    return PlainResponse(f, PlainCircuit(c));
}

// The per-sample loop as an evaluator, handed one sample at a time, so the
// program's own scan, sweeps and clicks can be timed running it as they ran
// before blocks: each sample's frequency, arithmetic and arctangent before
// the next sample's.
inline void PerSampleEvaluator(const caldrina::BlockCircuit& c, caldrina::SampleBlock& block,
                               std::size_t count) noexcept
{
    for (std::size_t j = 0; j < count; ++j) {
        const Response r = PlainResponse(block.frequency[j], c);
        block.modulo[j] = r.modulo;
        block.fase[j] = r.fase;
    }
}

// The evaluators a benchmark can run the program on, by the number in its
// name's last part.
enum Path : int { kPreferredPath = 0, kBaselinePath = 1, kPerSample = 2 };

// Runs the program on one path while what it returns lives.
[[nodiscard]] inline caldrina::test::ScopedEvaluator OnPath(std::int64_t path)
{
    using caldrina::test::ScopedEvaluator;
    switch (path) {
    case kBaselinePath:
        return ScopedEvaluator(caldrina::EvaluatorFor(caldrina::BlockPath::Baseline));
    case kPerSample: return ScopedEvaluator(PerSampleEvaluator, 1);
    default: return ScopedEvaluator(nullptr);
    }
}

// Clears the upper halves of the vector registers where the processor has
// them. Code before a benchmark (Qt's drawing, in the window benchmarks) may
// leave them in use, and then every SSE instruction of the scalar code that
// follows waits on them: on some processors that makes it three times as
// slow, until the next wide routine clears them. The AVX2 path clears them
// itself; this puts the other paths and the plain loop on the same footing.
inline void ClearUpperVectorState() noexcept
{
#if defined(__x86_64__) || defined(_M_X64)
    if (__builtin_cpu_supports("avx"))
        asm volatile("vzeroupper" ::: "memory");
#endif
}

// The sample counts every scan benchmark runs, each on every path.
inline void CountsAndPaths(benchmark::internal::Benchmark* b)
{
    for (const std::int64_t path : {kPreferredPath, kBaselinePath, kPerSample})
        for (const std::int64_t n : {1000, 10000, 100000, 1000000})
            b->Args({n, path});
}

// The peak scan as one plain loop; the arrays are the caller's, reused.
inline void PlainScan(const Circuit& c, std::int32_t n, std::vector<double>& mod,
                      std::vector<double>& fase, double& modMax, double& faseMax)
{
    mod.resize(static_cast<std::size_t>(n) + 1);
    fase.resize(static_cast<std::size_t>(n) + 1);
    const double steps = static_cast<double>(n);
    const caldrina::BlockCircuit circuit = PlainCircuit(c);
    for (std::int64_t i = 0; i <= n; ++i) {
        const double f = caldrina::Pow10(static_cast<double>(6 * i) / steps);
        const Response r = PlainResponse(f, circuit);
        mod[static_cast<std::size_t>(i)] = r.modulo;
        fase[static_cast<std::size_t>(i)] = r.fase;
    }
    // Both maxima start from the first sample and move on ties. Indexed from
    // the loop, so that no sample is read when N < 0 leaves none.
    for (std::size_t i = 0; i < mod.size(); ++i) {
        if (i == 0 || mod[i] >= modMax)
            modMax = mod[i];
    }
    for (std::size_t i = 0; i < fase.size(); ++i) {
        if (i == 0 || fase[i] >= faseMax)
            faseMax = fase[i];
    }
}

// Targets, at N = 1000000, in one run:
//   BM_ScanPeaks/1000000/0 (the preferred path)  <= 0.65 x BM_BaselineScan/1000000
//   BM_ScanPeaks/1000000/1 (the baseline path)   <= 0.80 x BM_BaselineScan/1000000
// The last part of a name is the path: 0 preferred (AVX2 where the processor
// has it), 1 baseline (SSE2 on x86-64), 2 the per-sample loop, one sample
// per call: what the clicks run on to be timed as before blocks (the calls
// and the gathering cost it about a tenth more than BM_BaselineScan).
inline void BM_ScanPeaks(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    const auto path = OnPath(state.range(1));
    Modulo1 m;
    Load(m, Circuit{}, n);
    // The baseline must agree to the bit, or the ratio means nothing.
    Circuit c;
    std::vector<double> mod, fase;
    double modMax = 0, faseMax = 0;
    PlainScan(c, n, mod, fase, modMax, faseMax);
    m.ScanPeaks();
    if (m.ModuloSamples != mod || m.FaseSamples != fase || m.ModuloGMax != modMax ||
        m.FaseGMax != faseMax) {
        state.SkipWithError("ScanPeaks differs from the plain loop");
        return;
    }
    ClearUpperVectorState();
    for (auto _ : state) {
        m.ScanPeaks();
        benchmark::DoNotOptimize(m.ModuloGMax);
        benchmark::DoNotOptimize(m.FaseGMax);
    }
    state.SetItemsProcessed(state.iterations() * (n + 1));
}
BENCHMARK(BM_ScanPeaks)->Apply(CountsAndPaths)->Unit(benchmark::kMicrosecond);

// The per-sample loop as it was before blocks: every sample through
// PlainResponse in turn, then the two maxima in one running pass each.
inline void BM_BaselineScan(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    Circuit c;
    benchmark::DoNotOptimize(c);
    std::vector<double> mod, fase;
    double modMax = 0, faseMax = 0;
    ClearUpperVectorState();
    for (auto _ : state) {
        PlainScan(c, n, mod, fase, modMax, faseMax);
        benchmark::DoNotOptimize(modMax);
        benchmark::DoNotOptimize(faseMax);
    }
    state.SetItemsProcessed(state.iterations() * (n + 1));
}
BENCHMARK(BM_BaselineScan)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace peakscan
