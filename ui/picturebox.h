// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture area: children placed by points of the plot system
// (0,110)-(110,0), an optional persistent image kept at the device
// resolution of its screen, and the cursor position reported on every move,
// in device-independent pixels.

#include <QColor>
#include <QFrame>
#include <QPointF>
#include <QSize>

#include "lines.h"
#include "raster.h"

namespace caldrina {

class PictureBox : public QFrame {
    Q_OBJECT

public:
    enum class Border { None, Single };

    PictureBox(const QColor& background, Border border, QWidget* parent = nullptr);

    // The inner area (inside the border), in device-independent pixels.
    [[nodiscard]] QSize InnerSize() const { return contentsRect().size(); }
    // Puts a child's top-left corner at the point (left, top) of the plot
    // system over the inner area, mapped as the image maps its lines.
    void PlaceChild(QWidget* child, double left, double top) const;

    // Persistent image: what is drawn stays until the picture is replaced.
    // The sink draws in the plot system (0,110)-(110,0) of the inner area
    // and the area is repainted when control returns to the event loop.
    // The image is made afresh when the area's size or its screen's device
    // pixel ratio has changed since it was made: one pixel per device pixel,
    // lines about one device-independent pixel wide.
    [[nodiscard]] LineSink& Lines();
    // The image in its device pixels, and the ratio it was made for.
    [[nodiscard]] const Canvas& Image() const noexcept { return canvas_; }
    [[nodiscard]] double ImageRatio() const noexcept { return canvasRatio_; }
    // The picture a box holds: empty for a box that was never drawn on.
    [[nodiscard]] bool HasPicture() const noexcept { return hasPicture_; }
    // Takes over the other box's picture; an empty one leaves the area blank
    // (made afresh as for Lines).
    void TakePicture(const PictureBox& source);

signals:
    // The cursor moved over the area: its place in pixels of the inner area.
    void MouseMoved(QPointF inner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FitCanvas();

    QColor background_;
    Canvas canvas_;
    QSize canvasSize_{0, 0};  // the inner size the image covers
    double canvasRatio_ = 1;
    bool hasPicture_ = false;
};

}  // namespace caldrina
