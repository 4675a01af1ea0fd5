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

    const Raster raster{pixels_.data(), width_, height_};
    raster.Line(FloorWithin(PixelX(c.x1), width_), FloorWithin(PixelY(c.y1), height_),
                FloorWithin(PixelX(c.x2), width_), FloorWithin(PixelY(c.y2), height_), argb);
}

void Canvas::StartCurves()
{
    column_ = {};
    curveEnds_ = {};
}

// The spans: the inverse of the mapping, narrowed by a millionth of a pixel,
// and both ends put through the mapping itself. The mapping never decreases
// (or, for y, never increases), so every value between two ends that land on
// the pixel lands there too.
Canvas::Span Canvas::ColumnSpan(int px) const noexcept
{
    constexpr double kNarrow = 1e-6;
    if (px < 0 || px >= width_)
        return {};
    const Span span{(px + kNarrow) * kUserSpan / width_, (px + 1 - kNarrow) * kUserSpan / width_};
    if (FloorWithin(PixelX(span.lo), width_) != px || FloorWithin(PixelX(span.hi), width_) != px)
        return {};
    return span;
}

Canvas::Span Canvas::RowSpan(int py) const noexcept
{
    constexpr double kNarrow = 1e-6;
    if (py < 0 || py >= height_)
        return {};
    const Span span{kUserSpan - (py + 1 - kNarrow) * kUserSpan / height_,
                    kUserSpan - (py + kNarrow) * kUserSpan / height_};
    if (FloorWithin(PixelY(span.lo), height_) != py || FloorWithin(PixelY(span.hi), height_) != py)
        return {};
    return span;
}

void Canvas::CurveSteps(std::span<const CurveStep> steps)
{
    if (width_ == 0 || height_ == 0)
        return;  // nothing to draw on, ever: a canvas keeps its size
    // Worked on as locals: a pixel store could otherwise alias the members.
    const Raster raster{pixels_.data(), width_, height_};
    Column column = column_;
    CurveEnd modulo = curveEnds_[0];
    CurveEnd phase = curveEnds_[1];
    for (const CurveStep& step : steps) {
        const bool sameColumn = column.span.Contains(step.x);
        if (!sameColumn) {
            const int px = InsideArea(step.x) ? FloorWithin(PixelX(step.x), width_) : -1;
            // A second step in the column: from now on it is known by its span.
            column.span = px == column.px ? ColumnSpan(px) : Span{};
            column.px = px;
        }
        Join(raster, modulo, step.x, step.modulo, sameColumn, column.px, kBlack);
        Join(raster, phase, step.x, step.fase, sameColumn, column.px, kRed);
    }
    column_ = column;
    curveEnds_ = {modulo, phase};
}

inline void Canvas::Join(const Raster& raster, CurveEnd& from, double x, double y,
                         bool sameColumn, int px, std::uint32_t argb) noexcept
{
    // Still on its pixel: the line is that pixel.
    if (sameColumn && px == from.px && from.row.Contains(y)) {
        raster.pixels[static_cast<std::size_t>(from.py) * static_cast<std::size_t>(raster.width) +
                      static_cast<std::size_t>(px)] = argb;
        from.x = x;
        from.y = y;
        return;
    }
    const bool inside = px >= 0 && InsideArea(y);
    const int py = inside ? FloorWithin(PixelY(y), height_) : 0;
    // Both ends inside: the pixels DrawLine would compute are those kept.
    if (from.inside && inside)
        raster.Line(from.px, from.py, px, py, argb);
    else if (from.started)
        DrawLine(from.x, from.y, x, y, argb);
    // A second point on the same pixel: from now on it is known by its span.
    const bool lingers = inside && from.inside && px == from.px && py == from.py;
    from = {x, y, true, inside, inside ? px : 0, py, lingers ? RowSpan(py) : Span{}};
}

void Canvas::Raster::Line(int px, int py, int qx, int qy, std::uint32_t argb) const noexcept
{
    const auto w = static_cast<std::size_t>(width);
    // The ends may sit on the far edges (x = 110, y = 0), which belong to no
    // pixel, hence the check of every pixel.
    if (px == qx && py == qy) {
        if (px < width && py < height)
            pixels[static_cast<std::size_t>(py) * w + static_cast<std::size_t>(px)] = argb;
        return;
    }
    const int dx = std::abs(qx - px);
    const int dy = -std::abs(qy - py);
    const int sx = px < qx ? 1 : -1;
    const int sy = py < qy ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (px < width && py < height)
            pixels[static_cast<std::size_t>(py) * w + static_cast<std::size_t>(px)] = argb;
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
