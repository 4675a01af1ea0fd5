// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the computation core, each beside a plain loop that does the same
// arithmetic in the same order on local doubles, so every figure reads as a
// ratio measured in one run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "modulo1.h"
#include "readout.h"
#include "sweep.h"

namespace {

using caldrina::Modulo1;

// The circuit of the worked example, in ohm, farad and hertz.
void LoadCircuit(Modulo1& m, std::int32_t n)
{
    m.R1 = 10000;
    m.R2 = 10000;
    m.RA = 10000;
    m.RB = 5860;
    m.C1 = 1e-8;
    m.C2 = 1e-8;
    m.Avo = 200000;
    m.fc = 3e6;
    m.N = n;
}

struct Circuit {
    double R1 = 10000, R2 = 10000, RA = 10000, RB = 5860, C1 = 1e-8, C2 = 1e-8, Avo = 200000,
           fc = 3e6;
};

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
void PlainScan(const Circuit& c, std::int32_t n, std::vector<double>& mod,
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
    modMax = mod[0];
    for (const double v : mod)
        if (v >= modMax)
            modMax = v;
    faseMax = fase[0];
    for (const double v : fase)
        if (v >= faseMax)
            faseMax = v;
}

// Frequencies spread over the six decades, so no single branch of the
// arithmetic is favoured.
std::vector<double> SpreadFrequencies()
{
    std::vector<double> fs;
    for (int i = 0; i < 64; ++i)
        fs.push_back(std::pow(10.0, 6.0 * i / 63));
    return fs;
}

void BM_ResponseAt(benchmark::State& state)
{
    Modulo1 m;
    LoadCircuit(m, 1000);
    const std::vector<double> fs = SpreadFrequencies();
    std::size_t j = 0;
    for (auto _ : state) {
        m.f = fs[j++ & 63];
        m.ResponseAt(m.f, m.Avo, m.fc, m.C1, m.C2, m.R1, m.R2, m.RA, m.RB);
        benchmark::DoNotOptimize(m.ModuloG);
        benchmark::DoNotOptimize(m.FaseG);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResponseAt);

void BM_BaselineResponse(benchmark::State& state)
{
    Circuit c;
    benchmark::DoNotOptimize(c);
    const std::vector<double> fs = SpreadFrequencies();
    std::size_t j = 0;
    for (auto _ : state) {
        const Response r = PlainResponse(fs[j++ & 63], c);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BaselineResponse);

void BM_ScanPeaks(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    Modulo1 m;
    LoadCircuit(m, n);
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

void BM_BaselineScan(benchmark::State& state)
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

void BM_PlotSweepFixed(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    Modulo1 m;
    LoadCircuit(m, n);
    m.PlotWindowIndex = 6;
    for (auto _ : state) {
        const caldrina::SweepDrawing d = caldrina::PlotSweepFixed(m);
        benchmark::DoNotOptimize(d.curves.data());
    }
    state.SetItemsProcessed(state.iterations() * (n + 1));
}
BENCHMARK(BM_PlotSweepFixed)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The sweep's work written plainly: N + 2 samples, the scan, the segments.
void BM_BaselineSweep(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    const int k = 6;
    Circuit c;
    benchmark::DoNotOptimize(c);
    std::vector<double> smod, sfase;
    double modMax = 0, faseMax = 0;
    for (auto _ : state) {
        std::vector<double> pmod(static_cast<std::size_t>(n) + 3, 0.0);
        std::vector<double> pfase(static_cast<std::size_t>(n) + 3, 0.0);
        const double steps = static_cast<double>(n);
        for (std::int64_t i = 0; i <= std::int64_t{n} + 1; ++i) {
            const double f = std::pow(10.0, (static_cast<double>(i) * k) / steps);
            const Response r = PlainResponse(f, c);
            pmod[static_cast<std::size_t>(i)] = r.modulo;
            pfase[static_cast<std::size_t>(i)] = r.fase;
        }
        PlainScan(c, n, smod, sfase, modMax, faseMax);
        const double sm = 100 / modMax;
        const double sp = 40 / faseMax;
        std::vector<caldrina::Segment> out;
        out.reserve(2 * (static_cast<std::size_t>(n) + 1));
        for (std::int64_t i = 0; i <= n; ++i) {
            const auto j = static_cast<std::size_t>(i);
            const double x1 = (100 * static_cast<double>(i)) / steps;
            const double x2 = (100 * static_cast<double>(i + 1)) / steps;
            out.push_back({x1, sm * pmod[j], x2, sm * pmod[j + 1],
                           caldrina::LineColour::Foreground});
            out.push_back({x1, 50 + sp * pfase[j], x2, 50 + sp * pfase[j + 1],
                           caldrina::LineColour::Red});
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * (n + 1));
}
BENCHMARK(BM_BaselineSweep)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One mouse move: the rescan with the field's default N, then the readout.
void BM_CursorReadout(benchmark::State& state)
{
    Modulo1 m;
    LoadCircuit(m, 1000);
    double xu = 0;
    for (auto _ : state) {
        m.ScanPeaks();
        xu = xu < 11000 ? xu + 37 : 0;
        const caldrina::Readout r =
            caldrina::CursorReadout(6, caldrina::ReadoutOption::Modulo, xu, 6200, 0, 0,
                                    m.ModuloGMax, m.FaseGMax, ".");
        benchmark::DoNotOptimize(r.tooltip.data());
    }
}
BENCHMARK(BM_CursorReadout)->Unit(benchmark::kMicrosecond);

// The readout's own arithmetic and texts, without the rescan.
void BM_CursorReadoutTexts(benchmark::State& state)
{
    double xu = 0;
    for (auto _ : state) {
        xu = xu < 11000 ? xu + 37 : 0;
        const caldrina::Readout r = caldrina::CursorReadout(
            6, caldrina::ReadoutOption::Fase, xu, 6200, 0, 0, 1.585989, 89.4904, ".");
        benchmark::DoNotOptimize(r.tooltip.data());
    }
}
BENCHMARK(BM_CursorReadoutTexts);

void BM_BaselineReadout(benchmark::State& state)
{
    Circuit c;
    benchmark::DoNotOptimize(c);
    std::vector<double> mod, fase;
    double modMax = 0, faseMax = 0;
    double xu = 0;
    for (auto _ : state) {
        PlainScan(c, 1000, mod, fase, modMax, faseMax);
        xu = xu < 11000 ? xu + 37 : 0;
        const double f = std::pow(10.0, (xu * 6) / 10000);
        const double v = (6200 * modMax) / 10000;
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_BaselineReadout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
