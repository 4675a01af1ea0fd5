// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sweeps of the plot windows: sample frequencies, tick marks and the two
// curves, drawn in user coordinates (0,110)-(110,0) straight into the
// picture of the window, in drawing order.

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

// The plot windows as a sweep sees them, by their number of decades k.
class PlotTarget {
public:
    virtual ~PlotTarget() = default;
    // Picture1 of the window takes the empty picture of its Picture2.
    virtual void ErasePlot(int k) = 0;
    // Picture1 of the window, given the plot system, to draw on what it holds.
    virtual LineSink& PlotLines(int k) = 0;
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

// The sweeps: they sample into PlotModuloSamples / PlotFaseSamples, run the
// peak scan (one pass where the two grids share samples, see
// Modulo1::SampleSweep), and draw the ticks and the curves into the target.
// Fixed: k from PlotWindowIndex, the window already erased by the command.
// Range: k = Upper - Lower, stored in PlotWindowIndex; the window is erased
// here. Requires N >= 1 and k in 1..6 (the commands guarantee both; for the
// range, 1 <= Lower < Upper <= 7); otherwise, or when the arrays cannot be
// had, draws nothing, changes nothing and returns decades 0. The scale
// records a maximum that could not scale its curve as 0 (see DrawCurves).
[[nodiscard]] SweepResult PlotSweepFixed(Modulo1& m, PlotTarget& target);
[[nodiscard]] SweepResult PlotSweepRange(Modulo1& m, PlotTarget& target);

// --- the same drawings kept as lists, for checks ----------------------------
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
