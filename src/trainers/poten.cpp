// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/poten.h"

#include <algorithm>
#include <cstdlib>

#include "drawing/composite.h"
#include "drawing/draw_state.h"
#include "drawing/extent_canvas.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "numbers/frac.h"
#include "platform/system.h"
#include "answers/entry_item.h"
#include "trainers/trainer_info.h"

namespace trv {

// Runs a four-choice trainer on powers with whole and fractional exponents, roots, and products
// and quotients of powers. PotenExampleOf turns a type and variant into coefficients, box order
// and right letter by fixed arithmetic, and PotenMake stores the result in PotenCur, which the
// measuring, drawing and solution functions refresh before they work. Drawing passes its position
// along through the shared PenX: each piece starts where the last one ended. The shape helpers
// also read DigitW and DigitH, so an entry point must set these for its size before it calls them.
// PotenInfo gathers the functions into the table that describes the trainer.
PotenExample PotenCur;
// Entries of the question last drawn by PotenDrawQuestion, which frees them before it builds the
// next. PotenMeasureQuestion builds into a list of its own, so measuring leaves this one alone.
ChoiceList PotenList;

char ExampleLetter(int variant) {
    // The terminating zero of the string is not a letter, hence the minus one.
    const int n = static_cast<int>(sizeof(kExampleLetters)) - 1;
    // In C++ the remainder takes the sign of the dividend, so adding n and reducing again keeps
    // the index in 0..n-1: with variant -1 the first remainder is -1 and the index n - 1, the last
    // letter.
    return kExampleLetters[((variant % n) + n) % n];
}

// The counts follow from the remainders in PotenExampleOf. Types 1 and 2 use v mod 19 and the
// parity of v, which repeat after 38; types 5 and 6 use v mod 5, 7 and 4, which repeat after 140.
// For types 3, 4 and 7 the pair of mod 5 and mod 7 repeats after 35, and 70 goes through the pairs
// twice. An unknown type also gets 140, so this count does not tell whether a type exists.
int PotenVariants(int type) {
    switch (type) {
        case 1:
        case 2: return 38;
        case 3:
        case 4:
        case 7: return 70;
        default: return 140;
    }
}

namespace {

// Every task operation does nothing for an example the trainer lacks.
bool Known(int type, int variant) { return HasExample(kPotenTypes, &PotenVariants, type, variant); }

}  // namespace

// P to the power |Q|; the sign of Q is left to the callers, which write N or 1/N.
// PotenDrawSolution calls it for every type, and the largest magnitude there is 7^9 = 40353607
// (type 3, variant 41), which fits an int. Wider ranges of P or Q would need this checked again.
int PotenN(const PotenExample& e) {
    int n = 1;
    for (int i = 0; i < std::abs(e.Q); ++i) n *= e.P;
    return n;
}

namespace {

// Remainder of a variant that is positive for every variant the trainer makes.
int Mod(int a, int m) { return ((a % m) + m) % m; }

ShortString Letter(const PotenExample& e) { return ShortString(1, e.L); }

}  // namespace

// Depends on nothing but t and v, so the same pair gives the same question, box order and answer
// each time. It does not check its arguments; the task operations do that through Known. The
// option numbers put into right must agree with the numbering in OptionOf.
PotenExample PotenExampleOf(int t, int v) {
    PotenExample e;
    e.type = t;
    e.variant = v;
    e.L = ExampleLetter(v);

    // The swaps act one after another on the same order, so changing their sequence or a condition
    // moves the answers of existing variants to other letters. For type 1, variant 0 the first
    // test holds and none of the four swaps fires: the order stays reversed.
    e.order = (Mod(v, 5) == 0 || Mod(v, 7) + 1 == t) ? SlotOrder::Reversed(4) : SlotOrder(4);
    if (Mod(v + t, 7) > 4) e.order.Swap(1, 2);
    if (Mod((v + 59 - t) / 3, 11) < 4) e.order.Swap(3, 4);
    if (Mod(3 * v + 4, 5) % 2 == 1) e.order.Swap(2, 3);
    if (Mod(4 * v + 5, 17) > 10) e.order.Swap(1, 4);

    int right = 1;
    // The alternative is a second accepted form of the answer, set below where the right option is
    // a whole number, 1 or the bare letter. Otherwise this marker stays.
    ShortString alt(1, kNoAlternative);
    if (t == 1 || t == 2) {
        // Each remainder 0..18 gives one base and exponent: 0..3 give 2^3 to 2^6, 4 and 5 give 3^3
        // and 3^4, 6..8 give 4^2 to 4^4, 9 and 10 give 5^2 and 5^3, and 11..18 give the squares of
        // 6 to 13. The largest value is 4^4 = 256.
        const int r = Mod(v, 19);
        if (r <= 3) { e.P = 2; e.Q = r + 3; }
        else if (r <= 5) { e.P = 3; e.Q = r - 1; }
        else if (r <= 8) { e.P = 4; e.Q = r - 4; }
        else if (r <= 10) { e.P = 5; e.Q = r - 7; }
        else { e.P = r - 5; e.Q = 2; }
        // Since 19 is odd, each remainder meets both parities within the 38 variants, so every
        // power comes up with a positive and a negative exponent.
        if (v % 2 != 0) e.Q = -e.Q;
        const ShortString n = IntToStr(PotenN(e));
        // Option 3 is N and option 4 is 1/N. Type 1 asks for P^Q and type 2 for (1/P)^Q, so the
        // sign of Q picks opposite options. Type 1, variant 1 has P = 2, Q = -4, N = 16: the
        // answer is 1/16, option 4, with no alternative.
        if (t == 1) {
            right = e.Q < 0 ? 4 : 3;
            if (e.Q > 0) alt = n;
        } else {
            right = e.Q < 0 ? 3 : 4;
            if (e.Q < 0) alt = n;
        }
    } else if (t == 3 || t == 4 || t == 7) {
        e.P = Mod(v, 5) + 2;
        e.Q = Mod(v, 7) + 3;
        // Keeps P/Q irreducible. P starts in 2..6 and Q lies in 3..9; when they share a factor Q
        // cannot be 7, so 7 is coprime to it. Variant 5 starts as 2/8 and becomes 7/8. It also
        // means P is never Q or -Q, so the type 7 exponent P + S*Q is never zero.
        if (Gcd(e.P, e.Q) > 1) e.P = 7;
        if ((v / 6) % 2 != 0) e.P = -e.P;
        e.S = (v / 12) % 2 != 0 ? 1 : -1;
        if (t == 3) right = e.P < 0 ? 1 : 4;
        else if (t == 4) right = e.P < 0 ? 3 : 2;
        else right = e.P + e.S * e.Q < 0 ? 1 : 4;
    } else {
        e.P = Mod(v, 5) + 2;
        e.Q = Mod(v, 7) + 3;
        // The four remainders give the four sign pairs. As 4 is coprime to 5 and 7, each pair of
        // sizes meets each pair of signs once in 140 variants.
        switch (Mod(v, 4)) {
            case 1: e.P = -e.P; break;
            case 2: e.Q = -e.Q; break;
            case 3: e.P = -e.P; e.Q = -e.Q; break;
            default: break;
        }
        if (t == 5) {
            right = 1;
            // An exponent of 0 or 1 is drawn in its box as 1 or the bare letter, and that text
            // becomes the alternative. Type 5, variant 1 has P = -3, Q = 4: the sum is 1, so the
            // letter itself is accepted.
            if (e.P + e.Q == 0) alt = "1";
            else if (e.P + e.Q == 1) alt = Letter(e);
        } else {
            right = 2;
            if (e.P == e.Q) alt = "1";
            else if (e.P - e.Q == 1) alt = Letter(e);
        }
    }
    // Up to here right is an option number; this turns it into the letter of the box that shows
    // the option, so it must follow the last swap.
    e.right = LetterOfOption(e.order, right);
    e.alternative = alt;
    return e;
}

// The returned reference is to PotenCur itself, so a later call with another type or variant
// changes the example under anyone still holding it.
const PotenExample& PotenMake(int type, int variant) {
    PotenCur = PotenExampleOf(type, variant);
    return PotenCur;
}

// Starts from a fixed box per type in units of the digit size, then widens it by what the real
// drawing covers. For an unknown example the three results are left as the caller set them.
void PotenMeasureQuestion(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    PotenMake(t, v);
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    // The boxes keep their content clear of the letter and separator, up to
    // a digit and a half wider each than the bare layout: 6w more for four.
    width = 36 * w;
    if (t == 3 || t == 4 || t == 6) height = 11 * h / 2;
    else if (t == 7) height = 16 * h / 3;
    else height = 5 * h;
    top = (t == 4 || t == 6) ? h / 4 : 0;
    // Some roots and powers reach a few pixels below that box, and the test
    // sheet reserves exactly this box: it grows to hold the whole drawing
    // (boxes built aside and dropped).
    FitBox(MeasureDrawn([&] {
               EntryItem* aside = nullptr;
               PotenBuildAnswerEntry(0, 0, size, t, v, aside);
               FreeEntries(aside);
           }),
           0, height, width, top);
}

// The same box for every type: the answer is given as a single line, whatever the question looks
// like.
void PotenMeasureAnswer(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    PotenMake(t, v);
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    width = 29 * w;
    height = 3 * h / 2;
    top = h / 8;
}

// Shapes of formulas and boxes ----------------------------------------------------

namespace {

// Each leaves PenX at its right end. W, H = DigitW, DigitH at the size.

// Root of degree k over L^e (L alone for e = 1).
void Root(int x0, int y, int size, char l, int k, int e) {
    const int W = DigitW, H = DigitH;
    int h = 0;
    if (e == 1) {
        WriteText(x0 + 2 * W, y + H / 3, size, ShortString(1, l));
        h = H;
    } else {
        WriteMarkup(x0 + (2 + (k > 9 ? 1 : 0)) * W, y + 2 * H / 3, size,
                    ShortString(1, l) + "^" + IntToStr(e) + "^");
        h = H * 4 / 3;
    }
    WriteRootN(x0, y + H / 3, size - 2, k, PenX - x0 - 2 * W, h, LineW);
}

// 1 over the root of degree k over L^|e|.
void RecipRoot(int x0, int y, int size, char l, int k, int e) {
    const int H = DigitH;
    Root(x0, y + H, size, l, k, std::abs(e));
    const int end = PenX;
    const int w1 = TextW(size, "1");
    WriteText((x0 + end) / 2 - w1 / 2, y, size, "1");
    HLine(x0, y + H, end);
    PenX = end;
}

// L^(a/b), reduced; a whole exponent as a plain superscript.
void FracPower(int x, int y, int size, char l, int a, int b) {
    WriteText(x, y, size, ShortString(1, l));
    const int end = PenX;
    WriteFracExp(end, y, size, a, b);
    if (PenX < end) PenX = end;  // an exponent of 1 writes nothing
}

// L to a whole power n, written as a pupil would leave it.
void SpecialPower(int x, int y, int size, char l, int n) {
    const ShortString L(1, l);
    if (n == 0) WriteText(x, y, size, "1");
    else if (n == 1) WriteText(x, y, size, L);
    else if (n >= 2) WritePowerInt(x, y, size, L, n);
    else if (n == -1) WriteTextFrac(x, y, size, "1", L);
    else WriteMarkupFrac(x, y, size, "1", L + "^" + IntToStr(-static_cast<long long>(n)) + "^");
}

// L^a over L^b with a bar.
void Quotient(int x, int y, int size, char l, int a, int b) {
    const int H = DigitH;
    const ShortString L(1, l);
    WriteMarkup(x, y + H / 3, size, L + "^" + IntToStr(a) + "^");
    // The second line moves PenX, so the end of the first is kept: the bar has to span the longer
    // of the two.
    const int e1 = PenX;
    WriteMarkup(x, y + 5 * H / 3, size, L + "^" + IntToStr(b) + "^");
    const int end = std::max(e1, PenX);
    HLine(x, y + 13 * H / 9, end);
    PenX = end;
}

// The kind decides both how the content is drawn and how DrawBox sizes the frame around it, so a
// new kind needs a case there as well as a use in OptionOf.
enum class BoxKind { Whole, Fraction, Root, RecipRoot, Quotient, FracPower, Special };

struct Option {
    BoxKind kind = BoxKind::Whole;
    int a = 0, b = 0;  // whole: n; fraction: num/den; roots: degree, exponent; quotient,
                       // fractional power: the two exponents; special: n
    int row = 0;       // the box row's top
};

// The width and height of the text " A  " followed by n, which sizes the number boxes.
ShortString NumberBoxText(char letter, int n) { return " " + ShortString(1, letter) + "  " + IntToStr(n); }

// Where a box's content starts: its kind's place, but never over the letter or
// the separator (a root's hook or a letter would otherwise run through them).
int ContentX(const ChoiceBox& b, int x) { return std::max(x, b.separator + DigitW / 3); }

// Draws box `letter` with its left edge at left; returns it.
ChoiceBox DrawBox(int left, int size, char letter, char l, const Option& o) {
    const int W = DigitW, H = DigitH;
    const int top = o.row;
    ChoiceBox b;
    b.left = left;
    b.top = top;
    b.letter = letter;
    int pad = W / 2;
    switch (o.kind) {
        case BoxKind::Whole:
        case BoxKind::Fraction: {
            const bool whole = o.kind == BoxKind::Whole;
            const int ly = whole ? top + H / 4 : top + H / 2;
            b.separator = WriteChoiceLetter(left, left + 2 * W / 3, ly, size, letter);
            if (whole) WriteInt(left + 3 * W, ly, size, o.a);
            else WriteFrac(left + 3 * W, ly, size, o.a, o.b);
            const int end = PenX;
            // A fraction is sized as if its numerator times denominator stood on one line, so
            // -1/16 reserves the width of -16, sign included.
            const ShortString t = NumberBoxText(letter, whole ? o.a : o.a * o.b);
            int tw = 0, th = 0;
            TextSize(size, t, tw, th);
            b.bottom = whole ? top + 2 * H / 3 + th : top + 5 * H / 4 + th;
            // Never through the number, whatever its width.
            b.right = std::max(left + W + tw, end + W / 2);
            break;
        }
        case BoxKind::Root:
            b.separator = WriteChoiceLetter(left, left + W / 2, top + H / 2, size, letter);
            Root(ContentX(b, left + W), top, size, l, o.a, o.b);
            b.bottom = top + 2 * H;
            b.right = PenX + pad;
            break;
        case BoxKind::RecipRoot:
            b.separator = WriteChoiceLetter(left, left + W / 2, top + 2 * H / 3, size, letter);
            RecipRoot(ContentX(b, left + W), top, size, l, o.a, o.b);
            b.bottom = top + 8 * H / 3 + H / 6;  // clear of the root's foot
            b.right = PenX + pad;
            break;
        case BoxKind::Quotient:
            b.separator = WriteChoiceLetter(left, left + W / 2, top + 2 * H / 3, size, letter);
            Quotient(ContentX(b, left + W), top, size, l, o.a, o.b);
            b.bottom = top + 8 * H / 3 + H / 6;  // clear of the denominator
            b.right = PenX + pad;
            break;
        case BoxKind::FracPower:
            b.top = top - 2 * H / 3;
            b.separator = WriteChoiceLetter(left, left + 2 * W / 3, top, size, letter);
            FracPower(ContentX(b, left + 4 * W / 3), top + H / 3, size, l, o.a, o.b);
            b.bottom = top + 4 * H / 3;
            b.right = PenX + 2 * W / 3;
            break;
        case BoxKind::Special: {
            b.top = top - 2 * H / 3;
            b.separator = WriteChoiceLetter(left, left + 2 * W / 3, top - H / 3, size, letter);
            // A fraction's numerator would touch the top edge: the fraction sits a
            // little lower, and the bottom follows.
            const int drop = o.a < 0 ? H / 6 : 0;
            SpecialPower(ContentX(b, left + 4 * W / 3), top - H / 3 + drop, size, l, o.a);
            // The height follows the shape: a plain power needs H, 1/L a third more, and 1 over a
            // power three quarters more, each fraction plus its drop. With H = 24, exponent 3
            // gives a bottom 24 below the row, -1 gives 36 and -2 gives 46.
            b.bottom = top + H + (o.a == -1 ? H / 3 : 0) + (o.a < -1 ? 3 * H / 4 : 0) + drop;
            b.right = PenX + 2 * W / 3;
            break;
        }
    }
    DrawChoiceFrame(b);
    return b;
}

// Option number u (1..4) of the example, with its box row.
Option OptionOf(const PotenExample& e, int u, int fy) {
    const int H = DigitH;
    const int P = e.P, Q = e.Q, aP = std::abs(P);
    Option o;
    o.row = fy + 2 * H;
    switch (e.type) {
        case 1:
        case 2: {
            const int N = PotenN(e);
            // For type 1, variant 1 (P = 2, Q = -4) the four options are -8, -1/16, 16 and 1/16.
            // Option 2 puts the sign on 1/N when the exponent is negative, and otherwise shows 1
            // over the product P*Q.
            if (u == 1) o = {BoxKind::Whole, P * Q, 0, o.row};
            else if (u == 2) o = P * Q < 1 ? Option{BoxKind::Fraction, -1, N, o.row}
                                           : Option{BoxKind::Fraction, 1, P * Q, o.row};
            else if (u == 3) o = {BoxKind::Whole, N, 0, o.row};
            else o = {BoxKind::Fraction, 1, N, o.row};
            break;
        }
        case 3:
            o.row = fy + 3 * H / 2;
            if (u == 1) o = {BoxKind::RecipRoot, Q, aP, o.row};
            else if (u == 2) o = {BoxKind::Root, aP, Q, o.row};
            else if (u == 3) o = P <= 0 ? Option{BoxKind::Quotient, Q, aP, o.row}
                                        : Option{BoxKind::Quotient, aP, Q, o.row};
            else o = {BoxKind::Root, Q, aP, o.row};
            break;
        case 4:
            if (u == 1) {
                o = P <= 0 ? Option{BoxKind::Quotient, Q, aP, 0} : Option{BoxKind::Quotient, aP, Q, 0};
                // The three power boxes of this type start 2H/3 above their row, at fy + 4H/3,
                // while a quotient box starts at its row. The factor 1.34 brings the tops level:
                // with H = 30 both come to fy + 40.
                o.row = fy + RoundHalfEven(1.34 * H);
            } else if (u == 2) o = {BoxKind::FracPower, aP, Q, o.row};
            else if (u == 3) o = {BoxKind::FracPower, -aP, Q, o.row};
            else o = {BoxKind::FracPower, -Q, aP, o.row};
            break;
        case 5:
        case 6:
            if (u == 1) o = {BoxKind::Special, P + Q, 0, o.row};
            else if (u == 2) o = {BoxKind::Special, P - Q, 0, o.row};
            else if (u == 3) o = {BoxKind::Special, P * Q, 0, o.row};
            else if (aP < std::abs(Q) || aP % std::abs(Q) != 0) o = {BoxKind::FracPower, P, Q, o.row};
            else o = {BoxKind::Special, P / Q, 0, o.row};
            break;
        case 7: {
            o.row = fy + 3 * H / 2 - H / 6;
            const int m = P + e.S * Q;
            if (u == 1) o = {BoxKind::RecipRoot, Q, std::abs(m), o.row};
            else if (u == 2) o = {BoxKind::Special, P - Q, 0, o.row + 2 * H / 3};
            else if (u == 3) o = {BoxKind::RecipRoot, Q + e.S, aP, o.row};
            else o = {BoxKind::Root, Q, std::abs(m), o.row};
            break;
        }
        default:
            break;
    }
    return o;
}

// The question's formula of the type at (fx, fy).
void QuestionFormula(const PotenExample& e, int fx, int fy, int size) {
    const int W = DigitW, H = DigitH;
    const ShortString L = Letter(e);
    switch (e.type) {
        case 1:
            WritePower(fx, fy, size + 1, IntToStr(e.P), IntToStr(e.Q));
            break;
        case 2:
            WriteBrace(fx, fy - H / 6, 3 * H / 2, LineW, true);
            WriteFrac(PenX + W / 3, fy, size, 1, e.P);
            WriteBrace(PenX + W / 3, fy - H / 6, 3 * H / 2, LineW, false);
            WriteSupInt(PenX + W / 3, fy - H / 2, size, e.Q);
            break;
        case 3:
            FracPower(fx, fy, size, e.L, e.P, e.Q);
            break;
        case 4:
            // A negative exponent is shown as 1 over the root, and both helpers get a positive
            // power of the letter.
            if (e.P <= 0) RecipRoot(fx, fy - 3 * H / 2, size, e.L, e.Q, std::abs(e.P));
            else Root(fx, fy - H, size, e.L, e.Q, e.P);
            break;
        case 5:
            WritePowerInt(fx, fy - H / 2, size, L, e.P);
            WriteDot(PenX, fy - H / 2, size);
            WritePowerInt(PenX, fy - H / 2, size, L, e.Q);
            break;
        case 6:
            WriteMarkupFrac(fx, fy - H / 2, size, L + "^" + IntToStr(e.P) + "^",
                            L + "^" + IntToStr(e.Q) + "^");
            break;
        case 7: {
            WriteText(fx, fy, size, L);
            int supSize = 0, supY = 0, supX = 0;
            SupPlace(PenX, fy, size, supSize, supY, supX);
            supY -= H / 3;
            // The exponent P/Q plus or minus 1 is written in the smaller size SupPlace returns,
            // and the signed 1 follows from the fraction's end.
            WriteFrac(supX + W / 3, supY - H / 7, supSize, e.P, e.Q);
            WriteSignedInt(PenX, supY, supSize, 1, e.S);
            break;
        }
        default:
            break;
    }
}

void StatementLines(const PotenExample& e, ShortString& line1, ShortString& line2) {
    switch (e.type) {
        case 1:
        case 2:
            line1 = LangText(Txt::PotenRaise1);
            line2 = LangText(Txt::PotenRaise2);
            break;
        case 3:
            line1 = LangText(Txt::PotenToRoot1);
            line2 = LangText(Txt::PotenToRoot2);
            break;
        case 4:
            line1 = LangText(Txt::PotenFromRoot1);
            line2 = LangText(Txt::PotenFromRoot2);
            break;
        case 5:
        case 6:
            line1 = LangText(Txt::PotenAsPower1);
            line2 = LangText(Txt::PotenAsPower2) + Letter(e) + LangText(Txt::PotenAsPower3);
            break;
        default:
            line1 = LangText(Txt::PotenAsRoot1);
            line2 = LangText(Txt::PotenAsRoot2);
            break;
    }
}

// Regular style for the drawing, the caller's style back afterwards.
class RegularStyle {
public:
    RegularStyle() : style_(CurCanvas->FontStyle()) { CurCanvas->SetFontStyle(fsNone); }
    ~RegularStyle() { CurCanvas->SetFontStyle(style_); }
    RegularStyle(const RegularStyle&) = delete;
    RegularStyle& operator=(const RegularStyle&) = delete;

private:
    int style_;
};

}  // namespace

// Draws the whole question on CurCanvas and adds four box regions and the right answer to the
// caller's list, which the caller has to free. An unknown example returns before PotenCur is
// touched. The reference e is to PotenCur, so nothing called from here may make another example
// current.
void PotenBuildAnswerEntry(int x, int y, int size, int t, int v, EntryItem*& entries) {
    if (!Known(t, v)) return;
    const PotenExample& e = PotenMake(t, v);
    const RegularStyle regular;
    // Comes after the switch to regular style, so that digits are measured as they will be drawn,
    // and before the helpers that read DigitW and DigitH.
    TextSize(size, "2", DigitW, DigitH);
    const int W = DigitW, H = DigitH;
    ShortString line1, line2;
    StatementLines(e, line1, line2);
    WriteText(x, y, size, line1);
    const int end1 = PenX;
    WriteText(x, y + 7 * H / 6, size, line2);
    // The formula stands to the right of the longer statement line, three digits clear. For types
    // 1 and 2 it sits halfway between the two lines, for the others level with the second.
    const int fx = std::max(end1, PenX) + TextW(size, "345");
    const int fy = t <= 2 ? y + (7 * H / 6) / 2 : y + 7 * H / 6;
    QuestionFormula(e, fx, fy, size);

    // Each box starts one digit width after the last right edge; beginning one width left of x
    // puts the first box exactly at x.
    PenX = x - W;
    for (int box = 1; box <= 4; ++box) {
        const ChoiceBox b = DrawBox(PenX + W, size, BoxLetter(box), e.L, OptionOf(e, e.order[box], fy));
        AddChoiceRegion(entries, b);
        PenX = b.right;
    }
    AddChoiceAnswer(entries, e.right, e.alternative);
}

void PotenDrawQuestion(int x, int y, int size, int t, int v) {
    if (!Known(t, v)) return;
    // The old boxes go before the new ones are built into the same list; otherwise regions of the
    // previous question would remain in it. An unknown example returns earlier and leaves the list
    // as it was.
    FreeEntries(PotenList.entries);
    PotenBuildAnswerEntry(x, y, size, t, v, PotenList.entries);
    KeepChoiceList(PotenList);
}

// Solutions ------------------------------------------------------------------------

namespace {

// A number in a power's exponent: negative ones in parentheses.
ShortString ExpText(int n) { return n < 0 ? "(" + IntToStr(n) + ")" : IntToStr(n); }

// P·P·...·P = N, |Q| factors.
void ProductLine(const PotenExample& e, int x, int y, int size) {
    const int W = DigitW;
    PenX = x;
    for (int i = 0; i < std::abs(e.Q); ++i) {
        if (i > 0) WriteDot(PenX, y, size);
        WriteInt(PenX, y, size, e.P);
    }
    WriteText(PenX + W, y, size, "= " + IntToStr(PotenN(e)));
}

}  // namespace

// Writes the working on one line, each part starting from the PenX of the one before, and then the
// answer letter below. It makes the example current itself, so it does not rely on the question
// having been drawn first.
void PotenDrawSolution(int x, int y, int size, int t, int v) {
    if (!Known(t, v)) return;
    const PotenExample& e = PotenMake(t, v);
    const RegularStyle regular;
    TextSize(size, "2", DigitW, DigitH);
    const int W = DigitW, H = DigitH;
    const ShortString L = Letter(e);
    const int N = PotenN(e);
    switch (t) {
        case 1:
            ProductLine(e, x, y, size);
            // A negative exponent goes on from the product: for variant 1, 2·2·2·2 = 16 is
            // followed by 2^-4 = 16^-1 = 1/16.
            if (e.Q < 0) {
                WritePowerInt(PenX + 3 * W, y, size, IntToStr(e.P), e.Q);
                WriteText(PenX + W, y, size, "= ");
                WritePowerInt(PenX, y, size, IntToStr(N), -1);
                WriteText(PenX + W, y, size, "= ");
                WriteFrac(PenX, y, size, 1, N);
            }
            break;
        case 2:
            ProductLine(e, x, y, size);
            QuestionFormula(e, PenX + 4 * W, y, size);
            WriteText(PenX + W, y, size, "= ");
            // Turning the fraction over removes the minus: variant 1 goes from (1/2)^-4 to 2^4 =
            // 16, while variant 0 goes from (1/2)^3 to 1/2^3 = 1/8.
            if (e.Q < 0) {
                WritePowerInt(PenX, y, size, IntToStr(e.P), -e.Q);
                WriteText(PenX + W, y, size, "= ");
                WriteInt(PenX, y, size, N);
            } else {
                WritePowersFrac(PenX, y, size, "1", IntToStr(e.P) + "^" + IntToStr(e.Q));
                WriteText(PenX + W, y, size, "= ");
                WriteFrac(PenX, y, size, 1, N);
            }
            break;
        case 3:
            // The rule is shown with a positive exponent first and, for a negative P, applied
            // again to the reciprocal. Variant 6 has P = -7, Q = 9: first the power 7/9 as a root,
            // then -7/9 as 1 over that root. Type 4 does the same in the other direction.
            FracPower(x, y + H / 3, size, e.L, std::abs(e.P), e.Q);
            WriteText(PenX, y + H / 3, size, "  =  ");
            Root(PenX, y - H / 3, size, e.L, e.Q, std::abs(e.P));
            if (e.P < 0) {
                FracPower(PenX + 3 * W, y + H / 3, size, e.L, e.P, e.Q);
                WriteText(PenX + W, y + H / 3, size, " =  ");
                RecipRoot(PenX, y, size, e.L, e.Q, std::abs(e.P));
            }
            break;
        case 4:
            Root(x, y - H / 3, size, e.L, e.Q, std::abs(e.P));
            WriteText(PenX + W, y + H / 3, size, " =  ");
            FracPower(PenX, y + H / 3, size, e.L, std::abs(e.P), e.Q);
            if (e.P < 0) {
                RecipRoot(PenX + 3 * W, y - 2 * H / 3, size, e.L, e.Q, std::abs(e.P));
                WriteText(PenX + W, y + H / 3, size, " =  ");
                FracPower(PenX, y + H / 3, size, e.L, e.P, e.Q);
            }
            break;
        case 5:
        case 6: {
            const bool sum = t == 5;
            const int r = sum ? e.P + e.Q : e.P - e.Q;
            QuestionFormula(e, x, sum ? y + H / 4 : y + H / 2, size);
            // The line goes on level with the product, or with the quotient's bar.
            const int ly = sum ? y - H / 4 : y;
            WriteMarkup(PenX + W, ly, size,
                        "= " + L + "^" + ExpText(e.P) + (sum ? " + " : " - ") + ExpText(e.Q) + "^");
            WriteText(PenX + W, ly, size, "= ");
            WritePower(PenX, ly, size, L, IntToStr(r));
            // From exponent 2 up the power is already in final form. With 1, 0 or a negative
            // exponent one more step writes the letter, 1 or a fraction, matching what the right
            // box shows.
            if (r <= 1) {
                WriteText(PenX + W, ly, size, "= ");
                SpecialPower(PenX, ly, size, e.L, r);
            }
            break;
        }
        case 7: {
            // The whole number joins the fraction over Q: for variant 0, 2/3 - 1 gives m = -1, so
            // the line ends in 1 over the cube root of the letter.
            const int m = e.P + e.S * e.Q;
            QuestionFormula(e, x, y + H / 4, size);
            WriteText(PenX + W, y + H / 4, size, "=  ");
            FracPower(PenX, y + H / 4, size, e.L, m, e.Q);
            WriteText(PenX + W, y + H / 4, size, "=  ");
            if (m <= 0) RecipRoot(PenX, y + H / 4 - H / 2, size, e.L, e.Q, std::abs(m));
            else Root(PenX, y + H / 4 - H / 2, size, e.L, e.Q, m);
            break;
        }
        default:
            return;
    }
    // Below a quotient's denominator, which reaches past y + 3H/2 (there the
    // answer would touch it).
    int answerY = y + 3 * H / 2;
    if (t == 6) {
        // The quotient is drawn again for measuring, at the same place as in the solution above,
        // so the two calls must keep the same offsets. The answer moves down only if the measured
        // bottom needs it.
        const DrawnBox quotient = MeasureDrawn([&] { QuestionFormula(e, x, y + H / 2, size); });
        if (!quotient.empty) answerY = std::max(answerY, quotient.bottom + H / 8);
    }
    WriteText(t == 6 ? x + 3 * W : x, answerY, size, TxtAnswer + ShortString(1, e.right));
}

// The same numbers stand in the types table of PotenInfo, where types 1 and 2 hold just the value
// for a positive exponent; change both places together. Q is never zero in an example, so the
// tests tell negative from positive.
int PotenArticle(const PotenExample& e) {
    switch (e.type) {
        case 1: return e.Q <= 0 ? 6 : 5;
        case 2: return e.Q <= 0 ? 33 : 32;
        case 5:
        case 6: return 4;
        default: return 8;
    }
}

// Type labels and the table of powers ----------------------------------------------

namespace {

// A superscript plus-minus at (x, y) raised h/3, then letters in size - 2.
void PlusMinusSup(int x, int y, int size, int h, const ShortString& letters, int lettersSize) {
    WritePlusMinus(x, y - h / 3, size - 2);
    if (!letters.empty()) WriteText(PenX, y - h / 3, lettersSize, letters);
}

}  // namespace

// Writes the general form of each type, not the current example, and leaves PotenCur alone. A tag
// outside 1..7 gets the text for any type.
void PotenWriteTypeLabel(int tag, int x, int y, int size) {
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    x += w / 3;
    switch (tag) {
        case 1:
            WriteText(x, y, size, "3");
            PlusMinusSup(PenX, y, size, h, "k", size);
            break;
        case 2:
            WriteBrace(x, y - h / 4, 3 * h / 2, LineW, true);
            WriteFrac(PenX + w / 3, y, size, 1, 2);
            WriteBrace(PenX + w / 3, y - h / 4, 3 * h / 2, LineW, false);
            PlusMinusSup(PenX + w / 4, y, size, h, "k", size - 2);
            break;
        case 3:
            WriteText(x, y, size + 2, "a");
            WritePlusMinus(PenX, y - h / 3, size - 2);
            WriteTextFrac(PenX + w / 6, y - h / 3, size - 2, "m", "n");
            break;
        case 4: {
            // The power and the root are first gone through at (0, 0) with false, to get the
            // power's width in LastW and the root's end in PenX. Those two place the power, and
            // the root is then drawn around it with the same width and height; the two root calls
            // must stay in step.
            PutPower(0, 0, size, false, "a", "m");
            const int pw = LastW;
            const int ih = h + h / 4;  // the exponent rises above the letter
            PutIndexRoot(0, 0, size - 2, pw, ih, LineW, "n", false);
            int g = 0, k = 0;
            RootUnits(g, k);
            // The power goes where the root keeps its inner box.
            WritePower(x + PenX - 3 * g / 2 - pw, y, size, "a", "m");
            WriteIndexRoot(x, y - h / 4, size - 2, pw, ih, LineW, "n");
            break;
        }
        case 5:
            WriteText(x, y, size, "a");
            PlusMinusSup(PenX, y, size, h, "m", size - 2);
            WriteDot(PenX, y, size);
            WriteText(PenX, y, size, "a");
            PlusMinusSup(PenX, y, size, h, "n", size - 2);
            break;
        case 6: {
            WriteText(x, y - h / 2, size, "a");
            PlusMinusSup(PenX, y - h / 2, size, h, "m", size - 2);
            const int e1 = PenX;
            // The lower power's exponent stays under the bar.
            WriteText(x, y + h, size, "a");
            PlusMinusSup(PenX, y + h, size, h, "n", size - 2);
            HLine(x, y + 7 * h / 12, std::max(e1, PenX));
            break;
        }
        case 7:
            WriteText(x, y, size + 2, "a");
            WritePlusMinus(PenX, y - h / 3, size - 2);
            WriteTextFrac(PenX + w / 6, y - h / 3, size - 2, "m", "n");
            PlusMinusSup(PenX + w / 6, y, size, h, "1", size - 2);
            break;
        default:
            WriteText(x, y, size, TxtAny);
            break;
    }
}

// Thirteen lines in grey: the squares of 11 to 15, the powers of two from 2^4 = 16 to 2^7 = 128,
// and four single powers. Each line lies 7h/4 below the last, so with h = 20 they start at 10, 45,
// 80 and so on. The canvas's colour and style are read before the first change and put back at the
// end.
void PotenWritePowersTable(int size) {
    int w = 0, h = 0;
    const int style = CurCanvas->FontStyle();
    const Color colour = CurCanvas->FontColor();
    CurCanvas->SetFontStyle(fsNone);
    TextSize(size, "2", w, h);
    CurCanvas->SetFontColor(clGray);
    int y = h / 2;
    const auto line = [&](const ShortString& s) {
        WritePowers(w / 3, y, size, s);
        y += 7 * h / 4;
    };
    for (int n = 11; n <= 15; ++n) line(IntToStr(n) + "^2 = " + IntToStr(n * n));
    for (int n = 4; n <= 7; ++n) line("2^" + IntToStr(n) + " = " + IntToStr(1 << n));
    line("3^3 = 27");
    line("3^4 = 81");
    line("4^3 = 64");
    line("5^3 = 125");
    CurCanvas->SetFontColor(colour);
    CurCanvas->SetFontStyle(style);
}

// The description ------------------------------------------------------------------

int PotenGradeAnswer(int t, int v, EntryItem* entries) {
    // An example the trainer lacks is answered with -1 before the entries are looked at.
    if (!Known(t, v)) return -1;
    return GradeFourChoice(t, v, entries);
}

// The description is built on the first call and lives until the program ends, so callers may keep
// the reference. The rows of the types table stand in type order, 1 to 7, and designated
// initialisers must follow the order in which the members are declared. Reading and showing a
// given answer use the shared four-choice functions directly, as the boxes are already in the
// entries.
const TrainerInfo& PotenInfo() {
    // The window draws its own type labels; "?" of the powers' types 1 and 2
    // depends on the exponent's sign (PotenArticle).
    static const TrainerInfo info{
        .number = kPotenTrainer,
        .windowKey = "Upoten",
        .captions =
            {
                .title = Txt::PotenTitle,
                .next = Txt::PotenNext,
                .check = Txt::PotenCheck,
                .solution = Txt::PotenSolution,
                .exit = Txt::PotenExit,
                .tally = Txt::PotenTally,
            },
        .types =
            {
                {"", 5, 0},
                {"", 32, 0},
                {"", 8, 0},
                {"", 8, 0},
                {"", 4, 0},
                {"", 4, 0},
                {"", 8, 0},
            },
        .ops =
            {
                .TaskVariants = &PotenVariants,
                .MeasureQuestion = &PotenMeasureQuestion,
                .MeasureAnswer = &PotenMeasureAnswer,
                .DrawQuestion = &PotenDrawQuestion,
                .BuildAnswerEntry = &PotenBuildAnswerEntry,
                .DrawSolution = &PotenDrawSolution,
                .DrawGivenAnswer = &DrawChoiceGivenAnswer,
                .ReadAnswer = &ReadFourChoice,
                .GradeAnswer = &PotenGradeAnswer,
            },
    };
    return info;
}

}  // namespace trv
