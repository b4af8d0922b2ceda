// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that paints nothing and remembers the box of everything drawn on it
// (text cells, lines with their pen, arcs along their curve), measuring text with
// another canvas. Drawing code run on it tells exactly how far it reaches, so a
// reported extent can never be smaller than the drawing.
#pragma once

#include <functional>

#include "platform/canvas.h"

namespace trv {

class ExtentCanvas : public Canvas {
public:
    // Text is measured with `measure`, whose font is restored when this canvas goes.
    explicit ExtentCanvas(Canvas& measure);
    ~ExtentCanvas() override;
    ExtentCanvas(const ExtentCanvas&) = delete;
    ExtentCanvas& operator=(const ExtentCanvas&) = delete;

    void TextOut(int x, int y, const ShortString& s) override;
    int TextWidth(const ShortString& s) override;
    int TextHeight(const ShortString& s) override;
    void LineTo(int x, int y) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Polygon(const std::vector<CanvasPoint>& pts) override;
    Color Pixel(int, int) const override { return clWhite; }
    void SetPixel(int x, int y, Color) override { Add(x, y, x + 1, y + 1); }
    int Width() const override { return measure_.Width(); }
    int Height() const override { return measure_.Height(); }

    // The box [Left, Right) x [Top, Bottom) of everything drawn; Empty() before anything.
    bool Empty() const { return empty_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Right() const { return right_; }
    int Bottom() const { return bottom_; }

private:
    void Sync();
    void Add(int x1, int y1, int x2, int y2);
    void AddCurve(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    Canvas& measure_;
    std::string savedName_;
    int savedSize_, savedStyle_;
    bool empty_ = true;
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};


// The box of what `draw` draws with CurCanvas measuring only (origin 0). The
// drawing state (CurCanvas, its font, OrgX, OrgY, PenX, LastW, LastH, DigitW,
// DigitH) comes back afterwards.
struct DrawnBox {
    bool empty = true;
    int left = 0, top = 0, right = 0, bottom = 0;
};
DrawnBox MeasureDrawn(const std::function<void()>& draw);

// Grows a question box (height, width, top; drawn at x and y = top) until it
// holds the drawing measured at (x, 0).
void FitBox(const DrawnBox& drawn, int x, int& height, int& width, int& top);

}  // namespace trv
