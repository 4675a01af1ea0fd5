// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window with a fixed place on the screen that must stay within reach on a
// small or scaled screen: it is moved just enough to lie, frame and all,
// inside the free area of its screen (FitInside of screenfit.h).

class QWidget;

namespace caldrina {

// Fits the window when it is shown, and once more when the window system
// first shows it, as only then is its frame known. A window that fits is
// never moved.
void KeepOnScreen(QWidget* window);

// Fits the window now, with the frame as known at this moment.
void FitOnScreen(QWidget* window);

// Shows a top-level window as a framed window of its own size. In a page
// Qt shows a top-level window over the whole page unless it is asked for
// its normal state; a desktop shows it so anyway, and there a minimised
// window stays as the user left it.
void ShowWindow(QWidget* window);

}  // namespace caldrina
