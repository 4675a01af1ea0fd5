// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace caldrina {

namespace {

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
    constexpr double hi = kPlotSpan * 0.5;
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
        case 0:
            x = lo;
            y = along(t, hy1, hy2, dy);
            break;
        case 1:
            x = hi * 2.0;
            y = along(t, hy1, hy2, dy);
            break;
        case 2:
            y = lo;
            x = along(t, hx1, hx2, dx);
            break;
        case 3:
            y = hi * 2.0;
            x = along(t, hx1, hx2, dx);
            break;
        default: break;
        }
    };
    out = {x1, y1, x2, y2};
    cut(t0, edge0, out.x1, out.y1);
    cut(t1, edge1, out.x2, out.y2);
    return true;
}

[[nodiscard]] bool InsideArea(double v) noexcept { return v >= 0.0 && v <= kPlotSpan; }

// Floor of a continuous pixel position already limited to [0, limit].
int FloorWithin(double p, int limit) noexcept
{
    if (!(p >= 0.0))
        return 0;
    if (p >= static_cast<double>(limit))
        return limit;
    return static_cast<int>(p);
}

// Where a pen wider than a pixel starts, for a position p within [0, limit]
// and the pen's offset. Out of line, off the one-pixel path.
[[gnu::noinline]] int WidePenStart(double p, int limit, double offset) noexcept
{
    return static_cast<int>(std::floor(std::clamp(p, 0.0, static_cast<double>(limit)) - offset));
}

// Past any screen: a larger ratio is taken as this one.
constexpr double kLargestRatio = 64;

}  // namespace

DeviceRaster RasterAtRatio(int width, int height, double ratio) noexcept
{
    const double r = ratio > 0 && ratio <= kLargestRatio ? ratio : (ratio > 0 ? kLargestRatio : 1);
    const auto device = [r](int size) {
        return size > 0 ? static_cast<int>(std::lround(static_cast<double>(size) * r)) : 0;
    };
    return {device(width), device(height), std::max(1, static_cast<int>(std::lround(r)))};
}

Canvas::Canvas(int width, int height, int pen)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pen_(pen > 1 ? pen : 1),
      penOffset_((pen_ - 1) / 2.0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kWhite)
{
}

void Canvas::Clear(std::uint32_t argb) { pixels_.assign(pixels_.size(), argb); }

std::uint32_t Canvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

double Canvas::PixelX(double x) const noexcept { return PlotPixelX(x, width_); }

double Canvas::PixelY(double y) const noexcept { return PlotPixelY(y, height_); }

// A one-pixel pen starts in the pixel that holds the position; a pen of n
// pixels starts (n - 1) / 2 before it, so that its pixels are those nearest.
inline int Canvas::PenColumn(double px) const noexcept
{
    return pen_ == 1 ? FloorWithin(px, width_) : WidePenStart(px, width_, penOffset_);
}

inline int Canvas::PenRow(double py) const noexcept
{
    return pen_ == 1 ? FloorWithin(py, height_) : WidePenStart(py, height_, penOffset_);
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

    const Raster raster{pixels_.data(), width_, height_, pen_};
    raster.Line(PenColumn(PixelX(c.x1)), PenRow(PixelY(c.y1)), PenColumn(PixelX(c.x2)),
                PenRow(PixelY(c.y2)), argb);
}

void Canvas::StartCurves()
{
    column_ = {};
    curveEnds_ = {};
}

// The spans: the inverse of the mapping, narrowed by a millionth of a pixel,
// kept within the area, and both ends put through the mapping itself. The
// mapping never decreases (or, for y, never increases), so every value
// between two ends that land on the pen place lands there too. (For a
// one-pixel pen the inverse lies inside the area already.)
Canvas::Span Canvas::ColumnSpan(int px) const noexcept
{
    constexpr double kNarrow = 1e-6;
    if (px < 0 || px >= width_)
        return {};
    Span span{(px + penOffset_ + kNarrow) * kPlotSpan / width_,
              (px + 1 + penOffset_ - kNarrow) * kPlotSpan / width_};
    if (pen_ > 1)
        span = {std::clamp(span.lo, 0.0, kPlotSpan), std::clamp(span.hi, 0.0, kPlotSpan)};
    if (PenColumn(PixelX(span.lo)) != px || PenColumn(PixelX(span.hi)) != px)
        return {};
    return span;
}

Canvas::Span Canvas::RowSpan(int py) const noexcept
{
    constexpr double kNarrow = 1e-6;
    if (py < 0 || py >= height_)
        return {};
    Span span{kPlotSpan - (py + 1 + penOffset_ - kNarrow) * kPlotSpan / height_,
              kPlotSpan - (py + penOffset_ + kNarrow) * kPlotSpan / height_};
    if (pen_ > 1)
        span = {std::clamp(span.lo, 0.0, kPlotSpan), std::clamp(span.hi, 0.0, kPlotSpan)};
    if (PenRow(PixelY(span.lo)) != py || PenRow(PixelY(span.hi)) != py)
        return {};
    return span;
}

void Canvas::CurveSteps(std::span<const CurveStep> steps)
{
    if (width_ == 0 || height_ == 0)
        return;  // nothing to draw on, ever: a canvas keeps its size
    // Worked on as locals: a pixel store could otherwise alias the members.
    const Raster raster{pixels_.data(), width_, height_, pen_};
    Column column = column_;
    CurveEnd modulo = curveEnds_[0];
    CurveEnd phase = curveEnds_[1];
    for (const CurveStep& step : steps) {
        const bool sameColumn = column.span.Contains(step.x);
        if (!sameColumn) {
            const int px = InsideArea(step.x) ? PenColumn(PixelX(step.x)) : kOutside;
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

// Kept inline by force: it runs twice for every step, and the compiler
// would otherwise call it.
[[gnu::always_inline]] inline void Canvas::Join(const Raster& raster, CurveEnd& from, double x,
                                                double y, bool sameColumn, int px,
                                                std::uint32_t argb) noexcept
{
    // Still on its pixel: the line is the pen there.
    if (sameColumn && px == from.px && from.row.Contains(y)) {
        raster.Dot(px, from.py, argb);
        from.x = x;
        from.y = y;
        return;
    }
    const bool inside = px != kOutside && InsideArea(y);
    const int py = inside ? PenRow(PixelY(y)) : 0;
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
    if (pen == 1) {
        const auto w = static_cast<std::size_t>(width);
        // The ends may sit on the far edges (x = 110, y = 0), which belong to
        // no pixel, hence the check of every pixel.
        const int right = width;
        const int bottom = height;
        std::uint32_t* const data = pixels;
        Walk(px, py, qx, qy, [data, w, right, bottom, argb](int x, int y) {
            if (x < right && y < bottom)
                data[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)] = argb;
        });
    } else {
        Walk(px, py, qx, qy, [this, argb](int x, int y) { Square(x, y, argb); });
    }
}

// A one-pixel pen's place is always a pixel of the image here: it comes from
// the spans, which hold no far edge.
inline void Canvas::Raster::Dot(int px, int py, std::uint32_t argb) const noexcept
{
    if (pen == 1)
        pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(px)] = argb;
    else
        Square(px, py, argb);
}

template <class Plot>
void Canvas::Raster::Walk(int px, int py, int qx, int qy, const Plot& plot) noexcept
{
    if (px == qx && py == qy) {
        plot(px, py);
        return;
    }
    const int dx = std::abs(qx - px);
    const int dy = -std::abs(qy - py);
    const int sx = px < qx ? 1 : -1;
    const int sy = py < qy ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(px, py);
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

// The pen's square from (px, py), what of it lies on the image.
inline void Canvas::Raster::Square(int px, int py, std::uint32_t argb) const noexcept
{
    const int left = std::max(px, 0);
    const int right = std::min(px + pen, width);
    const int top = std::max(py, 0);
    const int bottom = std::min(py + pen, height);
    if (left >= right)
        return;
    const auto w = static_cast<std::size_t>(width);
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* const row = pixels + static_cast<std::size_t>(y) * w;
        std::fill(row + left, row + right, argb);
    }
}

}  // namespace caldrina
