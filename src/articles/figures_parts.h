// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the figure files share: the declarations of the 82 draw routines and
// their measure rules (the table in figures.cpp lists them), the chain writer
// the formula figures are built with, brackets, and the guard that gives the
// canvas back as a figure found it.
//
// A figure's draw routine always paints; MeasureFigure runs it on a canvas that
// only collects where ink would go, so a figure is measured by the very code
// that draws it.
#pragma once

#include <algorithm>
#include <functional>

#include "articles/render.h"
#include "drawing/composite.h"
#include "drawing/draw_state.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "platform/canvas.h"
#include "platform/system.h"

namespace trv::fig {

// Where the measuring run of a figure ended, and the units it was drawn in.
struct Reach {
    int penX = 0;   // PenX after the figure, drawn at x = 0
    int lastH = 0;  // LastH of its last piece
    int W = 0;      // DigitW
    int H = 0;      // DigitH
    int size = 0;   // the font size it was drawn at
};

inline int R(double v) { return RoundHalfEven(v); }

// Where paint() would put ink, in the coordinates it paints at; paints nothing
// on the canvas. PenX, LastW and LastH end as paint() leaves them.
struct InkBox {
    bool any = false;
    int left = 0, top = 0, right = 0, bottom = 0;
};
InkBox InkOf(const std::function<void()>& paint);

// Canvas shapes with the origin offset, as the line primitives have it.
void EllipseAt(int x1, int y1, int x2, int y2);
void ArcAt(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
void ChordAt(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
void PolygonAt(std::vector<CanvasPoint> pts);

// A smaller size for indices and exponents; never below 1 point.
inline int Sub(int size, int by) { return std::max(1, size - by); }

// Remembers the canvas pens, brush, font and LineW; gives them back when it ends.
class CanvasGuard {
public:
    CanvasGuard();
    ~CanvasGuard();
    CanvasGuard(const CanvasGuard&) = delete;
    CanvasGuard& operator=(const CanvasGuard&) = delete;

private:
    std::string fontName_;
    int fontStyle_, lineW_, penWidth_;
    Color fontColor_, penColor_, brushColor_;
    PenStyle penStyle_;
    BrushStyle brushStyle_;
};

// A left-to-right chain of pieces on the text line y, each starting at PenX plus
// an optional gap. A "," or "." right after a fraction sits on the fraction's
// bar: on the text line it would stand at the top of the denominator and read
// as a prime.
class Chain {
public:
    Chain(int x, int line, int fontSize) : y(line), size(fontSize), W(DigitW), H(DigitH) { PenX = x; }

    Chain& Text(const ShortString& s, int gap = 0) {
        if ((s == "," || s == ".") && bar_ >= 0)  // clear of the bar's end
            WriteText(PenX + gap + std::max(1, W / 6), bar_ - 4 * TextH(size, s) / 5 + 1, size, s);
        else
            WriteText(PenX + gap, y, size, s);
        return Done();
    }
    Chain& Mark(const ShortString& s, int gap = 0) {
        WriteMarkup(PenX + gap, y, size, s);
        return Done();
    }
    Chain& MarkFrac(const ShortString& num, const ShortString& den, int gap = 0) {
        WriteMarkupFrac(PenX + gap, y, size, num, den);
        return Done(den.empty() || den == "1" ? -1 : y + TextH(size + 1, "2") / 2);
    }
    Chain& TextFrac(const ShortString& num, const ShortString& den, int gap = 0) {
        WriteTextFrac(PenX + gap, y, size, num, den);
        return Done(TextBar());
    }
    Chain& Frac(int num, int den, int gap = 0) {
        WriteFrac(PenX + gap, y, size, num, den);
        return Done(den != 0 && num % den != 0 ? TextBar() : -1);
    }
    Chain& Mixed(int num, int den, int gap = 0) {
        WriteMixed(PenX + gap, y, size, num, den);
        return Done(den != 0 && num % den != 0 ? TextBar() : -1);
    }
    // A plus (value >= 0) or minus with two blanks each side.
    Chain& Sign(int value) {
        WriteSign(PenX, y, size, 2, value);
        return Done();
    }
    Chain& Dot() {
        WriteDot(PenX, y, size);
        return Done();
    }
    Chain& NotEqual(int spaces = 1) {
        WriteNotEqual(PenX, y, size, spaces);
        return Done();
    }
    // inner under a root of degree index (written two points smaller).
    Chain& Root(const ShortString& inner, const ShortString& index, int gap = 0) {
        WriteRootOfText(PenX + gap, y, size, Sub(size, 2), LineW, inner, index);
        return Done();
    }
    Chain& PowersFrac(const ShortString& num, const ShortString& den) {
        WritePowersFrac(PenX, y, size, num, den);
        return Done(y + TextH(size, "d") / 2);
    }
    Chain& FracExp(int num, int den) {
        WriteFracExp(PenX, y, size, num, den);
        return Done();
    }
    Chain& Gap(int gap) {
        PenX += gap;
        return Done();
    }
    Chain& Sup(const ShortString& s) {
        WriteSup(PenX, y, size, s);
        return Done();
    }

    const int y, size, W, H;

private:
    // The bar of a fraction of texts: along the top of its denominator.
    int TextBar() const { return y + 5 * TextH(size, "2") / 8; }
    Chain& Done(int bar = -1) {
        bar_ = bar;
        return *this;
    }
    int bar_ = -1;  // the bar's y where the last piece was a fraction
};

// A round bracket as tall as height with its top at top; PenX moves past it.
void WriteParen(int x, int top, int height, bool opening);

// (body) with brackets from top to top + height and an exponent written two
// points smaller with its top at expY (nothing when exp is empty).
template <class Body>
void Bracketed(Chain& c, int top, int height, Body body, const ShortString& exp, int expY) {
    WriteParen(PenX, top, height, true);
    PenX += c.W / 8;
    body();
    WriteParen(PenX + c.W / 8, top, height, false);
    if (!exp.empty()) WriteText(PenX + c.W / 8, expY, Sub(c.size, 2), exp);
}

// Brackets around one line of formula (superscripts included), exponent raised.
template <class Body>
void LineBrackets(Chain& c, Body body, const ShortString& exp) {
    Bracketed(c, c.y - c.H / 5, c.H * 7 / 5, body, exp, c.y - c.H * 2 / 5);
}

// Brackets around a fraction standing on the line, exponent at the top corner.
template <class Body>
void FracBrackets(Chain& c, Body body, const ShortString& exp, int height = 0) {
    if (height <= 0) height = c.H * 22 / 10;
    const int top = c.y + c.H * 6 / 10 - height / 2;
    Bracketed(c, top, height, body, exp, top - c.H * 2 / 5);
}

// 1 over whatever den(x, y) writes with its line at y: the denominator sits low
// enough that its raised parts clear the bar, "1" is centred above it.
void OneOver(Chain& c, const std::function<void(int x, int y)>& den);

#define TRV_FIGURE_NUMBERS(X)                                                                   \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16)   \
    X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30)     \
    X(31) X(32) X(33) X(34) X(35) X(36) X(37) X(38) X(39) X(40) X(41) X(42) X(43) X(44)     \
    X(45) X(46) X(47) X(48) X(49) X(50) X(51) X(52) X(53) X(54) X(55) X(56) X(57) X(58)     \
    X(59) X(60) X(61) X(62) X(63) X(64) X(65) X(66) X(67) X(68) X(69) X(70) X(71) X(72)     \
    X(73) X(74) X(75) X(76) X(77) X(78) X(79) X(80) X(81) X(82)

#define TRV_FIGURE_DECLARE(n)                 \
    void Draw##n(int x, int y, int size);     \
    ObjectExtent Rule##n(const Reach& m);
TRV_FIGURE_NUMBERS(TRV_FIGURE_DECLARE)
#undef TRV_FIGURE_DECLARE

}  // namespace trv::fig
