// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the program's own controls, for the articles that explain how to
// use it: the font-size spin, an empty answer field, three fields holding 0, 1
// and 2, and the "tabl" check box. They are sized by the digit "2" at their own
// size; DigitW and DigitH stay as the caller left them.
#include "articles/figures_parts.h"

namespace trv::fig {

namespace {

ObjectExtent Ext(int width, int depth, int rise) { return {width, depth, rise}; }

struct Digit {
    int w = 0, h = 0;
};
Digit Two(int size) {
    Digit d;
    TextSize(size, "2", d.w, d.h);
    return d;
}
Digit BoldTwo(int size) {
    const int style = CurCanvas->FontStyle();
    CurCanvas->SetFontStyle(fsBold);
    const Digit d = Two(size);
    CurCanvas->SetFontStyle(style);
    return d;
}

void Edge(int x1, int y1, int x2, int y2, Color c) {
    CurCanvas->SetPenColor(c);
    DrawLine(x1, y1, x2, y2, 1);
}

// A sunken edit field over [x1, x2) x [y1, y2) with text centred in it.
void SunkenField(int x1, int y1, int x2, int y2, int size, const ShortString& text) {
    FillBox(x1, y1, x2, y2, clWhite);
    const int r = x2 - 1, b = y2 - 1;
    Edge(x1, y1, r, y1, clSilver);
    Edge(x1, y1, x1, b, clSilver);
    Edge(x1 + 1, y1 + 1, r - 1, y1 + 1, clBlack);
    Edge(x1 + 1, y1 + 1, x1 + 1, b - 1, clBlack);
    Edge(x1 + 1, b - 1, r - 1, b - 1, 0x111111);
    Edge(r - 1, y1 + 1, r - 1, b - 1, 0x111111);
    Edge(x1, b, r, b, 0xD5D5D5);
    Edge(r, y1, r, b, 0xD5D5D5);
    if (text.empty()) return;
    CurCanvas->SetFontColor(clBlack);
    CurCanvas->SetBrushColor(clWhite);
    CurCanvas->SetBrushStyle(BrushStyle::Solid);
    int w = 0, h = 0;
    TextSize(size, text, w, h);
    WriteText((x1 + x2 - w) / 2, (y1 + y2 - h) / 2, size, text);
}

}  // namespace

void Draw79(int x, int y, int size) {
    const int H = DigitH;
    CurCanvas->SetFontStyle(fsBold);
    int tw = 0, th = 0;
    TextSize(size, " 12  ", tw, th);
    const int top = y - H / 5, bottom = y + th + H / 6;
    const int bw = std::max(4, th * 2 / 3);  // the column of the two arrow buttons
    const int right = x + tw + bw;
    FillBox(x, top, right, bottom, clBtnFace);
    CurCanvas->SetBrushColor(clBtnFace);
    CurCanvas->SetBrushStyle(BrushStyle::Solid);
    CurCanvas->SetFontColor(clBlack);
    WriteText(x + 1, y, size, " 12  ");
    // Raised edges round the whole, and between the text and the buttons.
    Edge(x, top, right, top, clWhite);
    Edge(x, top, x, bottom, clWhite);
    Edge(x, bottom, right + 1, bottom, clGray);
    Edge(right, top, right, bottom, clGray);
    const int bx = x + tw, mid = (top + bottom) / 2;
    Edge(bx, top + 1, bx, bottom, clGray);
    Edge(bx + 1, top + 1, bx + 1, bottom, clWhite);
    Edge(bx + 1, mid, right, mid, clGray);
    // Up and down triangles.
    CurCanvas->SetPenColor(clBlack);
    CurCanvas->SetPenWidth(1);
    CurCanvas->SetBrushColor(clBlack);
    const int cx = bx + 1 + (right - bx) / 2, a = std::max(1, bw / 4);
    const int up = (top + mid) / 2, down = (mid + bottom) / 2;
    PolygonAt({{cx - a, up + a / 2}, {cx + a, up + a / 2}, {cx, up - a / 2}});
    PolygonAt({{cx - a, down - a / 2}, {cx + a, down - a / 2}, {cx, down + a / 2}});
    CurCanvas->SetBrushColor(clWhite);
    CurCanvas->SetFontStyle(fsNone);
    WriteText(right + 2, y, size, ",");
}
ObjectExtent Rule79(const Reach& m) { return Ext(7 * m.W, 3 * m.H / 2, m.H / 4); }

namespace {
// The field of figures 80 and 81: 5 digits wide, 5/4 of a line high.
void AnswerField(int x, int y, int size, const Digit& d, const ShortString& text) {
    SunkenField(x, y - d.h / 8, x + 5 * d.w, y - d.h / 8 + 5 * d.h / 4, size, text);
}
}  // namespace

void Draw80(int x, int y, int size) { AnswerField(x, y, size, Two(size), ""); }
ObjectExtent Rule80(const Reach& m) {
    const Digit d = Two(m.size);
    return Ext(5 * d.w, 4 * d.h / 3, d.h / 5);
}

void Draw81(int x, int y, int size) {
    const Digit d = Two(size);
    const char* const digits[] = {"0", "1", "2"};
    for (int i = 0; i < 3; ++i) AnswerField(x + 7 * i * d.w, y, size, d, digits[i]);
}
ObjectExtent Rule81(const Reach& m) {
    const Digit d = Two(m.size);
    return Ext(19 * d.w, 4 * d.h / 3, d.h / 2);
}

void Draw82(int x, int y, int size) {
    const Digit d = BoldTwo(size);
    const int side = 2 * d.w, top = y + (d.h - side) / 2;
    SunkenField(x, top, x + side, top + side, size, "");
    CurCanvas->SetFontStyle(fsBold);
    CurCanvas->SetFontColor(clBlack);
    WriteText(x + 3 * d.w, y, size, "tabl");
}
ObjectExtent Rule82(const Reach& m) {
    const Digit d = BoldTwo(m.size);
    const int style = CurCanvas->FontStyle();
    CurCanvas->SetFontStyle(fsBold);
    const int w = TextW(m.size, "tabl");
    CurCanvas->SetFontStyle(style);
    return Ext(w + 3 * d.w, d.h, 0);
}

}  // namespace trv::fig
