// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label of a result, whose text can be selected and copied.

#include <QLabel>
#include <QRect>
#include <QWidget>

namespace caldrina {

// A label whose text (a result) can be selected with the mouse and copied
// with Ctrl+C or the context menu. A click gives it the focus for the copy;
// Tab passes it by. The text is drawn where a plain label draws it, and the
// mouse selects on that same drawing: a drag takes the characters it
// passes over, a double-click the whole word (a number with its sign,
// separator and exponent). The menu's first item copies the selection, or
// the whole text when nothing is selected.
//
// Qt's selectable label does the selecting and keeps the selection (Ctrl+C
// copies it), but this class draws, selects and offers the menu itself:
// - The text a selectable QLabel draws (through its text document) sits 0
//   to 2 device pixels higher than a plain label's, by height and scale;
//   the results would move when they became selectable.
// - A selectable plain-text QLabel opens no context menu on Qt 6.4 (Debian
//   12; Qt 6.8 opens one), so the results would have none there.
// - Qt's word rule stops at the decimal separator and the signs: a
//   double-click on "3,52" takes "3" or "52", on "-439.34E-02" "439",
//   "34E" or "02". Here a word runs between blanks.
// Qt's own widget for a selectable result, a read-only QLineEdit, would
// need the same work and still look otherwise: it draws its text a device
// pixel lower than a label and has the style's field frame, not the
// result's box or sunken panel; it follows the same word rule; its "Copia"
// stays disabled until something is selected, so one right-click copies
// nothing; and screen readers announce it as an editable text field.
class CopyableLabel : public QLabel {
    Q_OBJECT
public:
    explicit CopyableLabel(QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Where and how a plain QLabel draws its text. Both mirror QLabel's
    // private layout rule (QLabelPrivate::documentRect and the flags of
    // QLabel::paintEvent), which Qt does not publish: a change in Qt that
    // moves a plain label's text shows in copy_test's drawnAsAPlainLabel,
    // which compares this label's pixels with a plain label's at scales 1,
    // 1.5 and 2.
    [[nodiscard]] QRect TextRect() const;
    [[nodiscard]] int DrawFlags() const;
    // The caret position (0 to the text's length) nearest to x, in widget
    // coordinates, on the text as drawn.
    [[nodiscard]] int PositionAt(qreal x) const;
    void Select(int from, int to);
    void OfferSelection() const;

    int anchor_ = -1;  // where the drag started; -1 when no drag is on
};

}  // namespace caldrina
