// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application as the user sees it, set up once by every entry point:
// the program, the screenshot tool, the window tests and the benchmarks, so
// that what they draw and measure is what the program shows.

class QApplication;

namespace caldrina {

// The look (ApplyCaldrinaLook), Qt's Italian catalogue (InstallQtItalian),
// the application's names and its icon. Call it right after constructing the
// application, before any window is built.
void SetUpApplication(QApplication& app);

}  // namespace caldrina
