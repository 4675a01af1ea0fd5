// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster.h"

#include <cmath>
#include <cstdlib>

namespace caldrina {

namespace {

constexpr double kUserSpan = 110.0;

struct Clipped {
    double x1, y1, x2, y2;
};

// Liang–Barsky against the closed box [0, 110] x [0, 110] in user units. The
// coordinates are halved first so that differences of ends near the largest
// double stay finite. Where an end is cut by an edge, that coordinate is set
// to the edge exactly and only the other one is interpolated.
bool ClipToArea(double x1, double y1, double x2, double y2, Clipped& out) noexcept
{
    constexpr double lo = 0.0;
    constexpr double hi = kUserSpan * 0.5;
    const double hx1 = x1 * 0.5, hy1 = y1 * 0.5, hx2 = x2 * 0.5, hy2 = y2 * 0.5;
    const double dx = hx2 - hx1;
    const double dy = hy2 - hy1;
    double t0 = 0.0;
    double t1 = 1.0;
    int edge0 = -1;  // edge that cuts the start, -1 when it is inside
    int edge1 = -1;  // edge that cuts the end

    // Edge e keeps the points with p·t <= q.
    auto edge = [&](double p, double q, int e) noexcept {
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > t1)
                return false;
            if (t > t0) {
                t0 = t;
                edge0 = e;
            }
        } else {
            if (t < t0)
                return false;
            if (t < t1) {
                t1 = t;
                edge1 = e;
            }
        }
        return true;
    };
    if (!edge(-dx, hx1 - lo, 0) || !edge(dx, hi - hx1, 1) || !edge(-dy, hy1 - lo, 2) ||
        !edge(dy, hi - hy1, 3))
        return false;

    // Interpolate from the nearer end, keeping rounding inside the box.
    auto along = [](double t, double a, double b, double d) noexcept {
        const double v = t <= 0.5 ? a + t * d : b - (1.0 - t) * d;
        return std::fmin(std::fmax(v, lo), hi) * 2.0;
    };
    auto cut = [&](double t, int e, double& x, double& y) noexcept {
        switch (e) {
        case 0: x = lo; y = along(t, hy1, hy2, dy); break;
        case 1: x = hi * 2.0; y = along(t, hy1, hy2, dy); break;
        case 2: y = lo; x = along(t, hx1, hx2, dx); break;
        case 3: y = hi * 2.0; x = along(t, hx1, hx2, dx); break;
        default: break;
        }
    };
    out = {x1, y1, x2, y2};
    cut(t0, edge0, out.x1, out.y1);
    cut(t1, edge1, out.x2, out.y2);
    return true;
}

[[nodiscard]] bool InsideArea(double v) noexcept { return v >= 0.0 && v <= kUserSpan; }

// Floor of a continuous pixel position already limited to [0, limit].
int FloorWithin(double p, int limit) noexcept
{
    if (!(p >= 0.0))
        return 0;
    if (p >= static_cast<double>(limit))
        return limit;
    return static_cast<int>(p);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kWhite)
{
}

void Canvas::Clear(std::uint32_t argb)
{
    pixels_.assign(pixels_.size(), argb);
}

std::uint32_t Canvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

double Canvas::PixelX(double x) const noexcept
{
    return x * width_ / kUserSpan;
}

double Canvas::PixelY(double y) const noexcept
{
    return (kUserSpan - y) * height_ / kUserSpan;
}

void Canvas::DrawLine(const Segment& s)
{
    DrawLine(s.x1, s.y1, s.x2, s.y2, s.colour == LineColour::Red ? kRed : kBlack);
}

void Canvas::DrawAll(const std::vector<Segment>& segments)
{
    for (const Segment& s : segments)
        DrawLine(s);
}

void Canvas::DrawLine(double x1, double y1, double x2, double y2, std::uint32_t argb)
{
    if (width_ == 0 || height_ == 0)
        return;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;

    Clipped c{x1, y1, x2, y2};
    // Most curve segments lie wholly inside: skip the divisions of the clip.
    if (!(InsideArea(x1) && InsideArea(y1) && InsideArea(x2) && InsideArea(y2)) &&
        !ClipToArea(x1, y1, x2, y2, c))
        return;

    Bresenham(FloorWithin(PixelX(c.x1), width_), FloorWithin(PixelY(c.y1), height_),
              FloorWithin(PixelX(c.x2), width_), FloorWithin(PixelY(c.y2), height_), argb);
}

Canvas::Pen Canvas::PenAt(double x, double y) const noexcept
{
    Pen pen{x, y, InsideArea(x) && InsideArea(y), 0, 0};
    if (pen.inside) {
        pen.px = FloorWithin(PixelX(x), width_);
        pen.py = FloorWithin(PixelY(y), height_);
    }
    return pen;
}

void Canvas::MoveTo(LineColour pen, double x, double y)
{
    pens_[static_cast<std::size_t>(pen)] = PenAt(x, y);
}

void Canvas::LineTo(LineColour pen, double x, double y)
{
    Pen& from = pens_[static_cast<std::size_t>(pen)];
    const Pen to = PenAt(x, y);
    const std::uint32_t argb = pen == LineColour::Red ? kRed : kBlack;
    // Both ends inside: the pixels DrawLine would compute are those kept.
    if (from.inside && to.inside && width_ != 0 && height_ != 0)
        Bresenham(from.px, from.py, to.px, to.py, argb);
    else
        DrawLine(from.x, from.y, x, y, argb);
    from = to;
}

void Canvas::Bresenham(int px, int py, int qx, int qy, std::uint32_t argb) noexcept
{
    std::uint32_t* const data = pixels_.data();
    const auto w = static_cast<std::size_t>(width_);
    // The ends may sit on the far edges (x = 110, y = 0), which belong to no
    // pixel, hence the check of every pixel.
    if (px == qx && py == qy) {
        if (px < width_ && py < height_)
            data[static_cast<std::size_t>(py) * w + static_cast<std::size_t>(px)] = argb;
        return;
    }
    const int dx = std::abs(qx - px);
    const int dy = -std::abs(qy - py);
    const int sx = px < qx ? 1 : -1;
    const int sy = py < qy ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (px < width_ && py < height_)
            data[static_cast<std::size_t>(py) * w + static_cast<std::size_t>(px)] = argb;
        if (px == qx && py == qy)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            px += sx;
        }
        if (e2 <= dx) {
            err += dx;
            py += sy;
        }
    }
}

}  // namespace caldrina
