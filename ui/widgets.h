// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small controls that Qt lacks and every window of the program uses: the
// frame flags and the icon of a window, rectangle frames, fixed lines, a
// push button whose caption wraps, an option button that Tab always reaches
// and one whose caption wraps, and a static SVG picture. The label of a
// result that can be copied has a file of its own (copyablelabel.h).

#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace caldrina {

// The frame of a window of fixed size: caption, system menu, minimize and
// close, and no maximize button, which could do nothing.
[[nodiscard]] Qt::WindowFlags FixedSizeWindowFlags();

// The icon of every window (":/icon.svg" drawn at the usual icon sizes, plus
// the 32 px ":/icon-32.png" when the resources carry it).
[[nodiscard]] QIcon CaldrinaIcon();

// A rectangle frame: a solid line 2 px wide along the inside of its geometry,
// no fill. It takes no focus and lets the mouse through to what lies below.
class ShapeFrame : public QWidget {
    Q_OBJECT
public:
    explicit ShapeFrame(const QColor& colour, QWidget* parent = nullptr);

    [[nodiscard]] QColor Colour() const { return colour_; }
    static constexpr int kLineWidth = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

// A horizontal line of the given colour and pen width, drawn across the full
// width of the widget and centred in its height. PlaceLine sets the geometry
// so that the line runs from x1 to x2 (inclusive) along row y of the parent.
class FixedLine : public QWidget {
    Q_OBJECT
public:
    FixedLine(const QColor& colour, int penWidth, QWidget* parent = nullptr);

    [[nodiscard]] QColor Colour() const { return colour_; }
    void PlaceLine(int x1, int x2, int y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    int penWidth_;
};

// A push button whose caption is drawn over the whole face, centred, and
// word-wrapped when `wraps` is set; the style's usual padding would clip a
// caption in the low buttons of the window. text() stays the caption as given.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& text, QWidget* parent = nullptr);
    WrapButton(const QString& text, bool wraps, QWidget* parent);

    [[nodiscard]] bool Wraps() const { return wraps_; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    // The rectangle the caption is drawn into.
    [[nodiscard]] QRect CaptionRect() const;
    // The flags the caption is drawn with.
    [[nodiscard]] int CaptionFlags() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter presses the focused button, as Space does; Qt leaves Enter to
    // the default button of a dialog, and the main window is no dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool wraps_;
};

// An option button that stays a tab stop of its own. Qt makes an exclusive
// group a single tab stop (arrows move inside it), so Tab alone would never
// reach the other buttons of the group; here every button is reached by Tab
// and selected with Space.
class TabStopRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TabStopRadioButton(const QString& text, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void checkStateSet() override;

private:
    void KeepTabStops();
};

// An option button whose caption wraps inside its width.
class WrapRadioButton : public TabStopRadioButton {
    Q_OBJECT
public:
    explicit WrapRadioButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    [[nodiscard]] bool hitButton(const QPoint& pos) const override;
};

// A static picture: an SVG resource drawn at its natural size, centred inside
// an optional single border. It is drawn as vectors on every paint, so it is
// sharp at any device-pixel ratio.
class SvgPicture : public QFrame {
    Q_OBJECT
public:
    explicit SvgPicture(const QString& resource, bool bordered = true, QWidget* parent = nullptr);
    ~SvgPicture() override;

    // The picture's own size, from the SVG document (empty when it cannot be read).
    [[nodiscard]] QSize NaturalSize() const;
    [[nodiscard]] bool IsValid() const;
    // Where the picture is drawn, in widget coordinates.
    [[nodiscard]] QRect PictureRect() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* renderer_;
};

}  // namespace caldrina
