// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sampling of a plotted range and its mapping onto the plot area. Each line
// goes to the picture as soon as it is known, so no list of a million
// segments is ever built.

#include "sweep.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "grids.h"
#include "plotwindows.h"
#include "runtimemath.h"

namespace caldrina {

namespace {

constexpr int kTopDecadeIndex = 7;  // 1 MHz

[[nodiscard]] bool ValidDecades(int k) noexcept { return k >= 1 && k <= kPlotWindows; }

// A maximum that cannot divide leaves its curve flat on the zero line.
[[nodiscard]] bool Scalable(double maximum) noexcept
{
    return std::isfinite(maximum) && maximum != 0;
}

// A sweep of k decades from decade index L (0: the fixed ranges), sampled.
[[nodiscard]] bool Sampled(Modulo1& m, int k, int lowerDecadeIndex) noexcept
{
    return m.N >= 1 && IsSweepWindow(k, lowerDecadeIndex) && m.SampleSweep(k, lowerDecadeIndex);
}

// Indices 2 and 5 give 3 decades; equal, reversed or out-of-range ones give 0. The bounds 1 and 7
// keep the result within kMaxDecades.
[[nodiscard]] int ChosenDecades(const Modulo1& m) noexcept
{
    const int lower = m.LowerDecadeIndex;
    const int upper = m.UpperDecadeIndex;
    if (lower < 1 || upper <= lower || upper > kTopDecadeIndex)
        return 0;
    return upper - lower;
}

}  // namespace

bool IsSweepWindow(int k, int lowerDecadeIndex) noexcept
{
    // 0 stands for the fixed ranges; a chosen range must end by 1 MHz.
    return ValidDecades(k) && (lowerDecadeIndex == 0 ||
                               (lowerDecadeIndex >= 1 && lowerDecadeIndex + k <= kTopDecadeIndex));
}

void DrawTicks(LineSink& sink, int k)
{
    if (!ValidDecades(k)) {
        return;
    }
    for (int n = 100; n >= 10; n -= 10) {
        const double y = n;
        sink.DrawLine({0, y, 0.5, y, LineColour::Foreground});
    }
    const double decadeWidth = 100.0 / k;
    for (int i = 2; i <= 10 * k; ++i) {
        const int d = (i - 1) / 10;
        const int mult = i - 10 * d;
        const double x = decadeWidth * (d + Log10(static_cast<double>(mult)));
        sink.DrawLine({x, 1, x, 0, LineColour::Foreground});
    }
}

void DrawCurves(LineSink& sink, const double* mod, const double* fase, std::int32_t n,
                double moduloGMax, double faseGMax)
{
    if (n < 1) {
        return;
    }
    const bool moduloScaled = Scalable(moduloGMax);
    const bool faseScaled = Scalable(faseGMax);
    const double sm = moduloScaled ? 100 / moduloGMax : 0;
    const double sp = faseScaled ? 40 / faseGMax : 0;
    const double steps = static_cast<double>(n);
    // Step i ends segment i - 1 and starts segment i of both curves, so each
    // sample is scaled once; the picture gets a stretch of steps per call.
    constexpr std::size_t kStretch = 512;
    std::array<CurveStep, kStretch> stretch;
    std::size_t filled = 0;
    sink.StartCurves();
    const std::int64_t last = static_cast<std::int64_t>(n) + 1;
    for (std::int64_t i = 0; i <= last; ++i) {
        const std::size_t j = static_cast<std::size_t>(i);
        stretch[filled++] = {(100 * static_cast<double>(i)) / steps, moduloScaled ? sm * mod[j] : 0,
                             faseScaled ? 50 + sp * fase[j] : 50};
        if (filled == kStretch || i == last) {
            sink.CurveSteps({stretch.data(), filled});
            filled = 0;
        }
    }
}

int SampleSweepFixed(Modulo1& m) noexcept
{
    const int k = m.PlotWindowIndex;
    return Sampled(m, k, 0) ? k : 0;
}

int SampleSweepRange(Modulo1& m) noexcept
{
    const int k = ChosenDecades(m);
    // A range that ChosenDecades accepts can still give 0, when N is below 1 or the sampling
    // fails.
    return k != 0 && Sampled(m, k, m.LowerDecadeIndex) ? k : 0;
}

// Draws the samples already in the model, so a successful sampling with the same k and decade
// index must come first.
PlotScale DrawSweep(const Modulo1& m, int k, int lowerDecadeIndex, LineSink& lines)
{
    DrawTicks(lines, k);
    DrawCurves(lines, m.PlotModuloSamples.data(), m.PlotFaseSamples.data(), m.N, m.ModuloGMax,
               m.FaseGMax);
    PlotScale scale;
    scale.plotMode = m.PlotMode;
    scale.lowerDecadeIndex = static_cast<std::int16_t>(lowerDecadeIndex);
    // A 0 in the returned scale marks a curve that was drawn flat.
    scale.moduloGMax = Scalable(m.ModuloGMax) ? m.ModuloGMax : 0;
    scale.faseGMax = Scalable(m.FaseGMax) ? m.FaseGMax : 0;
    return scale;
}

}  // namespace caldrina
