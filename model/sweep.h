// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sweeps of the plot windows as data: sample frequencies, tick marks and
// curve segments in user coordinates (0,110)-(110,0), in drawing order.

#include <cstdint>
#include <vector>

#include "modulo1.h"

namespace caldrina {

enum class LineColour : std::uint8_t { Foreground, Red };

struct Segment {
    double x1, y1, x2, y2;
    LineColour colour;
};

// The scale a drawing was made with, kept by its window for the readout.
struct PlotScale {
    std::int16_t plotMode = 0;          // 0 fixed ranges, 1 chosen range
    std::int16_t lowerDecadeIndex = 0;  // as used for the drawing
    double moduloGMax = 0;              // 0 when the modulus could not be scaled
    double faseGMax = 0;                // 0 when the phase could not be scaled
};

struct SweepDrawing {
    int decades = 0;                // k, also the window Form(k+1)
    std::vector<Segment> ticks;     // drawn first, foreground colour
    std::vector<Segment> curves;    // modulus i (black), phase i (red), i = 0..N
    PlotScale scale;
};

// Tick marks of a window of k decades: ten left-edge ticks, then the bottom ones.
[[nodiscard]] std::vector<Segment> TickMarks(int k);

// Sample frequencies i = 0..N+1 of a sweep of k decades from 10^(L-1) Hz;
// lowerDecadeIndex 0 means the fixed ranges (from 1 Hz).
[[nodiscard]] std::vector<double> SampleFrequencies(int k, std::int32_t N, int lowerDecadeIndex);

// The two curves of a sweep from its samples (indices 0..N+1 used): for
// i = 0..N the modulus segment, then the phase segment. A maximum that is 0
// or not finite cannot scale its curve, which is then drawn flat on its zero
// line (y = 0 for the modulus, y = 50 for the phase); a segment with an end
// that is not finite is left out. Empty when N < 1 or a sample is missing.
[[nodiscard]] std::vector<Segment> CurveSegments(const std::vector<double>& moduloSamples,
                                                 const std::vector<double>& faseSamples,
                                                 std::int32_t N, double moduloGMax,
                                                 double faseGMax);

// The sweeps: they sample into PlotModuloSamples / PlotFaseSamples (using the
// shared f as running frequency), run ScanPeaks, and return what to draw.
// Fixed: k from PlotWindowIndex. Range: k = Upper - Lower, stored in PlotWindowIndex.
// Requires N >= 1 and k in 1..6 (the commands guarantee both; for the range,
// 1 <= Lower < Upper <= 7); otherwise, or when the arrays cannot be had,
// returns an empty drawing and changes nothing. The scale records a maximum
// that could not scale its curve as 0 (see CurveSegments).
[[nodiscard]] SweepDrawing PlotSweepFixed(Modulo1& m);
[[nodiscard]] SweepDrawing PlotSweepRange(Modulo1& m);

}  // namespace caldrina
