// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/extent_canvas.h"

#include <algorithm>
#include <cmath>

#include "drawing/draw_state.h"

namespace trv {

// Turns drawing calls into bookkeeping: each shape is reduced to rectangles that Add merges into
// one growing box, while text is measured on a second canvas. The font held here starts as that
// canvas's own, is copied to it by Sync before each measurement, and the destructor puts the saved
// one back. MeasureDrawn installs such a canvas as CurCanvas, runs the drawing code and returns
// the box, with which FitBox enlarges a question's area.
ExtentCanvas::ExtentCanvas(Canvas& measure)
    : measure_(measure),
      savedName_(measure.FontName()),
      savedSize_(measure.FontSize()),
      savedStyle_(measure.FontStyle()) {
    fontName_ = savedName_;
    fontSize_ = savedSize_;
    fontStyle_ = savedStyle_;
}

ExtentCanvas::~ExtentCanvas() {
    if (measure_.FontName() != savedName_) measure_.SetFontName(savedName_);
    measure_.SetFontSize(savedSize_);
    measure_.SetFontStyle(savedStyle_);
}

void ExtentCanvas::Sync() {
    if (measure_.FontName() != fontName_) measure_.SetFontName(fontName_);
    measure_.SetFontSize(fontSize_);
    measure_.SetFontStyle(fontStyle_);
}

void ExtentCanvas::Add(int x1, int y1, int x2, int y2) {
    const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    // The first rectangle replaces the zero fields instead of merging with them; otherwise a
    // drawing that starts at x = 50 would report a left edge of 0.
    if (empty_) {
        left_ = l; top_ = t; right_ = r; bottom_ = b;
        empty_ = false;
        return;
    }
    left_ = std::min(left_, l);
    top_ = std::min(top_, t);
    right_ = std::max(right_, r);
    bottom_ = std::max(bottom_, b);
}

void ExtentCanvas::TextOut(int x, int y, const ShortString& s) {
    Sync();
    Add(x, y, x + measure_.TextWidth(s), y + measure_.TextHeight(s));
}

int ExtentCanvas::TextWidth(const ShortString& s) {
    Sync();
    return measure_.TextWidth(s);
}

int ExtentCanvas::TextHeight(const ShortString& s) {
    Sync();
    return measure_.TextHeight(s);
}

void ExtentCanvas::LineTo(int x, int y) {
    // The pen covers half its width on either side of the line.
    const int lo = penWidth_ / 2, hi = penWidth_ - lo;
    const CanvasPoint p = PenPos();
    // With pen width 3, lo is 1 and hi is 2, so a line from (10, 5) to (20, 5) covers x 9 to 22
    // and y 4 to 7.
    Add(std::min(p.x, x) - lo, std::min(p.y, y) - lo, std::max(p.x, x) + hi, std::max(p.y, y) + hi);
    MoveTo(x, y);
}

void ExtentCanvas::FillRect(int x1, int y1, int x2, int y2) { Add(x1, y1, x2, y2); }
void ExtentCanvas::Rectangle(int x1, int y1, int x2, int y2) { Add(x1, y1, x2, y2); }
void ExtentCanvas::Ellipse(int x1, int y1, int x2, int y2) { Add(x1, y1, x2, y2); }

void ExtentCanvas::AddCurve(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    // Counter-clockwise on the screen from the ray to (x3, y3) to the ray to (x4, y4).
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double rx = std::abs(x2 - x1) / 2.0, ry = std::abs(y2 - y1) / 2.0;
    // Screen y grows downwards, so it is negated to make angles grow counter-clockwise.
    const double a1 = std::atan2(-(y3 - cy), x3 - cx);
    // The sweep is raised above 0 by whole turns: from 90 to 0 degrees it becomes 270, and equal
    // rays give the full curve.
    double d = std::atan2(-(y4 - cy), x4 - cx) - a1;
    while (d <= 0) d += 2 * M_PI;
    // One pixel beyond the pen on each side takes up the rounding of the floor calls below.
    const int lo = penWidth_ / 2 + 1, hi = penWidth_ - penWidth_ / 2 + 1;
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) {
        const double a = a1 + d * i / steps;
        const int px = static_cast<int>(std::floor(cx + rx * std::cos(a)));
        const int py = static_cast<int>(std::floor(cy - ry * std::sin(a)));
        Add(px - lo, py - lo, px + hi, py + hi);
    }
}

void ExtentCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    AddCurve(x1, y1, x2, y2, x3, y3, x4, y4);
}

void ExtentCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    AddCurve(x1, y1, x2, y2, x3, y3, x4, y4);  // the chord joins two points of the curve
}

void ExtentCanvas::Polygon(const std::vector<CanvasPoint>& pts) {
    // The edges lie between the vertices, so the vertices alone give the box.
    for (const CanvasPoint& p : pts) Add(p.x, p.y, p.x + 1, p.y + 1);
}


DrawnBox MeasureDrawn(const std::function<void()>& draw) {
    // Declared before ext, so it is destroyed after it: the font goes back first, then the
    // globals, even if draw throws.
    const KeepDrawingState keep;
    ExtentCanvas ext(*keep.Kept());
    CurCanvas = &ext;
    OrgX = 0;
    OrgY = 0;
    draw();
    CurCanvas = keep.Kept();
    return {ext.Empty(), ext.Left(), ext.Top(), ext.Right(), ext.Bottom()};
}

void FitBox(const DrawnBox& drawn, int x, int& height, int& width, int& top) {
    if (drawn.empty) return;
    // top must grow first because height includes it: a drawing from -4 to 20 with top 0 and
    // height 10 gives top 4 and height 24.
    top = std::max(top, -drawn.top);
    width = std::max(width, drawn.right - x);
    height = std::max(height, drawn.bottom + top);
}

}  // namespace trv
