// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas for core tests: every character is FontSize() pixels wide and
// 2 * FontSize() high, whatever the font, so expected geometry can be worked out
// by hand. Every operation is recorded; fills are kept in a pixel buffer so
// Pixel() answers.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace trv {

class FakeCanvas : public Canvas {
public:
    enum class Op { Text, Line, Fill, Rectangle, Ellipse, Arc, Chord, Polygon, SetPixel };

    struct Record {
        Op op;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // text: x1, y1 = corner; x2, y2 = extent end
        ShortString text;                   // text only
        std::string font;
        int size = 0;
        int style = 0;
        Color fontColor = 0;
        Color brushColor = 0;
        BrushStyle brushStyle = BrushStyle::Solid;
        Color penColor = 0;
        int penWidth = 0;
        PenStyle penStyle = PenStyle::Solid;
        std::vector<CanvasPoint> points;    // polygon
    };

    // Without pixels (fuzzing) fills are only recorded and Pixel() reads white:
    // filling the buffer would take most of the time of a run.
    enum class Pixels { Kept, None };
    FakeCanvas(int width = 800, int height = 600, Pixels pixels = Pixels::Kept);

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
    Color Pixel(int x, int y) const override;
    void SetPixel(int x, int y, Color c) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }

    const std::vector<Record>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }
    // Only the text records, in order; the texts alone, joined with '|'.
    std::vector<Record> Texts() const;
    std::string TextsJoined() const;
    std::vector<Record> Lines() const;
    std::size_t CountOf(Op op) const;

private:
    Record Base(Op op) const;
    void FillPixels(int x1, int y1, int x2, int y2, Color c);

    int width_, height_;
    std::vector<Color> pixels_;
    std::vector<Record> records_;
};

}  // namespace trv
