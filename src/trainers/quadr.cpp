// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/quadr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawing/composite.h"
#include "drawing/draw_state.h"
#include "drawing/markup.h"
#include "drawing/placement.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "answers/answers.h"
#include "answers/int_answer.h"
#include "platform/system.h"
#include "answers/entry_item.h"
#include "trainers/lineq.h"
#include "trainers/solution_pen.h"
#include "trainers/task_family.h"
#include "trainers/trainer_info.h"

namespace trv {

// Generates quadratic equations with rational roots or none, draws question and worked solution,
// and judges an answer made of a root count and up to two mixed numbers. QuadrExampleOf fixes
// roots first and derives the coefficients from them; QuadrMake stores the result in QuadrCur,
// which QuadrCheck later reads without making it again. The answer travels as a list of entries,
// newest first, so the second answer line stands before the first and the order in which
// QuadrBuildAnswerEntry adds fields is binding for the code that reads them. The field n, the
// number of real roots, must be looked at before the roots.
QuadrExample QuadrCur;

// The counts are products of the pairwise coprime moduli used below, so the remainders go through
// their combinations once: 252 is 9 * 7 * 4 and 70 is 7 * 5 * 2. For type 4, v % 2 and (v / 2) % 4
// together depend on v modulo 8, and 8 * 5 * 3 = 120.
int QuadrVariants(int type) {
    switch (type) {
        case 1: return 13 * 11 * 3;  // 429
        case 2: return 11 * 10 * 3;  // 330
        case 3: return 252 + 70;     // with roots, then without
        case 4: return 120;
        default: return 0;
    }
}

namespace {

// Every task operation does nothing for an example the trainer lacks.
bool Known(int type, int variant) { return HasExample(kQuadrTypes, &QuadrVariants, type, variant); }

}  // namespace

QuadrExample QuadrExampleOf(int t, int v) {
    QuadrExample e;
    e.type = t;
    e.variant = v;
    // Remainders of a negative number would be negative and spoil the ranges below; e.variant
    // keeps the sign.
    v = std::abs(v);
    switch (t) {
        case 1:
            e.L = EquationLetter(v);
            // a starts in 2..14 and b in 3..13; a then grows until the two share no factor, so
            // -b/a is already reduced when the solution prints it. Variant 1 gives a = 3 and b =
            // 4, then a = -3, with roots 0 and 4/3.
            e.a = v % 13 + 2;
            e.b = v % 11 + 3;
            while (Gcd(e.a, e.b) > 1) ++e.a;
            // At most one of the two becomes negative; with remainder 0 both stay positive.
            if (v % 3 == 1) e.a = -e.a;
            if (v % 3 == 2) e.b = -e.b;
            e.n = 2;
            MakeFrac(0, 1, e.root1);
            MakeFrac(-e.b, e.a, e.root2);
            break;
        case 2: {
            e.L = EquationLetter(v);
            const int a0 = v % 11 + 2;
            int c0 = v % 10 + 1;
            // Equal values would make the roots 1 and -1. Here a0 is at most 10, so 11 is sure to
            // differ.
            if (a0 == c0) c0 = 11;
            MakeFrac(c0, a0, e.root1);
            MakeFrac(-c0, a0, e.root2);
            // Both coefficients are squares, which keeps the roots rational: variant 1 has a0 = 3
            // and c0 = 2, so a = -9, c = 4 and the roots are 2/3 and -2/3.
            e.a = a0 * a0;
            e.c = c0 * c0;
            if (v % 3 == 1) e.a = -e.a;
            if (v % 3 == 2) e.c = -e.c;
            // With equal signs there is no real root, yet root1 and root2 are filled in all the
            // same. Code that uses them has to test n first.
            e.n = e.a * e.c < 0 ? 2 : 0;
            break;
        }
        case 3:
            e.a = 1;
            if (v <= 252) {
                // Chooses the roots p and q, then takes b = -(p + q) and c = p * q. Variant 1
                // starts with 2 and 2, turns p into -2, and replaces q by 8 because the sum would
                // be 0; the equation has b = -6 and c = -16.
                int p = v % 9 + 1, q = v % 7 + 1;
                if (v % 4 == 1 || v % 4 == 3) p = -p;
                if (v % 4 == 2 || v % 4 == 3) q = -q;
                // Keeps b from being 0. The sign of q is preserved, and p is at most 7 in size
                // here, so the new sum cannot vanish.
                if (p + q == 0) q = q > 0 ? 8 : -8;
                e.b = -(p + q);
                e.c = p * q;
                // The discriminant equals (p - q) squared, so n is 1 exactly when p and q are
                // equal.
                e.n = e.b * e.b > 4 * e.a * e.c ? 2 : 1;
                MakeFrac(p, 1, e.root1);
                MakeFrac(q, 1, e.root2);
            } else {
                // With c = r * r + s * s the discriminant is -4 * s * s for b = 2r and -4 * r * r
                // for b = -2s, negative either way. Variant 253 has r = 2 and s = 4, so b = 4, c =
                // 20 and D = 16 - 80 = -64. The roots are left unset.
                const int r = v % 7 + 1, s = v % 5 + 1;
                e.c = r * r + s * s;
                e.b = v % 2 == 1 ? 2 * r : -2 * s;
                e.n = 0;
            }
            break;
        case 4: {
            e.a = v % 2 + 2;
            int k = v % 5 + 1, m = v % 3;
            // Halving v first makes the signs independent of a, which already uses v % 2.
            const int pattern = (v / 2) % 4;
            if (pattern == 1 || pattern == 3) k = -k;
            if (pattern == 2 || pattern == 3) m = -m;
            // Multiplies out a(x - k)(x - m - 1/a). Variant 1 has a = 3, k = 2, m = 1, hence b =
            // -10, c = 8 and the roots 2 and 4/3. The second root is never whole, so the two
            // always differ, and neither b nor c can be 0.
            e.b = -e.a * (k + m) - 1;
            e.c = e.a * k * m + k;
            e.n = 2;
            MakeFrac(k, 1, e.root1);
            MakeFrac(e.a * m + 1, e.a, e.root2);
            break;
        }
        default:
            break;
    }
    return e;
}

// The reference is to QuadrCur, so another call changes the example behind it.
const QuadrExample& QuadrMake(int type, int variant) {
    QuadrCur = QuadrExampleOf(type, variant);
    return QuadrCur;
}

EntryItem* QuadrLine1(EntryItem* entries) { return NthEdit(entries, 4); }

namespace {

ShortString N(long long n) { return IntToStr(n); }
ShortString Letter(const QuadrExample& e) { return ShortString(1, e.L); }

// The question, drawn or only measured; boxes (when given) receive the three
// choice boxes. Returns the rightmost x written.
int PutQuestion(int x, int y, int size, bool draw, const QuadrExample& e, EntryItem** boxes) {
    SaveFont();
    CurCanvas->SetFontStyle(fsNone);
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    int right = x;
    // Each piece leaves PenX at its end, so calling this after a piece keeps the widest extent.
    auto reach = [&] { right = std::max(right, PenX); };
    // QuadrMeasureQuestion repeats this test to find the height, so the two conditions must stay
    // alike.
    if (x + TextW(size, TxtFindRoots) <= RightEdge) {
        PutText(x, y, size, draw, TxtFindRoots);
        reach();
    } else {
        PutText(x, y, size, draw, TxtFindReal);
        reach();
        y += h;
        PutText(x, y, size, draw, TxtRootsOf);
        reach();
    }
    CurCanvas->SetFontStyle(fsBold);
    y += 4 * h / 3;
    const ShortString L = Letter(e);
    if (e.type <= 3) {
        ShortString s;
        TrinomText(e.a, e.b, e.c, L, s);
        PutPowers(x, y, size, draw, s + " = 0");
    } else {
        PutPowers(x, y, size, draw, N(e.a) + L + "^2");
        PutSign(PenX, y, size, draw, 1, e.b);
        // A coefficient of 1 or -1 is shown by its sign alone. Variant 30 of type 4 has a = 2, b =
        // 1, c = -1 and reads as twice the square, plus the letter, minus 1. The leading
        // coefficient needs no such test, being 2 or 3.
        if (std::abs(e.b) > 1) PutInt(PenX, y, size, draw, std::abs(e.b));
        PutText(PenX, y, size, draw, L);
        PutSignedInt(PenX, y, size, draw, 1, e.c);
        PutText(PenX, y, size, draw, " = 0");
    }
    reach();
    CurCanvas->SetFontStyle(fsNone);
    y += 3 * h / 2;
    PutText(x, y, size, draw, LangText(Txt::QuadrRootCount));
    int left = PenX;
    for (int d = 0; d <= 2; ++d) {
        const ShortString digit(1, static_cast<char>('0' + d));
        PutText(left + w, y, size, draw, digit);
        // The box is three digit widths wide with the digit in the middle one, so the next box
        // starts two digit widths after this one ends.
        const int next = PenX + 3 * w;
        if (draw) {
            HLineW(left, y, left + 3 * w, 1);
            HLineW(left, y + h, left + 3 * w, 1);
            VLineW(left, y, y + h, 1);
            VLineW(left + 3 * w, y, y + h, 1);
        }
        if (boxes) {
            EntryItem* b = AddEntry(*boxes, ekChoice);
            // One bit for each root count, so an answer line can belong to several counts by
            // combining bits.
            b->Group = static_cast<std::uint8_t>(1 << d);
            b->X = left;
            // For a choice box W and H hold the right and bottom edges, not sizes; Max and Aux
            // hold the digit's own position.
            b->W = left + 3 * w;
            b->Y = y;
            b->H = y + h;
            b->Aux = y;
            b->Max = left + w;
            b->Text = digit;
            b->Selected = false;
        }
        right = std::max(right, left + 3 * w);
        left = next;
    }
    // The pen ends at the widest point of the question, not after the last digit.
    PenX = right;
    RestoreFont();
    return right;
}

}  // namespace

void QuadrDrawQuestion(int x, int y, int size, int t, int v) {
    if (!Known(t, v)) return;
    // Here the boxes are only painted; the list made along the way belongs to this function and is
    // freed at once.
    EntryItem* boxes = nullptr;
    PutQuestion(x, y, size, true, QuadrMake(t, v), &boxes);
    FreeEntries(boxes);
}

void QuadrMeasureQuestion(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    const QuadrExample& e = QuadrMake(t, v);
    SaveFont();
    CurCanvas->SetFontStyle(fsNone);
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    // The font must be regular while this is measured, as it is in PutQuestion, or the two could
    // disagree about the second line.
    const bool twoLines = QuestionLeft + TextW(size, TxtFindRoots) > RightEdge;
    RestoreFont();
    top = 0;
    // The test sheet has DigitH = h here; h itself keeps other callers right too.
    height = 7 * h / 3 + (twoLines ? h : 0) + 5 * h / 3;
    // The callers of the test sheet do not use the width; it is measured anyway.
    width = PutQuestion(QuestionLeft, 0, size, false, e, nullptr) - QuestionLeft;
}

void QuadrMeasureAnswer(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    QuadrMake(t, v);
    int w = 0, h = 0;
    TextSize(size, "-211", w, h);
    width = w;
    // Taller than a line of text, leaving room for a fraction whose numerator and denominator
    // stand above and below the line.
    height = RoundHalfEven(1.7 * h);
    top = RoundHalfEven(0.45 * h);
}

// The worked solution -----------------------------------------------------------

namespace {

// L&k&  =  root.
void RootLine(SolutionPen& p, const ShortString& L, int k, const TFrac& root,
              const ShortString& lead = ShortString()) {
    p.Piece([&](bool draw) {
        PutMarkup(PenX, p.Y(), p.Size(), draw, L + "&" + N(k) + "&  =  ");
        PutFrac(PenX, p.Y(), p.Size(), draw, root.Num, root.Den);
    }, lead);
}

// (-b ± s) / (2a), placed as a text fraction.
void PutRootsFormula(int y, int size, bool draw, int b, int s, int a) {
    const int x = PenX;
    const ShortString left = N(-static_cast<long long>(b)) + " ", right = " " + N(s);
    // Puts the sign with draw off just for its width. That can move the pen, which is why x was
    // saved first, and LastW must be read before another piece is put.
    PutPlusMinus(0, 0, size, false);
    const int pm = LastW;
    const int wn = TextW(size, left) + pm + TextW(size, right);
    const int hn = TextH(size, left);
    const ShortString den = N(2LL * a);
    int wd = 0, hd = 0;
    TextSize(size, den, wd, hd);
    // The wider of the two parts sets the length of the bar, and the narrower one is centred on
    // it.
    const int W = std::max(wn, wd);
    const int numY = y - 7 * hn / 16, denY = y + 5 * hd / 8;
    PutText(x + (W - wn) / 2, numY, size, draw, left);
    PutPlusMinus(PenX, numY, size, draw);
    PutText(PenX, numY, size, draw, right);
    PutText(x + (W - wd) / 2, denY, size, draw, den);
    if (draw) HLineW(x, denY, x + W, 1);
    PenX = x + W;
    LastW = W;
}

}  // namespace

void QuadrDrawSolution(int x, int y, int size, int t, int v) {
    if (!Known(t, v)) return;
    // A copy, unlike in most functions here, so the pieces below do not depend on QuadrCur staying
    // unchanged.
    const QuadrExample e = QuadrMake(t, v);
    const ShortString L = Letter(e);
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    SolutionPen p(x, y, size, 7 * h / 3);
    const ShortString noRoots = LangText(Txt::QuadrNoRoots);
    switch (t) {
        case 1: {
            ShortString s, inParens;
            // Passes 0 for the constant term, as type 1 has none, and then takes the letter out as
            // a factor: one root is 0, the other comes from the parentheses.
            TrinomText(e.a, e.b, 0, L, s);
            BinomInParens(e.a, e.b, L, inParens);
            p.Piece([&](bool draw) { PutPowers(PenX, p.Y(), size, draw, s + " = " + L); });
            p.Piece([&](bool draw) { PutText(PenX + w / 3, p.Y(), size, draw, inParens + " = 0"); });
            p.NewLine(2 * h);
            p.Markup(L + "&1& = 0,    ");
            p.Piece([&](bool draw) {
                PutMarkup(PenX, p.Y(), size, draw, L + "&2& = ");
                PutFrac(PenX, p.Y(), size, draw, -e.b, e.a);
            });
            break;
        }
        case 2: {
            const int aa = std::abs(e.a), ac = std::abs(e.c);
            // Equal signs of a and c mean that the square would have to be negative. The sign is
            // written separately, so the numbers shown are absolute values.
            const bool same = static_cast<long long>(e.a) * e.c > 0;
            p.Piece([&](bool draw) {
                PutPowers(PenX, p.Y(), size, draw, N(aa) + L + "^2  =  ");
                PutText(PenX, p.Y(), size, draw, (same ? "- " : "") + N(ac) + ",");
            });
            p.Piece([&](bool draw) {
                PutPowers(PenX, p.Y(), size, draw, L + "^2  =  ");
                if (same) PutText(PenX, p.Y(), size, draw, "- ");
                PutTextFrac(PenX, p.Y(), size, N(ac), N(aa), draw);
                // The reduced form is added only if there is something to cancel: a = 36 and c =
                // -16 shows 16/36, then 4/9.
                if (Gcd(e.c, e.a) > 1) {
                    PutText(PenX, p.Y(), size, draw, "  =  ");
                    PutFrac(PenX, p.Y(), size, draw, -e.c, e.a);
                }
            }, "       ");
            p.NewLine(2 * h);
            if (!same) {
                RootLine(p, L, 1, e.root1);
                p.Text(" ,");
                RootLine(p, L, 2, e.root2, "      ");
            } else {
                p.Markup(L + "^2^ $> 0");
                p.Text(noRoots, "      ");
            }
            break;
        }
        case 3:
        case 4: {
            // Variant 1 of type 3, with a = 1, b = -6 and c = -16, is written as (-6) squared +
            // 4·16, then 36 + 64 = 100, then 10 squared, and leads to the roots -2 and 8.
            const int D = e.b * e.b - 4 * e.a * e.c;
            p.Piece([&](bool draw) {
                PutText(PenX, p.Y(), size, draw, "D = ");
                if (e.b < 1) {
                    ShortString par;
                    Parens(N(e.b), par);
                    PutPowers(PenX, p.Y(), size, draw, par + "^2");
                } else {
                    PutPowerInt(PenX, p.Y(), size, draw, N(e.b), 2);
                }
            });
            p.Piece([&](bool draw) {
                // The sign of -a * c is pulled to the front so that c can be written without it; a
                // is positive in both types and is left out when it is 1.
                PutSign(PenX, p.Y(), size, draw, 2, -e.a * e.c);
                PutMarkup(PenX, p.Y(), size, draw, "4$|$.$|");
                if (e.a > 1) PutMarkup(PenX, p.Y(), size, draw, N(e.a) + "$|$.$|");
                PutText(PenX, p.Y(), size, draw, N(std::abs(e.c)) + "  =  ");
            });
            p.NewLine(2 * h);
            p.Piece([&](bool draw) {
                PutText(PenX, p.Y(), size, draw, "=  " + N(e.b * e.b));
                PutSignedInt(PenX, p.Y(), size, draw, 2, -4 * e.a * e.c);
                PutText(PenX, p.Y(), size, draw, "  =  " + N(D));
            });
            if (D < 0) {
                p.Text(noRoots, "     ");
            } else if (D == 0) {
                RootLine(p, L, 1, e.root1, "     ");
            } else {
                // D is a perfect square whenever these types have roots: (p - q) squared for type
                // 3, (a(k - m) - 1) squared for type 4. Rounding therefore recovers the exact
                // integer.
                const int s = static_cast<int>(std::lround(std::sqrt(static_cast<double>(D))));
                if (D > 1) p.Markup("  =  " + N(s) + "^2^");
                p.NewLine(2 * h);
                p.Piece([&](bool draw) {
                    PutMarkup(PenX, p.Y(), size, draw, "x&1,2& = ");
                    PutRootsFormula(p.Y(), size, draw, e.b, s, e.a);
                    PutText(PenX, p.Y(), size, draw, " ,");
                });
                RootLine(p, L, 1, e.root1, "      ");
                p.Text(" ,");
                RootLine(p, L, 2, e.root2, "      ");
            }
            break;
        }
        default:
            break;
    }
}

// The answer line ----------------------------------------------------------------

void QuadrBuildAnswerEntry(int x, int y, int size, int t, int v, EntryItem*& entries) {
    if (!Known(t, v)) return;
    const QuadrExample& e = QuadrMake(t, v);
    SaveFont();
    CurCanvas->SetFontStyle(fsNone);
    // Sets the shared digit size in the regular font; the layout below takes its top from DigitH.
    TextSize(size, "2", DigitW, DigitH);
    RestoreFont();
    // The choice boxes enter the list first and so end up behind all the answer fields.
    PutQuestion(x, y, size, true, e, &entries);

    // The adaptation form as a scratch layout of one answer line.
    AdpForm& f = AdpFrm();
    PlacedControl& letter = f.ST1;
    PlacedControl& sub = f.ST2;
    PlacedControl& eq = f.ST3;
    letter.Caption = Letter(e);
    PlaceStaticAt(letter, size - 2, 0, 0);
    letter.Left = 0;
    letter.Top = DigitH;
    sub.Caption = "1";
    PlaceStaticAt(sub, size - 4, 0, 0);
    sub.Left = letter.Right();
    sub.Top = letter.Top + letter.Height / 4;
    eq.Caption = "= ";
    PlaceStaticAt(eq, size, 0, 0);
    eq.Left = sub.Right();
    eq.Top = letter.Top;
    // E1 takes the whole part, E2 the numerator and E3 the denominator. The last two share one
    // left edge, above and below the level of E1, with the bar between them.
    PlaceEditAt(f.E1, size, 1, 0, 0);
    f.E1.Left = eq.Right();
    f.E1.Top = eq.Top - eq.Height / 6;
    PlaceEditAt(f.E2, size, 1, 0, 0);
    f.E2.Left = f.E1.Left + RoundHalfEven(1.15 * f.E1.Width);
    f.E2.Top = f.E1.Top - RoundHalfEven(0.65 * f.E1.Height);
    PlaceEditAt(f.E3, size, 1, 0, 0);
    f.E3.Left = f.E2.Left;
    f.E3.Top = f.E1.Top + RoundHalfEven(0.72 * f.E1.Height);
    const int barY = letter.Top + RoundHalfEven(0.3 * letter.Height);

    // Copies the scratch layout into the list, shifted right by dx. The group tells for which root
    // counts the line applies.
    auto line = [&](int dx, int group, const ShortString& index) {
        auto text = [&](const PlacedControl& c, const ShortString& s, int sizeOffset) {
            EntryItem* st = AddEntry(entries, ekStatic);
            st->Group = static_cast<std::uint8_t>(group);
            st->X = c.Left + dx;
            st->Y = c.Top;
            // For a static text H carries a change of font size, and it has to match the size its
            // prototype was placed with above.
            st->H = sizeOffset;
            st->Text = s;
        };
        auto field = [&](const PlacedControl& c, const ShortString& s) {
            EntryItem* ed = AddEntry(entries, ekEdit);
            ed->Group = static_cast<std::uint8_t>(group);
            ed->X = c.Left + dx;
            ed->Y = c.Top;
            ed->W = 1;
            ed->Max = 0;
            ed->Text = s;
        };
        text(letter, Letter(e), -2);
        text(sub, index, -4);
        text(eq, "=", 0);
        // Whole part, numerator, denominator: because the list grows at the front, readers meet
        // them as fields 3, 2 and 1 of the line. Changing this order would swap the parts of an
        // answer.
        field(f.E1, " ");
        field(f.E2, "");
        field(f.E3, "");
        EntryItem* bar = AddEntry(entries, ekBar);
        bar->Group = static_cast<std::uint8_t>(group);
        bar->X = f.E2.Left + dx;
        bar->Y = barY;
        bar->W = f.E3.Width;
        bar->H = 2;
    };
    line(0, kOneRootMask | kTwoRootsMask, "1");
    line(f.E3.Right() + sub.Width, kTwoRootsMask, "2");
    // Replaces the answer lines when no roots is chosen, and starts where their equals sign
    // stands.
    EntryItem* none = AddEntry(entries, ekStatic);
    none->Group = kNoRootsMask;
    none->X = eq.Left;
    none->Y = eq.Top;
    none->H = 0;
    none->Text = LangText(Txt::QuadrNoRoots);
}

// Returns -1 while nothing is selected. If several boxes were selected, the one furthest down the
// list would count.
int QuadrChosenCount(const EntryItem* entries) {
    int chosen = -1;
    for (const EntryItem* e = entries; e; e = e->Next)
        if (e->Kind == ekChoice && e->Selected && !e->Text.empty()) chosen = e->Text[0] - '0';
    return chosen;
}

namespace {

void WriteLineAnswer(int y, int size, const EntryItem* line) {
    const EntryItem* den = NthEdit(line, 1);
    const EntryItem* num = NthEdit(line, 2);
    const EntryItem* whole = NthEdit(line, 3);
    // The whole part is the third field found, so if it exists the other two do as well and need
    // no test of their own.
    if (!whole) return;
    WriteText(PenX, y, size, Trim(whole->Text));
    const ShortString n = Trim(num->Text), d = Trim(den->Text);
    if (n.empty() && d.empty()) return;
    PenX += TextW(size, "2") / 2;
    WriteTextFrac(PenX, y, size, n, d);
}

}  // namespace

void QuadrDrawGivenAnswer(int y, int size, EntryItem* entries) {
    switch (QuadrChosenCount(entries)) {
        case 0: WriteText(PenX, y, size, LangText(Txt::QuadrNoRoots)); break;
        case 1: WriteLineAnswer(y, size, QuadrLine1(entries)); break;
        case 2:
            WriteLineAnswer(y, size, QuadrLine1(entries));
            // The second answer follows on the same line after a gap of four digits.
            PenX += 4 * TextW(size, "2");
            WriteLineAnswer(y, size, entries);
            break;
        default: break;
    }
}

int QuadrReadAnswer(EntryItem* entries) {
    switch (QuadrChosenCount(entries)) {
        case 0: return 0;
        case 1: return NthEdit(entries, 6) ? ReadFracEntries(QuadrLine1(entries)) : -1;
        case 2: {
            if (!NthEdit(entries, 6)) return -1;
            const int r1 = ReadFracEntries(QuadrLine1(entries));
            const int r2 = ReadFracEntries(entries);
            // The worse status of the two lines wins: -1 if either has it, then 1, and 0 only if
            // both lines were read with 0.
            if (r1 == -1 || r2 == -1) return -1;
            return (r1 == 1 || r2 == 1) ? 1 : 0;
        }
        default: return -1;
    }
}

// Returns 0 for a full match, 1 for a partial one and -1 for none. Any reading status other than 0
// already gives -1.
int QuadrGradeAnswer(int t, int v, EntryItem* entries) {
    if (!Known(t, v)) return -1;
    if (QuadrReadAnswer(entries) != 0) return -1;
    const QuadrExample& e = QuadrMake(t, v);
    const int chosen = QuadrChosenCount(entries);
    if (chosen == 0) return e.n == 0 ? 0 : -1;
    // Must come before the comparisons, because type 2 keeps numbers in the roots even when the
    // equation has none.
    if (e.n == 0) return -1;
    EntryItem* line1 = QuadrLine1(entries);
    EntryItem* line2 = entries;
    const int g1 = GradeFracEntries(line1, e.root1);
    if (chosen == 1) {
        // With two roots in the equation, a single line that matches one of them earns 1 at best,
        // since the other is missing.
        if (e.n == 1) return g1;
        return (g1 >= 0 || GradeFracEntries(line1, e.root2) >= 0) ? 1 : -1;
    }
    if (e.n == 1) return (g1 >= 0 || GradeFracEntries(line2, e.root1) >= 0) ? 1 : -1;
    const int g2 = GradeFracEntries(line2, e.root2);
    // The sum is -2 only when both lines fail. For roots -2 and 8, the answers -2 and 5 give 0 - 1
    // = -1, hence 1. Once a line matches in this order the swapped order cannot match fully,
    // because the roots differ.
    if (g1 + g2 >= -1) return (g1 == 0 && g2 == 0) ? 0 : 1;
    // The roots in the other order.
    const int c = GradeFracEntries(line1, e.root2);
    // For roots -2 and 8 entered as 8 and -2, both grades above are -1 and both of these are 0, so
    // the answer counts in full.
    const int d = GradeFracEntries(line2, e.root1);
    if (c + d != -2) return (c == 0 && d == 0) ? 0 : 1;
    return -1;
}

// The window's check -------------------------------------------------------------

namespace {

struct LineTexts {
    ShortString whole, num, den;
};

// Takes the texts as typed, without trimming; a missing field stays an empty text.
LineTexts TextsOf(const EntryItem* line) {
    LineTexts t;
    const EntryItem* den = NthEdit(line, 1);
    const EntryItem* num = NthEdit(line, 2);
    const EntryItem* whole = NthEdit(line, 3);
    if (den) t.den = den->Text;
    if (num) t.num = num->Text;
    if (whole) t.whole = whole->Text;
    return t;
}

struct LineCheck {
    bool answered = false;
    int s1 = -1, s2 = -1;  // against root 1 and root 2
    ShortString v1, v2;
};

LineCheck CheckLine(const LineTexts& t, Canvas* image, const QuadrExample& e, int x, int y, int size) {
    LineCheck c;
    bool answered2 = false;
    CheckFracTexts(t.whole, t.num, t.den, image, e.root1, x, y, size, false, c.answered, c.s1);
    // The next check overwrites the shared VerdictText, so the text for root 1 has to be copied
    // now.
    c.v1 = VerdictText;
    CheckFracTexts(t.whole, t.num, t.den, image, e.root2, x, y, size, false, answered2, c.s2);
    c.v2 = VerdictText;
    return c;
}

}  // namespace

ShortString QuadrChooseCountFirst() { return LangText(Txt::QuadrCountFirst); }

// Judges against QuadrCur, which must still be the example on show. It also leaves CurCanvas set
// to image.
CheckOutcome QuadrCheck(int chosen, EntryItem* entries, Canvas* image, int x0, int y0, int size) {
    const QuadrExample& e = QuadrCur;
    CurCanvas = image;
    ClearCanvas();
    const int h = TextH(size, "2");
    const int k = 3 * h / 2;
    const ShortString L = Letter(e);
    auto label = [&](int index, int y) { WriteMarkup(x0, y, size, L + "&" + N(index) + "&:  "); };
    // Keeps VerdictText in step with what is written on the canvas.
    auto say = [&](int x, int y, const ShortString& s) {
        VerdictText = s;
        WriteText(x, y, size, s);
    };
    auto wrong = [&] {
        VerdictText = MsgWrong;
        ShowWrong(x0, y0, size);
        return CheckOutcome::Wrong;
    };
    if (chosen < 0) {
        say(x0, y0, QuadrChooseCountFirst());
        return CheckOutcome::NotJudged;
    }
    // Handles no roots on either side before a field is read. Claiming none is right only if there
    // are none, and a value typed for such an equation is wrong whatever it is.
    if (chosen == 0 || e.n == 0) {
        if (chosen == 0 && e.n == 0) {
            say(x0, y0, MsgRight);
            return CheckOutcome::Right;
        }
        return wrong();
    }
    const LineTexts t1 = TextsOf(QuadrLine1(entries));
    if (chosen == 1) {
        // One line: judged as a single answer only when there is one root.
        bool answered = false;
        int status = -1;
        const bool drawn = e.n == 1;
        CheckFracTexts(t1.whole, t1.num, t1.den, image, e.root1, x0, y0, size, drawn, answered, status);
        auto twoRoots = [&](int st) {
            // Copied before say changes VerdictText, which at this point still holds the text of
            // the last check.
            const ShortString verdict = st == 0 ? MsgRight : VerdictText;
            label(1, y0);
            say(PenX, y0, verdict);
            WriteText(x0, y0 + k, size, LangText(Txt::QuadrHasTwoRoots));
        };
        if (!answered) {
            if (!drawn) say(x0, y0, VerdictText);
            return CheckOutcome::NotJudged;
        }
        // With one root the check has already written its own verdict, so only a complete miss is
        // replaced by the general message.
        if (drawn) {
            if (status < 0) return wrong();
            return FracOutcome(answered, status);
        }
        if (status < 0) {
            // The value missed root 1, so it is tried against root 2 before being called wrong;
            // VerdictText then belongs to this second check.
            CheckFracTexts(t1.whole, t1.num, t1.den, image, e.root2, x0, y0, size, false, answered, status);
            if (status < 0) return wrong();
        }
        // One of the two roots, but the equation has two.
        twoRoots(status);
        return CheckOutcome::Wrong;
    }

    // Two lines, each judged against both roots, so either order is right.
    const int k2 = 2 * h;
    const LineCheck a = CheckLine(t1, image, e, x0, y0, size);
    const LineCheck b = CheckLine(TextsOf(entries), image, e, x0, y0, size);
    // True if both lines hit one root and the first line misses the other. For a double root a
    // value hits both, so the test stays false and the closing remark about one root is reached
    // instead.
    const bool sameRoot = (a.s1 >= 0 && b.s1 >= 0 && a.s2 < 0) || (a.s2 >= 0 && b.s2 >= 0 && a.s1 < 0);
    // Picks one verdict per line: an unreadable line keeps its message with status -1, a full
    // match with either root is right, and otherwise the text of the root that was matched is
    // used, or that of root 2 if neither was.
    auto verdictOf = [](const LineCheck& c, int& st) -> ShortString {
        if (!c.answered) { st = -1; return c.v2; }
        if (c.s1 == 0 || c.s2 == 0) { st = 0; return MsgRight; }
        if (c.s1 < 0) { st = c.s2; return c.v2; }
        st = c.s1;
        return c.v1;
    };
    int st1 = -1, st2 = -1;
    const ShortString v1 = verdictOf(a, st1);
    // A line without a readable value is to be mended before the answer counts.
    const CheckOutcome judged = a.answered && b.answered ? CheckOutcome::Wrong : CheckOutcome::NotJudged;
    if (sameRoot) {
        // The same root typed twice: the second one is wrong.
        label(1, y0);
        say(PenX, y0, v1);
        label(2, y0 + k2);
        say(PenX, y0 + k2, MsgWrong);
        return judged;
    }
    const ShortString v2 = verdictOf(b, st2);
    // Repeated roots have been ruled out above, so two full matches must be the two different
    // roots.
    if (a.answered && b.answered && e.n == 2 && st1 == 0 && st2 == 0) {
        say(x0, y0, MsgRight);
        return CheckOutcome::Right;
    }
    // Two misses get a single message; if only one line fails, each line gets its own verdict
    // below.
    if (a.answered && b.answered && st1 < 0 && st2 < 0 && e.n == 2) return wrong();
    label(1, y0);
    say(PenX, y0, v1);
    label(2, y0 + k2);
    say(PenX, y0 + k2, v2);
    // Both lines may match here, but the outcome is still not right, because two roots were
    // claimed where there is one.
    if (e.n == 1) WriteText(x0, y0 + k2 + k2 + k2 / 2, size, LangText(Txt::QuadrHasOneRoot));
    return judged;
}

// Writes the squares from 11 to 21, that is 121 to 441, and puts the font colour back afterwards.
void DrawSquaresTable(int size) {
    PaintCanvas(clAqua);
    const Color colour = CurCanvas->FontColor();
    CurCanvas->SetFontColor(clGray);
    const int h = TextH(size, "2");
    int y = h / 3;
    for (int n = 11; n <= 21; ++n) {
        WritePowers(0, y, size, N(n) + "^2 = " + N(n * n));
        y += 4 * h / 3;
    }
    CurCanvas->SetFontColor(colour);
}

// Filled once, at the first call. The type captions stand in the order of the case numbers used
// throughout, so the two must be changed together.
const TrainerInfo& QuadrInfo() {
    static const TrainerInfo info{
        .number = kQuadrTrainer,
        .windowKey = "Uquadr",
        .captions =
            {
                .title = Txt::QuadrTitle,
                .types = Txt::QuadrTypes,
                .next = Txt::QuadrNext,
                .check = Txt::QuadrCheck,
                .solution = Txt::QuadrSolution,
                .exit = Txt::QuadrExit,
                .tally = Txt::QuadrTally,
            },
        .types =
            {
                {"ax^2^ + bx = 0", 15, 2},
                {"ax^2^ + c = 0", 15, 3},
                {"x^2^ + bx + c = 0", 15, 0},
                {"ax^2^ + bx + c = 0", 15, 0},
            },
        .referenceLinks = true,
        .keepsSelectedType = true,
        .ops =
            {
                .TaskVariants = &QuadrVariants,
                .MeasureQuestion = &QuadrMeasureQuestion,
                .MeasureAnswer = &QuadrMeasureAnswer,
                .DrawQuestion = &QuadrDrawQuestion,
                .BuildAnswerEntry = &QuadrBuildAnswerEntry,
                .DrawSolution = &QuadrDrawSolution,
                .DrawGivenAnswer = &QuadrDrawGivenAnswer,
                .ReadAnswer = &QuadrReadAnswer,
                .GradeAnswer = &QuadrGradeAnswer,
            },
    };
    return info;
}

}  // namespace trv
