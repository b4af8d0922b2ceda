// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a long page with the keyboard, the wheel and the scroll bar's track,
// for windows whose scroll bar position 0..maximum moves the page over a span
// of pixels (the article viewer, the test sheet, the analysis window's question
// buttons): Up / Down a line, Page Up / Page Down a page, Home / End the ends,
// three lines a wheel notch, a page a click on the track.
#pragma once

#include <functional>

class QKeyEvent;
class QScrollBar;

namespace trv {

class Canvas;

enum class ScrollMove { None, LineUp, LineDown, PageUp, PageDown, Top, Bottom };

// The move a key stands for (no modifier but the keypad's), None for any other.
ScrollMove ScrollMoveOf(const QKeyEvent* key);

// How a page moves: the pixels the bar's whole range moves it (the span; 0 or
// less when the page fits, where a step is one position), a line and a page.
struct ScrollGeometry {
    int span = 0;
    int line = 0;
    int page = 0;
};

// The height of a text line at size on c, in its font (the canvas's own size
// and style are kept): the line the reading keys move.
int TextLineOn(Canvas& c, int size);

// Bar positions for a move of pixels: at least 1 for a move that is not 0.
int BarSteps(const QScrollBar* bar, const ScrollGeometry& g, long long pixels);

// Moves the bar (its valueChanged repaints the page). Returns false for None.
bool ApplyScrollMove(QScrollBar* bar, ScrollMove move, const ScrollGeometry& g);
// A wheel turn of angleDelta (120 a notch): three lines a notch.
void ApplyWheel(QScrollBar* bar, int angleDelta, const ScrollGeometry& g);

// Clicks on the bar's track (beside the thumb) move the page by a page; the
// bar's own page step stays as the window sets it (it sizes the thumb).
void PageOnTrackClick(QScrollBar* bar, std::function<ScrollGeometry()> geometry);

}  // namespace trv
