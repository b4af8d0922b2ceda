// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/geom.h"

#include <algorithm>
#include <cmath>

#include "drawing/composite.h"
#include "drawing/draw_state.h"
#include "drawing/extent_canvas.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "answers/answers.h"
#include "platform/canvas.h"
#include "platform/system.h"
#include "answers/entry_item.h"
#include "trainers/choice.h"
#include "trainers/trainer_info.h"

namespace trv {

// Generates, draws, solves and checks exercises on rectangles, notched rectangles, right
// triangles, trapezoids and circles. A type and a variant number are turned by remainders and two
// lazily built tables into a GeomExample, which holds the dimensions, the kind of question and
// either an integer answer or the letter of the right box. One painting path serves display and
// measurement; display also collects clickable boxes. The question, solution and measuring
// operations make their example current in GeomCur, which the window's check then reads. The list
// in GeomChoices belongs to the question last drawn and is freed before the next one is built.
GeomExample GeomCur;
// Holds the entries of the question on screen; GeomDrawQuestion frees and refills it, so pointers
// into the list do not survive the next drawing.
ChoiceList GeomChoices;

// Tables --------------------------------------------------------------------------

namespace {
// Both tables are empty until a getter is first called. Their order is part of the examples:
// reordering or filtering them changes which variant shows which figure.
std::vector<RectPair> Pairs;
std::vector<CutEntry> Cuts;
}  // namespace

void GeomBuildTables() {
    if (!Pairs.empty() && !Cuts.empty()) return;
    Pairs.clear();
    // Yields 19 pairs with the longer side first: 2, 3, 4, 4 and 6 for widths 5 to 9, width 8
    // losing one. Types 1 and 3 address them with (v + 1) / 2 for v up to 38, which needs exactly
    // this count.
    for (int w = 5; w <= 9; ++w)
        for (int h = 3; h <= w - 1; ++h)
            if (!(w == 8 && h == 6))
                Pairs.push_back({static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h)});
    Cuts.clear();
    // Yields 58 notched rectangles, half the 116 variants of type 2. A height of 3 gives no notch
    // because h / 2 - 1 is 0, so width 4 contributes nothing. A notch is at most half as wide as
    // the rectangle and less than half as high.
    for (int w = 4; w <= 9; ++w)
        for (int h = 3; h <= w - 1; ++h)
            for (int cw = 2; cw <= w / 2; ++cw)
                for (int ch = 1; ch <= h / 2 - 1; ++ch)
                    Cuts.push_back({static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h),
                                    static_cast<std::uint8_t>(cw), static_cast<std::uint8_t>(ch)});
}

const std::vector<RectPair>& GeomPairs() {
    GeomBuildTables();
    return Pairs;
}

const std::vector<CutEntry>& GeomCuts() {
    GeomBuildTables();
    return Cuts;
}

// Generation ----------------------------------------------------------------------

namespace {

// Entry i (from 1) of a table; a variant outside its type's range wraps round
// rather than reading past the table.
template <class T>
const T& Entry(const std::vector<T>& table, int i) {
    // Adding n before the second remainder keeps the index non-negative: with 19 entries, i = 20
    // wraps to the first and i = 0 to the last. The table must not be empty.
    const int n = static_cast<int>(table.size());
    return table[static_cast<std::size_t>((((i - 1) % n) + n) % n)];
}

// Unlike the plain % operator, this gives 0..n-1 for negative a too: Mod(-1, 4) is 3.
int Mod(int a, int n) { return ((a % n) + n) % n; }

// Seven letters, matching Mod(v, 7) in type 4; they are written after an "@" as Greek mark-up.
const char kGreek[] = "abdgfwt";
// Each string names five different candidates out of six, and each contains 1, 2 and 3. Those are
// the candidates that can be right, so no order may drop one of them or a question would have no
// right box.
const char* const kOrder4[11] = {"43125", "14623", "43251", "62135", "35124", "13524",
                                 "52631", "61243", "34621", "24153", "53162"};

void SetOrder(GeomExample& e, const SlotOrder& order, int right) {
    // SlotOrder counts its slots from 1 while e.order counts from 0.
    for (int i = 1; i <= 5; ++i) e.order[static_cast<std::size_t>(i - 1)] = order[i];
    e.letter = LetterOfOption(order, right);
}

}  // namespace

// The numbers are tied to GeomExampleOf: 53 and 50 are the 38 table variants plus 15 and 12 fixed
// triangles, 116 is twice the 58 cuts, 315 = 9 * 7 * 5, and 52 is the common period of 13 and 4.
// Unknown types also get 52, so the type itself has to be checked separately, as Known does.
int GeomVariants(int type) {
    switch (type) {
        case 1: return 53;
        case 2: return 116;
        case 3: return 50;
        case 4: return 192;
        case 5: return 315;
        default: return 52;
    }
}

namespace {

// Every task operation does nothing for an example the trainer lacks.
bool Known(int type, int variant) { return HasExample(kGeomTypes, &GeomVariants, type, variant); }

}  // namespace

// Decides for checking, solutions and entry fields whether the answer is a box letter or the
// integer in A.
bool GeomLetterAnswer(int type) { return type == 4 || type == 6; }

// The meaning of the m fields, k, q and s depends on the type, so the matching drawing and
// solution code must change together with a case here. An unknown type returns the example with
// just type and variant set.
GeomExample GeomExampleOf(int t, int v) {
    GeomExample e;
    e.type = t;
    e.variant = v;
    switch (t) {
        case 1:
            if (v <= 38) {
                // Two neighbouring variants share a table entry: v = 1 and 2 use the first, v = 37
                // and 38 the last. The first half asks for the area, the second for the perimeter.
                const RectPair& p = Entry(GeomPairs(), (v + 1) / 2);
                e.m0 = p.w;
                e.m1 = p.h;
                e.k = v <= 19 ? 1 : 2;
                e.A = e.k == 1 ? e.m0 * e.m1 : 2 * (e.m0 + e.m1);
            } else {
                static const int diag[3][3] = {{4, 3, 5}, {12, 5, 13}, {8, 6, 10}};
                // Whole-number right triangles keep the diagonal an integer. v = 39 picks row 1,
                // sides 12 and 5 with diagonal 13.
                const int* d = diag[Mod(v - 38, 3)];
                e.k = 3;
                e.m0 = d[0];
                e.m1 = d[1];
                e.A = d[2];
            }
            break;
        case 2: {
            const CutEntry& c = Entry(GeomCuts(), (v + 1) / 2);
            e.m0 = c.w;
            e.m1 = c.h;
            e.m2 = c.cw;
            e.m3 = c.ch;
            e.k = v <= 58 ? 1 : 2;
            // Cutting a corner takes cw * ch off the area but leaves the perimeter that of the
            // full rectangle. For v = 1 the 5 by 4 rectangle loses 2 by 1, and the area is 18.
            e.A = e.k == 1 ? e.m0 * e.m1 - e.m2 * e.m3 : 2 * (e.m0 + e.m1);
            break;
        }
        case 3:
            // s is the orientation of the triangle, and q is the side asked for when k is 2: the
            // two legs, then the hypotenuse.
            e.s = Mod(v, 4) + 1;
            e.q = Mod(v, 3) + 1;
            if (v <= 38) {
                const RectPair& p = Entry(GeomPairs(), (v + 1) / 2);
                e.m0 = p.w;
                e.m1 = p.h;
                // For k = 1 the legs are adjusted next, so m1 may differ from the table: v = 1
                // reads 5 and 3, turns the second leg into 2 and has the area 5.
                e.k = v <= 19 ? 1 : 2;
                // Two odd legs would give a half; the second leg becomes 2.
                if (e.k == 1 && e.m0 % 2 == 1 && e.m1 % 2 == 1) e.m1 = 2;
            } else {
                static const int legs[4][2] = {{4, 3}, {12, 5}, {12, 9}, {8, 6}};
                const int* l = legs[Mod(v - 38, 4)];
                e.k = 3;
                e.m0 = l[0];
                e.m1 = l[1];
                // The four leg pairs have whole hypotenuses, 5, 13, 15 and 10, so rounding only
                // removes floating-point error.
                e.m5 = RoundHalfEven(std::sqrt(static_cast<double>(e.m0 * e.m0 + e.m1 * e.m1)));
            }
            // For k = 2 the answer is a square: the sum of the squares if the hypotenuse is asked
            // for, else m0 squared minus m1 squared with m0 as the hypotenuse. The table keeps m0
            // larger than m1, so that difference stays positive.
            if (e.k == 1) e.A = e.m0 * e.m1 / 2;
            else if (e.k == 2) e.A = e.q == 3 ? e.m0 * e.m0 + e.m1 * e.m1 : e.m0 * e.m0 - e.m1 * e.m1;
            else e.A = e.m0 + e.m1 + e.m5;
            break;
        case 4: {
            e.g = kGreek[Mod(v, 7)];
            const ShortString n = IntToStr(Mod(v, 8) + 2);
            e.s = Mod(v / 8, 4) + 1;
            e.q = Mod(v, 3) + 1;
            // f selects which acute angle is marked, and with it which leg counts as the opposite
            // one in Ratio.
            e.f = Mod(v / 32, 2);
            // One of the three sides shows a number from 2 to 9, the other two show letters. N1 is
            // the horizontal leg, N2 the vertical leg and N3 the hypotenuse.
            switch (Mod(v / 3, 3)) {
                case 0: e.N1 = "a"; e.N2 = n; e.N3 = "c"; break;
                case 1: e.N1 = n; e.N2 = "b"; e.N3 = "c"; break;
                default: e.N1 = "a"; e.N2 = "b"; e.N3 = n; break;
            }
            // Box i shows the candidate named by digit i of the order (five of six).
            const char* digits = kOrder4[Mod(v, 11)];
            for (int i = 0; i < 5; ++i) {
                e.order[static_cast<std::size_t>(i)] = digits[i] - '0';
                // Candidates are numbered so that number q is the right ratio for function q. For
                // v = 1 the order is "14623" and q is 2, so the fourth box is right.
                if (e.order[static_cast<std::size_t>(i)] == e.q) e.letter = BoxLetter(i + 1);
            }
            break;
        }
        case 5: {
            int p = Mod(v, 9) + 1;
            int r = Mod(v, 7) + 2;
            // r is at most 8, so 9 always differs from it and the figure keeps two unequal bases.
            // For v = 29 both start as 3 and the bases become 9 and 3.
            if (p == r) p = 9;
            if (p < r) std::swap(p, r);
            e.m0 = p;
            e.m1 = r;
            // An odd sum of the bases gets an even height, so the area stays whole.
            e.m2 = ((e.m0 + e.m1) % 2 == 1 && Mod(v, 5) % 2 == 1) ? 8 : Mod(v, 5) + 2;
            e.s = Mod(v, 8) + 1;
            // For v = 1 the bases 3 and 2 have an odd sum, so the height is 8 instead of 3 and the
            // area is 20. The halving is exact in every case.
            e.A = (e.m0 + e.m1) * e.m2 / 2;
            break;
        }
        case 6: {
            // m1 is 1 for the area and 2 for the circumference; m2 is 1 if the radius is given and
            // 2 if the diameter is. m0 is the radius, except for a circumference from the
            // diameter, where it is the diameter itself.
            e.m0 = Mod(v, 13) + 3;
            e.m1 = Mod(v, 2) + 1;
            e.m2 = Mod(v / 2, 2) + 1;
            SlotOrder order(5);
            if (Mod(v, 11) < 6) order.Swap(1, 3);
            if (Mod(v, 3) > 0) order.Swap(2, 4);
            if (Mod(v, 5) < 2) order.Swap(1, 5);
            if (Mod(v + 37, 17) > 8) order.Swap(2, 3);
            // The right candidate of Candidate6 is 1 for an area, 2 for a circumference from the
            // radius and 4 for one from the diameter. The shuffle consists of swaps alone, so none
            // of the five candidates gets lost.
            SetOrder(e, order, e.m1 == 1 ? 1 : (e.m2 == 1 ? 2 : 4));
            break;
        }
        default:
            break;
    }
    return e;
}

// The returned reference is GeomCur itself and changes with the next call.
const GeomExample& GeomMake(int type, int variant) {
    GeomCur = GeomExampleOf(type, variant);
    return GeomCur;
}

ShortString GeomRightText(const GeomExample& e) {
    // A letter of 0 means that no box was marked as right and gives an empty text.
    if (GeomLetterAnswer(e.type)) return e.letter ? ShortString(1, e.letter) : ShortString();
    return IntToStr(e.A);
}

// Drawing the questions -------------------------------------------------------------

namespace {

struct Pt {
    int x, y;
};

void Frame(int x1, int y1, int x2, int y2) {
    Line(x1, y1, x2, y1);
    Line(x2, y1, x2, y2);
    Line(x2, y2, x1, y2);
    Line(x1, y2, x1, y1);
}

// Labels leave the figure's lines visible where their cells overlap them.
void Label(Pt p, int size, const ShortString& s) {
    const BrushStyle old = CurCanvas->GetBrushStyle();
    CurCanvas->SetBrushStyle(BrushStyle::Clear);
    WriteText(p.x, p.y, size, s);
    CurCanvas->SetBrushStyle(old);
}
void Label(Pt p, int size, int n) { Label(p, size, IntToStr(n)); }

// Looking at the first character is enough, because side names are either a letter or a number
// from 2 to 9.
bool IsNumber(const ShortString& s) { return !s.empty() && s[0] >= '0' && s[0] <= '9'; }

// What a question draws with: the size, the digit's extent and the boxes' list.
struct Q {
    int size, W, H;
    // Null while measuring: the frames are still drawn, but no clickable regions are created.
    EntryItem** boxes;
};

// Statement lines at (x, y), (x, y + H), ...; the figure starts 2W right of the
// farthest of the lines that count.
int Statement(const Q& q, int x, int y, const std::vector<ShortString>& lines, std::size_t firstCounted,
              std::size_t lastCounted, bool powers = false) {
    int right = x;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (powers) WritePowers(x, y + static_cast<int>(i) * q.H, q.size, lines[i]);
        else WriteText(x, y + static_cast<int>(i) * q.H, q.size, lines[i]);
        // Writing a line leaves PenX at its end, which is how the line's width is found. Lines
        // outside the counted range may reach further right without moving the figure.
        if (i >= firstCounted && i <= lastCounted) right = std::max(right, PenX);
    }
    return right + 2 * q.W;
}

void AddBox(const Q& q, const ChoiceBox& box) {
    DrawChoiceFrame(box);
    if (q.boxes) AddChoiceRegion(*q.boxes, box);
}

void Type1(const Q& q, int x, int y, const GeomExample& e) {
    std::vector<ShortString> lines;
    if (e.k == 1) lines.push_back(LangText(Txt::GeomFindArea));
    else if (e.k == 2) lines.push_back(LangText(Txt::GeomFindPerimeter));
    else {
        lines.push_back(LangText(Txt::GeomFindLength));
        lines.push_back(LangText(Txt::GeomOfDiagonal));
    }
    lines.push_back(LangText(Txt::GeomOfRectangle));
    // Only the last two lines set the figure's left edge. There are at least two lines for every
    // k, so the unsigned subtraction cannot wrap.
    const int L = Statement(q, x, y, lines, lines.size() - 2, lines.size() - 1);
    const int W = q.W, H = q.H;
    // The frame has a fixed size in digit units and is not to scale; only the labels carry the
    // dimensions.
    Frame(L, y + H / 8, L + 11 * W, y + 2 * H + 7 * H / 8);
    Label({L + W / 2, y + H}, q.size, e.m1);
    Label({L + 5 * W, y + 9 * H / 5}, q.size, e.m0);
}

void Type2(const Q& q, int x, int y, const GeomExample& e) {
    const std::vector<ShortString> lines = {
        e.k == 1 ? LangText(Txt::GeomFindArea) : LangText(Txt::GeomFindPerimeter), LangText(Txt::GeomOfFigure)};
    const int L = Statement(q, x, y, lines, 0, 0);
    const int W = q.W, H = q.H;
    // M is the left edge of the notch at the top right and S its lower edge. Like the rectangle,
    // the outline keeps the same proportions for all variants.
    const int T = y + H / 8, M = L + 7 * W, R = L + 12 * W, S = T + 4 * H / 3, B = y + 2 * H + 7 * H / 8;
    Line(L, T, M, T);
    Line(M, T, M, S);
    Line(M, S, R, S);
    Line(R, S, R, B);
    Line(R, B, L, B);
    Line(L, B, L, T);
    Label({L + W / 2, y + H}, q.size, e.m1);
    Label({L + 5 * W, y + 9 * H / 5}, q.size, e.m0);
    Label({M - 3 * W / 2, T + H / 8}, q.size, e.m3);
    Label({M + 2 * W, T + H / 3}, q.size, e.m2);
}

// The right triangle of types 3 and 4 in orientation s; a is the angle flag.
struct Triangle {
    Pt v[3];      // the right angle last
    Pt label[3];  // leg N1, leg N2, hypotenuse
    Pt marked;    // vertex of the marked angle
    Pt greek;     // where its letter goes
    // rho is the radius of the angle's arc; dx and dy are the horizontal and vertical parts of
    // that same distance measured along the hypotenuse.
    int rho = 0, dx = 0, dy = 0;
};

// Places one fixed triangle, 12 digits wide and 2.9 digit heights tall, with its right angle at
// the bottom right, bottom left, top left or top right for s from 1 to 4. The flag a must be 0 or
// 1, since it is also a factor in the label offsets. With a = 1 the marked angle is at the end of
// the horizontal leg, otherwise at the end of the vertical one.
Triangle TriangleFrame(const Q& q, int L, int y, int s, int a) {
    const int W = q.W, H = q.H;
    const int R = L + 12 * W, T = y, B = y + RoundHalfEven(2.9 * H);
    auto rw = [W](double f) { return RoundHalfEven(f * W); };
    auto rh = [H](double f) { return RoundHalfEven(f * H); };
    Triangle tr;
    tr.rho = RoundHalfEven((1.5 * a + 1.3) * W);
    const double len = std::hypot(12.0 * W, static_cast<double>(rh(2.9)));
    // Similar triangles: with W = 10, H = 20 and a = 1 the legs are 120 and 58 and rho is 28,
    // which gives dx = 25 and dy = 12. The test of len avoids dividing by zero for an empty text
    // size.
    tr.dx = len > 0 ? RoundHalfEven(12.0 * W * tr.rho / len) : 0;
    tr.dy = len > 0 ? RoundHalfEven(rh(2.9) * tr.rho / len) : 0;
    switch (s) {
        case 1:
            tr.v[0] = {L, B}; tr.v[1] = {R, T}; tr.v[2] = {R, B};
            tr.label[0] = {(a + 6) * W + L, T + rh(1.85)};
            tr.label[1] = {R - 4 * W / 3, T + rh(1.3 - 0.3 * a)};
            tr.label[2] = {L + rw(4.6), T + rh(0.55)};
            tr.marked = a ? Pt{L, B} : Pt{R, T};
            tr.greek = a ? Pt{L + rw(3.4), T + rh(1.9)} : Pt{R - rw(1.8), T + rh(0.45)};
            break;
        case 2:
            tr.v[0] = {L, T}; tr.v[1] = {R, B}; tr.v[2] = {L, B};
            tr.label[0] = {(4 - a) * W + L, T + rh(1.85)};
            tr.label[1] = {L + W / 3, T + rh(1.4 - 0.4 * a)};
            tr.label[2] = {L + rw(5.7), T + rh(0.5)};
            tr.marked = a ? Pt{R, B} : Pt{L, T};
            tr.greek = a ? Pt{R - rw(4.3), T + rh(1.95)} : Pt{L + rw(0.4), T + rh(0.45)};
            break;
        case 3:
            tr.v[0] = {L, B}; tr.v[1] = {R, T}; tr.v[2] = {L, T};
            tr.label[0] = {(4 - a) * W + L, T};
            tr.label[1] = {L + W / 3, T + rh(0.5 * a + 0.5)};
            tr.label[2] = {L + rw(6.6), T + rh(1.2)};
            tr.marked = a ? Pt{R, T} : Pt{L, B};
            tr.greek = a ? Pt{R - rw(4.4), T} : Pt{L + rw(0.7), B - rh(1.35)};
            break;
        default:
            tr.v[0] = {L, T}; tr.v[1] = {R, B}; tr.v[2] = {R, T};
            tr.label[0] = {(a + 6) * W + L, T};
            tr.label[1] = {R - 4 * W / 3, T + rh(0.5 * a + 0.5)};
            tr.label[2] = {L + rw(4.5), T + rh(1.2)};
            tr.marked = a ? Pt{L, T} : Pt{R, B};
            tr.greek = a ? Pt{L + rw(3.4), T - rh(0.05)} : Pt{R - rw(1.8), B - rh(1.35)};
            break;
    }
    return tr;
}

void DrawTriangle(const Triangle& tr) {
    Line(tr.v[0].x, tr.v[0].y, tr.v[1].x, tr.v[1].y);
    Line(tr.v[1].x, tr.v[1].y, tr.v[2].x, tr.v[2].y);
    Line(tr.v[2].x, tr.v[2].y, tr.v[0].x, tr.v[0].y);
}

int Sign(int n) { return n > 0 ? 1 : (n < 0 ? -1 : 0); }

// The arc of radius rho inside the marked angle, from one side to the other.
void AngleArc(const Triangle& tr) {
    const Pt V = tr.marked;
    const Pt Q = tr.v[2];
    // The hypotenuse runs from v[0] to v[1], so its far end is whichever of the two is not the
    // marked vertex.
    const Pt U = (tr.v[0].x == V.x && tr.v[0].y == V.y) ? tr.v[1] : tr.v[0];
    // Along the leg (axis-parallel) and along the hypotenuse.
    Pt p1{V.x + Sign(Q.x - V.x) * tr.rho, V.y + Sign(Q.y - V.y) * tr.rho};
    // Sign gives the direction from the marked vertex to the other end, so one formula serves
    // every orientation.
    Pt p2{V.x + Sign(U.x - V.x) * tr.dx, V.y + Sign(U.y - V.y) * tr.dy};
    // The y differences are negated because canvas y grows downwards while atan2 expects it to
    // grow upwards. For s = 1 and a = 1 the first angle is 0 and the second about 0.45, so the
    // points keep their order; for s = 2 the turn comes out above pi and they are swapped.
    const double a1 = std::atan2(-(p1.y - V.y), p1.x - V.x);
    double d = std::atan2(-(p2.y - V.y), p2.x - V.x) - a1;
    while (d <= 0) d += 2 * M_PI;
    // The canvas turns counter-clockwise; the angle is acute.
    if (d > M_PI) std::swap(p1, p2);
    CurCanvas->SetPenStyle(PenStyle::Solid);
    CurCanvas->SetPenWidth(LineW);
    // The points go straight to the canvas here, so the origin OrgX, OrgY has to be added by hand.
    CurCanvas->Arc(V.x - tr.rho + OrgX, V.y - tr.rho + OrgY, V.x + tr.rho + OrgX, V.y + tr.rho + OrgY,
                   p1.x + OrgX, p1.y + OrgY, p2.x + OrgX, p2.y + OrgY);
}

void Type3(const Q& q, int x, int y, const GeomExample& e) {
    std::vector<ShortString> lines;
    if (e.k == 1) lines.push_back(LangText(Txt::GeomFindArea));
    else if (e.k == 2) lines.push_back(e.q == 1   ? LangText(Txt::GeomFindA2)
                                       : e.q == 2 ? LangText(Txt::GeomFindB2)
                                                  : LangText(Txt::GeomFindC2));
    else lines.push_back(LangText(Txt::GeomFindPerimeter));
    lines.push_back(LangText(Txt::GeomRightAngled));
    lines.push_back(LangText(Txt::GeomOfTriangle));
    const int L = Statement(q, x, y, lines, 0, 2, true);
    // No angle is marked in this type; the flag 1 just selects one set of label positions.
    const Triangle tr = TriangleFrame(q, L, y, e.s, 1);
    DrawTriangle(tr);
    const ShortString m0 = IntToStr(e.m0), m1 = IntToStr(e.m1);
    // When a leg is asked for, m0 belongs on the hypotenuse and m1 on the other leg, matching the
    // difference of squares in GeomExampleOf. In the remaining cases m0 and m1 are the two legs.
    if (e.k == 2 && e.q == 1) {
        Label(tr.label[0], q.size, "a");
        Label(tr.label[1], q.size, m1);
        Label(tr.label[2], q.size, m0);
    } else if (e.k == 2 && e.q == 2) {
        Label(tr.label[1], q.size, "b");
        Label(tr.label[0], q.size, m1);
        Label(tr.label[2], q.size, m0);
    } else {
        if (e.k == 2) Label(tr.label[2], q.size, "c");
        Label(tr.label[0], q.size, m0);
        Label(tr.label[1], q.size, m1);
    }
}

ShortString FunctionWord(int q) {
    // The numbering follows the first three candidates of Ratio: sine, cosine, tangent.
    return q == 1 ? ShortString("sin") : q == 2 ? ShortString("cos") : LangText(Txt::GeomTangent);
}

// The two names of candidate d of type 4: O/C, J/C, O/J, C/J, C/O, J/O.
void Ratio(const GeomExample& e, int d, ShortString& num, ShortString& den) {
    // With f = 0 the marked angle lies at the end of the vertical leg, so the horizontal leg N1 is
    // opposite it; with f = 1 the legs change roles. This must agree with the flag passed to
    // TriangleFrame.
    const ShortString& O = e.f == 0 ? e.N1 : e.N2;
    const ShortString& J = e.f == 0 ? e.N2 : e.N1;
    const ShortString& C = e.N3;
    switch (d) {
        case 1: num = O; den = C; break;
        case 2: num = J; den = C; break;
        case 3: num = O; den = J; break;
        case 4: num = C; den = J; break;
        case 5: num = C; den = O; break;
        default: num = J; den = O; break;
    }
}

void Type4(const Q& q, int x, int y, const GeomExample& e) {
    const int W = q.W, H = q.H;
    WriteText(x, y, q.size, LangText(Txt::GeomPickRatio));
    // The figure has to clear the longer of the two statement lines, and PenX is overwritten by
    // the second, so the first end is kept here.
    int right = PenX;
    WriteGreekText(x, y + H, q.size, LangText(Txt::GeomRatioFor) + FunctionWord(e.q) + " @" + e.g);
    right = std::max(right, PenX);
    const Triangle tr = TriangleFrame(q, right + 2 * W, y, e.s, e.f);
    DrawTriangle(tr);
    Label(tr.label[0], q.size, e.N1);
    Label(tr.label[1], q.size, e.N2);
    Label(tr.label[2], q.size, e.N3);
    // The angle's letter overlaps the figure like the labels do, so it is written with a clear
    // brush and the old brush is put back.
    const BrushStyle brush = CurCanvas->GetBrushStyle();
    CurCanvas->SetBrushStyle(BrushStyle::Clear);
    WriteGreekText(tr.greek.x, tr.greek.y, q.size, ShortString("@") + e.g);
    CurCanvas->SetBrushStyle(brush);
    AngleArc(tr);

    int left = x;
    const int top = y + 10 * H / 3;
    for (int i = 0; i < 5; ++i) {
        ShortString num, den;
        Ratio(e, e.order[static_cast<std::size_t>(i)], num, den);
        ChoiceBox box{.left = left, .top = top, .letter = BoxLetter(i + 1)};
        box.separator = WriteChoiceLetter(left, left + 2 * W / 3, top + 2 * H / 3, q.size, box.letter);
        // WriteChoiceLetter leaves PenX behind the letter; it is saved because writing the
        // candidate moves PenX on.
        const int letterEnd = PenX;
        const bool numbers = IsNumber(num) && IsNumber(den);
        int n = 0, d = 1;
        if (numbers) {
            TryStrToInt(num, n);
            TryStrToInt(den, d);
        }
        const bool whole = numbers && d != 0 && n % d == 0;
        box.bottom = whole ? top + 5 * H / 4 : top + 9 * H / 4;
        if (whole) WriteInt(letterEnd + 3 * W / 2, top + H / 5, q.size, n / d);
        else if (numbers) WriteFrac(letterEnd + 3 * W / 2, top + H / 2, q.size, n, d);
        else WriteTextFrac(letterEnd + 3 * W / 2, top + H / 2, q.size, num, den);
        box.right = PenX + 2 * W / 3;
        AddBox(q, box);
        // A box is as wide as its content, so the next one can be placed only after this one has
        // been drawn.
        left = box.right + 2 * W;
    }
}

void Type5(const Q& q, int x, int y, const GeomExample& e) {
    const int L = Statement(q, x, y, {LangText(Txt::GeomFindArea), LangText(Txt::GeomOfFigure)}, 0, 1);
    const int W = q.W, H = q.H;
    const int R = L + 12 * W, T = y, B = y + RoundHalfEven(2.9 * H);
    // The corners start as a rectangle, and the switch moves a single one, which gives a right
    // trapezoid. Shapes 1, 2, 5 and 6 have horizontal bases; in 3, 4, 7 and 8 the bases are
    // vertical.
    Pt tl{L, T}, bl{L, B}, br{R, B}, tr{R, T};
    switch (e.s) {
        case 1: tl.x += 4 * W; break;
        case 2: bl.x += 4 * W; break;
        case 3: bl.y -= H; break;
        case 4: br.y -= H; break;
        case 5: br.x -= 4 * W; break;
        case 6: tr.x -= 4 * W; break;
        case 7: tl.y += H; break;
        default: tr.y += H; break;
    }
    Line(tl.x, tl.y, bl.x, bl.y);
    Line(bl.x, bl.y, br.x, br.y);
    Line(br.x, br.y, tr.x, tr.y);
    Line(tr.x, tr.y, tl.x, tl.y);
    // Label places beside the left, bottom, right and top side, addressed as 1 to 4 by the table
    // below.
    const Pt P[4] = {{L + W / 3, T + H},
                     {L + RoundHalfEven(5.6 * W), B - H},
                     {R - RoundHalfEven(1.3 * W), T + H},
                     {L + RoundHalfEven(5.6 * W), T}};
    // Places of m0 (longer base), m1 (shorter base), m2 (height) by shape.
    static const int places[8][3] = {{2, 4, 3}, {4, 2, 3}, {3, 1, 4}, {1, 3, 4},
                                     {4, 2, 1}, {2, 4, 1}, {3, 1, 2}, {1, 3, 2}};
    // For s = 1 the top left corner has moved in, so the longer base is labelled at the bottom
    // (2), the shorter at the top (4) and the height at the right (3). The clamp keeps the row
    // index within the table.
    const int* pl = places[std::clamp(e.s, 1, 8) - 1];
    // The shorter base's label goes to the middle of that base: right where the
    // left corner moved in, left where the right one did.
    Pt p1 = P[pl[1] - 1];
    // The shift is half of what the corner moved: 2W for a move of 4W, H / 2 for a move of H.
    if (e.s <= 2) p1.x += 2 * W;
    else if (e.s == 5 || e.s == 6) p1.x -= 2 * W;
    else if (e.s <= 4) p1.y -= H / 2;
    else p1.y += H / 2;
    Label(P[pl[0] - 1], q.size, e.m0);
    Label(p1, q.size, e.m1);
    Label(P[pl[2] - 1], q.size, e.m2);
}

// Candidate d of type 6: an integer and the mark-up after it.
void Candidate6(const GeomExample& e, int d, int& n, ShortString& markup) {
    // Candidate 1 is the area, 2 the circumference from the radius and 4 the circumference from
    // the diameter. Candidates 3 and 5 are never right. The numbers must stay in step with the
    // choice made in GeomExampleOf.
    switch (d) {
        case 1: n = e.m0 * e.m0; markup = "@p"; break;
        case 2: n = 2 * e.m0; markup = "@p"; break;
        case 3: n = e.m0 * e.m0; markup = "@p^2^"; break;
        case 4: n = e.m0; markup = "@p"; break;
        default: n = e.m0 * e.m0; markup = ""; break;
    }
}

// The lines and the width of the last circle statement laid out.
int StatementLines = 0;
// Both values are by-products of Type6 and describe its latest run, so GeomMeasureQuestion reads
// them right after painting.
int StatementWidth = 0;

void Type6(const Q& q, int x, int y, const GeomExample& e) {
    const int W = q.W, H = q.H;
    ShortString text;
    // An area from the diameter states 2 * m0, because m0 is the radius there; a circumference
    // from the diameter states m0 itself. The factor 3 - m1 gives 2 and 1 for the two cases.
    if (e.m2 == 1)
        text = (e.m1 == 1 ? LangText(Txt::GeomCircleAreaR)
                          : LangText(Txt::GeomCircumferenceR)) +
               IntToStr(e.m0);
    else
        text = (e.m1 == 1 ? LangText(Txt::GeomCircleAreaD)
                          : LangText(Txt::GeomCircumferenceD)) +
               IntToStr(e.m0 * (3 - e.m1));
    // Every word, wrapped at RightEdge (the Russian statements have six; other
    // languages may need more).
    int lineY = y;
    PenX = x - W;
    StatementWidth = 0;
    int words = 0;
    std::size_t i = 0;
    // Runs of spaces separate the words, and trailing spaces end the loop through the empty-word
    // test. A wrapped line starts at x again.
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j == i) break;
        const ShortString word = text.substr(i, j - i);
        i = j;
        const int w = TextW(q.size, word);
        // The first word always starts the first line.
        if (words == 0 || PenX + w + 2 * W < RightEdge) {
            WriteText(words == 0 ? x : PenX + W, lineY, q.size, word);
        } else {
            lineY += H;
            WriteText(x, lineY, q.size, word);
        }
        ++words;
        StatementWidth = std::max(StatementWidth, PenX - x);
    }
    // Derived from how far lineY moved; the maximum avoids dividing by zero when the text height
    // is 0.
    StatementLines = (lineY - y) / std::max(H, 1) + 1;
    int left = x;
    // The boxes hang below the last statement line, so a longer wrapped text pushes them down.
    const int top = lineY + 4 * H / 3;
    for (int k = 0; k < 5; ++k) {
        int n = 0;
        ShortString markup;
        Candidate6(e, e.order[static_cast<std::size_t>(k)], n, markup);
        ChoiceBox box{.left = left, .top = top, .bottom = top + 3 * H / 2, .letter = BoxLetter(k + 1)};
        box.separator = WriteChoiceLetter(left, left + W / 3, top + H / 3, q.size, box.letter);
        WriteInt(box.separator + W / 3, top + H / 3, q.size, n);
        if (!markup.empty()) WriteMarkup(PenX, top + H / 3, q.size, markup);
        box.right = PenX + 2 * W / 3;
        AddBox(q, box);
        left = box.right + W;
    }
}

// Shared by display and measurement. It reads the example it is given and makes none current, so a
// reference to GeomCur stays valid throughout.
void PaintQuestion(int x, int y, int size, const GeomExample& e, EntryItem** boxes) {
    CurCanvas->SetFontStyle(fsNone);
    Q q{size, 0, 0, boxes};
    TextSize(size, "2", q.W, q.H);
    switch (e.type) {
        case 1: Type1(q, x, y, e); break;
        case 2: Type2(q, x, y, e); break;
        case 3: Type3(q, x, y, e); break;
        case 4: Type4(q, x, y, e); break;
        case 5: Type5(q, x, y, e); break;
        case 6: Type6(q, x, y, e); break;
        default: break;
    }
}

}  // namespace

void GeomDrawQuestion(int x, int y, int size, int type, int variant) {
    if (!Known(type, variant)) return;
    // The answer line stays for the window's clicks while it is open.
    FreeEntries(GeomChoices.entries);
    // Painting happens inside this call, which overwrites the list pointer without freeing what it
    // held; the old list therefore has to be freed first. An unknown example returns earlier and
    // leaves the old list in place.
    GeomBuildAnswerEntry(x, y, size, type, variant, GeomChoices.entries);
    KeepChoiceList(GeomChoices);
}

void GeomMeasureQuestion(int type, int variant, int size, int& height, int& width, int& top) {
    if (!Known(type, variant)) return;
    const GeomExample& e = GeomMake(type, variant);
    const int oldStyle = CurCanvas->FontStyle();
    CurCanvas->SetFontStyle(fsNone);
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    // These are starting sizes, to be enlarged to the real drawing. With h = 24 a triangle or
    // trapezoid starts at height 76 and top 4.
    switch (type) {
        case 1:
        case 2: height = 3 * h; width = 30 * w; top = 0; break;
        case 3:
        case 5: height = 19 * h / 6; width = 30 * w; top = h / 6; break;
        case 4: height = 19 * h / 3; width = 30 * w; top = 0; break;
        default: height = 0; width = 0; top = 0; break;  // from the statement's layout below
    }
    // The box must hold everything the question draws (the test sheet reserves
    // exactly this box).
    const DrawnBox drawn = MeasureDrawn([&] { PaintQuestion(QuestionLeft, 0, size, e, nullptr); });
    // Must follow the measuring run, which is what sets the statement's lines and width. Two lines
    // with h = 24 give a height of 96.
    if (type == 6) {
        height = StatementLines * h + 2 * h;
        width = StatementWidth;
    }
    FitBox(drawn, QuestionLeft, height, width, top);
    // The measuring run resets the font style, so the caller's style is put back at the end.
    CurCanvas->SetFontStyle(oldStyle);
}

void GeomMeasureAnswer(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    // The answer box has a fixed width, whatever the example's real answer is.
    TextSize(size, "1232", width, height);
    top = 0;
}

// Solutions -----------------------------------------------------------------------

namespace {

// Continues at PenX, so that a formula can be written as a row of calls without computing
// positions.
void PenText(int y, int size, const ShortString& s) { WriteText(PenX, y, size, s); }
void Int(int y, int size, int n) { WriteInt(PenX, y, size, n); }
ShortString Num(int n) { return IntToStr(n); }

}  // namespace

void GeomDrawSolution(int x, int y, int size, int type, int variant) {
    if (!Known(type, variant)) return;
    const GeomExample& e = GeomMake(type, variant);
    CurCanvas->SetFontStyle(fsNone);
    // The size also goes into the shared DigitW and DigitH, not just into W and H.
    TextSize(size, "2", DigitW, DigitH);
    const int W = DigitW, H = DigitH;
    int cy = y;
    PenX = x;
    switch (type) {
        case 1:
            if (e.k == 1) {
                WriteText(x, y, size, "S = ");
                Int(y, size, e.m1);
                WriteDot(PenX, y, size);
                Int(y, size, e.m0);
            } else if (e.k == 2) {
                WriteText(x, y, size, "P = 2(" + Num(e.m1) + " + " + Num(e.m0) + ")");
            } else {
                // The root shows A * A, which equals the sum of the squares since the sides form a
                // whole-number triangle: for 12 and 5 it is 169, and the common line below adds =
                // 13.
                WriteMarkup(x, y, size,
                            "d = ~" + Num(e.m1) + "^2^ + " + Num(e.m0) + "^2^~ = ~" + Num(e.A * e.A) + "~");
            }
            PenText(y, size, " = " + Num(e.A));
            break;
        case 2:
            if (e.k == 1) {
                WriteText(x, y, size, "S = ");
                Int(y, size, e.m1);
                WriteDot(PenX, y, size);
                PenText(y, size, Num(e.m0) + "  -  " + Num(e.m2));
                WriteDot(PenX, y, size);
                PenText(y, size, Num(e.m3) + " = " + Num(e.A));
            } else {
                WriteText(x, y, size, "P = 2(" + Num(e.m1) + " + " + Num(e.m0) + ") = " + Num(e.A));
                // The outline with its missing corner dotted: the perimeter equals
                // that of the whole rectangle.
                const int X = PenX + 3 * W, S = 5 * W, R = X + 8 * W, B = y + 7 * H / 3;
                // Drawn to the right of the formula with fixed proportions, unrelated to the
                // actual dimensions.
                Line(X, y, X + S, y);
                Line(X + S, y, X + S, y + H);
                Line(X + S, y + H, R, y + H);
                Line(R, y + H, R, B);
                Line(R, B, X, B);
                Line(X, B, X, y);
                StyledLine(X + S, y, R, y, PenStyle::Dot);
                StyledLine(R, y, R, y + H, PenStyle::Dot);
            }
            break;
        case 3:
            if (e.k == 1) {
                WriteText(x, y, size, "S = ");
                WriteFrac(PenX, y - H / 7, size, 1, 2);
                WriteInt(PenX + W / 2, y, size, e.m1);
                WriteDot(PenX, y, size);
                PenText(y, size, Num(e.m0) + " = " + Num(e.A));
                // The fraction 1/2 reaches below the text line, so the answer line moves down by
                // half a digit height more.
                cy += H / 2;
            } else if (e.k == 2) {
                const char letter = e.q == 1 ? 'a' : e.q == 2 ? 'b' : 'c';
                WritePowers(x, y, size,
                            ShortString(1, letter) + "^2 = " + Num(e.m0) + "^2" + (e.q == 3 ? " + " : " - ") +
                                Num(e.m1) + "^2 = " + Num(e.A));
            } else {
                WriteMarkup(x, y, size,
                            LangText(Txt::GeomHypotenuse) + " = ~" + Num(e.m0) + "^2^ + " + Num(e.m1) + "^2^~ = " +
                                Num(e.m5) + ",");
                cy += H;
                WriteText(x, cy, size,
                          "P = " + Num(e.m0) + " + " + Num(e.m1) + " + " + Num(e.m5) + " = " + Num(e.A));
            }
            break;
        case 4: {
            ShortString num, den;
            // The right ratio is the candidate whose number equals q, so the solution needs no
            // lookup in the box order.
            Ratio(e, e.q, num, den);
            WriteGreekText(x, y, size, FunctionWord(e.q) + " @" + e.g + " = ");
            WriteTextFrac(PenX, y, size, num, den);
            break;
        }
        case 5: {
            WriteText(x, y, size, "S  =  ");
            WriteTextFrac(PenX, y - H / 7, size, Num(e.m0) + " + " + Num(e.m1), "2");
            WriteInt(PenX + W / 3, y, size, e.m2);
            PenText(y, size, "  =  ");
            const int sum = e.m0 + e.m1;
            // The factor 2 is cancelled against whichever number is even. Bases 3 and 2 with
            // height 8 show 5 times 4; bases 9 and 3 with height 6 show 6 times 6. An odd sum
            // always comes with an even height, so m2 / 2 is exact.
            WriteMarkup(PenX, y, size,
                        sum % 2 == 1 ? Num(sum) + "$." + Num(e.m2 / 2) : Num(sum / 2) + "$." + Num(e.m2));
            PenText(y, size, "  =  " + Num(e.A));
            break;
        }
        case 6:
            if (e.m1 == 1) {
                // Given a diameter, the radius is worked out first, and the area formula follows
                // on the same line after a gap. Given a radius, PenX is still at x.
                if (e.m2 == 2) {
                    WriteText(x, y, size, "r = ");
                    WriteTextFrac(PenX, y, size, Num(2 * e.m0), "2");
                    PenText(y, size, " = " + Num(e.m0) + ",");
                    PenX += 3 * W;
                }
                WriteMarkup(PenX, y, size, "S = @pr^2^ = " + Num(e.m0 * e.m0) + "@p");
            } else {
                WriteGreekText(x, y, size, e.m2 == 1 ? ShortString("L = 2@pr") : ShortString("L = @pd"));
                // m0 is the radius for m2 = 1 and is doubled; for m2 = 2 it is already the
                // diameter and stays as it is.
                WriteMarkup(PenX, y, size, " = " + Num(e.m0 * (3 - e.m2)) + "@p");
            }
            break;
        default:
            return;
    }
    // The distance to the answer line depends on how tall the formula above it is; type 4 ends in
    // a fraction and gets the most room.
    cy += type == 3 ? H : type == 4 ? 5 * H / 3 : 3 * H / 2;
    WriteText(x, cy, size, TxtAnswer + GeomRightText(e));
}

// Answers --------------------------------------------------------------------------

namespace {

bool HasBoxesAfter(const EntryItem* answer) {
    // Clickable boxes behind the answer entry tell a letter question from a number question, as
    // reading an answer gets the list without its type. A null answer counts as having none.
    for (const EntryItem* e = answer ? answer->Next : nullptr; e; e = e->Next)
        if (e->Kind == ekClick) return true;
    return false;
}

// Five boxes: the Cyrillic "Е" looks like the Latin letter too.
ShortString NormalLetter(const ShortString& s) {
    return UpperCase(Trim(s)) == "Е"_cp ? ShortString("E") : NormalizeChoice(s);
}

// -1 nothing typed, 0 readable, 1 badly written; normal := the text to compare.
int ReadGeom(EntryItem* entries, ShortString& normal) {
    const EntryItem* a = ChoiceAnswerEntry(entries);
    const ShortString s = Trim(ChoiceAnswerText(a));
    if (s.empty()) return -1;
    // Without boxes the answer must be an integer, and normal keeps the trimmed text as typed.
    // With boxes it is first brought into the normal form of a letter and then tested against the
    // range up to E.
    if (!HasBoxesAfter(a)) {
        int value = 0;
        normal = s;
        return TryStrToInt(s, value) ? 0 : 1;
    }
    normal = NormalLetter(s);
    return ReadChoiceText(normal, 'E', ShortString());
}

}  // namespace

void GeomBuildAnswerEntry(int x, int y, int size, int type, int variant, EntryItem*& entries) {
    if (!Known(type, variant)) return;
    CurCanvas->SetFontStyle(fsNone);
    TextSize(size, "2", DigitW, DigitH);
    const GeomExample& e = GeomMake(type, variant);
    // The entries are gathered in a local list, and the caller's pointer is set once, at the end.
    // Whatever it pointed to before is not freed here.
    EntryItem* list = nullptr;
    PaintQuestion(x, y, size, e, &list);
    // The answer entry carries the right text, the letter or the number.
    EntryItem* a = AddChoiceAnswer(list, e.letter, GeomRightText(e));
    a->X = 2 * DigitW;
    a->Y = 0;
    // A letter answer is limited to one character; number questions pass 0.
    a->Max = GeomLetterAnswer(type) ? 1 : 0;
    entries = list;
}

// Judges the text without drawing or touching shared state. Letters are compared in normal form,
// while numbers go to CheckIntAnswer, which reports a leading plus as a verdict of its own.
GeomVerdict GeomCheck(const ShortString& text, const GeomExample& e) {
    const ShortString s = Trim(text);
    if (s.empty()) return GeomVerdict::Empty;
    if (GeomLetterAnswer(e.type)) {
        const ShortString letter = NormalLetter(s);
        if (ReadChoiceText(letter, 'E', ShortString()) != 0) return GeomVerdict::InputError;
        return letter == GeomRightText(e) ? GeomVerdict::Right : GeomVerdict::Wrong;
    }
    switch (CheckIntAnswer(s, e.A)) {
        case IntVerdict::Right: return GeomVerdict::Right;
        case IntVerdict::Plus: return GeomVerdict::Plus;
        case IntVerdict::InputError: return GeomVerdict::InputError;
        default: return GeomVerdict::Wrong;
    }
}

CheckOutcome GeomCheckAnswer(const ShortString& text, int x, int y, int size, int right) {
    // The example comes from GeomCur, so the question being answered must be the one made last.
    const GeomExample& e = GeomCur;
    const GeomVerdict v = GeomCheck(text, e);
    CurCanvas->SetFontStyle(fsNone);
    // An empty answer, a plus sign or unreadable input keeps this value, so such an attempt counts
    // as neither right nor wrong.
    CheckOutcome outcome = CheckOutcome::NotJudged;
    switch (v) {
        case GeomVerdict::Empty: VerdictText = MsgEnterAnswer; WriteText(x, y, size, VerdictText); break;
        case GeomVerdict::Plus: VerdictText = MsgNoPlus; WriteText(x, y, size, VerdictText); break;
        case GeomVerdict::InputError:
            WriteInputError(LangText(Txt::GeomInputError),
                            GeomLetterAnswer(e.type) ? LangText(Txt::GeomLetterHint)
                                                     : LangText(Txt::GeomNumberHint),
                            x, y, size, right);
            break;
        case GeomVerdict::Right:
            VerdictText = MsgRight;
            WriteText(x, y, size, VerdictText);
            outcome = CheckOutcome::Right;
            break;
        case GeomVerdict::Wrong:
            VerdictText = MsgWrong;
            ShowWrong(x, y, size);
            outcome = CheckOutcome::Wrong;
            break;
    }
    // Leaves the font black for whatever is drawn next, whichever verdict was shown.
    CurCanvas->SetFontColor(clBlack);
    return outcome;
}

// The task family ----------------------------------------------------------------

int GeomReadAnswer(EntryItem* entries) {
    ShortString normal;
    return ReadGeom(entries, normal);
}

int GeomGradeAnswer(int t, int v, EntryItem* entries) {
    if (!Known(t, v)) return -1;
    ShortString normal;
    // Unreadable and empty answers get the same -1 as wrong ones; 0 is returned for a right answer
    // alone.
    if (ReadGeom(entries, normal) != 0) return -1;
    const EntryItem* a = ChoiceAnswerEntry(entries);
    // A list built elsewhere may carry no right text; the example knows it.
    const ShortString right = a && !a->Key.empty() ? a->Key : GeomRightText(GeomMake(t, v));
    return normal == right ? 0 : -1;
}

const TrainerInfo& GeomInfo() {
    // The type names are drawn by the window itself (two lines each).
    static const TrainerInfo info{
        .number = kGeomTrainer,
        .windowKey = "Ugeom",
        .captions =
            {
                .title = Txt::GeomTitle,
                .next = Txt::GeomNext,
                .check = Txt::GeomCheck,
                .solution = Txt::GeomSolution,
                .exit = Txt::GeomExit,
                .tally = Txt::GeomTally,
            },
        .types =
            {
                {"", 18, 1},
                {"", 18, 7},
                {"", 18, 2},
                {"", 24, 0},
                {"", 18, 5},
                {"", 18, 6},
            },
        .ops =
            {
                .TaskVariants = &GeomVariants,
                .MeasureQuestion = &GeomMeasureQuestion,
                .MeasureAnswer = &GeomMeasureAnswer,
                .DrawQuestion = &GeomDrawQuestion,
                .BuildAnswerEntry = &GeomBuildAnswerEntry,
                .DrawSolution = &GeomDrawSolution,
                .ReadAnswer = &GeomReadAnswer,
                .GradeAnswer = &GeomGradeAnswer,
            },
    };
    // The object is built on the first call and shared afterwards. The list of types has to keep
    // the order of the type numbers, because its entries carry none.
    return info;
}

}  // namespace trv
