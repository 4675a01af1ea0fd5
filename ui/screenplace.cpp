// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenplace.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "screenfit.h"

namespace caldrina {
namespace {

// Keeps a window on its screen through an event filter that is a child of that window. Each Show
// fits the window and arms a flag; the next expose of its native handle clears the flag and fits
// again, now with the real frame.
ScreenBox BoxOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            FitOnScreen(window_);
            QWindow* handle = window_->windowHandle();
            // The native handle exists only by now and can be replaced later; the QPointer turns
            // null when the old one dies, so a new handle gets the filter.
            if (handle != nullptr && handle != handle_) {
                handle_ = handle;
                handle->installEventFilter(this);
            }
            awaitingExpose_ = true;
        } else if (watched == handle_ && event->type() == QEvent::Expose && awaitingExpose_ &&
                   handle_->isExposed()) {
            // Later exposures leave the window where the user has put it.
            awaitingExpose_ = false;
            FitOnScreen(window_);
        }
        // False passes the event on, so the window still handles it.
        return false;
    }

private:
    QWidget* window_;
    QPointer<QWindow> handle_;
    bool awaitingExpose_ = false;
};

}  // namespace

void FitOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (screen == nullptr)
        return;
    const QRect frame = window->frameGeometry();
    const ScreenBox fitted = FitInside(BoxOf(frame), BoxOf(screen->availableGeometry()));
    const QPoint shift(fitted.left - frame.left(), fitted.top - frame.top());
    // The shift is measured on the frame but applied to the client area, which setGeometry
    // expects: a frame moved from -8 to 0 shifts both by 8.
    if (!shift.isNull())
        window->setGeometry(window->geometry().translated(shift));
}

void KeepOnScreen(QWidget* window) { new ScreenKeeper(window); }

void ShowWindow(QWidget* window)
{
#if defined(Q_OS_WASM)
    // The page's platform activates a window as it creates it, before its
    // controls are shown: Qt then passes the hidden focus control over for
    // the next one in the tab chain ("Azzera" for "Esci"). Given back here,
    // before anything is painted.
    const QPointer<QWidget> focus = window->focusWidget();
    window->showNormal();
    if (focus != nullptr && focus->isVisible() && window->focusWidget() != focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
#else
    window->show();
#endif
}

}  // namespace caldrina
