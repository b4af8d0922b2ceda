// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/frc_int.h"

#include <cstdlib>

#include "drawing/composite.h"
#include "drawing/draw_state.h"
#include "drawing/extent_canvas.h"
#include "drawing/markup.h"
#include "drawing/placement.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "answers/answers.h"
#include "platform/system.h"
#include "answers/entry_item.h"
#include "trainers/answer_samples.h"
#include "trainers/trainer_info.h"

namespace trv {

// Builds, draws, solves and grades exercises on one operation between two operands that are
// fractions, mixed numbers or integers. Fixed arithmetic on a type and a variant number yields the
// operands, the operation and the result, so the same pair gives the same example back. Drawing a
// question or solution first rejects pairs outside the known range, then makes the example current
// in FrcCur. The window's check takes no type or variant but judges against FrcCur, so the
// question on screen must be the last one made. Text is chained through the global PenX: a piece
// starts where the one before it ended.
FrcIntExample FrcCur;

namespace {

// Raises a until it is coprime with b.
int RaiseCoprime(int a, int b) {
    while (Gcd(a, b) > 1) ++a;
    // The loop ends at once when b is 1, and otherwise no later than the next a that is one above
    // a multiple of b, so b must be positive. For example (4, 6) gives 5 and (6, 15) gives 7.
    return a;
}

// A denominator of 1 is excluded so that an integer operand such as 3/1 never counts as a mixed
// number; the absolute value lets -16/15 count.
bool Improper(const TFrac& f) { return f.Den > 1 && std::abs(f.Num) > f.Den; }

}  // namespace

// The counts are tied to the moduli in FrcIntExampleOf: 483 = 23 * 7 * 3 for type 1, 4845 = 3 * 5
// * 19 * 17 for type 2. In types 7 and 8 the remainders by 19, 6, 5 and 7 and the sign, which has
// period 4, repeat together after 7980 variants. Change a modulus there and the count here no
// longer matches it.
int FrcIntVariants(int type) {
    switch (type) {
        case 1: return 483;
        case 2: return 4845;
        case 3:
        case 4: return 7866;
        case 5:
        case 6: return 1560;
        case 7:
        case 8: return 7980;
        default: return 0;
    }
}

namespace {

// Every task operation does nothing for an example the trainer lacks.
bool Known(int type, int variant) { return HasExample(kFrcIntTypes, &FrcIntVariants, type, variant); }

}  // namespace

// Picks both operands by remainders of v, then lets the fraction helpers compute R. A type outside
// 1..8 skips both branches and keeps op at 0, which the drawing code tests before it writes an
// expression.
FrcIntExample FrcIntExampleOf(int t, int v) {
    FrcIntExample e;
    e.type = t;
    e.variant = v;
    if (t >= 1 && t <= 4) {
        int p = 0, q = 1, r = 0, s = 1;
        if (t == 1) {
            p = v % 23 + 3;
            q = v % 7 + 2;
            // When q divides p the first operand would be an integer, so p jumps to 26 and is then
            // raised until it is coprime with q. For v = 7, p = 10 and q = 2 become 27/2, and with
            // r = 2 the example is 27/2 + 2.
            if (p % q == 0) p = 26;
            p = RaiseCoprime(p, q);
            r = v % 3 + 1;
            s = 1;
        } else if (t == 2) {
            // One denominator is a multiple of the other here, so q is already the common
            // denominator. For v = 1, q0 = 3 and s = 3 give q = 9, and the example is 4/9 - 5/3.
            const int q0 = v % 3 == 0 ? 2 : v % 3 == 1 ? 3 : 5;
            s = v % 5 + 2;
            q = q0 * s;
            p = RaiseCoprime(v % 19 + 3, q);
            r = RaiseCoprime(v % 17 + 4, s);
        } else {
            // The denominators share the factor i0 but neither divides the other, so both
            // fractions need an extra factor. For v = 6, i0 = 2, b = 3 and c = 4 give s = 6 and q
            // = 8, and the example is 11/6 + 9/8.
            const int i0 = v % 3 + 2;
            int b = (v / 4) % 2 + 2;
            const int c = (v / 3) % 3 + 2;
            // If b and c were equal or one divided the other, one denominator would divide the
            // other as well. Since c is 2, 3 or 4, replacing b by 5 rules that out.
            if (c == b || c % b == 0 || b % c == 0) b = 5;
            s = b * i0;
            q = i0 * c;
            p = RaiseCoprime(v % 23 + 3, q);
            r = RaiseCoprime(v % 19 + 5, s);
            if (t == 4) {
                e.M2 = true;
                // Type 4 needs at least one mixed number. When both fractions are proper, adding a
                // denominator to its own numerator makes that one improper and keeps it in lowest
                // terms: for v = 1, 7/15 becomes 22/15 beside 5/6.
                if (p < q && r < s) {
                    if ((v / 11) % 2 == 1) p += q;
                    else r += s;
                }
            }
        }
        // Even variants swap the operands. Together with the choice of operation by v % 4 below,
        // both orders occur with both addition and subtraction, so a difference may be negative.
        if (v % 2 == 1) {
            e.F1 = MakeFrac(p, q);
            e.F2 = MakeFrac(r, s);
        } else {
            e.F1 = MakeFrac(r, s);
            e.F2 = MakeFrac(p, q);
        }
        e.op = v % 4 < 2 ? foSub : foAdd;
    } else if (t >= 5 && t <= 8) {
        int x = 0, y = 0;
        if (t <= 6) {
            e.op = t == 5 ? foMul : foDiv;
            const int z = v % 5 + 2;
            // The remainders by 7, 6 and 5 and the sign bit repeat together after 420 variants, so
            // from 421 on a second formula takes over; its own period is 1140, which fills the
            // range up to 1560.
            if (v >= 421) {
                x = v % 19 + 3;
                y = v % 6 + 11;
            } else {
                // The factor z puts the integer operand into x, so it cancels completely. Type 5,
                // v = 1: z = 3, x = 9, y = 14 give 14/9 * 3 = 14/3.
                x = (v % 7 + 2) * z;
                y = v % 6 + 13;
            }
            y = RaiseCoprime(y, x);
            if (t == 5) SwapInt(x, y);
            // The sign is applied after the swap so that it lands in the numerator in both types.
            // Type 6, v = 2 gives -16/15 : 4 = -4/15.
            if ((v / 2) % 2 == 1) x = -x;
            e.F1 = MakeFrac(x, y);
            e.F2 = MakeFrac(z, 1);
        } else {
            e.op = t == 7 ? foMul : foDiv;
            x = v % 19 + 3;
            y = RaiseCoprime(v % 6 + 11, x);
            if (t == 7) SwapInt(x, y);
            if ((v / 2) % 2 == 1) x = -x;
            const int w = v % 5 + 2;
            // z is at least 2, as is the integer divisor of type 6, so for non-negative variants
            // no division here has a zero divisor.
            const int z = RaiseCoprime(v % 7 + 2, w);
            e.F1 = MakeFrac(x, y);
            e.F2 = MakeFrac(z, w);
        }
    }
    // M1 and M2 are permissions: a proper fraction stays a plain fraction even when its flag is
    // set.
    if (t >= 4 && t <= 8) e.M1 = true;
    switch (e.op) {
        case foAdd: AddFrac(e.F1, e.F2, e.R); break;
        case foSub: SubFrac(e.F1, e.F2, e.R); break;
        case foMul: MulFrac(e.F1, e.F2, e.R); break;
        case foDiv: DivFrac(e.F1, e.F2, e.R); break;
        default: break;
    }
    return e;
}

// The reference points to the shared FrcCur, so the next call overwrites what an earlier caller
// still holds. Copy the example if it must outlive another call.
const FrcIntExample& FrcIntMake(int type, int variant) {
    FrcCur = FrcIntExampleOf(type, variant);
    return FrcCur;
}

// Questions -------------------------------------------------------------------

namespace {

// Whatever is not foAdd gets the minus, so callers must have narrowed the operation to addition or
// subtraction first.
ShortString SignText(int op) { return op == foAdd ? ShortString("  +  ") : ShortString("  -  "); }

// F1 op F2 at (PenX, y), bold.
void WriteExpression(int y, int size, const FrcIntExample& e) {
    SaveFont();
    SetBold();
    // Besides drawing, this leaves the bold digit's size in the shared DigitW and DigitH, which
    // FrcIntCheck later uses as the position of its wrong-answer message.
    TextSize(size, "2", DigitW, DigitH);
    WriteFracOrMixed(PenX, y, size, e.M1, e.F1.Num, e.F1.Den);
    switch (e.op) {
        case foAdd:
        case foSub: WriteText(PenX, y, size, SignText(e.op)); break;
        case foMul: WriteDot(PenX, y, size); break;
        default: WriteText(PenX, y, size, " : "); break;
    }
    WriteFracOrMixed(PenX, y, size, e.M2, e.F2.Num, e.F2.Den);
    RestoreFont();
}

}  // namespace

void FrcIntDrawQuestion(int x, int y, int size, int t, int v) {
    if (!Known(t, v)) return;
    const FrcIntExample& e = FrcIntMake(t, v);
    if (e.op == 0) return;
    CurCanvas->SetFontStyle(fsNone);
    // The prompt must come first, because WriteExpression takes its starting point from the PenX
    // that the prompt leaves behind.
    WritePrompt(x, y, size);
    WriteExpression(y, size, e);
}

void FrcIntMeasureQuestion(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    FrcIntMake(t, v);
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    // A first estimate: the prompt plus eight digit widths, two digit heights tall. With h = 20,
    // top is 8 and height 40 before the box is fitted to the drawing.
    width = TextW(size, "Вычислить :"_cp) + 8 * w;
    top = RoundHalfEven(0.38 * h);
    height = 2 * h;
    // Long mixed numbers pass that width, and the test sheet reserves exactly
    // this box: it grows to hold the whole drawing.
    FitBox(MeasureDrawn([&] { FrcIntDrawQuestion(0, 0, size, t, v); }), 0, height, width, top);
}

void FrcIntMeasureAnswer(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    FrcIntMake(t, v);
    int h = 0;
    // The box is sized for a fixed text and not for the actual result, so its dimensions give
    // nothing away. With h = 20, top is 9 and height 34.
    TextSize(size, "-211", width, h);
    top = RoundHalfEven(0.45 * h);
    height = RoundHalfEven(1.7 * h);
}

// Solutions ------------------------------------------------------------------

namespace {

// a·b as a decimal product when a factor is 1, else as "a · b" to be cancelled.
ShortString Product(int a, int b) {
    // A factor of 1 leaves nothing to cancel, so 14 and 1 give plain "14". The product is formed
    // in long long, so it cannot overflow int on the way to text.
    if (a == 1 || b == 1) return IntToStr(static_cast<long long>(a) * b);
    return IntToStr(a) + "$|$.$|" + IntToStr(b);
}

}  // namespace

namespace {

// "a op b  =  " with both operands as fractions; an empty op is the dot.
void PutFracStep(int y, int size, bool draw, const TFrac& a, const ShortString& op, const TFrac& b) {
    PutFrac(PenX, y, size, draw, a.Num, a.Den);
    if (op.empty()) PutDot(PenX, y, size, draw);
    else PutText(PenX, y, size, draw, op);
    PutFrac(PenX, y, size, draw, b.Num, b.Den);
    PutText(PenX, y, size, draw, "  =  ");
}

// Width of what a Put call writes from PenX; PenX stays.
template <class F>
int WidthOf(F put) {
    // The put callback must advance PenX even when told not to draw, since the width is just the
    // distance PenX travelled. Restoring PenX lets the real drawing start from the same place.
    const int pen = PenX;
    put(false);
    const int width = PenX - pen;
    PenX = pen;
    return width;
}

}  // namespace

// Writes the task, then the improper fractions if mixed numbers were shown, then the combined
// fraction, and hands the numbers to WriteReduceSteps for the rest. Multiplication and division
// share the second half, division after turning f2 over.
void FrcIntDrawSolution(int x, int y, int size, int t, int v) {
    if (!Known(t, v)) return;
    // A copy: the division below works on the reciprocal, the example stays.
    const FrcIntExample e = FrcIntMake(t, v);
    if (e.op == 0) return;
    PenX = x;
    WriteExpression(y, size, e);
    WriteText(PenX, y, size, "  =  ");
    const int step = RoundHalfEven(2.6 * TextH(size, "2"));
    // The step with improper fractions is worth a line only if an operand was really displayed as
    // a mixed number; otherwise it would repeat the task.
    const bool mixedShown = (e.M1 && Improper(e.F1)) || (e.M2 && Improper(e.F2));
    auto nextLine = [&] {
        y += step;
        WriteText(x, y, size, "  =  ");
    };
    // A piece that would pass the edge starts the next line (which begins with "  =  ").
    auto fits = [&](int width) {
        // This wraps once at most, so a piece wider than a whole line still runs past RightEdge.
        // It changes y through nextLine, and a caller must read y after this call.
        if (PenX + width > RightEdge) nextLine();
    };
    auto fracStep = [&](const TFrac& a, const ShortString& op, const TFrac& b) {
        fits(WidthOf([&](bool draw) { PutFracStep(y, size, draw, a, op, b); }));
        PutFracStep(y, size, true, a, op, b);
    };

    if (e.op == foAdd || e.op == foSub) {
        const ShortString sign = SignText(e.op);
        if (mixedShown) {
            fracStep(e.F1, sign, e.F2);
            nextLine();
        }
        // Least common multiple, dividing before multiplying to keep the intermediate value small.
        // For 11/6 + 9/8: 6 / 2 * 8 = 24, k1 = 4, k2 = 3, and the numerator is 44 + 27 = 71.
        const int L = e.F1.Den / Gcd(e.F1.Den, e.F2.Den) * e.F2.Den;
        const int k1 = L / e.F1.Den, k2 = L / e.F2.Den;
        const ShortString num = IntToStr(e.F1.Num) + "$|$.$|" + IntToStr(k1) + sign + IntToStr(e.F2.Num) +
                                "$|$.$|" + IntToStr(k2);
        const ShortString den = IntToStr(L);
        fits(WidthOf([&](bool draw) { PutMarkupFrac(PenX, y, size, draw, num, den); }));
        WriteMarkupFrac(PenX, y, size, num, den);
        const int g = e.op == foAdd ? e.F1.Num * k1 + e.F2.Num * k2 : e.F1.Num * k1 - e.F2.Num * k2;
        // The sum is passed as the product g/L * 1/1, so that sums and products share one reducing
        // routine. g may be negative: 5/6 - 22/15 gives 25 - 44 = -19 over 30.
        WriteReduceSteps(y, size, g, L, 1, 1);
        return;
    }

    TFrac f2 = e.F2;
    bool wrote = false;
    if (mixedShown) {
        fracStep(e.F1, e.op == foMul ? ShortString() : ShortString("  :  "), e.F2);
        wrote = true;
    }
    if (e.op == foDiv) {
        // Dividing is multiplying by the reciprocal; the sign stays in the numerator.
        f2 = f2.Num > 0 ? TFrac{f2.Den, f2.Num} : TFrac{-f2.Den, -f2.Num};
        fracStep(e.F1, ShortString(), f2);
        wrote = true;
    }
    // With no step written, the product continues the first line after its equals sign; otherwise
    // it gets a line of its own.
    if (wrote) nextLine();
    // The minus is written in front of the fraction, and Product gets the absolute value. Only F1
    // needs this, since the second operand is generated positive. For -16/15 : 4 the line shows a
    // minus, 16 above, and 15 and 4 as factors below.
    const ShortString minus = e.F1.Num < 0 ? "- " : "";
    const ShortString num = Product(std::abs(e.F1.Num), f2.Num), den = Product(e.F1.Den, f2.Den);
    fits(WidthOf([&](bool draw) {
        PutText(PenX, y, size, draw, minus);
        PutMarkupFrac(PenX, y, size, draw, num, den);
    }));
    WriteText(PenX, y, size, minus);
    WriteMarkupFrac(PenX, y, size, num, den);
    WriteReduceSteps(y, size, e.F1.Num, e.F1.Den, f2.Num, f2.Den);
}

// The check ---------------------------------------------------------------------

int FrcIntCheck(const ShortString& whole, const ShortString& num, const ShortString& den, int x,
                int y, int size, CheckOutcome* outcome) {
    bool answered = false;
    int status = -1;
    CheckFracTexts(whole, num, den, CurCanvas, FrcCur.R, x, y, size, true, answered, status);
    // A status of -1 alone does not mean wrong: it also covers input that was not accepted as an
    // answer, which is why answered is tested too.
    if (answered && status == -1) ShowWrong(DigitW, DigitH, size);
    if (outcome) *outcome = FracOutcome(answered, status);
    return status;
}

void FrcIntDrawSample(int type, int y, int size) {
    SaveFont();
    SetBold();
    // Measured after SetBold so that the gaps match the bold digits being drawn.
    const int w = TextW(size, "2");
    PenX = 0;
    // "±" stands for both signs; a half-digit gap keeps it off the numbers.
    auto plusMinus = [&] {
        PenX += w / 2;
        WritePlusMinus(PenX, y, size);
        PenX += w / 2;
    };
    switch (type) {
        case 1: WriteFrac(0, y, size, 9, 4); plusMinus(); WriteText(PenX, y, size, "3"); break;
        case 2: WriteFrac(0, y, size, 2, 3); plusMinus(); WriteFrac(PenX, y, size, 7, 6); break;
        case 3: WriteFrac(0, y, size, 7, 15); plusMinus(); WriteFrac(PenX, y, size, 11, 12); break;
        case 4: WriteMixed(0, y, size, 27, 8); plusMinus(); WriteMixed(PenX, y, size, 11, 6); break;
        case 5: WriteMixed(0, y, size, 12, 5); WriteDot(PenX, y, size); WriteText(PenX, y, size, "3"); break;
        case 6: WriteMixed(0, y, size, 16, 3); WriteText(PenX, y, size, "  :  4"); break;
        case 7:
            WriteMixed(0, y, size, 9, 4);
            WriteDot(PenX + w / 2, y, size);
            WriteFrac(PenX, y, size, 2, 3);
            break;
        case 8:
            WriteMixed(0, y, size, 7, 3);
            WriteText(PenX + w / 2, y, size, ":");
            WriteFrac(PenX + w / 2, y, size, 5, 2);
            break;
        default: WriteText(0, y, size, TxtAny); break;
    }
    RestoreFont();
}

void FrcIntDrawAnswerSamples(int width, int height, int size) {
    DrawAnswerSamples(LangText(Txt::FrcSamplesHeading), width, height, size);
}

// The task family ---------------------------------------------------------------

void FrcIntBuildAnswerEntry(int x, int y, int size, int t, int v, EntryItem*& entries) {
    if (!Known(t, v)) return;
    // The test sheet sizes its controls as the adaptation form's prototypes are sized.
    AdpForm& a = AdpFrm();
    a.ST1.Caption = " = ";
    PlaceStaticAt(a.ST1, size, 0, 0.02);
    PlaceEditAt(a.E1, size, 2, 0.1, 0.01);
    // The label must be placed before this line and E1 before the lines below, since each position
    // derives from the control before it. With E1 40 high and 20 wide, E2 sits 26 above it, E3 29
    // below it, and both 23 to the right of its left edge.
    a.E1.Left = a.ST1.Right();
    PlaceEditAt(a.E2, size, 2, 0, 0);
    PlaceEditAt(a.E3, size, 2, 0, 0);
    a.E2.Top = a.E1.Top - RoundHalfEven(0.65 * a.E1.Height);
    a.E3.Top = a.E1.Top + RoundHalfEven(0.72 * a.E1.Height);
    a.E2.Left = a.E1.Left + RoundHalfEven(1.15 * a.E1.Width);
    a.E3.Left = a.E2.Left;

    EntryItem* st = AddEntry(entries, ekStatic);
    st->Text = " =";
    st->Y = a.E1.Top + a.E1.Height / 2 - a.ST1.Height / 3;
    AddFracEntries(entries, a.ST1.Right(), a.E1, a.E2, a.E3);
    // Drawing the question also makes (t, v) the current example.
    FrcIntDrawQuestion(x, y, size, t, v);
}

void FrcIntDrawGivenAnswer(int y, int size, EntryItem* entries) {
    // The list holds its fields as denominator, numerator, whole part.
    ShortString f[3];
    int found = 0;
    // Static entries are skipped, and a list with fewer than three edit fields leaves the
    // remaining strings empty.
    for (EntryItem* e = entries; e && found < 3; e = e->Next)
        if (e->Kind == ekEdit) f[found++] = Trim(e->Text);
    WriteText(PenX, y, size, f[2]);
    // Without a numerator only the whole part is shown, even if a denominator was typed.
    if (!f[1].empty()) {
        PenX += TextW(size, "2") / 2;
        WriteTextFrac(PenX, y, size, f[1], f[0]);
    }
}

int FrcIntReadAnswer(EntryItem* entries) { return ReadFracEntries(entries); }

int FrcIntGradeAnswer(int t, int v, EntryItem* entries) {
    if (!Known(t, v)) return -1;
    // Grading replaces the current example, so a later FrcIntCheck judges against this one.
    return GradeFracEntries(entries, FrcIntMake(t, v).R);
}

// The description is built on the first call and the same object is returned from then on. The
// list of types must keep the order of the type numbers used in FrcIntExampleOf.
const TrainerInfo& FrcIntInfo() {
    // The samples are fractions and mixed numbers, drawn by FrcIntDrawSample.
    static const TrainerInfo info{
        .number = kFrcIntTrainer,
        .windowKey = "UfrcInt",
        .captions =
            {
                .title = Txt::FrcTitle,
                .types = Txt::FrcTypes,
                .next = Txt::FrcNext,
                .check = Txt::FrcCheck,
                .solution = Txt::FrcSolution,
                .exit = Txt::FrcExit,
                .tally = Txt::FrcTally,
            },
        .types = {{"", 9, 0}, {"", 9, 0}, {"", 9, 0}, {"", 9, 0},
                  {"", 10, 0}, {"", 10, 0}, {"", 10, 0}, {"", 10, 0}},
        .referenceLinks = true,
        .ops =
            {
                .TaskVariants = &FrcIntVariants,
                .MeasureQuestion = &FrcIntMeasureQuestion,
                .MeasureAnswer = &FrcIntMeasureAnswer,
                .DrawQuestion = &FrcIntDrawQuestion,
                .BuildAnswerEntry = &FrcIntBuildAnswerEntry,
                .DrawSolution = &FrcIntDrawSolution,
                .DrawGivenAnswer = &FrcIntDrawGivenAnswer,
                .ReadAnswer = &FrcIntReadAnswer,
                .GradeAnswer = &FrcIntGradeAnswer,
            },
    };
    return info;
}

}  // namespace trv
