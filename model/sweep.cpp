// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sampling of a plotted range and its mapping onto the plot area, kept as a
// list of segments so that the window only has to draw them in order.

#include "sweep.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace caldrina {

namespace {

constexpr int kMaxDecades = 6;
constexpr int kTopDecadeIndex = 7;  // 1 MHz

[[nodiscard]] bool ValidDecades(int k) noexcept { return k >= 1 && k <= kMaxDecades; }

// 0 stands for the fixed ranges; a chosen range must end by 1 MHz.
[[nodiscard]] bool ValidLowerDecade(int k, int lowerDecadeIndex) noexcept
{
    return lowerDecadeIndex == 0 ||
           (lowerDecadeIndex >= 1 && lowerDecadeIndex + k <= kTopDecadeIndex);
}

// Frequency of sample i; the exponent is a true floating division.
[[nodiscard]] double SampleFrequency(std::int64_t i, int k, double steps,
                                     int lowerDecadeIndex) noexcept
{
    const double exponent = (static_cast<double>(i) * k) / steps;
    if (lowerDecadeIndex == 0) {
        return std::pow(10.0, exponent);
    }
    return std::pow(10.0, static_cast<double>(lowerDecadeIndex - 1) + exponent);
}

[[nodiscard]] bool Finite(const Segment& s) noexcept
{
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
           std::isfinite(s.y2);
}

// A maximum that cannot divide leaves its curve flat on the zero line.
[[nodiscard]] bool Scalable(double maximum) noexcept
{
    return std::isfinite(maximum) && maximum != 0;
}

// Appends at most 2 * (n + 1) segments; the caller has reserved them, so
// nothing here allocates.
void AppendCurves(std::vector<Segment>& out, const double* mod, const double* fase,
                  std::int32_t n, double moduloGMax, double faseGMax) noexcept
{
    const bool moduloScaled = Scalable(moduloGMax);
    const bool faseScaled = Scalable(faseGMax);
    const double sm = moduloScaled ? 100 / moduloGMax : 0;
    const double sp = faseScaled ? 40 / faseGMax : 0;
    const double steps = static_cast<double>(n);
    const std::int64_t last = static_cast<std::int64_t>(n) + 1;
    for (std::int64_t i = 0; i < last; ++i) {
        const std::size_t j = static_cast<std::size_t>(i);
        const double x1 = (100 * static_cast<double>(i)) / steps;
        const double x2 = (100 * static_cast<double>(i + 1)) / steps;
        const Segment modulo = moduloScaled
                                   ? Segment{x1, sm * mod[j], x2, sm * mod[j + 1],
                                             LineColour::Foreground}
                                   : Segment{x1, 0, x2, 0, LineColour::Foreground};
        if (Finite(modulo)) {
            out.push_back(modulo);
        }
        const Segment phase = faseScaled
                                  ? Segment{x1, 50 + sp * fase[j], x2, 50 + sp * fase[j + 1],
                                            LineColour::Red}
                                  : Segment{x1, 50, x2, 50, LineColour::Red};
        if (Finite(phase)) {
            out.push_back(phase);
        }
    }
}

SweepDrawing Sweep(Modulo1& m, int k, int lowerDecadeIndex, std::int16_t plotMode)
{
    const std::int32_t n = m.N;
    if (n < 1 || !ValidDecades(k) || !ValidLowerDecade(k, lowerDecadeIndex)) {
        return {};
    }

    // Everything that allocates comes first, so that a refusal changes nothing.
    SweepDrawing drawing;
    std::vector<double> moduli;
    std::vector<double> phases;
    try {
        drawing.ticks = TickMarks(k);
        const std::size_t samples = static_cast<std::size_t>(n) + 3;
        moduli.assign(samples, 0.0);
        phases.assign(samples, 0.0);
        drawing.curves.reserve(2 * (static_cast<std::size_t>(n) + 1));
    } catch (const std::bad_alloc&) {
        return {};
    } catch (const std::length_error&) {
        return {};
    }

    if (lowerDecadeIndex != 0) {
        m.PlotWindowIndex = static_cast<std::int16_t>(k);
    }
    m.PlotModuloSamples = std::move(moduli);
    m.PlotFaseSamples = std::move(phases);

    const double steps = static_cast<double>(n);
    const std::int64_t last = static_cast<std::int64_t>(n) + 1;
    for (std::int64_t i = 0; i <= last; ++i) {
        m.f = SampleFrequency(i, k, steps, lowerDecadeIndex);
        m.ResponseAt(m.f, m.Avo, m.fc, m.C1, m.C2, m.R1, m.R2, m.RA, m.RB);
        m.PlotModuloSamples[static_cast<std::size_t>(i)] = m.ModuloG;
        m.PlotFaseSamples[static_cast<std::size_t>(i)] = m.FaseG;
    }

    m.ScanPeaks();

    const bool moduloScaled = Scalable(m.ModuloGMax);
    const bool faseScaled = Scalable(m.FaseGMax);
    drawing.decades = k;
    drawing.scale.plotMode = plotMode;
    drawing.scale.lowerDecadeIndex = static_cast<std::int16_t>(lowerDecadeIndex);
    drawing.scale.moduloGMax = moduloScaled ? m.ModuloGMax : 0;
    drawing.scale.faseGMax = faseScaled ? m.FaseGMax : 0;
    AppendCurves(drawing.curves, m.PlotModuloSamples.data(), m.PlotFaseSamples.data(), n,
                 m.ModuloGMax, m.FaseGMax);
    return drawing;
}

}  // namespace

std::vector<Segment> TickMarks(int k)
{
    std::vector<Segment> ticks;
    if (!ValidDecades(k)) {
        return ticks;
    }
    ticks.reserve(10 + static_cast<std::size_t>(10 * k - 1));
    for (int n = 100; n >= 10; n -= 10) {
        const double y = n;
        ticks.push_back({0, y, 0.5, y, LineColour::Foreground});
    }
    const double decadeWidth = 100.0 / k;
    for (int i = 2; i <= 10 * k; ++i) {
        const int d = (i - 1) / 10;
        const int mult = i - 10 * d;
        const double x = decadeWidth * (d + std::log10(static_cast<double>(mult)));
        ticks.push_back({x, 1, x, 0, LineColour::Foreground});
    }
    return ticks;
}

std::vector<double> SampleFrequencies(int k, std::int32_t N, int lowerDecadeIndex)
{
    std::vector<double> frequencies;
    if (N < 1 || !ValidDecades(k) || !ValidLowerDecade(k, lowerDecadeIndex)) {
        return frequencies;
    }
    try {
        frequencies.reserve(static_cast<std::size_t>(N) + 2);
    } catch (const std::bad_alloc&) {
        return frequencies;
    } catch (const std::length_error&) {
        return frequencies;
    }
    const double steps = static_cast<double>(N);
    const std::int64_t last = static_cast<std::int64_t>(N) + 1;
    for (std::int64_t i = 0; i <= last; ++i) {
        frequencies.push_back(SampleFrequency(i, k, steps, lowerDecadeIndex));
    }
    return frequencies;
}

std::vector<Segment> CurveSegments(const std::vector<double>& moduloSamples,
                                   const std::vector<double>& faseSamples, std::int32_t N,
                                   double moduloGMax, double faseGMax)
{
    std::vector<Segment> curves;
    if (N < 1) {
        return curves;
    }
    const std::size_t needed = static_cast<std::size_t>(N) + 2;
    if (moduloSamples.size() < needed || faseSamples.size() < needed) {
        return curves;
    }
    try {
        curves.reserve(2 * (static_cast<std::size_t>(N) + 1));
    } catch (const std::bad_alloc&) {
        return curves;
    } catch (const std::length_error&) {
        return curves;
    }
    AppendCurves(curves, moduloSamples.data(), faseSamples.data(), N, moduloGMax, faseGMax);
    return curves;
}

SweepDrawing PlotSweepFixed(Modulo1& m)
{
    return Sweep(m, m.PlotWindowIndex, 0, 0);
}

SweepDrawing PlotSweepRange(Modulo1& m)
{
    const int lower = m.LowerDecadeIndex;
    const int upper = m.UpperDecadeIndex;
    if (lower < 1 || upper <= lower || upper > kTopDecadeIndex) {
        return {};
    }
    return Sweep(m, upper - lower, lower, 1);
}

}  // namespace caldrina
