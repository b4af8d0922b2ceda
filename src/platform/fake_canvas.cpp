// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fake_canvas.h"

#include <algorithm>

namespace trv {

// An empty pixel buffer is the mark of Pixels::None that FillPixels and Pixel test for. The width
// is cast first so that the product is computed in size_t. A kept buffer starts white.
FakeCanvas::FakeCanvas(int width, int height, Pixels pixels)
    : width_(width),
      height_(height),
      pixels_(pixels == Pixels::Kept ? static_cast<std::size_t>(width) * height : 0, clWhite) {}

// Copies the font, brush and pen as they are at the moment of the call, so later setters don't
// change what was recorded. The caller adds the coordinates, text or points.
FakeCanvas::Record FakeCanvas::Base(Op op) const {
    Record r;
    r.op = op;
    r.font = fontName_;
    r.size = fontSize_;
    r.style = fontStyle_;
    r.fontColor = fontColor_;
    r.brushColor = brushColor_;
    r.brushStyle = brushStyle_;
    r.penColor = penColor_;
    r.penWidth = penWidth_;
    r.penStyle = penStyle_;
    return r;
}

// Paints the half-open box [x1, x2) x [y1, y2) after clipping it to the canvas, which keeps the
// index within the buffer. A box that is empty, reversed or wholly outside runs no loop.
void FakeCanvas::FillPixels(int x1, int y1, int x2, int y2, Color c) {
    if (pixels_.empty()) return;
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_);
    y2 = std::min(y2, height_);
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

// Three characters at size 10 drawn at (5, 5) give an extent ending at (35, 25).
void FakeCanvas::TextOut(int x, int y, const ShortString& s) {
    Record r = Base(Op::Text);
    r.x1 = x;
    r.y1 = y;
    r.x2 = x + TextWidth(s);
    r.y2 = y + TextHeight(s);
    r.text = s;
    // Only the background reaches the pixel buffer; glyphs are never painted, so Pixel() under a
    // text tells the brush colour or, with a clear brush, what was there before.
    if (brushStyle_ == BrushStyle::Solid) FillPixels(r.x1, r.y1, r.x2, r.y2, brushColor_);
    records_.push_back(std::move(r));
}

int FakeCanvas::TextWidth(const ShortString& s) { return static_cast<int>(s.size()) * fontSize_; }
int FakeCanvas::TextHeight(const ShortString&) { return 2 * fontSize_; }

void FakeCanvas::LineTo(int x, int y) {
    Record r = Base(Op::Line);
    r.x1 = penPos_.x;
    r.y1 = penPos_.y;
    r.x2 = x;
    r.y2 = y;
    records_.push_back(std::move(r));
    // The pen moves only after the old position is recorded as the start, so successive calls form
    // a connected path.
    penPos_ = {x, y};
}

void FakeCanvas::FillRect(int x1, int y1, int x2, int y2) {
    Record r = Base(Op::Fill);
    r.x1 = x1; r.y1 = y1; r.x2 = x2; r.y2 = y2;
    records_.push_back(std::move(r));
    // The fill ignores the brush style, unlike Rectangle, which leaves the pixels alone when the
    // brush is clear.
    FillPixels(x1, y1, x2, y2, brushColor_);
}

void FakeCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Record r = Base(Op::Rectangle);
    r.x1 = x1; r.y1 = y1; r.x2 = x2; r.y2 = y2;
    records_.push_back(std::move(r));
    if (brushStyle_ == BrushStyle::Solid) FillPixels(x1, y1, x2, y2, brushColor_);
}

// Curves and polygons are only recorded; the pixel buffer doesn't show them.
void FakeCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Record r = Base(Op::Ellipse);
    r.x1 = x1; r.y1 = y1; r.x2 = x2; r.y2 = y2;
    records_.push_back(std::move(r));
}

void FakeCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Record r = Base(Op::Arc);
    r.x1 = x1; r.y1 = y1; r.x2 = x2; r.y2 = y2;
    // The two ray points go into points in call order, start ray first, while the box takes x1 to
    // y2.
    r.points = {{x3, y3}, {x4, y4}};
    records_.push_back(std::move(r));
}

void FakeCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Record r = Base(Op::Chord);
    r.x1 = x1; r.y1 = y1; r.x2 = x2; r.y2 = y2;
    r.points = {{x3, y3}, {x4, y4}};
    records_.push_back(std::move(r));
}

void FakeCanvas::Polygon(const std::vector<CanvasPoint>& pts) {
    Record r = Base(Op::Polygon);
    // The vertices are the whole geometry of this record; its x1 to y2 stay 0.
    r.points = pts;
    records_.push_back(std::move(r));
}

Color FakeCanvas::Pixel(int x, int y) const {
    // Checked before indexing, so a position outside the canvas reads white, the colour of an
    // untouched pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return clWhite;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void FakeCanvas::SetPixel(int x, int y, Color c) {
    Record r = Base(Op::SetPixel);
    r.x1 = x; r.y1 = y;
    records_.push_back(std::move(r));
    // The colour goes only to the pixel buffer; the record keeps the position and the current pen
    // and brush. A 1 x 1 box lets FillPixels do the clipping.
    FillPixels(x, y, x + 1, y + 1, c);
}

// Returns copies, which outlive a ClearRecords().
std::vector<FakeCanvas::Record> FakeCanvas::Texts() const {
    std::vector<Record> out;
    for (const auto& r : records_)
        if (r.op == Op::Text) out.push_back(r);
    return out;
}

std::string FakeCanvas::TextsJoined() const {
    std::string out;
    for (const auto& r : records_) {
        if (r.op != Op::Text) continue;
        // The separator depends on the output so far, so empty texts before the first non-empty
        // one leave no trace, while a later empty one still adds its '|'.
        if (!out.empty()) out += '|';
        out += r.text.str();
    }
    return out;
}

std::vector<FakeCanvas::Record> FakeCanvas::Lines() const {
    std::vector<Record> out;
    for (const auto& r : records_)
        if (r.op == Op::Line) out.push_back(r);
    return out;
}

std::size_t FakeCanvas::CountOf(Op op) const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [op](const Record& r) { return r.op == op; }));
}

}  // namespace trv
