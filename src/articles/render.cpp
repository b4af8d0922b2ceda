// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of article pages and of the objects embedded in their text.
#include "articles/render.h"

#include <algorithm>
#include <vector>

#include "articles/figures.h"
#include "drawing/draw_state.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "platform/system.h"

namespace trv {

namespace {

// A trailing "." or "," is set apart from the formula, a little to its right.
ShortString CutTail(ShortString& text) {
    ShortString tail;
    if (!text.empty() && (text.back() == '.' || text.back() == ',')) {
        tail = ShortString(1, text.back());
        text.pop_back();
    }
    return tail;
}

// The non-empty runs between "/" (a run of "/" is one separator); at most three
// are used: a whole part, a numerator and a denominator.
std::vector<ShortString> Fields(const ShortString& text) {
    std::vector<ShortString> f;
    std::size_t i = 0;
    while (i < text.size() && f.size() < 3) {
        while (i < text.size() && text[i] == '/') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != '/') ++i;
        if (i > start) f.push_back(text.substr(start, i - start));
    }
    return f;
}

int AddOffset(int y, int offset) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(y) + offset, -(1LL << 30), 1LL << 30));
}

// A word whose top lies below the canvas, or far above it, paints nothing;
// skipping it keeps repainting a long page cheap.
bool WordOffCanvas(int top, int size) {
    return top >= CurCanvas->Height() || static_cast<long long>(top) + 3LL * std::max(size, 1) < 0;
}

// An object paints nothing when its measured box lies off the canvas by more
// than three times its size (what a formula draws beyond its measure stays
// well within that); skipping it keeps a long page's figures cheap to scroll.
bool ObjectOffCanvas(const ObjectBox& o, int y) {
    const long long margin = 3LL * std::max(o.size, 1);
    return static_cast<long long>(y) - o.rise - margin >= CurCanvas->Height() ||
           static_cast<long long>(y) + o.depth + margin < 0;
}

}  // namespace

bool IsPlainFormula(const ShortString& text) {
    for (char c : text.view())
        if (c == '~' || c == '/' || c == '$' || c == '^' || c == '@' || c == '#' || c == '&') return false;
    return true;
}

void DrawFormula(int x, int y, int size, const ShortString& formula) {
    ShortString text = formula;
    const ShortString tail = CutTail(text);
    bool fraction = false;  // the formula ends in a fraction
    if (IsPlainFormula(text)) {
        WriteText(x, y, size, text);
    } else {
        const auto f = Fields(text);
        fraction = f.size() == 3 || (f.size() == 2 && f[1] != "1");
        switch (f.size()) {
        case 0: PutText(x, y, size, false, ""); break;  // only slashes: nothing to draw
        case 2: WriteMarkupFrac(x, y, size, f[0], f[1]); break;
        default:
            WriteMarkup(x, y, size, f[0]);
            if (f.size() == 3) WriteMarkupFrac(PenX, y, size, f[1], f[2]);  // a mixed number
            break;
        }
    }
    if (tail.empty()) return;
    // After a fraction the mark sits on the fraction's bar: at the text's own
    // line it would stand at the top of the denominator ("1/a^k," reads as a
    // prime there).
    int ty = y;
    if (fraction) ty = y + TextH(size + 1, "2") / 2 - 4 * TextH(size, tail) / 5 + 1;
    WriteText(PenX + DigitW / 3, ty, size, tail);
}

ObjectExtent MeasureFormula(const ShortString& formula, int size) {
    ShortString text = formula;
    const ShortString tail = CutTail(text);
    const int H = DigitH;
    ObjectExtent e;
    const auto f = IsPlainFormula(text) ? std::vector<ShortString>() : Fields(text);
    if (f.empty()) {
        // Plain, or only slashes (measured as an empty plain formula).
        PutText(0, 0, size, false, IsPlainFormula(text) ? text : ShortString());
        const int h = LastH;
        e.rise = h - H;
        e.depth = h - e.rise;
    } else {
        PutMarkup(0, 0, size, false, f[0]);
        e.rise = LastH;
        if (f.size() == 2) {
            PutMarkupFrac(0, 0, size, false, f[0], f[1]);
        } else if (f.size() == 3) {
            const int b = PenX;
            PutMarkup(0, 0, size, false, f[1]);
            e.rise = LastH;
            PutMarkupFrac(b, 0, size, false, f[1], f[2]);
        }
        if (f.size() == 1) {
            e.rise -= H;
            e.depth = LastH - e.rise;
        } else {
            e.rise -= RoundHalfEven(H * 0.5);
            e.depth = RoundHalfEven(LastH * 0.9 - e.rise);
        }
    }
    if (!tail.empty()) PutText(PenX + DigitW / 3, 0, size, false, tail);
    e.width = PenX;
    return e;
}

Color LabelColour(ShortString& label) {
    Color c = clBtnFace;
    if (!label.empty() && label[0] == '@') {
        if (label.size() >= 2) {
            switch (label.byte(1)) {
            case 198: c = kLabelYellow; break;  // Ж
            case 204: c = kLabelPink; break;    // М
            case 209: c = kLabelGreen; break;   // С
            default: break;
            }
        }
        label.erase(0, 3);
    }
    return c;
}

void DrawButtonLabel(int x, int y, int size, const ShortString& text) {
    ShortString label = text;
    const Color colour = LabelColour(label);
    Canvas& cv = *CurCanvas;
    const std::string fontName = cv.FontName();
    const int style = cv.FontStyle();
    const Color brush = cv.BrushColor();
    const BrushStyle brushStyle = cv.GetBrushStyle();
    const Color font = cv.FontColor();
    const Color pen = cv.PenColor();

    cv.SetFontStyle(fsBold);
    cv.SetBrushColor(colour);
    cv.SetBrushStyle(BrushStyle::Solid);
    cv.SetFontColor(clBlack);
    cv.SetFontName("MS Sans Serif");
    const int bottom = y + TextH(size, "2");
    // The button's face behind its caption.
    const ShortString caption = " " + label + " ";
    FillBox(x, y, x + TextW(size, caption), y + TextH(size, caption), colour);
    WriteText(x, y, size, caption);
    const int r = PenX;

    cv.SetPenColor(clSilver);
    HLine(x - 1, y - 1, r + 1);
    VLine(x - 1, y - 1, bottom + 2);
    cv.SetPenColor(clWhite);
    HLine(x, y, r);
    VLine(x, y, bottom);
    cv.SetPenColor(clGray);
    HLine(x, bottom, r);
    VLine(r, y, bottom + 1);
    cv.SetPenColor(clBlack);
    HLine(x, bottom + 1, r + 1);
    VLine(r + 1, y, bottom + 2);

    cv.SetFontStyle(style);
    cv.SetBrushColor(brush);
    cv.SetBrushStyle(brushStyle);
    cv.SetFontColor(font);
    cv.SetPenColor(pen);
    cv.SetFontName(fontName);
}

ObjectExtent MeasureButtonLabel(const ShortString& text, int size) {
    ShortString label = text;
    LabelColour(label);
    Canvas& cv = *CurCanvas;
    const int style = cv.FontStyle();
    const std::string fontName = cv.FontName();
    cv.SetFontStyle(fsBold);
    cv.SetFontName("MS Sans Serif");
    ObjectExtent e;
    e.width = TextW(size, label) + 2 * TextW(size, " ");
    e.depth = TextH(size, "2") * 4 / 3;
    e.rise = e.depth / 5;
    cv.SetFontStyle(style);
    cv.SetFontName(fontName);
    return e;
}

void PaintArticle(const ArticleView& view, int offset) {
    Canvas& cv = *CurCanvas;
    ClearCanvas();
    for (const WordBox& w : view.words) {
        const int y = AddOffset(w.y, offset);
        if (WordOffCanvas(y, w.size)) continue;
        cv.SetFontColor(w.colour);
        cv.SetFontStyle(w.style);
        WriteText(w.x, y, w.size, w.text);
    }
    for (const ObjectBox& o : view.objects) {
        const int y = AddOffset(o.y, offset);
        if (ObjectOffCanvas(o, y)) continue;
        cv.SetFontColor(o.colour);
        cv.SetPenColor(o.colour);
        cv.SetFontStyle(o.style);
        if (o.kind > 0) DrawFigure(o.kind, o.x, y, o.size);
        else if (o.kind == kObjButtonLabel) DrawButtonLabel(o.x, y, o.size, o.text);
        else if (o.kind == kObjFormula) DrawFormula(o.x, y, o.size, o.text);
    }
    cv.SetPenColor(clBlue);
    for (const LinkLine& l : view.links) HLine(l.x1, AddOffset(l.y2, offset), l.x2);
    cv.SetPenColor(clBlack);
}

void HighlightLinks(const ArticleView& view, int offset, int hovered) {
    Canvas& cv = *CurCanvas;
    cv.SetFontStyle(fsItalic);
    for (const WordBox& w : view.words) {
        if (w.link == 0) continue;
        const int y = AddOffset(w.y, offset);
        if (WordOffCanvas(y, w.size)) continue;
        cv.SetFontColor(w.link == hovered ? clRed : clBlue);
        WriteText(w.x, y, w.size, w.text);
    }
    cv.SetFontColor(clBlack);
    cv.SetFontStyle(fsNone);
    for (const LinkLine& l : view.links) {
        cv.SetPenColor(l.link == hovered ? clRed : clBlue);
        HLine(l.x1, AddOffset(l.y2, offset), l.x2);
    }
    cv.SetPenColor(clBlack);
}

}  // namespace trv
