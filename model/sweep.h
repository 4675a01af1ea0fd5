// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sweeps of the plot windows: sample frequencies, tick marks and the two
// curves, drawn in user coordinates (0,110)-(110,0) straight into the line
// sink they are given, in drawing order.

#include <cstdint>
#include <vector>

#include "lines.h"
#include "modulo1.h"

namespace caldrina {

// The scale a drawing was made with, kept by its window for the readout.
struct PlotScale {
    std::int16_t plotMode = 0;          // 0 fixed ranges, 1 chosen range
    std::int16_t lowerDecadeIndex = 0;  // as used for the drawing
    double moduloGMax = 0;              // 0 when the modulus could not be scaled
    double faseGMax = 0;                // 0 when the phase could not be scaled
};

// What a sweep has drawn: its k (0 when it drew nothing) and its scale.
struct SweepResult {
    int decades = 0;
    PlotScale scale;
};

// Tick marks of a window of k decades: ten left-edge ticks, then the bottom ones.
void DrawTicks(LineSink& sink, int k);

// The two curves of a sweep from its samples (indices 0..N+1 used): for
// i = 0..N the modulus segment, then the phase segment. A maximum that is 0
// or not finite cannot scale its curve, which is then drawn flat on its zero
// line (y = 0 for the modulus, y = 50 for the phase); a segment with an end
// that is not finite is left out. Nothing when N < 1.
void DrawCurves(LineSink& sink, const double* moduloSamples, const double* faseSamples,
                std::int32_t N, double moduloGMax, double faseGMax);

// Sample frequencies i = 0..N+1 of a sweep of k decades from 10^(L-1) Hz;
// lowerDecadeIndex 0 means the fixed ranges (from 1 Hz).
[[nodiscard]] std::vector<double> SampleFrequencies(int k, std::int32_t N, int lowerDecadeIndex);

// The sweeps, in two halves so that a caller can show its window between
// them. Sampling: the samples into PlotModuloSamples / PlotFaseSamples and
// the peak scan (one pass where the two grids share samples, see
// Modulo1::SampleSweep); it returns k, from PlotWindowIndex for the fixed
// ranges and Upper - Lower for the chosen one, or 0 when N < 1, k is not
// 1..6 (for the range, unless 1 <= Lower < Upper <= 7) or the arrays cannot
// be had, having changed nothing. The commands guarantee all but the last.
[[nodiscard]] int SampleSweepFixed(Modulo1& m) noexcept;
[[nodiscard]] int SampleSweepRange(Modulo1& m) noexcept;
// Drawing: the ticks and the curves of the sweep just sampled into the
// sink, and the scale the drawing was made with: the plot mode the commands
// set, and a maximum that could not scale its curve as 0 (see DrawCurves).
// The sweeps know no window: erasing and showing it are the commands' steps.
[[nodiscard]] PlotScale DrawSweep(const Modulo1& m, int k, int lowerDecadeIndex, LineSink& lines);

// Both halves into one sink: decades 0 and nothing drawn when sampling fails.
[[nodiscard]] SweepResult PlotSweepFixed(Modulo1& m, LineSink& lines);
[[nodiscard]] SweepResult PlotSweepRange(Modulo1& m, LineSink& lines);

// --- the same drawings kept as lists, for checks ----------------------------
// The tests' view of what the sweeps draw (plot_identity_test, sweep_test).
// They stay while the picture is drawn from lines; a deliberate change of
// the drawing changes them with it, never one without the other.
[[nodiscard]] std::vector<Segment> TickMarks(int k);
// Empty when N < 1 or a sample is missing.
[[nodiscard]] std::vector<Segment> CurveSegments(const std::vector<double>& moduloSamples,
                                                 const std::vector<double>& faseSamples,
                                                 std::int32_t N, double moduloGMax,
                                                 double faseGMax);

struct SweepDrawing {
    int decades = 0;              // k, also the window Form(k+1)
    std::vector<Segment> ticks;   // drawn first, foreground colour
    std::vector<Segment> curves;  // modulus i (black), phase i (red), i = 0..N
    PlotScale scale;
};
// The sweeps above with every line recorded instead of drawn.
[[nodiscard]] SweepDrawing PlotSweepFixed(Modulo1& m);
[[nodiscard]] SweepDrawing PlotSweepRange(Modulo1& m);

}  // namespace caldrina
