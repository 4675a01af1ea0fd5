// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The peak scan beside a plain loop that does the same arithmetic in the
// same order on local doubles. Every benchmark program that states a target
// as a ratio to the scan includes this, so both are measured in its run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "example_circuit.h"
#include "modulo1.h"

namespace peakscan {

using caldrina::Modulo1;
// Circuit{} is the worked example, in ohm, farad and hertz.
using caldrina::example::Circuit;
using caldrina::example::Load;

struct Response {
    double modulo;
    double fase;
};

// One evaluation of the step form with every intermediate a local.
inline Response PlainResponse(double f, const Circuit& c) noexcept
{
    constexpr double kTwoPi = 6.28318530717958;
    constexpr double kPi = 3.14159265358979;
    auto divide = [](double a, double b, double cr, double d, double& qr, double& qi) {
        const double den = std::pow(cr, 2) + std::pow(d, 2);
        qr = (a * cr + b * d) / den;
        qi = (b * cr - a * d) / den;
    };
    const double w = f * kTwoPi;
    const double pRe = 1 - ((((std::pow(w, 2) * c.C1) * c.C2) * c.R1) * c.R2);
    const double pIm = w * ((c.C1 * c.R1 + c.C2 * c.R1) + c.C2 * c.R2);
    double ipRe, ipIm;
    divide(1, 0, pRe, pIm, ipRe, ipIm);
    double aRe, aIm;
    divide(c.fc, 0, c.fc / c.Avo, f, aRe, aIm);
    double iaRe, iaIm;
    divide(1, 0, aRe, aIm, iaRe, iaIm);
    double fbRe, fbIm;
    divide(0, ((f * kTwoPi) * c.C1) * c.R1, pRe, pIm, fbRe, fbIm);
    double gRe, gIm;
    divide(ipRe, ipIm, ((1 / (1 + c.RB / c.RA)) + iaRe) - fbRe, iaIm - fbIm, gRe, gIm);
    return {std::sqrt(std::pow(gRe, 2) + std::pow(gIm, 2)),
            std::atan(gIm / gRe) * 180 / kPi};
}

// The peak scan as one plain loop; the arrays are the caller's, reused.
inline void PlainScan(const Circuit& c, std::int32_t n, std::vector<double>& mod,
               std::vector<double>& fase, double& modMax, double& faseMax)
{
    mod.resize(static_cast<std::size_t>(n) + 1);
    fase.resize(static_cast<std::size_t>(n) + 1);
    const double steps = static_cast<double>(n);
    for (std::int64_t i = 0; i <= n; ++i) {
        const double f = std::pow(10.0, static_cast<double>(6 * i) / steps);
        const Response r = PlainResponse(f, c);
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

// Target: BM_ScanPeaks within 1.2 x BM_BaselineScan at the same N.
inline void BM_ScanPeaks(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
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
    for (auto _ : state) {
        m.ScanPeaks();
        benchmark::DoNotOptimize(m.ModuloGMax);
        benchmark::DoNotOptimize(m.FaseGMax);
    }
    state.SetItemsProcessed(state.iterations() * (n + 1));
}
BENCHMARK(BM_ScanPeaks)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

inline void BM_BaselineScan(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    Circuit c;
    benchmark::DoNotOptimize(c);
    std::vector<double> mod, fase;
    double modMax = 0, faseMax = 0;
    for (auto _ : state) {
        PlainScan(c, n, mod, fase, modMax, faseMax);
        benchmark::DoNotOptimize(modMax);
        benchmark::DoNotOptimize(faseMax);
    }
    state.SetItemsProcessed(state.iterations() * (n + 1));
}
BENCHMARK(BM_BaselineScan)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace peakscan
