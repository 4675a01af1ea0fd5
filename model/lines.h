// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a plot is made of: straight lines between user points of the plot
// system (0,110)-(110,0), each in a colour, handed to a sink in drawing
// order. The picture of a plot window is the program's sink; the tests'
// recorder keeps the lines as data (tests/support/recorded_sweep.h).

#include <cstdint>
#include <span>

namespace caldrina {

enum class LineColour : std::uint8_t { Foreground, Red };

struct Segment {
    double x1, y1, x2, y2;
    LineColour colour;
};

// One step along the two curves of a plot, at plot x: the modulus, drawn in
// the foreground colour, and the phase, drawn in red.
struct CurveStep {
    double x, modulo, fase;
};

class LineSink {
public:
    virtual ~LineSink() = default;
    // One line on its own, such as a tick mark.
    virtual void DrawLine(const Segment& line) = 0;
    // The two curves, handed over a stretch of steps at a time. Each step is
    // joined to the step before it on both curves, the modulus line first;
    // after StartCurves the next step has none before it. A line with an
    // end that is not finite is left out.
    virtual void StartCurves() = 0;
    virtual void CurveSteps(std::span<const CurveStep> steps) = 0;
};

}  // namespace caldrina
