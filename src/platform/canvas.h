// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface the core paints on. The core never sees Qt: QtCanvas paints
// on a QImage, FakeCanvas records operations with simple fixed metrics for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/short_string.h"

namespace trv {

using Color = std::uint32_t;  // 0xRRGGBB

// The toolkit's named colours, as RGB.
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clMaroon = 0x800000;
inline constexpr Color clGreen = 0x008000;
inline constexpr Color clOlive = 0x808000;
inline constexpr Color clNavy = 0x000080;
inline constexpr Color clPurple = 0x800080;
inline constexpr Color clTeal = 0x008080;
inline constexpr Color clGray = 0x808080;
inline constexpr Color clSilver = 0xC0C0C0;
inline constexpr Color clRed = 0xFF0000;
inline constexpr Color clLime = 0x00FF00;
inline constexpr Color clYellow = 0xFFFF00;
inline constexpr Color clBlue = 0x0000FF;
inline constexpr Color clFuchsia = 0xFF00FF;
inline constexpr Color clAqua = 0x00FFFF;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clBtnFace = 0xF0F0F0;

enum FontStyleBits : int { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };
enum class PenStyle { Solid, Dot, Dash };
enum class BrushStyle { Solid, Clear };

struct CanvasPoint {
    int x = 0;
    int y = 0;
};

struct CanvasRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Font. The name is the program's own ("Times New Roman", "Symbol", "MS Sans Serif");
    // implementations map it to a real face. Size is in points.
    void SetFontName(const std::string& name) { fontName_ = name; FontChanged(); }
    const std::string& FontName() const { return fontName_; }
    void SetFontSize(int pt) { if (pt != fontSize_) { fontSize_ = pt; FontChanged(); } }
    int FontSize() const { return fontSize_; }
    void SetFontStyle(int bits) { if (bits != fontStyle_) { fontStyle_ = bits; FontChanged(); } }
    int FontStyle() const { return fontStyle_; }
    void SetFontColor(Color c) { fontColor_ = c; }
    Color FontColor() const { return fontColor_; }

    void SetPenColor(Color c) { penColor_ = c; }
    Color PenColor() const { return penColor_; }
    void SetPenWidth(int w) { penWidth_ = w; }
    int PenWidth() const { return penWidth_; }
    void SetPenStyle(PenStyle s) { penStyle_ = s; }
    PenStyle GetPenStyle() const { return penStyle_; }

    void SetBrushColor(Color c) { brushColor_ = c; }
    Color BrushColor() const { return brushColor_; }
    void SetBrushStyle(BrushStyle s) { brushStyle_ = s; }
    BrushStyle GetBrushStyle() const { return brushStyle_; }

    // Text at its top-left corner; a solid brush first fills behind the glyphs
    // (their ink; FakeCanvas's glyphs are their whole cells), never the rest of
    // the cell, so what the cell reaches over beside them stays.
    virtual void TextOut(int x, int y, const ShortString& s) = 0;
    virtual int TextWidth(const ShortString& s) = 0;
    virtual int TextHeight(const ShortString& s) = 0;

    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    // Line from the pen position to (x, y) with the pen; the end point itself is not painted.
    virtual void LineTo(int x, int y) = 0;
    CanvasPoint PenPos() const { return penPos_; }

    // Fills [x1, x2) x [y1, y2) with the brush colour.
    virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
    // Outline with the pen, inside filled with the brush (when solid).
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Arc and chord of the ellipse in the box, counter-clockwise from the ray to (x3, y3)
    // to the ray to (x4, y4).
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    virtual void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    virtual void Polygon(const std::vector<CanvasPoint>& pts) = 0;
    virtual Color Pixel(int x, int y) const = 0;
    virtual void SetPixel(int x, int y, Color c) = 0;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    CanvasRect ClipRect() const { return {0, 0, Width(), Height()}; }

protected:
    virtual void FontChanged() {}

    std::string fontName_ = "Times New Roman";
    int fontSize_ = 10;
    int fontStyle_ = fsNone;
    Color fontColor_ = clBlack;
    Color penColor_ = clBlack;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    Color brushColor_ = clWhite;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    CanvasPoint penPos_;
};

}  // namespace trv
