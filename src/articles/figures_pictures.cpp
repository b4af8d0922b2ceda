// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn figures: triangles, trapezoids, the circle, the outlines with a
// cut-out corner, the table of sin and cos, and the two products worked out
// with their cancellations. Everything sits at multiples of W and H from the
// figure's corner; the rules report the figures' fixed extents.
#include <vector>

#include "articles/figures_parts.h"
#include "answers/answers.h"
#include "foundation/lang.h"

namespace trv::fig {

namespace {

ObjectExtent Ext(int width, int depth, int rise) { return {width, depth, rise}; }

struct Corner {
    double p, q;
};

// A closed outline through corners at (x + p W, y + q H), in the current LineW.
void Outline(int x, int y, const std::vector<Corner>& corners) {
    const int W = DigitW, H = DigitH;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& a = corners[i];
        const Corner& b = corners[(i + 1) % corners.size()];
        Line(x + R(a.p * W), y + R(a.q * H), x + R(b.p * W), y + R(b.q * H));
    }
}

void Label(int x, int y, double p, double q, int size, const ShortString& s) {
    WriteText(x + R(p * DigitW), y + R(q * DigitH), size, s);
}

// Text centred on cx with its top at y.
void Centred(int cx, int y, int size, const ShortString& s) { WriteText(cx - TextW(size, s) / 2, y, size, s); }

// Arrow heads in proportion to the figure.
void Arrow(int x1, int y1, int x2, int y2) {
    DrawArrow(x1, y1, x2, y2, std::max(2, DigitW / 2), std::max(1, DigitW / 4), 1);
}

void Dotted(int x1, int y1, int x2, int y2) { StyledLine(x1, y1, x2, y2, PenStyle::Dot); }

// The small square of a right angle at corner (x, y), opening towards (dx, dy) = (+-1, +-1).
void RightAngle(int x, int y, int dx, int dy) {
    const int m = std::max(2, DigitW / 2);
    LineW = 1;
    HLine(x, y + dy * m, x + dx * m);
    VLine(x + dx * m, y, y + dy * m);
}

// Labels of a drawing lie over its lines; they must not blank them out.
void ClearBrush() { CurCanvas->SetBrushStyle(BrushStyle::Clear); }

}  // namespace

void Draw2(int x, int y, int size) {
    ClearBrush();
    const int W = DigitW;
    const int rx = x + 24 * W, by = y + 10 * W;
    LineW = 2;
    Line(x, y, rx, y);
    Line(rx, y, rx, by);
    Line(rx, by, x, y);
    const int style = CurCanvas->FontStyle();
    CurCanvas->SetFontStyle(fsBold);
    WriteText(x + 14 * W, y, size + 2, "a");
    WriteText(x + 12 * W, y + 5 * W, size + 2, "c");
    WriteText(x + R(24.6 * W), y + R(2.8 * W), size + 2, "b");
    CurCanvas->SetFontStyle(style);
    WriteGreekText(x + 7 * W, y + W / 3, size, "@b");
    WriteGreekText(x + 21 * W, y + R(5.3 * W), size, "@a");
    // The angle at the top corner, between the top side and the hypotenuse; the
    // one at the bottom corner, between the right side and the hypotenuse.
    // The bottom arc inside α, not through it.
    const int r1 = 5 * W, r2 = 3 * W;
    ArcAt(x - r1, y - r1, x + r1, y + r1, x + 24 * r1, y + 10 * r1, x + r1, y);
    ArcAt(rx - r2, by - r2, rx + r2, by + r2, rx, by - r2, x, y);
    RightAngle(rx, y, -1, 1);
}
ObjectExtent Rule2(const Reach& m) { return Ext(28 * m.W, 10 * m.W, 0); }

namespace {
// Reduction steps of a product continue on the figure's own line: the figure
// has a fixed extent, so they must not wrap to the page's left edge.
void ReduceOnOneLine(int y, int size, int num1, int den1, int num2, int den2) {
    const int edge = RightEdge;
    RightEdge = 1 << 29;
    WriteReduceSteps(y, size, num1, den1, num2, den2);
    RightEdge = edge;
}
}  // namespace

void Draw32(int x, int y, int size) {
    Chain c(x, y, size);
    c.TextFrac("12", "5").Dot().TextFrac("3", "8").Text("  =  ").MarkFrac("12$.3", "5$.8");
    ReduceOnOneLine(y, size, 12, 5, 3, 8);
}
ObjectExtent Rule32(const Reach& m) { return Ext(24 * m.W, R(1.65 * m.H), R(0.4 * m.H)); }

void Draw33(int x, int y, int size) {
    Chain c(x, y, size);
    c.Text("6 : ").TextFrac("15", "8").Text(" = ").Text("6").Dot().TextFrac("8", "15");
    ReduceOnOneLine(y, size, 6, 1, 8, 15);
}
ObjectExtent Rule33(const Reach& m) { return Ext(33 * m.W, R(1.65 * m.H), R(0.4 * m.H)); }

void Draw49(int x, int y, int size) {
    (void)size;
    const int W = DigitW, H = DigitH;
    CurCanvas->SetBrushStyle(BrushStyle::Solid);
    CurCanvas->SetBrushColor(clYellow);
    CurCanvas->SetPenWidth(3);
    CurCanvas->SetPenStyle(PenStyle::Solid);
    ChordAt(x, y, x + 20 * W, y + 4 * H, x + 20 * W, y, x, y + 4 * H);
}
ObjectExtent Rule49(const Reach& m) { return Ext(19 * m.W, R(3.4 * m.H), 0); }

void Draw50(int x, int y, int size) {
    ClearBrush();
    const int W = DigitW, H = DigitH;
    const int base = y + 4 * H, apex = x + 6 * W;
    LineW = 2;
    Outline(x, y, {{0, 4}, {15, 4}, {6, 0}});
    LineW = 1;
    Line(apex, y, apex, base);
    RightAngle(apex, base, 1, -1);
    Label(x, y, 2, 1, size, "b");
    Label(x, y, 6, 4, size, "a");
    Label(x, y, 7, 2, size, "h");
    Label(x, y, 11, 1, size, "c");
}
ObjectExtent Rule50(const Reach& m) { return Ext(15 * m.W, 5 * m.H, 0); }

void Draw51(int x, int y, int size) {
    ClearBrush();
    const int H = DigitH;
    const int base = y + 4 * H;
    LineW = 2;
    Outline(x, y, {{0, 0}, {0, 4}, {12, 4}});
    RightAngle(x, base, 1, -1);
    Label(x, y, 1, 2, size, "b");
    Label(x, y, 5, 3, size, "a");
    Label(x, y, 6, 1, size, "c");
}
ObjectExtent Rule51(const Reach& m) { return Ext(12 * m.W, 4 * m.H, 0); }

void Draw52(int x, int y, int size) {
    ClearBrush();
    const int W = DigitW, H = DigitH;
    const int top = y + H + H / 4, bottom = y + 5 * H;
    LineW = 2;
    Outline(x, y, {{0, 5}, {2.5, 1.25}, {7, 1.25}, {9, 5}});
    Centred(x + R(4.75 * W), y, size, "b");
    Centred(x + R(4.5 * W), bottom + H / 4, size, "a");
    // The height between the bases, with an arrow at each end.
    const int hx = x + 5 * W, mid = (top + bottom) / 2;
    Arrow(hx, mid, hx, top + 1);
    Arrow(hx, mid, hx, bottom - 1);
    WriteText(hx + W / 3, mid - H / 2, size, "h");
    Chain c(x + 10 * W, y + 2 * H, size);
    c.Text("S  =  ").TextFrac("a + b", "2").Text("h", c.W / 3);
}
ObjectExtent Rule52(const Reach& m) { return Ext(19 * m.W, 13 * m.H / 2, 0); }

void Draw53(int x, int y, int size) {
    (void)size;
    const int W = DigitW;
    LineW = 2;
    Outline(x, y, {{2, 0}, {5, 0}, {1, 3}, {0, 3}});
    Outline(x + 9 * W, y, {{0, 0}, {3, 1}, {3, 3}, {0, 1}});
    Outline(x + 16 * W, y, {{0, 0}, {3, 0}, {3, 1}, {0, 3}});
    Outline(x + 21 * W, y, {{0, 3}, {4, 0}, {6, 0}, {6, 3}});
}
ObjectExtent Rule53(const Reach& m) { return Ext(27 * m.W, R(3.0 * m.H), 0); }

void Draw54(int x, int y, int size) {
    ClearBrush();
    const int W = DigitW, H = DigitH;
    struct Trapezoid {
        int at;
        std::vector<Corner> corners;
        Corner a, b, h;
    };
    const Trapezoid shapes[] = {
        {0, {{0, 0}, {3, 0}, {5, 3}, {0, 3}}, {1.5, -0.1}, {2.3, 2}, {0.5, 1}},
        {6, {{0, 0}, {5, 0}, {5, 3}, {3, 3}}, {2.3, -0.1}, {3.5, 2}, {5.5, 1}},
        {15, {{0, 1}, {5, 0}, {5, 3}, {0, 3}}, {0.5, 1.1}, {3.5, 1.1}, {2, 2.1}},
        {23, {{0, 0}, {5, 0}, {5, 3}, {0, 2}}, {0.5, 0.9}, {3.5, 0.9}, {2, -0.1}},
    };
    for (const Trapezoid& t : shapes) {
        const int x0 = x + t.at * W;
        LineW = 2;
        Outline(x0, y, t.corners);
        Label(x0, y, t.a.p, t.a.q, size, "a");
        Label(x0, y, t.b.p, t.b.q, size, "b");
        Label(x0, y, t.h.p, t.h.q, size, "h");
    }
    Chain c(x + 6 * W, y + 4 * H, size);
    c.Text("S  =  ").TextFrac("a + b", "2").Text("h", c.W / 3);
}
ObjectExtent Rule54(const Reach& m) { return Ext(28 * m.W, R(5.5 * m.H), 0); }

void Draw55(int x, int y, int size) {
    ClearBrush();
    const int W = DigitW, H = DigitH;
    const int d = 5 * H, left = x + W, right = left + d, bottom = y + d;
    const int cx = (left + right) / 2, cy = (y + bottom) / 2;
    CurCanvas->SetPenWidth(1);
    CurCanvas->SetPenStyle(PenStyle::Solid);
    EllipseAt(left, y, right, bottom);
    EllipseAt(left + 1, y + 1, right - 1, bottom - 1);
    // The diameter between two guide lines touching the circle at the top and
    // at the bottom; the radius from the centre to the left.
    const int gx = right + 3 * W;
    DashLine(cx, y, gx + W, y);
    DashLine(cx, bottom - 1, gx + W, bottom - 1);
    Arrow(gx, cy, gx, y + 1);
    Arrow(gx, cy, gx, bottom - 2);
    WriteText(gx + W / 2, cy - H / 2, size, "d");
    Arrow(cx, cy, left + 1, cy);
    FillBox(cx - 1, cy - 1, cx + 2, cy + 2, CurCanvas->PenColor());
    ClearBrush();
    WriteText((left + cx) / 2 - W / 4, cy - H, size, "r");
    // The formulas below.
    const int fx = x + W, f1 = bottom + H / 2;
    // With the decimal sign of the article text's language.
    WriteGreekText(fx, f1, size, "@p  =  " + LangText(Txt::FigPiValue));
    WriteMarkup(fx, f1 + 2 * H, size, "S  =  @pr^2^  =  ");
    WriteMarkupFrac(PenX, f1 + 2 * H, size, "@pd^2^", "4");
    WriteGreekText(fx, f1 + 4 * H, size, "C  =  2@pr  =  @pd");
}
ObjectExtent Rule55(const Reach& m) { return Ext(28 * m.W, 11 * m.H, 0); }

// The rectangle with a cut-out corner ----------------------------------------

namespace {

// An outline from left to right and top to bottom with a cw x ch notch cut from
// its top right corner.
struct CutShape {
    int left, top, right, bottom, cw, ch;
    int wall() const { return right - cw; }
    int floor() const { return top + ch; }
};

void DrawCut(const CutShape& s) {
    LineW = 2;
    Line(s.left, s.top, s.wall(), s.top);
    Line(s.wall(), s.top, s.wall(), s.floor());
    Line(s.wall(), s.floor(), s.right, s.floor());
    Line(s.right, s.floor(), s.right, s.bottom);
    Line(s.right, s.bottom, s.left, s.bottom);
    Line(s.left, s.bottom, s.left, s.top);
    LineW = 1;
}

// The dotted sides that complete the outline to its rectangle.
void Complete(const CutShape& s) {
    Dotted(s.wall(), s.top, s.right, s.top);
    Dotted(s.right, s.top, s.right, s.floor());
}

// The long side under the outline and the full height left of it.
void Sides(const CutShape& s, int size, const ShortString& length, const ShortString& height) {
    Centred((s.left + s.right) / 2, s.bottom + 2, size, length);
    WriteText(s.left - TextW(size, height) - DigitW / 3, (s.top + s.bottom - DigitH) / 2, size, height);
}

// The notch's depth beside its wall and its width under its floor, both inside
// the outline: on either side of the wall at one height they would read as one
// number ("3" and "4" as "34"), and over the floor the width would crowd the
// dotted corner of a completed outline.
void Notch(const CutShape& s, int size, const ShortString& width, const ShortString& depth) {
    Centred(s.wall() + s.cw / 2, (s.floor() + s.bottom - DigitH) / 2, size, width);
    WriteText(s.wall() - TextW(size, depth) - DigitW / 3, (s.top + s.floor() - DigitH) / 2, size, depth);
}

// The left side of an outline at least margin right of x, and far enough for
// the label that stands left of it (at the figure's own size).
int LeftSide(int x, int size, const ShortString& label, int margin) {
    return x + std::max(margin, TextW(size, label) + DigitW / 3);
}

// The small outline of figures 72 to 75: 25 (or 22) units long, 6 high.
CutShape SmallCut(int x, int y, int size, int length, int cutUnits) {
    const int W = DigitW, H = DigitH;
    const int left = LeftSide(x, size, "6", 3 * W / 2), right = left + R(12.0 * W * length / 25);
    const int cw = std::max(3 * W / 2, R(12.0 * W * cutUnits / 25)) + W / 2;
    return {left, y + H / 4, right, y + H / 4 + R(2.2 * H), cw, R(1.1 * H)};
}

}  // namespace

void Draw70(int x, int y, int size) {
    ClearBrush();
    const int W = DigitW, H = DigitH;
    const int left = LeftSide(x, size, "3", 3 * W), right = left + 20 * W;
    const int top = y + 2 * W, bottom = y + 13 * W;
    const int steps = 4, sw = (right - left) / steps, sh = (bottom - top) / steps;
    // The staircase: down from the top left corner to the bottom right one.
    LineW = 2;
    int px = left, py = top;
    for (int i = 1; i <= steps; ++i) {
        const int nx = i == steps ? right : left + i * sw;
        const int ny = i == steps ? bottom : top + i * sh;
        Line(px, py, nx, py);
        Line(nx, py, nx, ny);
        px = nx;
        py = ny;
    }
    Line(right, bottom, left, bottom);
    Line(left, bottom, left, top);
    LineW = 1;
    // The treads slide up and the risers slide right onto the dashed rectangle.
    DashLine(left + sw, top, right, top);
    DashLine(right, top, right, bottom - sh);
    Arrow(left + sw + sw / 2, top + sh, left + sw + sw / 2, top + 2);
    Arrow(left + 2 * sw, top + sh + sh / 2, right - 2, top + sh + sh / 2);
    Centred((left + right) / 2, bottom + 2, size, "8");
    WriteText(left - TextW(size, "3") - W / 3, (top + bottom - H) / 2, size, "3");
}
ObjectExtent Rule70(const Reach& m) { return Ext(28 * m.W, 33 * m.W / 2, 0); }

void Draw71(int x, int y, int size) {
    ClearBrush();
    const int W = DigitW, H = DigitH;
    const int left = LeftSide(x, size, "6", 2 * W);
    const CutShape s{left, y + H / 2, left + 24 * W, y + 11 * H / 2, 5 * W, 5 * H / 2};
    DrawCut(s);
    Sides(s, size, "25", "6");
    Notch(s, size, "4", "3");
}
ObjectExtent Rule71(const Reach& m) { return Ext(28 * m.W, 7 * m.H, 0); }

void Draw72(int x, int y, int size) {
    ClearBrush();
    const CutShape s = SmallCut(x, y, size, 22, 2);
    DrawCut(s);
    // The split: a strip along the whole bottom and the part above it.
    Dotted(s.left, s.floor(), s.wall(), s.floor());
    Sides(s, size, "22", "6");
    Notch(s, size, "2", "3");
}
ObjectExtent Rule72(const Reach& m) { return Ext(14 * m.W, 7 * m.H / 2, 0); }

void Draw73(int x, int y, int size) {
    ClearBrush();
    const CutShape s = SmallCut(x, y, size, 25, 4);
    DrawCut(s);
    Complete(s);
    Sides(s, size, "25", "6");
    Notch(s, size, "4", "3");
}
ObjectExtent Rule73(const Reach& m) { return Ext(16 * m.W, 7 * m.H / 2, 0); }

void Draw74(int x, int y, int size) {
    ClearBrush();
    const int W = DigitW, H = DigitH;
    // A deeper, wider notch than in 73: it holds the two arrows and the arc.
    CutShape s = SmallCut(x, y, size, 25, 4);
    s.top = y + W / 3;
    s.bottom = s.top + R(2.4 * H);
    s.cw = 4 * W;
    s.ch = R(1.4 * H);
    DrawCut(s);
    Complete(s);
    Sides(s, size, "25", "6");
    // A and B: the ends of the stepped part.
    const Color pen = CurCanvas->PenColor(), font = CurCanvas->FontColor();
    CurCanvas->SetFontColor(clRed);
    CurCanvas->SetPenColor(clRed);
    FillBox(s.wall() - 2, s.top - 2, s.wall() + 3, s.top + 3, clRed);
    FillBox(s.right - 2, s.floor() - 2, s.right + 3, s.floor() + 3, clRed);
    ClearBrush();
    WriteText(s.wall() - TextW(size, "A") - 2, s.top - W, size, "A");
    WriteText(s.right + W / 3, s.floor() - H / 2, size, "B");
    // The floor slides up onto the top, the wall right onto the side.
    CurCanvas->SetPenColor(clBlue);
    Arrow(s.wall() + s.cw / 2, s.floor() - 2, s.wall() + s.cw / 2, s.top + 2);
    Arrow(s.wall() + 2, s.top + s.ch / 2, s.right - 2, s.top + s.ch / 2);
    // The corner turns over from the notch onto the completed corner: from B up to A.
    ArcAt(s.wall() - s.cw, s.floor() - s.ch, s.right, s.floor() + s.ch, s.right, s.floor(), s.wall(), s.top);
    CurCanvas->SetPenColor(pen);
    CurCanvas->SetFontColor(font);
}
ObjectExtent Rule74(const Reach& m) { return Ext(31 * m.W / 2, 7 * m.H / 2, m.W); }

void Draw75(int x, int y, int size) {
    ClearBrush();
    const int W = DigitW, H = DigitH;
    const CutShape s = SmallCut(x, y, size, 25, 4);
    DrawCut(s);
    Sides(s, size, "25", "6");
    Notch(s, size, "4", "3");
    // The unknown sides: the top left of the notch and the right side below it.
    WriteText((s.left + s.wall()) / 2 - W, s.top + 2, size, "u");
    WriteText(s.right + W / 3, (s.floor() + s.bottom - H) / 2, size, "v");
}
ObjectExtent Rule75(const Reach& m) { return Ext(16 * m.W, 7 * m.H / 2, 0); }

// The table of sin and cos ---------------------------------------------------

void Draw78(int x, int y, int size) {
    const int W = DigitW, H = DigitH;
    const int h = TextH(size, "2"), small = Sub(size, 4);
    const char* const xs[] = {"0", "@p/2", "@p", "3@p/2", "2@p"};
    const char* const degrees[] = {"0", "90", "180", "270", "360"};
    const char* const sines[] = {"0", "1", "0", "-1", "0"};
    const char* const cosines[] = {"1", "0", "-1", "0", "1"};
    const auto width = [&](const ShortString& s) {
        PutGreekText(0, 0, size, false, s);
        return LastW;
    };
    // Columns 5, 6, 7 and 7 digits wide, wider where a text at the figure's own
    // size needs it; rows likewise.
    int need[4] = {width("x"), width("@a"), std::max(width("sin x"), width("sin @a")),
                   std::max(width("cos x"), width("cos @a"))};
    for (int i = 0; i < 5; ++i) {
        need[0] = std::max(need[0], width(xs[i]));
        need[1] = std::max(need[1], width(degrees[i]) + TextW(small, "o"));
    }
    const int stated[4] = {5 * W, 6 * W, 7 * W, 7 * W};
    int cols[5] = {x};
    for (int c = 0; c < 4; ++c) cols[c + 1] = cols[c] + std::max(stated[c], need[c] + std::max(W, h / 2));
    const int head = std::max(2 * H + H / 2, 2 * h + h / 2);
    const int row = std::max((23 * H / 2 - head - 1) / 5, h + h / 4);
    const int bottom = y + head + 5 * row;
    auto cell = [&](int col, int top, int height, const ShortString& text) {
        const int tx = (cols[col] + cols[col + 1] - width(text)) / 2;
        WriteGreekText(tx, top + (height - h) / 2, size, text);
    };
    cell(0, y, head, "x");
    cell(1, y, head, "@a");
    const int half = head / 2 + h / 4;
    cell(2, y, half, "sin x");
    cell(2, y + head - half, half, "sin @a");
    cell(3, y, half, "cos x");
    cell(3, y + head - half, half, "cos @a");
    for (int i = 0; i < 5; ++i) {
        const int top = y + head + i * row;
        cell(0, top, row, xs[i]);
        // The degrees with a small raised "o" after them.
        const ShortString deg = degrees[i];
        const int w = TextW(size, deg) + TextW(small, "o");
        const int tx = (cols[1] + cols[2] - w) / 2, ty = top + (row - h) / 2;
        WriteText(tx, ty, size, deg);
        WriteText(PenX, ty - h / 5, small, "o");
        cell(2, top, row, sines[i]);
        cell(3, top, row, cosines[i]);
    }
    LineW = 1;
    for (int cx : cols) VLine(cx, y, bottom);
    HLine(x, y, cols[4]);
    for (int i = 0; i <= 5; ++i) HLine(x, y + head + i * row, cols[4]);
}
ObjectExtent Rule78(const Reach& m) { return Ext(25 * m.W, 23 * m.H / 2, 0); }

}  // namespace trv::fig
