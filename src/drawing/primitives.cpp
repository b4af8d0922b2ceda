// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/primitives.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "drawing/draw_state.h"

namespace trv {

namespace {
// Heights remembered by SupPlace for the PutSup that follows it.
int SupHA = 0;
// A quarter of the height of "2" at the superscript size, which is how far a superscript is
// raised. Each SupPlace call overwrites both values, so they describe the latest superscript
// placed.
int SupH2q = 0;

// Setting the name resets the real canvas's font metrics, so only when it changes.
void SetName(const std::string& name) {
    if (CurCanvas->FontName() != name) CurCanvas->SetFontName(name);
}

const std::string kSymbol = "Symbol";

// A negative count gives an empty string; cast unclamped to size_t, -1 would become a huge length.
ShortString Blanks(int n) { return ShortString(static_cast<std::size_t>(n < 0 ? 0 : n), ' '); }

// Decimal text of |n|, safe for the most negative integer.
ShortString AbsText(int n) { return IntToStr(n < 0 ? -static_cast<long long>(n) : n); }
}  // namespace

// Text ---------------------------------------------------------------------

void PutText(int x, int y, int size, bool draw, const ShortString& s) {
    // Set before measuring, because the width and height below are those of the canvas's current
    // font.
    CurCanvas->SetFontSize(size);
    // The origin is added for painting alone. PenX stays in the caller's coordinates, so it can be
    // passed straight on as the x of the next piece.
    if (draw && !s.empty()) CurCanvas->TextOut(x + OrgX, y + OrgY, s);
    LastW = s.empty() ? 0 : CurCanvas->TextWidth(s);
    LastH = CurCanvas->TextHeight(s);
    PenX = x + LastW;
}

void WriteText(int x, int y, int size, const ShortString& s) { PutText(x, y, size, true, s); }

void PutBoldText(int x, int y, int size, bool draw, const ShortString& s) {
    SetBold();
    PutText(x, y, size, draw, s);
}

void WriteBoldText(int x, int y, int size, const ShortString& s) { PutBoldText(x, y, size, true, s); }

void PutGreekText(int x, int y, int size, bool draw, const ShortString& s) {
    // The loop below would set no measurements of its own for an empty string, so PutText does it.
    if (s.empty()) {
        PutText(x, y, size, draw, s);
        return;
    }
    const int h = TextH(size, "2");
    const std::string name = CurCanvas->FontName();
    int sum = 0;
    // The starting value survives only when the whole string is a single "@", which writes no
    // character.
    int lastH = LastH;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '@') {
            // A "@" with no letter after it writes nothing.
            if (i + 1 < s.size()) {
                SetName(kSymbol);
                PutText(x + sum, y - h / 8, size, draw, ShortString(1, s[i + 1]));
                SetName(name);
                sum += LastW;
                lastH = LastH;
            }
            // Skips the marker and its letter. For a final "@" this steps one past the end, which
            // the loop test accepts.
            i += 2;
        } else {
            PutText(x + sum, y, size, draw, ShortString(1, s[i]));
            sum += LastW;
            lastH = LastH;
            ++i;
        }
    }
    // Each PutText left the values of one character, so the totals replace them. For "a@bc" with
    // widths 8, 9 and 7, LastW becomes 24 and PenX x + 24.
    LastW = sum;
    LastH = lastH;
    PenX = x + LastW;
}

void WriteGreekText(int x, int y, int size, const ShortString& s) { PutGreekText(x, y, size, true, s); }

void PutInt(int x, int y, int size, bool draw, int n) { PutText(x, y, size, draw, IntToStr(n)); }
void WriteInt(int x, int y, int size, int n) { PutInt(x, y, size, true, n); }

void PutSymbolChar(int x, int y, int size, bool draw, unsigned char code) {
    const std::string name = CurCanvas->FontName();
    SetName(kSymbol);
    // Measured while Symbol is still selected, so LastW and PenX carry the symbol's own width.
    PutText(x, y, size, draw, ShortString(1, static_cast<char>(code)));
    SetName(name);
}

void WriteSymbolChar(int x, int y, int size, unsigned char code) { PutSymbolChar(x, y, size, true, code); }

// Lines ----------------------------------------------------------------------

void DrawLine(int x1, int y1, int x2, int y2, int width) {
    CurCanvas->SetPenStyle(PenStyle::Solid);
    CurCanvas->SetPenWidth(width);
    CurCanvas->MoveTo(x1 + OrgX, y1 + OrgY);
    CurCanvas->LineTo(x2 + OrgX, y2 + OrgY);
}

void Line(int x1, int y1, int x2, int y2) { DrawLine(x1, y1, x2, y2, LineW); }
void HLineW(int x1, int y, int x2, int width) { DrawLine(x1, y, x2, y, width); }
void HLine(int x1, int y, int x2) { DrawLine(x1, y, x2, y, LineW); }
void VLineW(int x, int y1, int y2, int width) { DrawLine(x, y1, x, y2, width); }
void VLine(int x, int y1, int y2) { DrawLine(x, y1, x, y2, LineW); }

void StyledLine(int x1, int y1, int x2, int y2, PenStyle style) {
    // Read before the pen changes, so that both settings can be put back; DrawLine, by contrast,
    // leaves its own behind.
    const int oldWidth = CurCanvas->PenWidth();
    const PenStyle oldStyle = CurCanvas->GetPenStyle();
    CurCanvas->SetPenStyle(style);
    CurCanvas->SetPenWidth(1);
    CurCanvas->MoveTo(x1 + OrgX, y1 + OrgY);
    CurCanvas->LineTo(x2 + OrgX, y2 + OrgY);
    CurCanvas->SetPenWidth(oldWidth);
    CurCanvas->SetPenStyle(oldStyle);
}

void DashLine(int x1, int y1, int x2, int y2) { StyledLine(x1, y1, x2, y2, PenStyle::Dash); }

// Signs and marks ------------------------------------------------------------

void PutSign(int x, int y, int size, bool draw, int spaces, int value) {
    const ShortString blanks = Blanks(spaces);
    const int h = TextH(size, "2");
    PutText(x, y, size, draw, blanks);
    // The three pieces are chained through PenX, each starting where the one before ended. On
    // return LastW covers just the trailing blanks, so a caller that needs the whole width takes
    // PenX - x.
    PutSymbolChar(PenX, y - h / 8, size, draw, value < 0 ? 45 : 43);
    PutText(PenX, y, size, draw, blanks);
}

void WriteSign(int x, int y, int size, int spaces, int value) { PutSign(x, y, size, true, spaces, value); }

void PutSignedInt(int x, int y, int size, bool draw, int spaces, int value) {
    // PenX, LastW and LastH keep the values of whatever was put before.
    if (value == 0) return;
    PutSign(x, y, size, draw, spaces, value);
    PutText(PenX, y, size, draw, AbsText(value));
    // Replaces the width of the digits by that of the whole, blanks and sign included.
    LastW = PenX - x;
}

void WriteSignedInt(int x, int y, int size, int spaces, int value) {
    PutSignedInt(x, y, size, true, spaces, value);
}

void PutPlusMinus(int x, int y, int size, bool draw) {
    const int h = TextH(size, "+");
    // With h = 40 the plus is lifted to y - 4 and the bar drawn at y + 30. This call also sets
    // PenX, the bar's right end, so it must come first.
    PutText(x, y - h / 10, size, draw, "+");
    if (draw) HLine(x, y + 3 * h / 4, PenX);
}

void WritePlusMinus(int x, int y, int size) { PutPlusMinus(x, y, size, true); }

void PutNotEqual(int x, int y, int size, bool draw, int spaces) {
    const ShortString blanks = Blanks(spaces);
    PenX = x;
    PutText(x, y, size, draw, blanks);
    // The stroke crosses the equals sign alone, so its left end is taken after the leading blanks.
    const int start = PenX;
    PutText(start, y, size, draw, "=");
    // Taken before the trailing blanks overwrite LastH. With h = 40 the stroke climbs from y + 30
    // to y + 10.
    const int h = LastH;
    if (draw) Line(start, y + 3 * h / 4, PenX, y + h / 4);
    PutText(PenX, y, size, draw, blanks);
}

void WriteNotEqual(int x, int y, int size, int spaces) { PutNotEqual(x, y, size, true, spaces); }

void PutOverlined(int x, int y, int size, bool draw, const ShortString& s) {
    PutText(x, y, size, draw, s);
    if (draw && !s.empty()) HLine(x, y, x + LastW);
}

void WriteOverlined(int x, int y, int size, const ShortString& s) { PutOverlined(x, y, size, true, s); }

void PutPrime(int x, int y, int size, bool draw) {
    int w = 0, h = 0;
    // The stroke scales with the digit "2": for w = 12 and h = 20 it runs from (x + 3, y + 6) to
    // (x + 6, y).
    TextSize(size, "2", w, h);
    if (draw) Line(x + w / 4, y + 3 * h / 10, x + w / 2, y);
    PenX = x + w;
}

void WritePrime(int x, int y, int size) { PutPrime(x, y, size, true); }

void PutPrimes(int x, int y, int size, bool draw, int count) {
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    // Strokes stand a third of a digit apart. With w = 12 and count = 2 they start at x + 4 and x
    // + 8, and PenX ends at x + 16.
    const int e = w / 3;
    if (draw)
        for (int i = 1; i <= count; ++i) Line(x + i * e, y + 3 * h / 10, x + w / 4 + i * e, y);
    PenX = x + e * (count + 2);
}

void WritePrimes(int x, int y, int size, int count) { PutPrimes(x, y, size, true, count); }

// Roots and braces -----------------------------------------------------------

void RootUnits(int& g, int& k) {
    // A local save, so a caller's SaveFont slot survives drawing a root.
    const int style = CurCanvas->FontStyle();
    const int size = CurCanvas->FontSize();
    // Size and style are fixed for the measurement but the font name is not, so g and k still
    // follow the current typeface.
    CurCanvas->SetFontSize(10);
    CurCanvas->SetFontStyle(fsNone);
    g = CurCanvas->TextWidth("o") / 2;
    k = CurCanvas->TextHeight("o") / 4;
    CurCanvas->SetFontStyle(style);
    CurCanvas->SetFontSize(size);
}

void PutRootSign(int x, int y, int w, int h, int lineW, bool draw) {
    int g = 0, k = 0;
    RootUnits(g, k);
    // With g = 4, k = 6 and a box of 30 x 20 at (0, 0), right is 36, top is -2 and tickY is (60 -
    // 4) / 5 = 11. The measurements are set before the draw test, so both modes leave the same
    // values.
    const int right = x + w + (3 * g) / 2;
    const int top = y - k / 3;
    const int bottom = y + h;
    const int tickY = (3 * bottom + 2 * top) / 5;
    PenX = right;
    LastW = right + g - (x - 3 * g);
    LastH = h + k / 3;
    if (!draw) return;
    // The strokes join at x - 3g, x - 2g and x - g; a change to one end point must be made in its
    // neighbour too.
    HLineW(x - 4 * g, tickY, x - 3 * g, lineW);
    HLineW(x - g, top, right, lineW);
    DrawLine(x - 3 * g, tickY, x - 2 * g, bottom, lineW);
    DrawLine(x - 2 * g, bottom, x - g, top, lineW);
    VLineW(right, top, top + k, lineW);
}

void WriteRootSign(int x, int y, int w, int h, int lineW) { PutRootSign(x, y, w, h, lineW, true); }

void PutRootText(int x, int y, int size, bool draw, const ShortString& s) {
    int w = 0, h = 0;
    TextSize(size, s, w, h);
    // A measuring call: LastW - w is the room the sign needs beside the text. With g = 4 that is
    // 22, so the hook, 16 left of the text, begins at x + 6.
    PutRootSign(0, 0, w, h, LineW, false);
    const int xt = x + (LastW - w);
    PutText(xt, y, size, draw, s);
    PutRootSign(xt, y, w, h, LineW, draw);
}

void WriteRootText(int x, int y, int size, const ShortString& s) { PutRootText(x, y, size, true, s); }

void PutIndexRoot(int x, int y, int size, int w, int h, int lineW, const ShortString& index,
                  bool draw) {
    int g = 0, k = 0;
    RootUnits(g, k);
    int iw = 0, ih = 0;
    TextSize(size, index, iw, ih);
    // The tick gets at least g, even under a narrow or empty index.
    const int m = std::max(iw, g);
    const int l = x + m;
    const int vx = l + g;
    const int peak = l + 2 * g;
    const int right = x + w + m + 3 * g + (3 * g) / 2;
    const int top = y - k / 3;
    const int bottom = y + h;
    const int tickY = (3 * bottom + 2 * top) / 5;
    // The degree's lower right corner sits over the middle of the down-stroke.
    PutText((vx + l) / 2 - iw, tickY - ih, size, draw, index);
    // Overrides the values that writing the degree left. With m = 8, g = 4 and w = 30, right is x
    // + 56.
    PenX = right;
    LastW = right - l + g;
    LastH = bottom - top;
    if (!draw) return;
    HLineW(x, tickY, l, lineW);
    HLineW(peak, top, right, lineW);
    DrawLine(l, tickY, vx, bottom, lineW);
    DrawLine(vx, bottom, peak, top, lineW);
    VLineW(right, top, top + k, lineW);
}

void WriteIndexRoot(int x, int y, int size, int w, int h, int lineW, const ShortString& index) {
    PutIndexRoot(x, y, size, w, h, lineW, index, true);
}

void PutRootN(int x, int y, int size, int n, int w, int h, int lineW, bool draw) {
    PutIndexRoot(x, y, size, w, h, lineW, n == 2 ? ShortString("  ") : IntToStr(n), draw);
}

void WriteRootN(int x, int y, int size, int n, int w, int h, int lineW) {
    PutRootN(x, y, size, n, w, h, lineW, true);
}

void PutRootOfText(int x, int y, int size, int indexSize, int lineW, const ShortString& inner,
                   const ShortString& index, bool draw) {
    int w2 = 0, h2 = 0, wi = 0, hi = 0;
    TextSize(size, "2", w2, h2);
    TextSize(size, inner, wi, hi);
    // A dry run at the origin, after which PenX - wi is the distance from x to the inner text.
    PutIndexRoot(0, 0, indexSize, wi, hi, lineW, index, false);
    PutText(x + PenX - wi, y, size, draw, inner);
    // Kept because the root below moves PenX. That root is w2 / 2 wider than the text, so the
    // final PenX is also the end of its bar.
    const int e = PenX;
    PutIndexRoot(x, y, indexSize, wi + w2 / 2, hi + h2 / 4, lineW, index, draw);
    PenX = e + w2 / 2;
}

void WriteRootOfText(int x, int y, int size, int indexSize, int lineW, const ShortString& inner,
                     const ShortString& index) {
    PutRootOfText(x, y, size, indexSize, lineW, inner, index, true);
}

void PutBrace(int x, int y, int height, int lineW, bool opening, bool draw) {
    int g = 0, k = 0;
    RootUnits(g, k);
    int mid, knee, tip;
    // The two kinds mirror each other. With g = 4 an opening brace has mid, knee and tip at x, x +
    // 4 and x + 7; a closing one has tip, knee and mid at x, x + 3 and x + 7.
    if (opening) {
        mid = x;
        knee = x + g;
        tip = x + 3 * g / 4 + g;
    } else {
        knee = x + 3 * g / 4;
        tip = x;
        mid = knee + g;
    }
    // A fifth more than the strokes span, as a gap: 7 gives 42 / 5 = 8.
    LastW = (6 * std::abs(tip - mid)) / 5;
    PenX = x + LastW;
    LastH = height + k / 3;
    if (!draw) return;
    const int bottom = y + height;
    const int top = y - k / 3;
    // Weighted means of the two ends: with top 0 and bottom 150 the vertical runs from 50 to 100
    // and the knees lie at 10 and 140.
    const int m1 = (5 * bottom + 10 * top) / 15;
    const int m2 = (10 * bottom + 5 * top) / 15;
    const int r1 = (14 * top + bottom) / 15;
    const int r2 = (14 * bottom + top) / 15;
    VLineW(mid, m1, m2, lineW);
    DrawLine(mid, m1, knee, r1, lineW);
    DrawLine(mid, m2, knee, r2, lineW);
    DrawLine(knee, r1, tip, top, lineW);
    DrawLine(knee, r2, tip, bottom, lineW);
}

void WriteBrace(int x, int y, int height, int lineW, bool opening) {
    PutBrace(x, y, height, lineW, opening, true);
}

// Superscripts, subscripts, powers ------------------------------------------

void SupPlace(int x, int y, int size, int& supSize, int& supY, int& supX) {
    SupHA = TextH(size, "A");
    // Integer division rounds down: 14 gives 12, and 11 gives 9.
    supSize = size * 6 / 7;
    int w2 = 0, h2 = 0;
    TextSize(supSize, "2", w2, h2);
    supX = x + w2 / 4;
    supY = y - h2 / 4;
    SupH2q = h2 / 4;
}

void PutSup(int x, int y, int size, bool draw, const ShortString& s) {
    int supSize = 0, supY = 0, supX = 0;
    SupPlace(x, y, size, supSize, supY, supX);
    PutGreekText(supX, supY, supSize, draw, s);
    // PutGreekText measured the small text alone. The height becomes the raise plus a full-size
    // "A", and the width counts from x, so the gap before supX is included.
    LastH = SupH2q + SupHA;
    LastW = PenX - x;
}

void WriteSup(int x, int y, int size, const ShortString& s) { PutSup(x, y, size, true, s); }

void PutSupInt(int x, int y, int size, bool draw, int n) { PutSup(x, y, size, draw, IntToStr(n)); }
void WriteSupInt(int x, int y, int size, int n) { PutSupInt(x, y, size, true, n); }

void PutPower(int x, int y, int size, bool draw, const ShortString& base, const ShortString& exp) {
    PutGreekText(x, y, size, draw, base);
    const int w = TextW(size, "2");
    // This quarter of a "2" comes on top of the gap SupPlace adds. LastH stays as PutSup sets it.
    PutSup(PenX + w / 4, y, size, draw, exp);
    LastW = PenX - x;
}

void WritePower(int x, int y, int size, const ShortString& base, const ShortString& exp) {
    PutPower(x, y, size, true, base, exp);
}

void PutPowerInt(int x, int y, int size, bool draw, const ShortString& base, int n) {
    PutPower(x, y, size, draw, base, IntToStr(n));
}

void WritePowerInt(int x, int y, int size, const ShortString& base, int n) {
    PutPowerInt(x, y, size, true, base, n);
}

// Computes a place and writes nothing; the caller puts the text there. With hA = 24 the subscript
// starts 14 below y.
void SubPlace(int x, int y, int size, int& subSize, int& subY, int& subX) {
    const int hA = TextH(size, "A");
    subSize = size * 6 / 7;
    const int w2 = TextW(subSize, "2");
    subX = x + w2 / 3;
    subY = y + hA * 7 / 12;
}

}  // namespace trv
