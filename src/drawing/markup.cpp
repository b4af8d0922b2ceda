// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/markup.h"

#include <cmath>
#include <numbers>

#include "drawing/draw_state.h"
#include "drawing/primitives.h"
#include "platform/system.h"

namespace trv {

namespace {
// One subscript flag for every call, nested ones included: an outer formula
// counts its subscript in its height only when no nested construct followed it.
bool SubFlag = false;

constexpr std::size_t kMissing = 300;  // beyond any short string

// Returns kMissing rather than npos, so PutMarkup can take the smallest of several positions and
// test a single value for "no opener left".
std::size_t Pos(const ShortString& s, char c) {
    const std::size_t p = s.find(c);
    return p == std::string::npos ? kMissing : p;
}

// Looks through the whole text, so a caret nested inside another construct counts too.
bool HasCaret(const ShortString& s) { return s.find('^') != std::string::npos; }

// Removes and returns the text up to the next `close` (or to the end), and the
// closing character itself.
ShortString TakeUntil(ShortString& rest, char close) {
    // The opener is already gone from rest, so the first `close` ends the construct: "2^+x" with
    // '^' returns "2" and leaves "+x".
    const std::size_t p = rest.find(close);
    if (p == std::string::npos) {
        ShortString content = rest;
        rest.clear();
        return content;
    }
    ShortString content = rest.substr(0, p);
    rest.erase(0, p + 1);
    return content;
}
}  // namespace

// Eats `rest` from the left: plain text up to the nearest opener, then the construct itself, which
// may call back here for its content. Nested calls overwrite PenX, LastW, LastH and SubFlag, so a
// value needed later has to be copied before the next call. With draw false the pen still moves,
// which is how widths are measured.
void PutMarkup(int x, int y, int size, bool draw, const ShortString& s) {
    int w1 = 0, h1 = 0;
    TextSize(size, "1", w1, h1);
    bool sup = false;
    bool tall = false;
    SubFlag = false;
    PenX = x;
    // Every construct's content is a strict part of the text that holds no
    // opener of its own kind, so nesting is at most five calls deep.
    ShortString rest = s;
    while (!rest.empty()) {
        std::size_t p = kMissing;
        for (char c : {'^', '&', '~', '#', '$'}) p = std::min(p, Pos(rest, c));
        if (p == kMissing) {
            PutGreekText(PenX, y, size, draw, rest);
            rest.clear();
            break;
        }
        // At least this opener is erased in each pass, so the loop ends for any input.
        const char c = rest[p];
        if (p > 0) PutGreekText(PenX, y, size, draw, rest.substr(0, p));
        rest.erase(0, p + 1);

        switch (c) {
        case '^':
        case '&': {
            if (rest.empty()) break;
            const ShortString content = TakeUntil(rest, c);
            int sz = 0, cy = 0, cx = 0;
            if (c == '^')
                SupPlace(PenX, y, size, sz, cy, cx);
            else
                SubPlace(PenX, y, size, sz, cy, cx);
            PutMarkup(cx, cy, sz, draw, content);
            // The flag is set after the nested call because that call clears SubFlag at its start;
            // set earlier, this subscript would be missing from LastH.
            if (c == '^')
                sup = true;
            else
                SubFlag = true;
            break;
        }
        case '~': {
            const ShortString content = TakeUntil(rest, '~');
            if (content.empty()) break;
            // Measuring the content at (0, 0) throws the pen position away, so it is kept here.
            const int start = PenX;
            PutMarkup(0, 0, size, false, content);
            const int w = LastW, h = LastH;
            PutRootSign(0, 0, w, h, LineW, false);
            // After the trial run from 0, PenX - w is the width the sign needs besides the
            // radicand. With start 100, w 40, PenX 50 and w1 8 the content begins at 100 + 10 + 8
            // = 118.
            const int xc = start + (PenX - w) + w1;
            PutMarkup(xc, y, size, draw, content);
            const bool raised = HasCaret(content);
            // A radicand with a superscript gets its sign a quarter of a digit higher, and `tall`
            // adds another fifth to the height for it.
            PutRootSign(xc, y - (raised ? h1 / 4 : 0), w, h, LineW, draw);
            PenX += w1 / 3;
            sup = true;
            if (raised) tall = true;
            break;
        }
        case '#': {
            const ShortString content = TakeUntil(rest, '#');
            // Erased before the test for empty content, so the degree repeated after "##" is not
            // left behind as text. In "#3x#3" the content is "3x": index "3", radicand "x".
            rest.erase(0, 1);  // the repeated degree
            if (content.empty()) break;
            int w2 = 0, h2 = 0;
            TextSize(size, "2", w2, h2);
            const int d0 = PenX;
            const ShortString index = content.substr(0, 1);
            const ShortString radicand = content.substr(1);
            PutMarkup(0, 0, size, false, radicand);
            const int f = LastW, g = LastH;
            PutIndexRoot(0, 0, size - 2, f, g, LineW, index, false);
            // The trial run left PenX at the end of index, sign and radicand together; less f,
            // that is how far the radicand lies from d0.
            PutMarkup(d0 + PenX - f, y, size, draw, radicand);
            const int o = PenX;
            // The sign is drawn larger than the measured radicand: with w2 8 and h2 16 it is 4
            // wider, 4 higher and starts 2 above y.
            PutIndexRoot(d0, y - h2 / 7, size - 2, f + w2 / 2, g + h2 / 4, LineW, index, draw);
            // Counted from the radicand's end in o, since PutIndexRoot has moved the pen; the w2 /
            // 2 matches the widening of the sign.
            PenX = o + w2 / 2 + w1 / 3;
            sup = true;
            break;
        }
        case '$': {
            if (rest.empty()) {
                // Nothing to select a sign: the "$" stands for itself.
                PutText(PenX, y, size, draw, "$");
                break;
            }
            const char code = rest[0];
            rest.erase(0, 1);
            switch (code) {
            case '.': {
                // The style is put back after the bold dot, so the text that follows keeps the one
                // it had.
                const int style = CurCanvas->FontStyle();
                PutBoldText(PenX, y - h1 / 4, size, draw, ".");
                CurCanvas->SetFontStyle(style);
                break;
            }
            case '1':
                PutPrime(PenX, y, size, draw);
                sup = true;
                break;
            case '2':
                PutPrimes(PenX, y, size, draw, 2);
                sup = true;
                break;
            case '<': PutSymbolChar(PenX, y, size, draw, 163); break;
            case '>': PutSymbolChar(PenX, y, size, draw, 179); break;
            case '=': PutNotEqual(PenX, y, size, draw, 1); break;
            case 'I': PutSymbolChar(PenX, y, size, draw, 189); break;
            case 'J':
                if (draw) VLineW(PenX, y, y + h1, 1);
                // The pen advances outside the test of draw, so measured and drawn widths agree.
                PenX += w1 / 3;
                if (draw) VLineW(PenX, y, y + h1, 1);
                PenX += w1 / 3;
                break;
            case '|': PenX += w1 / 3; break;
            case '_':
                // The next character is taken as it is: in "$_^" the caret is overlined and opens
                // no superscript. With nothing left, nothing is written.
                if (!rest.empty()) {
                    PutOverlined(PenX, y, size, draw, rest.substr(0, 1));
                    rest.erase(0, 1);
                    sup = true;
                }
                break;
            case 'd':
                PutSymbolChar(PenX, y - h1 / 7, size, draw, 182);
                PenX += w1 / 4;
                break;
            case 'x': PutSymbolChar(PenX, y - h1 / 8, size, draw, 180); break;
            default: {
                // The code has been consumed, so an opener used as one, as in "$~", is written and
                // starts no construct.
                ShortString lit("$");
                lit += code;
                PutText(PenX, y, size, draw, lit);
                break;
            }
            }
            break;
        }
        default: break;
        }
    }
    // Height in fifths of a digit, multiplied before dividing. With h1 16 plain text gives 80 / 5
    // = 16, a superscript 96 / 5 = 19, a subscript as well 112 / 5 = 22. Each flag counts once,
    // however many constructs set it.
    LastH = (5 + (sup ? 1 : 0) + (SubFlag ? 1 : 0) + (tall ? 1 : 0)) * h1 / 5;
    LastW = PenX - x;
}

void WriteMarkup(int x, int y, int size, const ShortString& s) { PutMarkup(x, y, size, true, s); }

void PutMarkupFrac(int x, int y, int size, bool draw, const ShortString& num, const ShortString& den) {
    if (den.empty() || den == "1") {
        // A whole number is written one point larger than the parts of a fraction.
        PutMarkup(x, y, size + 1, draw, num);
        return;
    }
    int w2 = 0, h2 = 0;
    TextSize(size + 1, "2", w2, h2);
    const int half = h2 / 2;
    int inset = w2 / 3;
    // Both parts are measured before either is drawn, because the narrower one is centred on the
    // wider.
    PutMarkup(0, 0, size, false, num);
    const int wn = LastW, hn = LastH;
    // Puts the numerator's bottom just above the bar. With y 100, h2 20 and hn 15 it starts at 9 +
    // 100 - 15 = 94 and ends at 109; the bar is at 110.
    const int numY = RoundHalfEven(0.45 * h2) + y - hn;
    PutMarkup(0, 0, size, false, den);
    const int wd = LastW, hd = LastH;
    // The denominator's own height is added, so a taller one starts lower: with hd 15 at 115 - 6 =
    // 109, with hd 18 at 112.
    const int denY = hd + y - h2 / 3;
    const int W = std::max(wn, wd);
    PutMarkup(x + (W - wn) / 2, numY, size, draw, num);
    const int hn2 = LastH;
    PutMarkup(x + (W - wd) / 2, denY, size, draw, den);
    const int hd2 = LastH;
    // Keeps a visible bar over narrow parts: with W 9 and inset 3 it would be 3 pixels long; inset
    // 1 makes it 7.
    if (W < 5 * inset) inset /= 2;
    if (draw) HLine(x + inset, y + half, x + W - inset);
    PenX = x + W;
    LastW = W;
    LastH = hd2 + hn2 + half;
}

void WriteMarkupFrac(int x, int y, int size, const ShortString& num, const ShortString& den) {
    PutMarkupFrac(x, y, size, true, num, den);
}

void PutDot(int x, int y, int size, bool draw) { PutMarkup(x, y, size, draw, "$|$.$|"); }
void WriteDot(int x, int y, int size) { PutDot(x, y, size, true); }

// Starting from an empty s, the terms (-3, 2), (1, 1) and (-1, 0) in "x" build "-3x^2^ + x - 1".
void AddTerm(int coef, int power, const ShortString& letter, ShortString& s) {
    if (coef == 0) return;
    // Negated in 64 bits, as the magnitude of INT_MIN does not fit in an int.
    const ShortString t = IntToStr(coef < 0 ? -static_cast<long long>(coef) : coef);
    ShortString letterPart;
    if (power == 1)
        letterPart = letter;
    else if (power != 0)
        letterPart = letter + "^" + IntToStr(power) + "^";
    ShortString term;
    if (power == 0)
        term = t;
    else
        term = (t == "1" ? ShortString() : t) + letterPart;
    if (s.empty()) {
        if (coef < 0) s += "-";
        s += term;
    } else {
        s += coef < 0 ? " - " : " + ";
        s += term;
    }
}

double DirAngle(double dx, double dy) {
    constexpr double pi = std::numbers::pi;
    // Handled first to avoid dividing by zero.
    if (dx == 0) return dy > 0 ? pi / 2 : -pi / 2;
    double a = std::atan(dy / dx);
    // atan covers only the right half-plane, so directions to the left are turned by pi: (-1, 1)
    // gives -pi/4 + pi = 3pi/4.
    if (dx < 0 && dy >= 0) a += pi;
    if (dx < 0 && dy < 0) a -= pi;
    return a;
}

void DrawArrow(int x1, int y1, int x2, int y2, int along, int across, int width) {
    DrawLine(x1, y1, x2, y2, width);
    // Direction from the tip back to the start; the head's strokes lie at angle b on either side
    // of it, with length r. For an arrow from (0, 0) to (100, 0) with along 8 and across 3 they
    // start at (92, -3) and (92, 3).
    const double a = DirAngle(x1 - x2, y1 - y2);
    const double b = DirAngle(along, across);
    const double r = std::sqrt(static_cast<double>(along) * along + static_cast<double>(across) * across);
    DrawLine(RoundHalfEven(x2 + r * std::cos(a + b)), RoundHalfEven(y2 + r * std::sin(a + b)), x2, y2, width);
    DrawLine(RoundHalfEven(x2 + r * std::cos(a - b)), RoundHalfEven(y2 + r * std::sin(a - b)), x2, y2, width);
}

}  // namespace trv
