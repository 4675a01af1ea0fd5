// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturebox.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace caldrina {

PictureBox::PictureBox(const QColor& background, Border border, QWidget* parent)
    : QFrame(parent), background_(background)
{
    if (border == Border::Single) {
        // The classic sunken border, two pixels deep.
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background_);
    setPalette(pal);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);  // moves are reported without a pressed button
}

void PictureBox::PlaceChild(QWidget* child, double left, double top) const
{
    if (child == nullptr)
        return;
    const QSize size = InnerSize();
    const double px = PlotPixelX(left, size.width());
    const double py = PlotPixelY(top, size.height());
    // Far-off places (not finite or beyond any screen) leave the child where it is.
    constexpr double kFar = 1e6;
    if (!(std::fabs(px) < kFar) || !(std::fabs(py) < kFar))
        return;
    const QPoint origin = contentsRect().topLeft();
    child->move(origin.x() + static_cast<int>(std::lround(px)),
                origin.y() + static_cast<int>(std::lround(py)));
}

void PictureBox::FitCanvas()
{
    // The geometry is known before the first resize event, which Qt only
    // sends when the box is first shown.
    const QSize size = InnerSize();
    const double ratio = devicePixelRatio();
    // The image always has the raster of canvasSize_ at canvasRatio_.
    if (size == canvasSize_ && ratio == canvasRatio_)
        return;
    const DeviceRaster raster = RasterAtRatio(size.width(), size.height(), ratio);
    canvas_ = Canvas(raster.width, raster.height, raster.pen);
    canvas_.Clear(background_.rgba());
    canvasSize_ = size;
    canvasRatio_ = ratio;
    hasPicture_ = false;
}

LineSink& PictureBox::Lines()
{
    FitCanvas();
    hasPicture_ = true;
    update(contentsRect());
    return canvas_;
}

void PictureBox::TakePicture(const PictureBox& source)
{
    FitCanvas();
    const Canvas& other = source.Image();
    if (source.HasPicture() && source.canvasSize_ == canvasSize_ &&
        other.Width() == canvas_.Width() && other.Height() == canvas_.Height() &&
        other.Pen() == canvas_.Pen()) {
        canvas_ = other;
        canvasRatio_ = source.canvasRatio_;
        hasPicture_ = true;
    } else {
        canvas_.Clear(background_.rgba());
        hasPicture_ = false;
    }
    update(contentsRect());
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (canvas_.Width() == 0 || canvas_.Height() == 0)
        return;
    // Painted at the ratio it was made for: one image pixel per device
    // pixel, or, on a screen of another ratio (the window has moved), scaled
    // without smoothing until the next plot makes it afresh. At a fractional
    // ratio the last row and column may reach past the area, hence the clip.
    QImage image(reinterpret_cast<const uchar*>(canvas_.Data()), canvas_.Width(), canvas_.Height(),
                 canvas_.Width() * 4, QImage::Format_RGB32);
    image.setDevicePixelRatio(canvasRatio_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setClipRect(contentsRect(), Qt::IntersectClip);
    painter.drawImage(contentsRect().topLeft(), image);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A change of screen alone keeps what is drawn: it is painted at its ratio.
    if (InnerSize() != canvasSize_)
        FitCanvas();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMoved(event->position() - QPointF(contentsRect().topLeft()));
    QFrame::mouseMoveEvent(event);
}

}  // namespace caldrina
