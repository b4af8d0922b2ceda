// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/alg.h"

#include <cstdlib>

#include "drawing/composite.h"
#include "drawing/draw_state.h"
#include "drawing/extent_canvas.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "answers/entry_item.h"
#include "trainers/poten.h"
#include "trainers/trainer_info.h"

namespace trv {

// Generates, draws and grades the tasks on expanding a squared binomial or a product of sum and
// difference. AlgExampleOf computes an example from its type and variant, and AlgMake stores it in
// the shared AlgCur, which the measuring and drawing functions refill whenever they are given a
// known example. AlgBuildAnswerEntry draws the expression with four option boxes and registers
// them in an entry list; AlgDrawQuestion does so for AlgList. AlgInfo hands these functions out as
// a table of operations.
AlgExample AlgCur;
ChoiceList AlgList;

// The counts match the periods of the remainders in AlgExampleOf: 7 for P, 9 for Q and 4 for K1
// with the sign flip make 252. Type 3 also uses K2, whose period is 8, which makes 504.
int AlgVariants(int type) { return type == 3 ? 504 : 252; }

namespace {

// Every task operation does nothing for an example the trainer lacks.
bool Known(int type, int variant) { return HasExample(kAlgTypes, &AlgVariants, type, variant); }

}  // namespace

AlgExample AlgExampleOf(int t, int v) {
    AlgExample e;
    e.type = t;
    e.variant = v;
    // C++ remainders keep the sign of a negative left side, as the order needs.
    if ((v + t) % 13 < 5) e.order.Swap(1, 4);
    if ((2 * v - t) % 11 > 5) e.order.Swap(2, 3);
    if (v % 5 >= 2) e.order.Swap(1, 3);
    if (v % 17 < 9) e.order.Swap(2, 4);
    e.P = v % 7 + 2;
    e.Q = v % 9 + 1;
    // For variant 28 both come out as 2 and P becomes 9. Q cannot be 9 here, because it equals a P
    // of at most 8, so the two sizes always differ.
    if (e.Q == e.P) e.P = 9;
    // Negated only after the comparison above, which needs both numbers positive.
    if (t == 2) e.Q = -e.Q;
    e.L = ExampleLetter(v);
    e.K1 = v % 2 + 1;
    e.K2 = (v / 4) % 2 + 1;
    // Flipping both signs keeps the sign of P * Q, which is positive for type 1 and negative for
    // type 2. Type 1, variant 10 turns 5 and 2 into -5 and -2.
    if ((v / 2) % 2 != 0) {
        e.P = -e.P;
        e.Q = -e.Q;
    }
    // The number of the correct option has to match the cases in AlgOptionText. Its letter is
    // looked up after the swaps, since they decide which box shows it.
    const int right = t == 1 ? 2 : (t == 2 ? 4 : 1);
    e.right = LetterOfOption(e.order, right);
    return e;
}

// The returned reference is to AlgCur itself, so the next call changes what an earlier caller
// still holds.
const AlgExample& AlgMake(int type, int variant) {
    AlgCur = AlgExampleOf(type, variant);
    return AlgCur;
}

namespace {

// Widened first, because the absolute value of the smallest int does not fit in an int.
ShortString Abs(int n) { return IntToStr(std::abs(static_cast<long long>(n))); }

// First and second part of the binomial of (p, q).
void Parts(int p, int q, char l, bool k, ShortString& first, ShortString& second) {
    const ShortString L(1, l);
    if (!k) {
        first = IntToStr(p) + L;
        second = Abs(q);
    } else {
        first = IntToStr(p);
        // A coefficient of 1 is left out before the letter. The first part needs no such case, as
        // P is at least 2 in size.
        second = std::abs(q) == 1 ? L : Abs(q) + L;
    }
}

// AlgExpression picks the same fields by itself, so the two must stay in step.
bool LetterSecond(const AlgExample& e) { return e.type == 3 ? e.K2 == 2 : e.K1 == 2; }

}  // namespace

// The sign of q becomes the joining sign, while p keeps its own: (-5, -2, 'x', false) gives "(-5x
// - 2)".
ShortString AlgBinomial(int p, int q, char l, bool k) {
    ShortString first, second;
    Parts(p, q, l, k, first, second);
    return "(" + first + (q <= 0 ? " - " : " + ") + second + ")";
}

ShortString AlgExpression(const AlgExample& e) {
    if (e.type != 3) return AlgBinomial(e.P, e.Q, e.L, e.K1 == 2) + "^2";
    const ShortString a = AlgBinomial(e.P, e.Q, e.L, e.K2 == 2);
    const ShortString b = AlgBinomial(e.P, -e.Q, e.L, e.K2 == 2);
    return e.K1 == 2 ? b + a : a + b;
}

// Picks three coefficients and pairs them with exponents. Type 1 with P = -5 and Q = -2 has S =
// 25, M = 10, R = 4, so option 2, the correct one, gets 25, 20, 4 and option 3 gets 25, -20, 4.
ShortString AlgOptionText(const AlgExample& e, int u) {
    const int S = e.P * e.P, M = e.P * e.Q, R = e.Q * e.Q;
    int c[3] = {0, 0, 0};
    int ex[3] = {2, 1, 0};
    // With the letter in the second part, S is the plain number and R goes with the square.
    if (LetterSecond(e)) {
        ex[0] = 0;
        ex[2] = 2;
    }
    const auto set = [&c](int a, int b, int d) {
        c[0] = a;
        c[1] = b;
        c[2] = d;
    };
    const bool pos = e.P > 0;
    switch (e.type) {
        case 1:
            if (u == 1) pos ? set(S, M, R) : set(-S, -M, -R);
            else if (u == 2) set(S, 2 * M, R);
            else if (u == 3) pos ? set(S, 0, R) : set(S, -2 * M, R);
            else pos ? set(S, 0, -R) : set(-S, M, -R);
            break;
        // M is negative for this type, so the correct option 4 also adds 2 * M: P = 4, Q = -1
        // gives 16, -8, 1.
        case 2:
            if (u == 1) pos ? set(S, M, -R) : set(-S, M, R);
            else if (u == 2) {
                if (pos) {
                    set(S, 0, -R);
                } else {
                    set(R, 0, -S);
                    // The coefficients were written in reverse, so the exponents turn round too
                    // and S keeps its own power; the positive term then comes first.
                    std::swap(ex[0], ex[2]);
                }
            } else if (u == 3) set(S, -2 * M, R);
            else set(S, 2 * M, R);
            break;
        default:
            if (u == 1) set(S, 0, -R);
            else if (u == 2) set(-S, 0, R);
            else if (u == 3) set(S, -2 * M, R);
            else set(S, -M, R);
            break;
    }
    ShortString s;
    const ShortString L(1, e.L);
    for (int i = 0; i < 3; ++i) AddTerm(c[i], ex[i], L, s);
    return s;
}

void AlgMeasureQuestion(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    AlgMake(t, v);
    int w = 0, h = 0;
    const int style = CurCanvas->FontStyle();
    CurCanvas->SetFontStyle(fsNone);
    TextSize(size, "2", w, h);
    width = 36 * w;
    // The boxes end 5 digit heights below the top of the question (3/2 + 2 + 3/2), just inside
    // this height.
    height = 16 * h / 3;
    top = h / 4;
    // Long options pass that width, and the test sheet reserves exactly this
    // box: it grows to hold the whole drawing (boxes built aside and dropped).
    FitBox(MeasureDrawn([&] {
               EntryItem* aside = nullptr;
               AlgBuildAnswerEntry(0, 0, size, t, v, aside);
               FreeEntries(aside);
           }),
           0, height, width, top);
    CurCanvas->SetFontStyle(style);
}

void AlgMeasureAnswer(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    AlgMake(t, v);
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    width = 35 * w;
    height = 5 * h / 4;
    top = 0;
}

void AlgBuildAnswerEntry(int x, int y, int size, int t, int v, EntryItem*& entries) {
    if (!Known(t, v)) return;
    const AlgExample& e = AlgMake(t, v);
    const int style = CurCanvas->FontStyle();
    CurCanvas->SetFontStyle(fsNone);
    TextSize(size, "2", DigitW, DigitH);
    const int W = DigitW, H = DigitH;
    WriteText(x, y, size, LangText(Txt::AlgExpand));
    CurCanvas->SetFontStyle(fsBold);
    if (t == 3) WriteText(PenX + W, y, size, AlgExpression(e));
    else WritePowers(PenX + W, y, size, AlgExpression(e));
    CurCanvas->SetFontStyle(fsNone);

    int left = x, top = y + 3 * H / 2;
    for (int box = 1; box <= 4; ++box) {
        ChoiceBox b;
        b.left = left;
        b.top = top;
        b.bottom = top + 3 * H / 2;
        b.letter = BoxLetter(box);
        b.separator = WriteChoiceLetter(left, left + W / 2, top + H / 3, size, b.letter);
        WriteMarkup(b.separator + W / 2, top + H / 3, size, AlgOptionText(e, e.order[box]));
        // The width of the option is known only once its text is drawn, so the frame and the
        // region come after it.
        b.right = PenX + W / 2;
        DrawChoiceFrame(b);
        AddChoiceRegion(entries, b);
        // Two boxes to a row. A box is 3/2 of H high, so a step of 2 * H leaves half of H between
        // the rows.
        if (box == 2) {
            left = x;
            top += 2 * H;
        } else {
            left = b.right + 2 * W;
        }
    }
    AddChoiceAnswer(entries, e.right, ShortString());
    CurCanvas->SetFontStyle(style);
}

// The old entries are freed before the list is filled again. An unknown example returns earlier
// and leaves the previous question in place.
void AlgDrawQuestion(int x, int y, int size, int t, int v) {
    if (!Known(t, v)) return;
    FreeEntries(AlgList.entries);
    AlgBuildAnswerEntry(x, y, size, t, v, AlgList.entries);
    KeepChoiceList(AlgList);
}

// Writes the formula with the signed parts put in, then the computed result with the answer's
// letter. For P = 4, Q = -1 and the letter second, type 2 ends in "16 - 8x + x^2" when the letter
// is x.
void AlgDrawSolution(int x, int y, int size, int t, int v) {
    if (!Known(t, v)) return;
    const AlgExample& e = AlgMake(t, v);
    const int style = CurCanvas->FontStyle();
    CurCanvas->SetFontStyle(fsNone);
    TextSize(size, "2", DigitW, DigitH);
    const int H = DigitH;
    const bool k = LetterSecond(e);
    const ShortString L(1, e.L);
    ShortString F, G, pf, pg;
    Parts(e.P, e.Q, e.L, k, F, G);
    if (e.Q < 0) G = "-" + G;
    Parens(F, pf);
    Parens(G, pg);
    ShortString line1 = AlgExpression(e) + " = " + pf + "^2";
    if (t == 3) line1 += " - " + pg + "^2";
    else line1 += " + 2" + pf + pg + " + " + pg + "^2";
    line1 += " = ";
    WritePowers(x, y, size, line1);

    // The size alone is enough, as the type fixes the sign written before the middle term.
    const long long pq = std::abs(static_cast<long long>(e.P) * e.Q);
    ShortString line2 = " = " + IntToStr(static_cast<long long>(e.P) * e.P);
    if (!k) line2 += L + "^2";
    if (t == 1) line2 += " + " + IntToStr(2 * pq) + L + " + ";
    else if (t == 2) line2 += " - " + IntToStr(2 * pq) + L + " + ";
    else line2 += " - ";
    // The square of Q is dropped only where it would be a 1 before the letter; as a plain number
    // it has to be written.
    if (!(k && std::abs(e.Q) == 1)) line2 += IntToStr(static_cast<long long>(e.Q) * e.Q);
    if (k) line2 += L + "^2";
    WritePowers(x, y + 3 * H / 2, size, line2);
    WriteText(PenX, y + 3 * H / 2, size, ",    " + TxtAnswer + ShortString(1, e.right));
    CurCanvas->SetFontStyle(style);
}

void AlgWriteTypeLabel(int tag, int x, int y, int size) {
    x += TextW(size, "2") / 3;
    switch (tag) {
        case 1: WritePowers(x, y, size, "(a + b)^2"); break;
        case 2: WritePowers(x, y, size, "(a - b)^2"); break;
        case 3: WriteText(x, y, size, "(a + b)(a - b)"); break;
        default: WriteText(x, y, size, LangText(Txt::AlgAny)); break;
    }
}

// The description ------------------------------------------------------------------

int AlgGradeAnswer(int t, int v, EntryItem* entries) {
    if (!Known(t, v)) return -1;
    return GradeFourChoice(t, v, entries);
}

// Built on the first call and kept to the end of the run, so the reference stays valid. The
// entries of types stand in the order of type numbers 1 to 3.
const TrainerInfo& AlgInfo() {
    // The window draws its own type labels (the samples here are their texts).
    static const TrainerInfo info{
        .number = kAlgTrainer,
        .windowKey = "Ualg",
        .captions =
            {
                .title = Txt::AlgTitle,
                .next = Txt::AlgNext,
                .check = Txt::AlgCheck,
                .solution = Txt::AlgSolution,
                .exit = Txt::AlgExit,
                .tally = Txt::AlgTally,
            },
        .types =
            {
                {"(a + b)^2", 12, 0},
                {"(a - b)^2", 12, 0},
                {"(a + b)(a - b)", 12, 0},
            },
        .ops =
            {
                .TaskVariants = &AlgVariants,
                .MeasureQuestion = &AlgMeasureQuestion,
                .MeasureAnswer = &AlgMeasureAnswer,
                .DrawQuestion = &AlgDrawQuestion,
                .BuildAnswerEntry = &AlgBuildAnswerEntry,
                .DrawSolution = &AlgDrawSolution,
                .DrawGivenAnswer = &DrawChoiceGivenAnswer,
                .ReadAnswer = &ReadFourChoice,
                .GradeAnswer = &AlgGradeAnswer,
            },
    };
    return info;
}

}  // namespace trv
