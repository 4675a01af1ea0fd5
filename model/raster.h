// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A persistent pixel image for a plot area: lines between user points of
// (0,110)-(110,0), clipped to the area, drawn with a square pen of a whole
// number of pixels (one by default). The pixels may be device pixels: at
// device pixel ratio r the image has the device size of the area and the pen
// is about r pixels wide, so a sloped line steps one device pixel at a time.
//
// Drawn by hand rather than with QPainter for two reasons: the tests compare
// pictures pixel for pixel, which needs one exact rule for which pixels a
// line covers, the same on every Qt version and paint engine; and the pen is
// a whole number of device pixels, so that at ratio 2 a line is two device
// pixels wide and still steps one device pixel at a time, where a scaled
// painter would draw a cosmetic or antialiased line. tests/model/raster_test
// pins the pixels (SlopedLineAtRatioTwo the device-pixel pen) and
// tests/ui/plotscale_test the picture of a window at scale factor 2.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "lines.h"

namespace caldrina {

// The image of an area of width x height device-independent pixels at a
// device pixel ratio: its size in device pixels and the pen, the ratio
// rounded to whole pixels (at least 1). A ratio that is not a number above 0
// counts as 1, one above 64 (past any screen) as 64.
struct DeviceRaster {
    int width = 0, height = 0, pen = 1;
};
[[nodiscard]] DeviceRaster RasterAtRatio(int width, int height, double ratio) noexcept;

// The plot system (0,110)-(110,0) on an area of width x height pixels: the
// continuous pixel position of a user point, 0 at the area's left (top)
// edge. The lines of a picture and the labels beside it both use it.
inline constexpr double kPlotSpan = 110.0;
[[nodiscard]] constexpr double PlotPixelX(double x, double width) noexcept
{
    return x * width / kPlotSpan;
}
[[nodiscard]] constexpr double PlotPixelY(double y, double height) noexcept
{
    return (kPlotSpan - y) * height / kPlotSpan;
}

class Canvas final : public LineSink {
public:
    static constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
    static constexpr std::uint32_t kBlack = 0xFF000000u;
    static constexpr std::uint32_t kRed = 0xFFFF0000u;

    Canvas() = default;
    // A pen below one pixel is one pixel.
    Canvas(int width, int height, int pen = 1);

    void Clear(std::uint32_t argb = kWhite);
    // A line in user coordinates; ends that are not finite draw nothing.
    void DrawLine(const Segment& s) override;
    void DrawLine(double x1, double y1, double x2, double y2, std::uint32_t argb);
    void DrawAll(const std::vector<Segment>& segments);
    // The curves: every line is drawn exactly as DrawLine draws it. A point
    // is turned into its pixel only when its curve leaves the pixel it was
    // on; while the curve stays within the values known to land there, the
    // line is that one pixel.
    void StartCurves() override;
    void CurveSteps(std::span<const CurveStep> steps) override;

    [[nodiscard]] int Width() const noexcept { return width_; }
    [[nodiscard]] int Height() const noexcept { return height_; }
    [[nodiscard]] int Pen() const noexcept { return pen_; }
    [[nodiscard]] std::uint32_t Pixel(int x, int y) const;
    [[nodiscard]] const std::uint32_t* Data() const noexcept { return pixels_.data(); }

    // User point to continuous pixel position (0..width, 0..height).
    [[nodiscard]] double PixelX(double x) const noexcept;
    [[nodiscard]] double PixelY(double y) const noexcept;

private:
    // Values of one coordinate known to land on one pixel; empty by default.
    struct Span {
        double lo = 1, hi = 0;
        [[nodiscard]] bool Contains(double v) const noexcept { return v >= lo && v <= hi; }
    };
    // Pen column of a step outside the area; a wide pen may start a column
    // or two before the first.
    static constexpr int kOutside = -(1 << 30);
    // The column of the last curve step, and its span once it has a second step.
    struct Column {
        int px = kOutside;
        Span span;
    };
    // The last point of a curve, with its pixel when it lies in the area.
    struct CurveEnd {
        double x = 0, y = 0;
        bool started = false;
        bool inside = false;
        int px = 0, py = 0;
        Span row;  // once the curve lingers on its pixel
    };
    // The pixels, their size and the pen, taken once for a run of lines.
    struct Raster {
        std::uint32_t* pixels;
        int width, height, pen;
        // Bresenham between two pen places; pixels outside the image, such
        // as those of ends on the far edges, are skipped.
        void Line(int px, int py, int qx, int qy, std::uint32_t argb) const noexcept;
        // The pen at one place.
        void Dot(int px, int py, std::uint32_t argb) const noexcept;

    private:
        template <class Plot>
        static void Walk(int px, int py, int qx, int qy, const Plot& plot) noexcept;
        void Square(int px, int py, std::uint32_t argb) const noexcept;
    };

    // The first column (row) the pen covers at a continuous position within
    // 0..width (0..height): for a one-pixel pen the pixel that holds it, the
    // far edge belonging to none; a wider pen is centred on the position, so
    // near the near edge it may start before the first pixel.
    [[nodiscard]] int PenColumn(double px) const noexcept;
    [[nodiscard]] int PenRow(double py) const noexcept;
    [[nodiscard]] Span ColumnSpan(int px) const noexcept;
    [[nodiscard]] Span RowSpan(int py) const noexcept;
    void Join(const Raster& raster, CurveEnd& from, double x, double y, bool sameColumn, int px,
              std::uint32_t argb) noexcept;

    int width_ = 0;
    int height_ = 0;
    int pen_ = 1;
    double penOffset_ = 0;  // from the pen's centre to the start of its first pixel
    std::vector<std::uint32_t> pixels_;
    Column column_;
    std::array<CurveEnd, 2> curveEnds_{};  // modulus, phase
};

}  // namespace caldrina
