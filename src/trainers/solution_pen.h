// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A worked solution written piece by piece. A piece that would pass RightEdge
// goes to the start of the next line instead (never the first piece of a line),
// so a long line is wrapped before the piece, and every later line of the same
// solution moves down with it.
#pragma once

#include <functional>

#include "platform/short_string.h"

namespace trv {

class SolutionPen {
public:
    // Starts at (x, y); a wrapped piece goes `step` lower, at x.
    SolutionPen(int x, int y, int size, int step);

    int X() const { return x_; }
    int Y() const { return y_; }
    int Size() const { return size_; }

    // put(draw) writes the piece at PenX on line Y() with Put forms; it is run
    // once to measure and once to draw. lead (blanks between clauses) is written
    // before the piece only when the piece stays on the line.
    void Piece(const std::function<void(bool draw)>& put, const ShortString& lead = ShortString());
    // A plain text piece.
    void Text(const ShortString& s, const ShortString& lead = ShortString());
    // A formula mark-up piece.
    void Markup(const ShortString& s);
    // The next line starts dy lower, at x.
    void NewLine(int dy);
    // The next line starts at the given x, dy lower (a step of its own left edge).
    void NewLineAt(int x, int dy);

private:
    int x_, y_, size_, step_;
    int lineLeft_;  // PenX where the current line began
};

}  // namespace trv
