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
#include "peakscan_bench.h"
#include "raster.h"
#include "readout.h"
#include "runtimemath.h"
#include "sweep.h"

namespace {

using caldrina::Modulo1;
using peakscan::Circuit;
using peakscan::Load;
using peakscan::PlainResponse;
using peakscan::PlainScan;
using peakscan::Response;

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
    Load(m, Circuit{}, 1000);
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
        Response r = PlainResponse(fs[j++ & 63], c);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BaselineResponse);

// The six-decade sweep drawn into a picture of the plot area's size, as
// the fixed-range plot samples and draws it.
void BM_PlotSweepFixed(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    Modulo1 m;
    Load(m, Circuit{}, n);
    m.PlotWindowIndex = 6;
    // A picture of the plot area's size.
    caldrina::Canvas picture{813, 559};
    for (auto _ : state) {
        picture.Clear();
        const int k = caldrina::SampleSweepFixed(m);
        // Not const: Google Benchmark 1.9 (Debian 13) deprecates DoNotOptimize of a const.
        caldrina::PlotScale scale = caldrina::DrawSweep(m, k, 0, picture);
        benchmark::DoNotOptimize(scale.moduloGMax);
        benchmark::DoNotOptimize(picture.Data());
    }
    state.SetItemsProcessed(state.iterations() * (n + 1));
}
BENCHMARK(BM_PlotSweepFixed)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The earlier way of the sweep, written plainly: N + 2 samples, a scan of its
// own, then the list of segments (not drawn). The sweep above does more, and
// should still cost less.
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
            const double f = caldrina::Pow10((static_cast<double>(i) * k) / steps);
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
    Load(m, Circuit{}, 1000);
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
        const caldrina::Readout r = caldrina::CursorReadout(6, caldrina::ReadoutOption::Fase, xu,
                                                            6200, 0, 0, 1.585989, 89.4904, ".");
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
        double f = caldrina::Pow10((xu * 6) / 10000);
        double v = (6200 * modMax) / 10000;
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_BaselineReadout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
