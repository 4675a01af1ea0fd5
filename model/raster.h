// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A persistent pixel image for a plot area: one-pixel lines between user
// points of (0,110)-(110,0), clipped to the area.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lines.h"

namespace caldrina {

class Canvas final : public LineSink {
public:
    static constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
    static constexpr std::uint32_t kBlack = 0xFF000000u;
    static constexpr std::uint32_t kRed = 0xFFFF0000u;

    Canvas() = default;
    Canvas(int width, int height);

    void Clear(std::uint32_t argb = kWhite);
    // A line in user coordinates; ends that are not finite draw nothing.
    void DrawLine(const Segment& s) override;
    void DrawLine(double x1, double y1, double x2, double y2, std::uint32_t argb);
    void DrawAll(const std::vector<Segment>& segments);
    // Chained lines: each is drawn exactly as DrawLine draws it, but a point
    // inside the area is turned into its pixel only once for both lines
    // that meet there.
    void MoveTo(LineColour pen, double x, double y) override;
    void LineTo(LineColour pen, double x, double y) override;

    [[nodiscard]] int Width() const noexcept { return width_; }
    [[nodiscard]] int Height() const noexcept { return height_; }
    [[nodiscard]] std::uint32_t Pixel(int x, int y) const;
    [[nodiscard]] const std::uint32_t* Data() const noexcept { return pixels_.data(); }

    // User point to continuous pixel position (0..width, 0..height).
    [[nodiscard]] double PixelX(double x) const noexcept;
    [[nodiscard]] double PixelY(double y) const noexcept;

private:
    // Where a pen stands, with its pixel when the point lies in the area.
    struct Pen {
        double x = 0, y = 0;
        bool inside = false;
        int px = 0, py = 0;
    };

    [[nodiscard]] Pen PenAt(double x, double y) const noexcept;
    void Bresenham(int px, int py, int qx, int qy, std::uint32_t argb) noexcept;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::array<Pen, 2> pens_{};
};

}  // namespace caldrina
