// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line sink that keeps every line, those of the curves as whole segments,
// in drawing order: the tests' and the fuzz targets' view of what a plot
// window is handed.

#include <cmath>
#include <span>
#include <vector>

#include "lines.h"

namespace caldrina::test {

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

}  // namespace caldrina::test
