// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered figures that articles place with "~f" and "~F": one draw routine
// and one measure rule per number 1..FigureCount, chosen from one table in
// figures.cpp. Numbers outside the table draw nothing and measure 0.
#pragma once

#include "articles/render.h"

namespace trv {

inline constexpr int FigureCount = 82;

// Draws figure n with its reference point at (x, y). W and H of the figure are
// DigitW and DigitH as the caller left them.
void DrawFigure(int n, int x, int y, int size);
// Width, depth and rise of figure n; paints nothing and leaves PenX at the width.
// The figure's own rule gives the extent; where its ink would reach further the
// extent grows to cover it, so a figure never paints over its neighbours.
ObjectExtent MeasureFigure(int n, int size);

}  // namespace trv
