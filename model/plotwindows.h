// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot windows, by their number of decades k: Form2 for k = 1 up to
// Form7 for k = kPlotWindows, one for each fixed range (1 Hz to 10^k Hz).

namespace caldrina {

inline constexpr int kPlotWindows = 6;

}  // namespace caldrina
