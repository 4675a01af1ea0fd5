// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a plot is made of: straight lines between user points of the plot
// system (0,110)-(110,0), each in a colour, handed to a sink in drawing
// order. The picture of a plot window is one sink; a recorder keeps the
// lines as data.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace caldrina {

enum class LineColour : std::uint8_t { Foreground, Red };

struct Segment {
    double x1, y1, x2, y2;
    LineColour colour;
};

class LineSink {
public:
    virtual ~LineSink() = default;
    // One line on its own, such as a tick mark.
    virtual void DrawLine(const Segment& line) = 0;
    // A curve as a chain of lines. Each colour has its own pen, so that two
    // curves can be drawn a step of each in turn: MoveTo puts the pen at a
    // point without drawing; LineTo draws from the pen to the point and
    // leaves the pen there.
    virtual void MoveTo(LineColour pen, double x, double y) = 0;
    virtual void LineTo(LineColour pen, double x, double y) = 0;
};

// Keeps every line, chained ones as whole segments, in the order drawn.
class LineRecorder final : public LineSink {
public:
    std::vector<Segment> lines;

    void DrawLine(const Segment& line) override { lines.push_back(line); }
    void MoveTo(LineColour pen, double x, double y) override { PenOf(pen) = {x, y}; }
    void LineTo(LineColour pen, double x, double y) override
    {
        Point& at = PenOf(pen);
        lines.push_back({at.x, at.y, x, y, pen});
        at = {x, y};
    }

private:
    struct Point {
        double x = 0, y = 0;
    };
    Point& PenOf(LineColour pen) { return pens_[static_cast<std::size_t>(pen)]; }
    std::array<Point, 2> pens_{};
};

}  // namespace caldrina
