// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/solution_pen.h"

#include "drawing/draw_state.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"

namespace trv {

// Measures each solution piece with the global pen before drawing it. PenX carries the position
// from piece to piece, so moving it in between shifts the next piece and affects its wrap test.
SolutionPen::SolutionPen(int x, int y, int size, int step)
    : x_(x), y_(y), size_(size), step_(step), lineLeft_(x) {
    PenX = x;
}

void SolutionPen::Piece(const std::function<void(bool draw)>& put, const ShortString& lead) {
    const int start = PenX;
    if (!lead.empty()) PutText(PenX, y_, size_, false, lead);
    put(false);
    // Lead and piece are measured together: from 700 with RightEdge 800, a total of 100 ends at
    // 800 and stays, while 101 wraps and drops the lead. A piece at lineLeft_ stays however wide
    // it is.
    if (start > lineLeft_ && PenX > RightEdge) {
        y_ += step_;
        PenX = x_;
        lineLeft_ = x_;
    } else {
        PenX = start;
        if (!lead.empty()) PutText(PenX, y_, size_, true, lead);
    }
    put(true);
}

void SolutionPen::Text(const ShortString& s, const ShortString& lead) {
    Piece([&](bool draw) { PutText(PenX, y_, size_, draw, s); }, lead);
}

void SolutionPen::Markup(const ShortString& s) {
    Piece([&](bool draw) { PutMarkup(PenX, y_, size_, draw, s); });
}

void SolutionPen::NewLine(int dy) { NewLineAt(x_, dy); }

void SolutionPen::NewLineAt(int x, int dy) {
    y_ += dy;
    PenX = x;
    lineLeft_ = x;
}

}  // namespace trv
