// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/aritm_int.h"

#include <cstdlib>

#include "answers/answers.h"
#include "answers/entry_item.h"
#include "answers/int_answer.h"
#include "drawing/draw_state.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "platform/canvas.h"
#include "trainers/solution_pen.h"
#include "trainers/trainer_info.h"

namespace trv {

// Turns a type and a variant number into an exercise with its question, worked solution and
// grading. AritmIntExampleOf computes the operands and result, AritmIntMake stores them in
// AritmCur, and the drawing, measuring and grading functions go through AritmIntMake first.
// AritmCur is thus shared state holding the pair made last; AritmIntCheck takes no type or variant
// and judges against it, so the exercise on display must be the last one made. Pairs that Known
// rejects return early and leave AritmCur alone. Solutions are assembled by small helpers that
// feed a SolutionPen.
AritmIntExample AritmCur;

std::vector<FactorEntry> BuildFactorTable() {
    std::vector<FactorEntry> t;
    // j runs over small and large divisors alike and both orders are pushed, so each ordered pair
    // occurs twice: 18 gives (2, 9), (9, 2), (3, 6), (6, 3) and then the same four again in
    // another order. The table's order decides which variant shows which numbers, and
    // AritmIntVariants repeats its length, so new bounds must be carried there.
    for (int m = 18; m <= 60; ++m)
        for (int j = 2; j <= m / 2; ++j)
            if (m % j == 0) {
                t.push_back({static_cast<std::uint8_t>(j), static_cast<std::uint8_t>(m / j),
                             static_cast<std::uint8_t>(m)});
                t.push_back({static_cast<std::uint8_t>(m / j), static_cast<std::uint8_t>(j),
                             static_cast<std::uint8_t>(m)});
            }
    return t;
}

int AritmIntVariants(int type) {
    switch (type) {
        // For the types built from remainders the count is the product of the moduli in
        // AritmIntExampleOf. These share no factor, so the 391 variants of type 1 meet each pair
        // of remainders by 23 and 17 once.
        case 1: return 23 * 17;
        case 2: return 25 * 13;
        case 3: return 23 * 17;
        case 4:
        case 5:
        case 6: return 246;
        case 7: return 7 * 11 * 5;
        case 8: return 7 * 5 * 13;
        default: return 0;
    }
}

namespace {

// Every task operation does nothing for an example the trainer lacks.
bool Known(int type, int variant) { return HasExample(kAritmIntTypes, &AritmIntVariants, type, variant); }

}  // namespace

AritmIntExample AritmIntExampleOf(int t, int v) {
    AritmIntExample e;
    e.type = t;
    e.variant = v;
    if (t >= 4 && t <= 6) {
        // Variants beyond the table wrap round rather than read past it.
        const std::vector<FactorEntry> table = BuildFactorTable();
        const int n = static_cast<int>(table.size());
        // Adding n keeps the index in range for v below 1, where % yields a negative remainder: v
        // = 0 gives -1 + 246 = 245, the last entry, and v = 247 gives 0 again.
        const FactorEntry f = table[static_cast<std::size_t>((((v - 1) % n) + n) % n)];
        // With f = (2, 9, 18) the three types give 2 * -9 = -18, -2 * -9 = 18 and 18 : -9 = -2.
        // The division is exact since m = p * q.
        if (t == 4) { e.A = f.p; e.B = -f.q; e.C = -f.m; e.R = e.A * e.B; }
        if (t == 5) { e.A = -f.p; e.B = -f.q; e.C = f.m; e.R = e.A * e.B; }
        if (t == 6) { e.A = f.m; e.B = -f.q; e.C = -f.p; e.R = e.A / e.B; }
        return e;
    }
    switch (t) {
        case 1:
            e.A = -(v % 23) - 7;
            e.B = v % 17 + 12;
            // Avoids a sum of zero. Variant 51 yields A = -12 and B = 12, so B becomes 11 and R =
            // -1; type 3 mirrors this and gets 12 - 11 = 1.
            if (e.A + e.B == 0) e.B = 11;
            e.R = e.A + e.B;
            break;
        case 2:
            e.A = -(v % 25) - 7;
            e.B = -(v % 13) - 11;
            e.R = e.A + e.B;
            break;
        case 3:
            e.A = v % 23 + 7;
            e.B = -(v % 17) - 12;
            if (e.A + e.B == 0) e.B = -11;
            e.R = e.A + e.B;
            break;
        case 7:
            e.A = v % 7 + 3;
            e.B = -(v % 11) - 4;
            e.C = -(v % 5) - 2;
            e.R = (e.A + e.B) * e.C;
            break;
        case 8:
            e.A = -(v % 7) - 2;
            e.B = -(v % 5) - 3;
            e.C = -(v % 13) - 2;
            e.R = e.A * e.B + e.C;
            break;
        default:
            break;
    }
    return e;
}

const AritmIntExample& AritmIntMake(int type, int variant) {
    AritmCur = AritmIntExampleOf(type, variant);
    return AritmCur;
}

// Questions -------------------------------------------------------------------

void AritmIntDrawQuestion(int x, int y, int size, int t, int v) {
    if (!Known(t, v)) return;
    const AritmIntExample& e = AritmIntMake(t, v);
    SaveFont();
    CurCanvas->SetFontStyle(fsNone);
    WritePrompt(x, y, size);
    // The prompt is written in the plain style, the expression in bold. From here each part starts
    // at the PenX left by the one before it, so the order of the calls is the order on screen.
    CurCanvas->SetFontStyle(fsBold);
    TextSize(size, "2", DigitW, DigitH);
    const int d = DigitW / 2;
    switch (t) {
        case 1:
        case 2:
        case 3:
            WriteInt(PenX, y, size, e.A);
            WriteSignedInt(PenX, y, size, 2, e.B);
            break;
        case 4:
        case 5:
            WriteInt(PenX, y, size, e.A);
            WriteDot(PenX, y, size + 2);
            WriteIntParen(y, size, e.B);
            break;
        case 6:
            WriteInt(PenX, y, size, e.A);
            WriteText(PenX + d, y, size, ":");
            PenX += d;
            WriteIntParen(y, size, e.B);
            break;
        case 7:
            WriteText(PenX, y, size, "(");
            WriteInt(PenX + d, y, size, e.A);
            WriteSignedInt(PenX, y, size, 2, e.B);
            WriteText(PenX + d, y, size, ")");
            WriteDot(PenX, y, size + 2);
            WriteIntParen(y, size, e.C);
            break;
        case 8:
            WriteIntParen(y, size, e.A);
            WriteDot(PenX + d, y, size + 2);
            WriteIntParen(y, size, e.B);
            WriteSignedInt(PenX, y, size, 2, e.C);
            break;
        default:
            break;
    }
    RestoreFont();
}

void AritmIntMeasureQuestion(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    AritmIntMake(t, v);
    int w2 = 0, h2 = 0;
    TextSize(size, "2", w2, h2);
    height = h2;
    // The width is an allowance in digit widths, not a measurement of the expression, so wider
    // operand ranges in AritmIntExampleOf may need larger factors.
    width = TextW(size, TxtCompute) + w2 * ((t == 7 || t == 8) ? 15 : 9);
    top = 0;
}

void AritmIntMeasureAnswer(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    AritmIntMake(t, v);
    // One sample serves every example, as each R lies between -60 and 66 and so has at most a sign
    // and two digits.
    TextSize(size, "-21", width, height);
    top = 0;
}

// Solutions ------------------------------------------------------------------

namespace {

void Int(SolutionPen& p, int n) {
    p.Piece([&](bool draw) { PutInt(PenX, p.Y(), p.Size(), draw, n); });
}
// Mark-up is written in pieces that each start at an "  =  ", so a long chain
// of equalities wraps between its steps.
void Markup(SolutionPen& p, const ShortString& s) {
    const std::string_view all = s.view();
    const std::string_view eq = "  =  ";
    std::size_t from = 0;
    while (from < all.size()) {
        // The search starts one past from because later pieces begin with the separator itself;
        // searching at from would find it again and never advance. "5 - 7  =  - ( 2 )  =  -2"
        // splits into three pieces, the last two opening with the equals sign.
        std::size_t to = all.find(eq, from + 1);
        if (to == std::string_view::npos) to = all.size();
        p.Markup(ShortString(all.substr(from, to - from)));
        from = to;
    }
}

void Signed(SolutionPen& p, int n) {
    p.Piece([&](bool draw) { PutSignedInt(PenX, p.Y(), p.Size(), draw, 2, n); });
}

// "  =  " and the number that follows it, on one line.
void EqualsInt(SolutionPen& p, int n) {
    p.Piece([&](bool draw) {
        PutText(PenX, p.Y(), p.Size(), draw, "  =  ");
        PutInt(PenX, p.Y(), p.Size(), draw, n);
    });
}

// The negative bracket: - ( P sign Q )  =  - ( |S| )  =  S, each step kept
// whole on its line (with equals, the "  =  " before it too).
void NegBracket(SolutionPen& p, int a, int b, int s, bool equals = false) {
    // Callers pass the operands with their signs already flipped and s equal to -(a + b): -12 + 11
    // arrives as a = 12, b = -11, s = -1 and reads - ( 12 - 11 )  =  - ( 1 )  =  -1.
    p.Piece([&](bool draw) {
        if (equals) PutText(PenX, p.Y(), p.Size(), draw, "  =  ");
        PutText(PenX, p.Y(), p.Size(), draw, "- ( ");
        PutInt(PenX, p.Y(), p.Size(), draw, a);
        PutSignedInt(PenX, p.Y(), p.Size(), draw, 2, b);
        PutText(PenX, p.Y(), p.Size(), draw, " )");
    });
    p.Text("  =  - ( " + IntToStr(std::abs(static_cast<long long>(s))) + " )");
    EqualsInt(p, s);
}

// A sum written out: the bracket when negative, else the number.
void SumResult(SolutionPen& p, int a, int b, bool equals = false) {
    // Correct only for b <= 0, which the callers ensure, since |b| - a must equal -(a + b): 7 and
    // -19 give - ( 19 - 7 )  =  - ( 12 )  =  -12.
    if (a + b < 0) NegBracket(p, std::abs(b), -a, a + b, equals);
    else if (equals) EqualsInt(p, a + b);
    else Int(p, a + b);
}

ShortString Num(int n) { return IntToStr(n); }
// Widening before abs keeps the smallest int from overflowing.
ShortString Abs(int n) { return IntToStr(std::abs(static_cast<long long>(n))); }

// "- ( a·|b| )  =  - (|r|)  =  r" for a negative product.
ShortString NegProduct(int a, int b) {
    // a is printed as it stands and b without its sign, so a must be the positive factor and b the
    // negative one.
    const int r = a * b;
    return "- ( " + Num(a) + "$|$.$|" + Abs(b) + " )  =  - (" + Abs(r) + ")  =  " + Num(r);
}

// "|a|·|b|  =  r" for a positive product.
ShortString PosProduct(int a, int b) { return Abs(a) + "$|$.$|" + Abs(b) + "  =  " + Num(a * b); }

}  // namespace

void AritmIntDrawSolution(int x, int y, int size, int t, int v) {
    if (!Known(t, v)) return;
    const AritmIntExample e = AritmIntMake(t, v);
    const int step = TextH(size, "2") * 4 / 3;
    SolutionPen pen(x, y, size, step);
    switch (t) {
        case 1:
            // A positive sum is reordered to start with the positive number: -12 + 17 is shown as
            // 17 - 12  =  5. R is never 0 for this type, so the other branch is strictly negative.
            if (e.R > 0) {
                Int(pen, e.B);
                Signed(pen, e.A);
                EqualsInt(pen, e.R);
            } else {
                NegBracket(pen, std::abs(e.A), -e.B, e.R);
            }
            break;
        case 2:
            NegBracket(pen, std::abs(e.A), std::abs(e.B), e.R);
            break;
        case 3:
            SumResult(pen, e.A, e.B);
            break;
        case 4:
            Markup(pen, NegProduct(e.A, e.B));
            break;
        case 5:
            Markup(pen, PosProduct(e.A, e.B));
            break;
        case 6:
            Markup(pen, "- ( " + Num(e.A) + " : " + Abs(e.B) + " )  =  - (" + Abs(e.R) + ")  =  " +
                            Num(e.R));
            break;
        case 7: {
            Int(pen, e.A);
            Signed(pen, e.B);
            SumResult(pen, e.A, e.B, true);
            pen.NewLine(step);
            const int s = e.A + e.B;
            const ShortString head = Num(s) + "$|$.$|( " + Num(e.C) + " )  =  ";
            // C is never 0, so R = 0 means the bracket was 0, as in variant 22 with 4 - 4.
            // Otherwise the negative C makes the sign of R opposite to that of s: variant 1 has s
            // = -1 and C = -3 and ends in 3.
            if (e.R == 0) Markup(pen, head + "0");
            else if (e.R < 0) Markup(pen, head + NegProduct(s, e.C));
            else Markup(pen, head + PosProduct(s, e.C));
            break;
        }
        case 8: {
            Markup(pen, "(" + Num(e.A) + ") $|$.$|( " + Num(e.B) + ")  =  " + PosProduct(e.A, e.B));
            pen.NewLine(step);
            // Both factors are negative, so ab is positive and can open the second line without a
            // bracket: variant 1 continues 12 - 3  =  9.
            const int ab = e.A * e.B;
            Int(pen, ab);
            Signed(pen, e.C);
            SumResult(pen, ab, e.C, true);
            break;
        }
        default:
            break;
    }
}

// The check and the description ------------------------------------------------

ShortString AritmIntInputError() { return LangText(Txt::IntInputError); }
ShortString AritmIntHint() { return LangText(Txt::IntHint); }

CheckOutcome AritmIntCheck(const ShortString& text, int x, int y, int size, int right) {
    const IntVerdict v = CheckIntAnswer(text, AritmCur.R);
    WriteIntVerdict(v, AritmIntInputError(), x, y, size, AritmIntHint(), right);
    return OutcomeOf(v);
}

void AritmIntBuildAnswerEntry(int x, int y, int size, int t, int v, EntryItem*& entries) {
    if (!Known(t, v)) return;
    AddIntAnswerLine(entries, size);
    AritmIntDrawQuestion(x, y, size, t, v);
}

int AritmIntReadAnswer(EntryItem* entries) {
    int value = 0;
    return ReadIntEntry(entries, value);
}

int AritmIntGradeAnswer(int t, int v, EntryItem* entries) {
    if (!Known(t, v)) return -1;
    // The result is derived again from (t, v), so grading does not depend on which example was
    // current, but it does make this one current.
    return GradeIntEntry(entries, AritmIntMake(t, v).R);
}

const TrainerInfo& AritmIntInfo() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The types list must stay in the order of the type numbers used by the switches above.
    static const TrainerInfo info{
        .number = kAritmIntTrainer,
        .windowKey = "UaritmInt",
        .captions =
            {
                .title = Txt::IntTitle,
                .types = Txt::IntTypes,
                .next = Txt::IntNext,
                .check = Txt::IntCheck,
                .solution = Txt::IntSolution,
                .exit = Txt::IntExit,
                .tally = Txt::IntTally,
            },
        .types =
            {
                {"-11 + 17", 2, 2},
                {"-9 - 13", 2, 3},
                {"7 - 19", 2, 3},
                {"12$.(-4)", 2, 4},
                {"-8$.(-6)", 2, 4},
                {"21:(-7)", 2, 6},
                {"(11-16)$.(-3)", 31, 0},
                {"(-5)$.(-2) - 12", 31, 0},
            },
        .measurementDisplay = true,
        .ops =
            {
                .TaskVariants = &AritmIntVariants,
                .MeasureQuestion = &AritmIntMeasureQuestion,
                .MeasureAnswer = &AritmIntMeasureAnswer,
                .DrawQuestion = &AritmIntDrawQuestion,
                .BuildAnswerEntry = &AritmIntBuildAnswerEntry,
                .DrawSolution = &AritmIntDrawSolution,
                .ReadAnswer = &AritmIntReadAnswer,
                .GradeAnswer = &AritmIntGradeAnswer,
            },
    };
    return info;
}

}  // namespace trv
