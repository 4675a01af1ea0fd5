// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sweeps of the plot windows: sample frequencies, tick marks and the two
// curves, drawn in user coordinates (0,110)-(110,0) straight into the line
// sink they are given, in drawing order.

#include <cstdint>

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

// Tick marks of a window of k decades: ten left-edge ticks, then the bottom ones.
void DrawTicks(LineSink& sink, int k);

// The two curves of a sweep from its samples (indices 0..N+1 used): for
// i = 0..N the modulus segment, then the phase segment. A maximum that is 0
// or not finite cannot scale its curve, which is then drawn flat on its zero
// line (y = 0 for the modulus, y = 50 for the phase); a segment with an end
// that is not finite is left out. Nothing when N < 1.
void DrawCurves(LineSink& sink, const double* moduloSamples, const double* faseSamples,
                std::int32_t N, double moduloGMax, double faseGMax);

// Whether a plot window can show a sweep of k decades from decade index L
// (10^(L-1) Hz; L = 0: the fixed ranges, from 1 Hz): k is 1..6, and a
// chosen range ends by 1 MHz (1 <= L, L + k <= 7). The samples of such a
// sweep lie at 10^SweepExponent(i, k, N, L) Hz, i = 0..N+1 (grids.h).
[[nodiscard]] bool IsSweepWindow(int k, int lowerDecadeIndex) noexcept;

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

}  // namespace caldrina
