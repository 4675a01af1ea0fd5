// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sweeps as data, for the checks of sweep_test and plot_identity_test:
// what the plot commands draw, recorded instead of drawn. Each is made of the
// calls the commands make (model/commands.cpp), in their order: the
// sampling (SampleSweepFixed or SampleSweepRange), then DrawSweep into the
// window's lines, here a LineRecorder; a sweep that could not be sampled
// draws nothing. Tick marks and curves alone are DrawTicks and DrawCurves,
// recorded.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "grids.h"
#include "line_recorder.h"
#include "lines.h"
#include "modulo1.h"
#include "runtimemath.h"
#include "sweep.h"

namespace caldrina::test {

// DrawTicks for a window of k decades: ten left-edge ticks, then the bottom ones.
[[nodiscard]] inline std::vector<Segment> TickMarks(int k)
{
    LineRecorder recorder;
    DrawTicks(recorder, k);
    return std::move(recorder.lines);
}

// DrawCurves of samples 0..N+1: empty when N < 1 or a sample is missing.
[[nodiscard]] inline std::vector<Segment> CurveSegments(const std::vector<double>& moduloSamples,
                                                        const std::vector<double>& faseSamples,
                                                        std::int32_t N, double moduloGMax,
                                                        double faseGMax)
{
    if (N < 1) {
        return {};
    }
    const std::size_t needed = static_cast<std::size_t>(N) + 2;
    if (moduloSamples.size() < needed || faseSamples.size() < needed) {
        return {};
    }
    LineRecorder recorder;
    DrawCurves(recorder, moduloSamples.data(), faseSamples.data(), N, moduloGMax, faseGMax);
    return std::move(recorder.lines);
}

// The sample frequencies i = 0..N+1 of a sweep of k decades from 10^(L-1)
// Hz (L = 0: the fixed ranges), as the sweeps compute them; none when N < 1
// or no window shows such a sweep.
[[nodiscard]] inline std::vector<double> SampleFrequencies(int k, std::int32_t N,
                                                           int lowerDecadeIndex)
{
    std::vector<double> frequencies;
    if (N < 1 || !IsSweepWindow(k, lowerDecadeIndex)) {
        return frequencies;
    }
    const double steps = static_cast<double>(N);
    for (std::int64_t i = 0; i <= std::int64_t{N} + 1; ++i)
        frequencies.push_back(Pow10(SweepExponent(i, k, steps, lowerDecadeIndex)));
    return frequencies;
}

struct SweepDrawing {
    int decades = 0;              // k, also the window Form(k+1); 0: nothing drawn
    std::vector<Segment> ticks;   // drawn first, foreground colour
    std::vector<Segment> curves;  // modulus i (black), phase i (red), i = 0..N
    PlotScale scale;
};

// DrawSweep of the sweep just sampled, split into its ticks and its curves.
[[nodiscard]] inline SweepDrawing DrawnSweep(const Modulo1& m, int k, int lowerDecadeIndex)
{
    SweepDrawing drawing;
    if (k == 0)
        return drawing;
    LineRecorder lines;
    drawing.decades = k;
    drawing.scale = DrawSweep(m, k, lowerDecadeIndex, lines);
    const auto ticks = static_cast<std::ptrdiff_t>(TickMarks(k).size());
    drawing.ticks.assign(lines.lines.begin(), lines.lines.begin() + ticks);
    drawing.curves.assign(lines.lines.begin() + ticks, lines.lines.end());
    return drawing;
}

// The fixed-range plot's sweep (window PlotWindowIndex, from 1 Hz), as
// RunFixedPlot samples and draws it.
[[nodiscard]] inline SweepDrawing RecordSweepFixed(Modulo1& m)
{
    const int k = SampleSweepFixed(m);
    return DrawnSweep(m, k, 0);
}

// The chosen range's sweep (LowerDecadeIndex..UpperDecadeIndex), as
// RunRangePlot samples and draws it; the window's number is left as it is.
[[nodiscard]] inline SweepDrawing RecordSweepRange(Modulo1& m)
{
    const int k = SampleSweepRange(m);
    return DrawnSweep(m, k, m.LowerDecadeIndex);
}

}  // namespace caldrina::test
