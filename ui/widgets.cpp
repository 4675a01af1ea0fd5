// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"

#include "look.h"

#include <QButtonGroup>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QSvgRenderer>

#include <algorithm>

namespace caldrina {

Qt::WindowFlags FixedSizeWindowFlags()
{
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

// The icon is built on the first call and kept in a static, so later calls only copy the shared
// QIcon. QPixmap needs a running QGuiApplication, so the first call must come after the
// application object exists.
QIcon CaldrinaIcon()
{
    // Drawn through QSvgRenderer rather than handed to QIcon as a file, so the
    // icon does not depend on the SVG icon-engine plugin being installed.
    static const QIcon icon = [] {
        QIcon result;
        QSvgRenderer renderer(QStringLiteral(":/icon.svg"));
        if (renderer.isValid()) {
            // Each size is rasterised from the vectors separately, so small icons are not scaled
            // down from a large one.
            for (const int side : {16, 24, 32, 48, 64, 128}) {
                QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
                // A new QImage holds uninitialised pixels; without this fill they would show
                // through wherever the drawing is transparent.
                image.fill(Qt::transparent);
                QPainter painter(&image);
                renderer.render(&painter, QRectF(0, 0, side, side));
                // Painting must end before the image is converted, as the painter is still active
                // on it until then.
                painter.end();
                result.addPixmap(QPixmap::fromImage(image));
            }
        }
        // A hand-drawn 32 px bitmap, where present, wins at its own size.
        if (const QString png = QStringLiteral(":/icon-32.png"); QFile::exists(png))
            result.addFile(png, QSize(32, 32));
        // If the SVG cannot be read and the PNG is absent, this is a null icon.
        return result;
    }();
    return icon;
}

// --- ShapeFrame --------------------------------------------------------------

ShapeFrame::ShapeFrame(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt then paints no background of its own, so the middle keeps showing what lies beneath.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

void ShapeFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Two filled bands of kLineWidth pixels along each edge, inside the
    // geometry: exact pixels, no antialiasing, no fill in the middle.
    const int w = width();
    const int h = height();
    // A widget thinner than the line gets a thinner band: 1 by 10 pixels gives t = 1, and an empty
    // widget draws nothing.
    const int t = std::min({kLineWidth, w, h});
    if (t <= 0)
        return;
    painter.fillRect(0, 0, w, t, colour_);
    painter.fillRect(0, h - t, w, t, colour_);
    // The side bands run the full height and meet the other two in the corners. At 10 by 6 pixels
    // the bands cover rows 0-1 and 4-5, and columns 0-1 and 8-9.
    painter.fillRect(0, 0, t, h, colour_);
    painter.fillRect(w - t, 0, t, h, colour_);
}

// --- FixedLine ---------------------------------------------------------------

FixedLine::FixedLine(const QColor& colour, int penWidth, QWidget* parent)
    : QWidget(parent), colour_(colour), penWidth_(std::max(1, penWidth))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

void FixedLine::PlaceLine(int x1, int x2, int y)
{
    // The ends may come in either order.
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    // The +1 makes both ends inclusive. PlaceLine(10, 20, 5) with a pen of 3 gives x 10, y 4,
    // width 11, height 3, so rows 4 to 6 centre on row 5; an even pen of 2 covers rows 4 and 5.
    setGeometry(left, y - penWidth_ / 2, right - left + 1, penWidth_);
}

void FixedLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // After PlaceLine the height equals the pen width and the line fills the widget. Given another
    // geometry, it is centred or cut to fit: height 10 and pen 3 start at row 3.
    const int t = std::min(penWidth_, height());
    painter.fillRect(0, (height() - t) / 2, width(), t, colour_);
}

// --- WrapButton --------------------------------------------------------------

WrapButton::WrapButton(const QString& text, QWidget* parent) : WrapButton(text, true, parent) {}

WrapButton::WrapButton(const QString& text, bool wraps, QWidget* parent)
    : QPushButton(text, parent), wraps_(wraps)
{
}

QRect WrapButton::CaptionRect() const
{
    // Inside the bevel (2 px), and no further.
    return rect().adjusted(3, 1, -3, -1);
}

// sizeHint measures with these flags and paintEvent draws with them, so both break the caption at
// the same places.
int WrapButton::CaptionFlags() const { return Qt::AlignCenter | (wraps_ ? Qt::TextWordWrap : 0); }

QSize WrapButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    if (!wraps_)
        return metrics.size(Qt::TextSingleLine, text()) + QSize(8, 4);
    // Wide enough for the longest word; the height follows from wrapping.
    int longest = 0;
    for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, metrics.horizontalAdvance(word));
    // The height of 10000 only leaves room for any number of lines; the returned rectangle is as
    // tall as the wrapped text.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, longest, 10000), CaptionFlags(), text());
    // CaptionRect takes 6 by 2 pixels of this margin, which leaves the text 2 spare pixels each
    // way.
    return wrapped.size() + QSize(8, 4);
}

QSize WrapButton::minimumSizeHint() const { return sizeHint(); }

void WrapButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, which would otherwise fail the test for no
    // modifiers.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // An auto-default button is left to QPushButton, which handles Enter for it.
    if (enter && modifiers == Qt::NoModifier && !autoDefault()) {
        // One click per press: a held key does not repeat the command.
        if (!event->isAutoRepeat())
            click();
        // Repeats are accepted too, so a held Enter does not travel on to the parent widget.
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Keeps the style's image cache bounded: the cache keys on the palette
    // object, and without the shared palette every new window's buttons add
    // images of their own (tests/ui/plotmemory_test fails, the heap growing
    // by megabytes over a thousand plot windows).
    option.palette = SharedPalette(option.palette);
    // The caption is taken out of the option so that the style draws the bare face; it is drawn
    // below into CaptionRect instead. An icon set on the button is not shown.
    const QString caption = option.text;
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect textRect = CaptionRect();
    // The caption moves with the pressed face by the style's own shift, which may be zero.
    if (isDown() || isChecked()) {
        textRect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    painter.drawItemText(textRect, CaptionFlags(), palette(), isEnabled(), caption,
                         QPalette::ButtonText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // The base-class assignment copies the common fields, such as state and palette, but
        // leaves the type and version of the focus option intact.
        focus.QStyleOption::operator=(option);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// --- TabStopRadioButton ------------------------------------------------------

TabStopRadioButton::TabStopRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
}

void TabStopRadioButton::focusInEvent(QFocusEvent* event)
{
    // The base class goes first, because its focus handling takes Tab away from the other buttons
    // of the group; KeepTabStops then gives it back.
    QRadioButton::focusInEvent(event);
    KeepTabStops();
}

void TabStopRadioButton::checkStateSet()
{
    QRadioButton::checkStateSet();
    // Checking a button from code comes through here as well, without any focus change.
    KeepTabStops();
}

void TabStopRadioButton::KeepTabStops()
{
    // The buttons Qt treats as one group: the button group, or else the
    // auto-exclusive siblings.
    QList<QAbstractButton*> buttons;
    // A button with neither a group nor auto-exclusive siblings leaves the list empty, and nothing
    // changes.
    if (group() != nullptr) {
        buttons = group()->buttons();
    } else if (autoExclusive() && parentWidget() != nullptr) {
        for (QAbstractButton* sibling :
             parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            // Direct children may include ordinary push buttons, which this test leaves out.
            if (sibling->autoExclusive() && sibling->isCheckable())
                buttons.append(sibling);
        }
    }
    // Or-ing in TabFocus keeps the other ways a button accepts focus, such as a click. The whole
    // group is updated, not just this button.
    for (QAbstractButton* button : buttons)
        button->setFocusPolicy(static_cast<Qt::FocusPolicy>(button->focusPolicy() | Qt::TabFocus));
}

// --- WrapRadioButton ---------------------------------------------------------

WrapRadioButton::WrapRadioButton(const QString& text, QWidget* parent)
    : TabStopRadioButton(text, parent)
{
}

// The whole widget takes clicks, rather than only the click area the style reports.
bool WrapRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void WrapRadioButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;

    // The indicator gets a copy, since option.rect must stay the full widget for the contents
    // rectangle computed below.
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    const QRect textRect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    painter.drawItemText(textRect, flags, palette(), isEnabled(), caption, QPalette::WindowText);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        // The focus rectangle hugs the wrapped text, measured with the same flags it is drawn
        // with.
        focus.rect = painter.fontMetrics().boundingRect(textRect, flags, caption);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// --- SvgPicture --------------------------------------------------------------

SvgPicture::SvgPicture(const QString& resource, bool bordered, QWidget* parent)
    : QFrame(parent), renderer_(new QSvgRenderer(resource, this))
{
    setFocusPolicy(Qt::NoFocus);
    if (bordered) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    // The border in the window-text colour, as a plain single line.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
}

// The renderer is a QObject child of this widget and is deleted along with it.
SvgPicture::~SvgPicture() = default;

QSize SvgPicture::NaturalSize() const
{
    return renderer_->isValid() ? renderer_->defaultSize() : QSize();
}

bool SvgPicture::IsValid() const { return renderer_->isValid(); }

QRect SvgPicture::PictureRect() const
{
    const QRect inside = contentsRect();
    const QSize natural = NaturalSize();
    // With 100 pixels inside and a picture 60 wide, the left offset is 20. A picture 120 wide
    // starts at -10, so it overhangs equally on both sides.
    return {inside.left() + (inside.width() - natural.width()) / 2,
            inside.top() + (inside.height() - natural.height()) / 2, natural.width(),
            natural.height()};
}

QSize SvgPicture::sizeHint() const
{
    const int frame = 2 * frameWidth();
    // A 60 by 40 picture with the 1 px border asks for 62 by 42.
    return NaturalSize() + QSize(frame, frame);
}

void SvgPicture::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!renderer_->isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A picture larger than the inside is cut here instead of painting over the border drawn
    // above.
    painter.setClipRect(contentsRect());
    renderer_->render(&painter, QRectF(PictureRect()));
}

}  // namespace caldrina
