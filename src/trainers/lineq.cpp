// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/lineq.h"

#include <cstdlib>

#include "drawing/composite.h"
#include "drawing/draw_state.h"
#include "drawing/extent_canvas.h"
#include "drawing/markup.h"
#include "drawing/placement.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "answers/answers.h"
#include "answers/int_answer.h"
#include "platform/canvas.h"
#include "platform/system.h"
#include "answers/entry_item.h"
#include "trainers/solution_pen.h"
#include "trainers/task_family.h"
#include "trainers/trainer_info.h"

namespace trv {

// Makes linear-equation examples of six types, draws their questions and worked solutions, and
// checks typed answers. LineqExampleOf derives the coefficients and the exact root X from (type,
// variant) by remainders alone, so the same pair gives the same example each time. LineqMake
// stores it in the shared LineqCur, which the drawing, measuring and grading operations overwrite
// as they start. LineqCheck takes no type or variant and compares with whatever LineqCur holds, so
// the displayed question must be the last one made. LineqInfo hands these functions to the rest of
// the program as a table.
LineqExample LineqCur;

// The double remainder keeps the index in 0..18 for a negative v too: -1 % 19 is -1, then 18,
// which gives q. The number 19 is the length of kLetters and must change with it.
char EquationLetter(int v) {
    static const char kLetters[] = "tmyzuvwhbarCTKNSEpq";
    return kLetters[((v % 19) + 19) % 19];
}

// For types 1, 2, 3, 5 and 6 the count is the product of the coprime periods used in
// LineqExampleOf, so the remainders run through their combinations once before repeating. In type
// 1 the 8 covers v % 4 for the signs and (v / 4) % 2 for the side order. A modulus changed there
// needs the same change here.
int LineqVariants(int type) {
    switch (type) {
        case 1: return 17 * 53 * 8;       // 7208
        case 2: return 9 * 7 * 2;         // 126
        case 3: return 53 * 17 * 2;       // 1802
        case 4: return 13 * 17 * 23 * 2;  // 10166, see the header
        case 5: return 13 * 17 * 11 * 23 * 7;  // 391391
        default: return 5 * 8 * 37 * 9 * 7;    // 93240
    }
}

namespace {

// Every task operation does nothing for an example the trainer lacks.
bool Known(int type, int variant) { return HasExample(kLineqTypes, &LineqVariants, type, variant); }

}  // namespace

namespace {

// The sign patterns of types 5 and 6, by v mod 7.
void SignPattern7(int v, int& a, int& b, int& c, int& d) {
    // Remainder 0 leaves the coefficients positive. No case negates a and c together, so in type 5
    // A and C stay unequal once their absolute values differ, and A - C is never zero.
    switch (v % 7) {
        case 1: a = -a; break;
        case 2: b = -b; break;
        case 3: c = -c; break;
        case 4: d = -d; break;
        case 5: c = -c; b = -b; break;
        case 6: a = -a; d = -d; break;
        default: break;
    }
}

}  // namespace

LineqExample LineqExampleOf(int t, int v) {
    LineqExample e;
    e.type = t;
    e.variant = v;
    // Only the local v loses its sign; e.variant keeps the value passed in. Variants -5 and 5
    // therefore share letter and numbers.
    v = std::abs(v);  // the formulas take the remainders of a positive variant
    e.L = EquationLetter(v);
    switch (t) {
        case 1:
            e.A = v % 17 + 3;
            e.B = v % 53 + 1;
            // B moves to 2 because A is at least 3, so the root is never plainly 1 or -1. For v =
            // 5, A = 8 and B = 6, then A turns negative and C becomes 2, giving 6 = -8v.
            if (e.B == e.A) e.B = 2;
            if (v % 4 == 1 || v % 4 == 3) e.A = -e.A;
            if (v % 4 == 2 || v % 4 == 3) e.B = -e.B;
            e.C = (v / 4) % 2 + 1;
            MakeFrac(e.B, e.A, e.X);
            break;
        case 2:
            e.A = v % 9 + 3;
            e.B = v % 7 + 1;
            if (e.B == e.A) e.B = 2;
            if (v % 2 == 1) e.B = -e.B;
            MakeFrac(e.A * e.B, 1, e.X);
            break;
        case 3:
            e.A = v % 53 + 1;
            e.B = v % 17 + 3;
            // Here the numerator A is replaced, not B: B stays in 3..19 before its sign, so the
            // division by B is always defined.
            if (e.B == e.A) e.A = 2;
            if (v % 2 == 1) e.B = -e.B;
            MakeFrac(e.A, e.B, e.X);
            break;
        case 4:
            e.A = v % 13 + 3;
            e.B = v % 17 + 2;
            e.C = v % 23 + 2;
            switch (v % 5) {
                case 1: e.A = -e.A; break;
                case 2: e.B = -e.B; break;
                case 3: e.C = -e.C; break;
                case 4: e.B = -e.B; e.C = -e.C; break;
                default: break;
            }
            e.D = v % 2 == 1 ? 1 : 2;
            // C - B may be zero, and the root is then 0: v = 0 gives A = 3, B = 2, C = 2.
            MakeFrac(e.C - e.B, e.A, e.X);
            break;
        case 5:
            e.A = v % 13 + 3;
            e.B = v % 17 + 2;
            e.C = v % 11 + 3;
            e.D = v % 23 + 2;
            // This must come before the signs, while both are positive; C is at least 3, so 2
            // always differs from it. For v = 20 the numbers are A = -10, B = 5, C = 12, D = -22,
            // and the root is -27/-22 = 27/22.
            if (e.A == e.C) e.A = 2;
            SignPattern7(v, e.A, e.B, e.C, e.D);
            MakeFrac(e.D - e.B, e.A - e.C, e.X);
            break;
        default:
            // Any type outside 1..5 is built as type 6, and the stored type says so, so later
            // switches on e.type agree with the numbers. The public operations reject unknown
            // types through Known before getting here.
            e.type = 6;
            e.A = v % 5 + 3;
            e.B = v % 8 + 2;
            e.C = v % 37 + 2;
            e.D = v % 9 + 2;
            SignPattern7(v, e.A, e.B, e.C, e.D);
            // From C / (A·L + B) = D follows A·D·L = C - B·D. For v = 10, A = 3, B = 4, C = -12, D
            // = 3, so the root is -24/9 = -8/3. C is never zero, so the denominator of the
            // equation is not zero at the root.
            MakeFrac(e.C - e.B * e.D, e.A * e.D, e.X);
            break;
    }
    return e;
}

// The returned reference is to LineqCur itself, so a later call changes what an earlier caller
// sees. Copy the result where the example must outlive other calls.
const LineqExample& LineqMake(int type, int variant) {
    LineqCur = LineqExampleOf(type, variant);
    return LineqCur;
}

namespace {

ShortString N(long long n) { return IntToStr(n); }
ShortString Abs(int n) { return IntToStr(std::llabs(n)); }
ShortString Letter(const LineqExample& e) { return ShortString(1, e.L); }
ShortString Binom(int k, int m, const ShortString& letter) {
    ShortString s;
    BinomText(k, m, letter, s);
    return s;
}

// Types whose question contains a fraction; they need room above and below the text line and are
// never moved to the next line.
bool FracType(int t) { return t == 2 || t == 3 || t == 6; }

struct QuestionExtent {
    int right = 0;         // the rightmost PenX
    bool wrapped = false;  // the equation went to the next line
};

// The question as DrawQuestion draws it; with draw = false only measured.
QuestionExtent PutQuestion(int x, int y, int size, bool draw, const LineqExample& e) {
    SaveFont();
    CurCanvas->SetFontStyle(fsNone);
    // Measured in the plain style, before bold is set. DigitW and DigitH are shared drawing state,
    // and LineqMeasureQuestion reads DigitH after this function returns.
    TextSize(size, "2", DigitW, DigitH);
    PutText(x, y, size, draw, LangText(Txt::LineqSolve));
    const int statementEnd = PenX;
    const int x1 = PenX + DigitW;
    CurCanvas->SetFontStyle(fsBold);
    QuestionExtent ext;
    const ShortString L = Letter(e);
    // Types 1, 4, 5: one text, on the next line when it does not fit beside the statement.
    auto equation = [&](const ShortString& s) {
        // The two digit widths are the gap before the equation, as in x1, and a spare one at the
        // right edge. TextW must run after the switch to bold, since the equation is drawn in
        // bold.
        if (statementEnd + TextW(size, s) + 2 * DigitW > RightEdge) {
            ext.wrapped = true;
            PutText(x, y + 4 * DigitH / 3, size, draw, s);
        } else {
            PutText(x1, y, size, draw, s);
        }
    };
    // Continues from PenX, so it must directly follow the fraction. A negative b is shown moved to
    // the left side: B = -5 gives "+ 5 = 0" rather than "= -5", and the solution first brings it
    // back.
    auto rightSide = [&](int b) {
        PutText(PenX, y, size, draw, b <= 0 ? "  +  " + Abs(b) + "  =  0" : "  =  " + N(b));
    };
    switch (e.type) {
        case 1: {
            const ShortString ax = N(e.A) + L, b = N(e.B);
            equation(e.C == 2 ? b + "  =  " + ax : ax + "  =  " + b);
            break;
        }
        case 2:
            PutTextFrac(x1, y, size, L, N(e.A), draw);
            rightSide(e.B);
            break;
        case 3:
            PutTextFrac(x1, y, size, N(e.A), L, draw);
            rightSide(e.B);
            break;
        case 4: {
            const ShortString left = Binom(e.A, e.B, L), c = N(e.C);
            equation(e.D == 2 ? c + "  =  " + left : left + "  =  " + c);
            break;
        }
        case 5:
            equation(Binom(e.A, e.B, L) + "  =  " + Binom(e.C, e.D, L));
            break;
        default: {
            int fx = x1;
            // The minus is drawn in front of the whole fraction and the numerator then shown as an
            // absolute value; fx shifts the fraction past the sign.
            if (e.C <= 0) {
                PutText(x1, y, size, draw, "- ");
                fx = PenX;
            }
            PutTextFrac(fx, y, size, Abs(e.C), Binom(e.A, e.B, L), draw);
            PutText(PenX, y, size, draw, "  =  " + N(e.D));
            break;
        }
    }
    // After a wrap PenX restarts from x and may end left of the statement, so the larger of the
    // two is taken.
    ext.right = PenX > statementEnd ? PenX : statementEnd;
    RestoreFont();
    return ext;
}

// The last step of every solution: L = n/d as it came out, then the reduced
// fraction, then "или" and the mixed number.
void FinalStep(SolutionPen& p, const ShortString& L, int n, int d) {
    const int size = p.Size();
    const int h = TextH(size, "2");
    p.Piece([&](bool draw) {
        PutText(PenX, p.Y(), size, draw, L + " = ");
        PutTextFrac(PenX, p.Y() - h / 8, size, N(n), N(d), draw);
    });
    const bool reduced = Gcd(n, d) == 1;
    // A positive proper fraction in lowest terms, such as 5/8, is already the final form.
    if (n > 0 && d > 1 && reduced && std::abs(n) < std::abs(d)) return;
    TFrac r;
    MakeFrac(n, d, r);
    // The fraction is repeated only if its form changes: 6/8 becomes 3/4, 8/4 becomes 2, and a
    // negative or zero n or a negative d also comes here. 9/4 skips this and goes straight to the
    // mixed number.
    if (!(n > 0 && d > 0 && reduced) || d == 1) {
        p.Piece([&](bool draw) {
            PutText(PenX, p.Y(), size, draw, " = ");
            PutFrac(PenX, p.Y(), size, draw, r.Num, r.Den);
        });
    }
    // Both tests are needed: 8/4 is large enough but reduces to a whole number, while 9/4 gives 2
    // 1/4.
    if (std::llabs(n) >= std::llabs(d) && r.Den != 1) {
        const ShortString orText = "     " + LangText(Txt::LineqOr) + "     ";
        p.Piece([&](bool draw) {
            PutText(PenX, p.Y(), size, draw, orText);
            PutMixed(PenX, p.Y(), size, draw, r.Num, r.Den);
        });
    }
}

}  // namespace

void LineqDrawQuestion(int x, int y, int size, int t, int v) {
    if (!Known(t, v)) return;
    PutQuestion(x, y, size, true, LineqMake(t, v));
}

void LineqMeasureQuestion(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    const LineqExample& e = LineqMake(t, v);
    const int x = QuestionLeft;
    const QuestionExtent ext = PutQuestion(x, 0, size, false, e);
    // With DigitH = 30 the first estimate is 30 for one line, 70 for a wrapped equation, and 60
    // with top 10 for a fraction. FitBox then works from the extent of the real drawing.
    height = DigitH;
    if (ext.wrapped) height += 4 * DigitH / 3;
    width = ext.right - x;
    top = 0;
    if (FracType(e.type)) {
        top = DigitH / 3;
        height += DigitH;
    }
    // The test sheet reserves exactly this box: it grows to hold the drawing.
    FitBox(MeasureDrawn([&] { LineqDrawQuestion(x, 0, size, t, v); }), x, height, width, top);
}

void LineqMeasureAnswer(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    // The size below depends on the font only, not on the numbers; the call just makes (t, v)
    // current, as the other operations do.
    LineqMake(t, v);
    int w = 0, h = 0;
    TextSize(size, "-211", w, h);
    width = w;
    height = RoundHalfEven(2.1 * h);
    top = RoundHalfEven(0.4 * h);
}

void LineqDrawSolution(int x, int y, int size, int t, int v) {
    if (!Known(t, v)) return;
    // A copy, so the numbers used through the whole solution do not depend on LineqCur staying
    // unchanged.
    const LineqExample e = LineqMake(t, v);
    const ShortString L = Letter(e);
    const int h = TextH(size, "2");
    // A wrapped piece goes a fraction's height lower.
    SolutionPen p(x, y, size, 7 * h / 3);
    auto intParen = [&](bool draw, int n) { PutIntParen(p.Y(), size, draw, n); };
    switch (e.type) {
        case 1:
            FinalStep(p, L, e.B, e.A);
            break;
        case 2:
            // Undoes the "+ |B| = 0" form of the question. For v = 1 the question is m/4 + 2 = 0,
            // and the solution reads m/4 = -2, then m = 4·(-2) = -8. The product is always whole,
            // so FinalStep is not used.
            if (e.B <= 0) {
                p.Piece([&](bool draw) {
                    PutTextFrac(PenX, p.Y(), size, L, N(e.A), draw);
                    PutText(PenX, p.Y(), size, draw, " = " + N(e.B) + ",");
                });
            }
            p.Piece([&](bool draw) {
                PutText(PenX, p.Y(), size, draw, L + " = " + N(e.A));
                PutDot(PenX, p.Y(), size, draw);
                intParen(draw, e.B);
                PutText(PenX, p.Y(), size, draw, " = " + N(static_cast<long long>(e.A) * e.B));
            }, e.B <= 0 ? "     " : "");
            break;
        case 3:
            if (e.B <= 0) {
                p.Piece([&](bool draw) {
                    PutTextFrac(PenX, p.Y(), size, N(e.A), L, draw);
                    PutText(PenX, p.Y(), size, draw, " = " + N(e.B) + ",     ");
                });
            }
            FinalStep(p, L, e.A, e.B);
            break;
        case 4:
            p.NewLine(-h / 2);
            p.Piece([&](bool draw) {
                PutText(PenX, p.Y(), size, draw, N(e.A) + L + "  =  " + N(e.C) + "  -  ");
                intParen(draw, e.B);
            });
            p.Text("  =  " + N(e.C - e.B) + ",");
            p.NewLine(5 * h / 3);
            FinalStep(p, L, e.C - e.B, e.A);
            break;
        case 5:
            p.Piece([&](bool draw) {
                PutText(PenX, p.Y(), size, draw, N(e.A) + L + " - ");
                intParen(draw, e.C);
                PutText(PenX, p.Y(), size, draw, L);
            });
            p.Piece([&](bool draw) {
                PutText(PenX, p.Y(), size, draw, "  =  " + N(e.D) + " - ");
                intParen(draw, e.B);
                PutText(PenX, p.Y(), size, draw, ",");
            });
            p.Text(Binom(e.A - e.C, 0, L) + "  =  " + N(e.D - e.B) + ",", "    ");
            // When A - C is 1, as with 9 and 8, the line just written already reads L = D - B and
            // there is nothing to divide by.
            if (e.A - e.C != 1) {
                p.NewLine(5 * h / 3);
                FinalStep(p, L, e.D - e.B, e.A - e.C);
            }
            break;
        default: {
            // Both sides are multiplied by the denominator, then the brackets opened. For v = 10:
            // 3(3r + 4) = -12, 9r + 12 = -12, 9r = -12 - 12, 9r = -24, and FinalStep turns -24/9
            // into -8/3 and a mixed number.
            const int da = e.D * e.A, db = e.D * e.B;
            ShortString inParens;
            BinomInParens(e.A, e.B, L, inParens);
            p.Text(N(e.D) + inParens + "  =  " + N(e.C) + ",");
            p.Text(Binom(da, db, L) + "  =  " + N(e.C) + ",", "    ");
            p.NewLine(4 * h / 3);
            p.Piece([&](bool draw) {
                PutText(PenX, p.Y(), size, draw, Binom(da, 0, L) + "  =  " + N(e.C) + "  -  ");
                intParen(draw, db);
                PutText(PenX, p.Y(), size, draw, ",");
            });
            p.Text(Binom(da, 0, L) + "  =  " + N(e.C - db) + ",", "   ");
            p.NewLine(2 * h);
            FinalStep(p, L, e.C - db, da);
            break;
        }
    }
}

void LineqBuildAnswerEntry(int x, int y, int size, int t, int v, EntryItem*& entries) {
    if (!Known(t, v)) return;
    const LineqExample& e = LineqMake(t, v);
    // The test sheet sizes its controls as the adaptation form's prototypes are sized.
    AdpForm& f = AdpFrm();
    // The edits are placed after a caption with a fixed W, while the real label below carries the
    // equation's letter, so their position does not vary with the letter. The order matters: E1 is
    // placed from ST1, then E2 and E3 from E1.
    f.ST1.Caption = "  W = ";
    PlaceStaticAt(f.ST1, size, 0, 0.02);
    PlaceEditAt(f.E1, size, 2, 0, FracType(e.type) ? 0.02 : 0.01);
    f.E1.Left = f.ST1.Right();
    PlaceEditAt(f.E2, size, 2, 0, 0);
    f.E2.Left = f.E1.Left + RoundHalfEven(1.15 * f.E1.Width);
    // The numerator goes above the middle of the whole-part edit and the denominator below. With
    // E1 20 high at top 30, E2 is at 17 and E3 at 44.
    f.E2.Top = f.E1.Top - RoundHalfEven(0.65 * f.E1.Height);
    PlaceEditAt(f.E3, size, 2, 0, 0);
    f.E3.Left = f.E2.Left;
    f.E3.Top = f.E1.Top + RoundHalfEven(0.72 * f.E1.Height);

    EntryItem* label = AddEntry(entries, ekStatic);
    label->Text = "  " + Letter(e) + " =";
    label->X = 0;
    label->Y = f.E1.Top + f.E1.Height / 2 - f.ST1.Height / 3;
    label->H = 0;
    AddFracEntries(entries, f.ST1.Right(), f.E1, f.E2, f.E3);
    LineqDrawQuestion(x, y, size, t, v);
}

void LineqDrawGivenAnswer(int y, int size, EntryItem* entries) {
    const EntryItem* den = NthEdit(entries, 1);
    const EntryItem* num = NthEdit(entries, 2);
    const EntryItem* whole = NthEdit(entries, 3);
    // The whole part is the third edit, so finding it means the other two exist as well, and they
    // can be read without their own tests.
    if (!whole) return;
    WriteText(PenX, y, size, Trim(whole->Text));
    const ShortString n = Trim(num->Text);
    // Without a numerator only the whole part is shown, even if a denominator was typed.
    if (n.empty()) return;
    PenX += TextW(size, "2") / 2;
    WriteTextFrac(PenX, y, size, n, Trim(den->Text));
}

int LineqReadAnswer(EntryItem* entries) { return ReadFracEntries(entries); }

int LineqGradeAnswer(int t, int v, EntryItem* entries) {
    if (!Known(t, v)) return -1;
    return GradeFracEntries(entries, LineqMake(t, v).X);
}

CheckOutcome LineqCheck(const ShortString& whole, const ShortString& num, const ShortString& den, Canvas* image,
                        int x, int y, int size) {
    bool answered = false;
    int status = -1;
    // The starting values mean no answer and wrong; the red mark below appears only when something
    // was answered and the status is still or again -1.
    CheckFracTexts(whole, num, den, image, LineqCur.X, x, y, size, true, answered, status);
    if (answered && status == -1) ShowWrong(x, y, size);
    return FracOutcome(answered, status);
}

// Returns the right end of the sample, so a caller can pass draw = false to learn its width before
// placing it.
int LineqPutTypeSample(int type, int x, int y, int size, bool draw) {
    switch (type) {
        case 1: PutText(x, y, size, draw, "ax  =  b"); break;
        case 2:
            PutTextFrac(x, y, size, "x", "a", draw);
            PutText(PenX, y, size, draw, "  =  b");
            break;
        case 3:
            PutTextFrac(x, y, size, "a", "x", draw);
            PutText(PenX, y, size, draw, "  =  b");
            break;
        case 4: PutText(x, y, size, draw, "ax + b  =  c"); break;
        case 5: PutText(x, y, size, draw, "ax + b  =  cx + d"); break;
        case 6:
            PutTextFrac(x, y, size, "p", "ax + b", draw);
            PutText(PenX, y, size, draw, "  =  q");
            break;
        default: PutText(x, y, size, draw, TxtAny); break;
    }
    return PenX;
}

const TrainerInfo& LineqInfo() {
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid.
    static const TrainerInfo info{
        .number = kLineqTrainer,
        .windowKey = "Ulineq",
        .captions =
            {
                .title = Txt::LineqTitle,
                .types = Txt::LineqTypes,
                .next = Txt::LineqNext,
                .check = Txt::LineqCheck,
                .solution = Txt::LineqSolution,
                .exit = Txt::LineqExit,
                .tally = Txt::LineqTally,
            },
        // The window draws its own samples (three of them are fractions).
        .types =
            {
                {"ax  =  b", 14, 0},
                {"x/a  =  b", 14, 0},
                {"a/x  =  b", 14, 1},
                {"ax + b  =  c", 14, 2},
                {"ax + b  =  cx + d", 14, 2},
                {"p/(ax + b)  =  q", 14, 3},
            },
        .referenceLinks = true,
        .ops =
            {
                .TaskVariants = &LineqVariants,
                .MeasureQuestion = &LineqMeasureQuestion,
                .MeasureAnswer = &LineqMeasureAnswer,
                .DrawQuestion = &LineqDrawQuestion,
                .BuildAnswerEntry = &LineqBuildAnswerEntry,
                .DrawSolution = &LineqDrawSolution,
                .DrawGivenAnswer = &LineqDrawGivenAnswer,
                .ReadAnswer = &LineqReadAnswer,
                .GradeAnswer = &LineqGradeAnswer,
            },
    };
    return info;
}

}  // namespace trv
