// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/sico.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "drawing/composite.h"
#include "drawing/draw_state.h"
#include "drawing/extent_canvas.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "answers/answers.h"
#include "numbers/frac.h"
#include "platform/canvas.h"
#include "platform/fake_canvas.h"
#include "platform/system.h"
#include "answers/entry_item.h"
#include "answers/int_answer.h"
#include "trainers/trainer_info.h"

namespace trv {

// Runs a trainer that asks for integer values of sine and cosine at multiples of a right angle,
// alone or summed with coefficients. An example is computed purely from its type and variant, and
// SicoMake stores it in SicoCur. Drawing, measuring the question, showing the solution and grading
// all go through SicoMake, so each of them changes the current example, while SicoCheck judges
// typed text against whatever is current. Angles are laid out by PutAngle, which places π through
// PutPi using vertical offsets measured in pixels on a scratch canvas and cached.
SicoExample SicoCur;

// Generation ----------------------------------------------------------------------

namespace {
// The remainder is always in 0..n-1 for positive n, even for negative a: Mod(-1, 9) is 8, where
// plain % gives -1. This keeps the array indexes taken from a variant in range.
int Mod(int a, int n) { return ((a % n) + n) % n; }
// Type 3 picks one of these 13 letters with Mod(v, 13), so the divisor there must change together
// with the length of this string.
const char kLetters[] = "xtuzwqhaxTLBF";
}  // namespace

// These counts are the periods of the formulas in SicoExampleOf. Types 1 and 2 combine 9 values of
// A with 2 of B, giving 18. Type 3 combines 7 rows of factors, 9 values of A, 11 of B and 4 sign
// and swap cases; these periods share no factor, so 7 · 9 · 11 · 4 = 2772 variants meet each
// combination once. The letter's period of 13 is not counted.
int SicoVariants(int type) {
    switch (type) {
        case 1:
        case 2: return 18;
        case 3: return 2772;
        default: return 0;
    }
}

namespace {

// Every task operation does nothing for an example the trainer lacks.
bool Known(int type, int variant) { return HasExample(kSicoTypes, &SicoVariants, type, variant); }

}  // namespace

// Depends on nothing but its arguments and leaves SicoCur alone. It does not check the variant,
// which callers do through Known; a type outside 1..3 keeps the remaining default fields.
SicoExample SicoExampleOf(int t, int v) {
    SicoExample e;
    e.type = t;
    e.variant = v;
    if (t == 1 || t == 2) {
        // A runs over -4..4 quarter turns, and B is 1 for sine and 2 for cosine. Sine vanishes at
        // even A and cosine at odd A, which is exactly when A + B is odd.
        e.A = Mod(v, 9) - 4;
        e.B = Mod(v, 2) + 1;
        // sin and cos of A·π/2; division truncates toward zero, which the
        // negative angles rely on.
        if ((e.A + e.B) % 2 != 0) e.R = 0;
        else {
            // The parity of A / 2 gives the sign for the positive angle: A = 3 gives 1, hence -1.
            // For negative A only sine is negated, being odd while cosine is even: A = -3 first
            // gives -1, then 1, which is sin(-3π/2).
            e.R = 1 - 2 * ((e.A / 2) % 2 != 0 ? 1 : 0);
            if (e.A < 0 && e.B == 1) e.R = -e.R;
        }
    } else if (t == 3) {
        // Each row is {k1, k2, k3} for sin(k2·L) and cos(k3·L) at L = π/k1. In all rows both
        // angles are multiples of π/2, also after k2 and k3 are swapped or k1 is negated, so the
        // answer stays an integer. A new row must keep this property.
        static const int ks[7][3] = {{1, 1, 2}, {2, 2, 3}, {2, 2, 4}, {2, 3, 4},
                                     {3, 3, 6}, {4, 2, 4}, {6, 3, 6}};
        const int* k = ks[Mod(v, 7)];
        e.k1 = k[0];
        e.k2 = k[1];
        e.k3 = k[2];
        e.A = Mod(v, 9) - 4;
        // A zero coefficient would drop its term, so zero becomes 5. That value is outside the raw
        // ranges -4..4 and -6..4, so no other variant's coefficient is duplicated.
        if (e.A == 0) e.A = 5;
        e.B = Mod(v, 11) - 6;
        if (e.B == 0) e.B = 5;
        if (Mod(v, 2) == 1) e.k1 = -e.k1;
        if (Mod(v / 2, 2) == 1) std::swap(e.k2, e.k3);
        e.L = kLetters[Mod(v, 13)];
        const long double pi = 3.141592653589793238462643383279502884L;
        const long double r = e.A * std::sin(e.k2 * pi / e.k1) + e.B * std::cos(e.k3 * pi / e.k1);
        // The exact value is an integer, and rounding only removes floating-point error. Variant
        // 12 has k = {4, 2, 4}, A = -1 and B = -5, so -1 · sin(π/2) - 5 · cos(π) = -1 + 5 = 4.
        e.R = RoundHalfEven(static_cast<double>(r));
    }
    return e;
}

// The reference is to SicoCur itself, so the next call overwrites what an earlier caller still
// holds.
const SicoExample& SicoMake(int type, int variant) {
    SicoCur = SicoExampleOf(type, variant);
    return SicoCur;
}

// π ---------------------------------------------------------------------------------

namespace {

// Not owned here: a canvas that is set must outlive its use. Null selects the built-in one.
Canvas* Scratch = nullptr;
FakeCanvas& OwnScratch() {
    static FakeCanvas own(137, 129);
    return own;
}

// Offsets already found, by (canvas, font, style, digit size, π size).
using PiKey = std::tuple<const Canvas*, std::string, int, int, int>;
std::map<PiKey, int>& PiOffsets() {
    static std::map<PiKey, int> m;
    return m;
}

// The limit is on the sum of the channels: a grey of 191 in each gives 573 and counts as ink,
// while 192 gives 576 and does not.
bool Inked(Color c) {
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    // Anti-aliased glyphs have few fully black pixels; one a quarter covered
    // counts. (Only half covered ones missed the thin legs of π at the
    // smallest sizes, and π came out a few pixels below the line.)
    return r + g + b < 3 * 192;
}

}  // namespace

// Offsets belong to the canvas they were measured on. Clearing them also covers a new canvas that
// happens to get the address of an old one, since the key holds only the pointer.
void SetPiScratch(Canvas* canvas) {
    Scratch = canvas;
    PiOffsets().clear();
}

Canvas& PiScratch() { return Scratch ? *Scratch : OwnScratch(); }

// Paints the whole canvas white, writes the glyph in black at the top left and scans rows upwards
// from the bottom of the text until a pixel is inked. Returns -1 if there is none. The canvas must
// hold no picture that is still needed; font name, size and style are put back at the end.
int LowestInkRow(Canvas& c, const std::string& fontName, int style, int size, const ShortString& glyph) {
    const std::string oldName = c.FontName();
    const int oldSize = c.FontSize(), oldStyle = c.FontStyle();
    c.SetBrushColor(clWhite);
    c.SetBrushStyle(BrushStyle::Solid);
    c.FillRect(0, 0, c.Width(), c.Height());
    if (c.FontName() != fontName) c.SetFontName(fontName);
    c.SetFontSize(size);
    c.SetFontStyle(style);
    c.SetFontColor(clBlack);
    c.TextOut(0, 0, glyph);
    // Both limits are clamped so that a glyph larger than the canvas is not read beyond its edges.
    const int w = std::min(c.TextWidth(glyph), c.Width() - 1);
    int row = std::min(c.TextHeight(glyph), c.Height() - 1);
    int found = -1;
    for (; row >= 0 && found < 0; --row)
        for (int x = 0; x <= w; ++x)
            if (Inked(c.Pixel(x, row))) {
                found = row;
                break;
            }
    if (c.FontName() != oldName) c.SetFontName(oldName);
    c.SetFontSize(oldSize);
    c.SetFontStyle(oldStyle);
    if (&c == &OwnScratch()) OwnScratch().ClearRecords();
    return found;
}

// Shifts π so that its lowest inked row meets that of a digit 2 written at y. If the digit ends in
// row 20 and π in row 17, the offset is 3 and π goes 3 pixels lower. In the Symbol font the letter
// p is π.
void PutPi(int y, int digitSize, int piSize, bool draw) {
    Canvas& s = PiScratch();
    const std::string font = CurCanvas->FontName();
    const int style = CurCanvas->FontStyle();
    const PiKey key{&s, font, style, digitSize, piSize};
    auto it = PiOffsets().find(key);
    // Measuring repaints and scans a canvas, so it is done once per key.
    if (it == PiOffsets().end()) {
        const int two = LowestInkRow(s, font, style, digitSize, "2");
        const int pi = LowestInkRow(s, "Symbol", style, piSize, "p");
        it = PiOffsets().emplace(key, two - pi).first;
    }
    PutSymbolChar(PenX, y + it->second, piSize, draw, 'p');
}

// Writes c·π/d at PenX in lowest terms, with the sign moved to the numerator. For example, -4 over
// 2 becomes -2 over 1 and, with parens, shows as (-2π). Parentheses go only around negative
// angles.
void PutAngle(int y, int size, int c, int d, bool parens, bool draw) {
    if (c == 0) {
        PutText(PenX, y, size, draw, "0");
        return;
    }
    if (d == 0) d = 1;
    const int g = Gcd(c, d);
    c /= g;
    d /= g;
    if (d < 0) {
        c = -c;
        d = -d;
    }
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    const bool neg = c < 0;
    const bool inParens = neg && parens;
    // The bar of a fraction lies at y + 5h/8; the braces are centred on it.
    const int braceTop = y + 5 * h / 8 - 3 * h / 4;
    if (inParens) {
        if (d == 1) {
            PutText(PenX, y, size, draw, "(-");
        } else {
            PutBrace(PenX + w / 3, braceTop, 3 * h / 2, LineW, true, draw);
            PutText(PenX, y, size, draw, "-");
            PenX += w / 3;
        }
    } else if (neg) {
        PutText(PenX, y, size, draw, "-");
    }
    const int n = neg ? -c : c;
    if (d == 1) {
        // A coefficient of 1 is left out, giving π rather than 1π.
        if (n > 1) PutInt(PenX, y, size, draw, n);
        PutPi(y, size, size, draw);
        if (inParens) PutText(PenX, y, size, draw, ")");
        return;
    }
    // Laid out as the text fraction of (n followed by a stand-in as wide as π) over a digit.
    const int x0 = PenX;
    const ShortString num = (n > 1 ? IntToStr(n) : ShortString()) + "ш"_cp;
    int numX = 0, numY = 0, denX = 0, denY = 0;
    FracPlaces(x0, y, size, num, "3", numX, numY, denX, denY);
    const int fracW = LastW;
    PenX = numX;
    if (n > 1) PutInt(numX, numY, size, draw, n);
    PutPi(numY, size, size + 2, draw);
    const int piEnd = PenX;
    PutInt(denX, denY, size, draw, d);
    if (draw) HLine(numX, denY, piEnd);
    PenX = std::max(x0 + fracW, piEnd);
    if (inParens) PutBrace(PenX + 2 * w / 3, braceTop, 3 * h / 2, LineW, false, draw);
    LastW = PenX - x0;
}

// Questions and solutions ------------------------------------------------------------

namespace {

void PaintQuestion(int x, int y, int size, const SicoExample& e) {
    const int oldStyle = CurCanvas->FontStyle();
    CurCanvas->SetFontStyle(fsNone);
    TextSize(size, "2", DigitW, DigitH);
    const int w = DigitW, h = DigitH;
    if (e.type == 1 || e.type == 2) {
        WriteText(x, y, size, LangText(Txt::SicoPrompt));
        SetBold();
        WriteText(PenX, y, size, e.B == 1 ? ShortString("sin") : ShortString("cos"));
        PenX += w / 4;
        if (e.type == 1) {
            PutAngle(y, size, e.A, 2, true, true);
        } else {
            if (e.A < 0) WriteText(PenX, y, size, "(");
            WriteInt(PenX, y, size, e.A * 90);
            WriteText(PenX, y, size, "°"_cp);
            if (e.A < 0) WriteText(PenX, y, size, ")");
        }
    } else if (e.type == 3) {
        const ShortString L(1, e.L);
        WritePrompt(x, y, size);
        SetBold();
        WriteCoef(PenX, y, size, true, e.A, 1);
        WriteText(PenX + w / 2, y, size, "sin");
        WriteCoef(PenX + 2, y, size, true, e.k2, 1);
        WriteText(PenX, y, size, L);
        WriteCoef(PenX, y, size, false, e.B, 1);
        WriteText(PenX + w / 2, y, size, "cos");
        WriteCoef(PenX + 2, y, size, true, e.k3, 1);
        WriteText(PenX, y, size, L);
        // With |k1| = 1 the angle is a plain π and one line height is enough; otherwise the
        // fraction needs more room above it.
        const int y2 = y + (std::abs(e.k1) > 1 ? 3 * h / 2 : h);
        CurCanvas->SetFontStyle(fsNone);
        WriteText(x, y2, size, LangText(Txt::SicoWhen) + L + " = ");
        // The minus is written here and PutAngle gets a positive denominator, so the sign stands
        // before the whole fraction.
        if (e.k1 < 0) WriteText(PenX, y2, size, "-");
        PenX += w / 2;
        PutAngle(y2, size, 1, std::abs(e.k1), false, true);
    }
    CurCanvas->SetFontStyle(oldStyle);
}

}  // namespace

void SicoDrawQuestion(int x, int y, int size, int type, int variant) {
    if (!Known(type, variant)) return;
    PaintQuestion(x, y, size, SicoMake(type, variant));
}

void SicoMeasureQuestion(int type, int variant, int size, int& height, int& width, int& top) {
    if (!Known(type, variant)) return;
    const SicoExample& e = SicoMake(type, variant);
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    if (type == 3) {
        height = 3 * h;
        width = 30 * w;
        top = 0;
    } else {
        height = 2 * h;
        width = 24 * w;
        top = h / 2;
    }
    // The test sheet reserves exactly this box: it must hold the whole drawing.
    FitBox(MeasureDrawn([&] { PaintQuestion(0, 0, size, e); }), 0, height, width, top);
}

void SicoMeasureAnswer(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    int w = 0, h = 0;
    // The sample text gives a fixed width for every variant. Answers need less, since the
    // coefficients keep them within -11..11.
    TextSize(size, "-29081", w, h);
    width = w;
    height = 4 * h / 3;
    top = 0;
}

void SicoDrawSolution(int x, int y, int size, int type, int variant) {
    if (!Known(type, variant)) return;
    const SicoExample& e = SicoMake(type, variant);
    if (type == 1 || type == 2) {
        WriteInt(x, y, size, e.R);
        return;
    }
    if (type != 3) return;
    // The sign of k1 moves into the numerators, so k1 = -4 with k2 = 2 is shown as sin(-π/2).
    const int s = e.k1 <= 0 ? -1 : 1;
    const int n = std::abs(e.k1);
    const double pi = 3.14159265358979323846;
    const int vs = RoundHalfEven(std::sin(s * e.k2 * pi / n));
    const int vc = RoundHalfEven(std::cos(s * e.k3 * pi / n));
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    const int gap = w / 3;
    WriteText(x, y, size, "sin");
    PenX += gap;
    PutAngle(y, size, s * e.k2, n, true, true);
    WriteText(PenX + gap, y, size, " = " + IntToStr(vs));
    WriteText(PenX + 6 * gap, y, size, "cos");
    PenX += gap;
    PutAngle(y, size, s * e.k3, n, true, true);
    WriteText(PenX + gap, y, size, " = " + IntToStr(vc));
    const int y2 = y + 3 * h / 2;
    // The two products add up to the stored answer: variant 12 gives -1 and 5, written as -1 + 5 =
    // 4.
    const int a = e.A * vs, b = e.B * vc;
    WriteText(x, y2, size, TxtAnswer + IntToStr(a));
    WriteSign(PenX, y2, size, 2, b);  // a zero counts as positive
    WriteInt(PenX, y2, size, std::abs(b));
    WriteText(PenX, y2, size, " = " + IntToStr(a + b));
}

ShortString SicoInputErrorText() { return LangText(Txt::SicoInputError); }
ShortString SicoHint() { return LangText(Txt::SicoHint); }

// Judges against SicoCur, so the example on screen must still be the last one made; drawing or
// measuring another question in between changes the expected answer.
CheckOutcome SicoCheck(const ShortString& text, int x, int y, int size, int right) {
    const IntVerdict v = CheckIntAnswer(text, SicoCur.R);
    WriteIntVerdict(v, SicoInputErrorText(), x, y, size, SicoHint(), right);
    return OutcomeOf(v);
}

// The task family --------------------------------------------------------------------

void SicoBuildAnswerEntry(int x, int y, int size, int t, int v, EntryItem*& entries) {
    if (!Known(t, v)) return;
    AddIntAnswerLine(entries, size);
    // Drawing also makes (t, v) current.
    SicoDrawQuestion(x, y, size, t, v);
}

int SicoReadAnswer(EntryItem* entries) {
    int value = 0;
    // The parsed value is dropped; only the reading status goes back to the caller.
    return ReadIntEntry(entries, value);
}

int SicoGradeAnswer(int t, int v, EntryItem* entries) {
    if (!Known(t, v)) return -1;
    return GradeIntEntry(entries, SicoMake(t, v).R);
}

// Built on the first call and shared afterwards. The entries of types stand in the order of type
// numbers 1 to 3.
const TrainerInfo& SicoInfo() {
    static const TrainerInfo info{
        .number = kSicoTrainer,
        .windowKey = "Usico",
        .captions =
            {
                .title = Txt::SicoTitle,
                .types = Txt::SicoTypes,
                .next = Txt::SicoNext,
                .check = Txt::SicoCheck,
                .solution = Txt::SicoSolution,
                .exit = Txt::SicoExit,
                .tally = Txt::SicoTally,
            },
        .types =
            {
                {"", 23, 0, Txt::SicoType1},
                {"", 23, 0, Txt::SicoType2},
                {"", 23, 0, Txt::SicoType3},
            },
        .measurementDisplay = true,
        .keepsSelectedType = true,
        .ops =
            {
                .TaskVariants = &SicoVariants,
                .MeasureQuestion = &SicoMeasureQuestion,
                .MeasureAnswer = &SicoMeasureAnswer,
                .DrawQuestion = &SicoDrawQuestion,
                .BuildAnswerEntry = &SicoBuildAnswerEntry,
                .DrawSolution = &SicoDrawSolution,
                .ReadAnswer = &SicoReadAnswer,
                .GradeAnswer = &SicoGradeAnswer,
            },
    };
    return info;
}

}  // namespace trv
