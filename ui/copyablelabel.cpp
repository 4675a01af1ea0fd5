// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "copyablelabel.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cstdlib>

namespace caldrina {

namespace {

// The caption on one line, as QPainter lays out the single-line text it
// draws, so that positions taken from it fall on the drawn characters.
class CaptionLine {
public:
    CaptionLine(const QString& text, const QFont& font) : layout_(text, font)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout_.setTextOption(option);
        layout_.setCacheEnabled(true);
        layout_.beginLayout();
        line_ = layout_.createLine();
        if (line_.isValid())
            line_.setLineWidth(1e6);
        layout_.endLayout();
    }

    [[nodiscard]] qreal CaretX(int position) const
    {
        return line_.isValid() ? line_.cursorToX(position) : 0;
    }
    [[nodiscard]] int Nearest(qreal x) const
    {
        return line_.isValid() ? line_.xToCursor(x, QTextLine::CursorBetweenCharacters) : 0;
    }

private:
    QTextLayout layout_;
    QTextLine line_;
};

}  // namespace

CopyableLabel::CopyableLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // Qt keeps the selection and copies it with Ctrl+C; the mouse handlers
    // below decide what is selected, on the text as this label draws it.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::ClickFocus);
}

QRect CopyableLabel::TextRect() const
{
    // QLabelPrivate::documentRect, for a left-to-right text: inside the
    // frame and the margin, less the indent on the edges the text is aligned
    // to (half an "x" when the indent is unset and there is a frame).
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int m = indent() < 0 && frameWidth() != 0
                      ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin()
                      : indent();
    if (m > 0) {
        const Qt::Alignment a = alignment();
        if (a & Qt::AlignLeft)
            r.setLeft(r.left() + m);
        if (a & Qt::AlignRight)
            r.setRight(r.right() - m);
        if (a & Qt::AlignTop)
            r.setTop(r.top() + m);
        if (a & Qt::AlignBottom)
            r.setBottom(r.bottom() - m);
    }
    return r;
}

int CopyableLabel::DrawFlags() const
{
    // QLabel::paintEvent's flags for a left-to-right text.
    return static_cast<int>(alignment()) | Qt::TextForceLeftToRight;
}

int CopyableLabel::PositionAt(qreal x) const
{
    const QString shown = text();
    const qreal left =
        QFontMetricsF(font()).boundingRect(QRectF(TextRect()), DrawFlags(), shown).left();
    return CaptionLine(shown, font()).Nearest(x - left);
}

void CopyableLabel::Select(int from, int to)
{
    setSelection(std::min(from, to), std::abs(to - from));
    update();
}

void CopyableLabel::OfferSelection() const
{
    // The X11 habit: what is selected can be pasted with the middle button.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && hasSelectedText())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void CopyableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    anchor_ = PositionAt(event->position().x());
    Select(anchor_, anchor_);
    event->accept();
}

void CopyableLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (anchor_ < 0 || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    Select(anchor_, PositionAt(event->position().x()));
    event->accept();
}

void CopyableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || anchor_ < 0) {
        event->ignore();
        return;
    }
    Select(anchor_, PositionAt(event->position().x()));
    anchor_ = -1;
    OfferSelection();
    event->accept();
}

void CopyableLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A word runs between blanks: "-439.34E-02" and "3,52" are one word each,
    // where Qt's word rule would stop at the separator.
    const QString shown = text();
    const auto size = static_cast<int>(shown.size());
    const int at = std::clamp(PositionAt(event->position().x()), 0, size);
    int from = at;
    int to = at;
    while (from > 0 && !shown.at(from - 1).isSpace())
        --from;
    while (to < size && !shown.at(to).isSpace())
        ++to;
    anchor_ = -1;  // the release that follows changes nothing
    Select(from, to);
    OfferSelection();
    event->accept();
}

void CopyableLabel::contextMenuEvent(QContextMenuEvent* event)
{
    // Qt's text menu, in Qt's own words (so Qt's catalogue translates it),
    // for the plain results. Its first item copies the whole value when
    // nothing is selected, so one right-click copies it.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"));
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!text().isEmpty());
    connect(copy, &QAction::triggered, this, [this] {
        QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text());
    });
    menu->addSeparator();
    QAction* all = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"));
    all->setObjectName(QStringLiteral("select-all"));
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!text().isEmpty());
    connect(all, &QAction::triggered, this, [this] {
        Select(0, static_cast<int>(text().size()));
        OfferSelection();
    });
    menu->popup(event->globalPos());
    event->accept();
}

void CopyableLabel::paintEvent(QPaintEvent*)
{
    // Drawn as a plain label draws its text (see the class), with the
    // selection painted over it.
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = TextRect();
    const int flags = DrawFlags();
    const QString shown = text();
    style()->drawItemText(&painter, room, flags, palette(), isEnabled(), shown, foregroundRole());
    if (!hasSelectedText())
        return;
    const QRectF drawn = QFontMetricsF(font()).boundingRect(QRectF(room), flags, shown);
    const CaptionLine line(shown, font());
    const int start = selectionStart();
    const int end = start + static_cast<int>(selectedText().size());
    const QRectF selection(QPointF(drawn.left() + line.CaretX(start), drawn.top()),
                           QPointF(drawn.left() + line.CaretX(end), drawn.bottom()));
    painter.setClipRect(selection.toAlignedRect() & contentsRect());
    painter.fillRect(selection, palette().brush(QPalette::Highlight));
    style()->drawItemText(&painter, room, flags, palette(), isEnabled(), shown,
                          QPalette::HighlightedText);
}

}  // namespace caldrina
