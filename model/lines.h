// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a plot is made of: straight lines between user points of the plot
// system (0,110)-(110,0), each in a colour, handed to a sink in drawing
// order. The picture of a plot window is one sink; a recorder keeps the
// lines as data.

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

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

// Keeps every line, those of the curves as whole segments, in drawing order.
class LineRecorder final : public LineSink {
public:
    std::vector<Segment> lines;

    void DrawLine(const Segment& line) override { lines.push_back(line); }
    void StartCurves() override { started_ = false; }
    void CurveSteps(std::span<const CurveStep> steps) override
    {
        for (const CurveStep& step : steps) {
            if (started_) {
                Join({previous_.x, previous_.modulo, step.x, step.modulo, LineColour::Foreground});
                Join({previous_.x, previous_.fase, step.x, step.fase, LineColour::Red});
            }
            previous_ = step;
            started_ = true;
        }
    }

private:
    void Join(const Segment& s)
    {
        if (std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
            std::isfinite(s.y2))
            lines.push_back(s);
    }

    CurveStep previous_{};
    bool started_ = false;
};

}  // namespace caldrina
