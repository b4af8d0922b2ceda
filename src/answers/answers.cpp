// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/answers.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "drawing/composite.h"
#include "drawing/draw_state.h"
#include "drawing/markup.h"
#include "drawing/placement.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "platform/system.h"

namespace trv {

// Judges typed mixed numbers against a known fraction and writes the prompts, verdicts and worked
// steps around such questions. CheckFracTexts serves the trainer: it stops at the first problem,
// leaves the verdict in VerdictText and may paint it. On the test side AddFracEntries lays out the
// fields, ReadFracEntries parses them into ParsedAnswer and GradeFracEntries grades that without
// drawing. Both sides compare values through SameValue. The writers chain through the shared PenX,
// so the order of calls decides the layout, and they need CurCanvas set first. WriteSeeReference
// records where the link stands for OverRefLink and RedrawRefLink.
ShortString VerdictText;
std::int32_t RefLinkY = 0;
std::int32_t RefLinkW = 0;
std::int32_t RefArticle = 0;
std::int32_t RefAnchor = 0;
// Overwritten by each ReadFracEntries call. Whole, Num and Den are meaningful only after it
// returned 0, while WholeText is set on failure too.
ParsedFracAnswer ParsedAnswer;

namespace {

// Pupil's numbers may reach the 32-bit limits; the value of a typed mixed number
// is therefore built and compared in 64 bits, so no wrap-around can turn a wrong
// answer into a right one.
long long Gcd64(long long a, long long b) {
    // With the signs dropped the result is always positive, and 0 with 0 gives 1, so callers may
    // divide by it at once. For 0 and 6 it is 6, which turns 0/6 into 0/1.
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const long long t = a % b;
        a = b;
        b = t;
    }
    return a == 0 ? 1 : a;
}

// n/d (d != 0) equals the fraction c exactly.
bool SameValue(long long n, long long d, const TFrac& c) {
    // Both fractions are brought to lowest terms with a positive denominator and then compared
    // part by part. For example 14/-6 becomes -14/6 and then -7/3. Cross-multiplying instead could
    // overflow, since n may already be near 2^62.
    if (d < 0) { n = -n; d = -d; }
    const long long g = Gcd64(n, d);
    n /= g;
    d /= g;
    long long cn = c.Num, cd = c.Den;
    // A correct value with a zero denominator matches no answer.
    if (cd == 0) return false;
    if (cd < 0) { cn = -cn; cd = -cd; }
    const long long cg = Gcd64(cn, cd);
    return n == cn / cg && d == cd / cg;
}

// A missing control reads as an empty field, so the checks treat it like one left blank.
ShortString FieldText(const AnswerControl* edit) { return edit ? edit->Text() : ShortString(); }

}  // namespace

namespace {
// The verdict texts of the fraction check, in the active language.
ShortString TxtNoNumerator() { return LangText(Txt::CheckNoNumerator); }
ShortString TxtNoDenominator() { return LangText(Txt::CheckNoDenominator); }
ShortString TxtBadMixed() { return LangText(Txt::CheckBadMixed); }
ShortString TxtNotReduced() { return LangText(Txt::CheckNotReduced); }
ShortString TxtZeroAsWhole() { return LangText(Txt::CheckZeroAsWhole); }
// This word and the next are fragments: they follow TxtBadlyWritten or precede TxtMustBePositive,
// so a translation has to read well in both places.
ShortString TxtNumerator() { return LangText(Txt::CheckNumerator); }
ShortString TxtDenominator() { return LangText(Txt::CheckDenominator); }
ShortString TxtBadlyWritten() { return LangText(Txt::CheckBadlyWritten); }
ShortString TxtMustBePositive() { return LangText(Txt::CheckMustBePositive); }
}  // namespace

// Holds each text CheckFracTexts can leave in VerdictText, so a verdict added there belongs here
// too. It is built anew on each call because the texts depend on the active language.
std::vector<ShortString> FracVerdictTexts() {
    return {MsgEnterAnswer, MsgRight, MsgWrong, MsgWholeWrong, MsgNoPlus, TxtNoNumerator(),
            TxtNoDenominator(), TxtBadMixed(), TxtNotReduced(), TxtZeroAsWhole(),
            TxtBadlyWritten() + TxtNumerator() + "!", TxtBadlyWritten() + TxtDenominator() + "!",
            TxtNumerator() + TxtMustBePositive(), TxtDenominator() + TxtMustBePositive()};
}

// Writers around a question ----------------------------------------------------

void WritePrompt(int x, int y, int size) { WriteText(x, y, size, TxtCompute); }

// A negative number is put in parentheses so that its minus does not run into an operator before
// it. Each piece starts from the PenX the previous one left, with a fraction of a digit's width as
// a gap; with draw false the same steps only measure.
void PutIntParen(int y, int size, bool draw, int n) {
    if (n >= 0) {
        PutInt(PenX, y, size, draw, n);
        return;
    }
    PutText(PenX, y, size, draw, "(");
    PutInt(PenX + DigitW / 2, y, size, draw, n);
    PutText(PenX + DigitW / 3, y, size, draw, ")");
}

void WriteIntParen(int y, int size, int n) { PutIntParen(y, size, true, n); }

void ShowWrong(int x, int y, int size) {
    PaintCanvas(clRed);
    CurCanvas->SetFontColor(clYellow);
    WriteText(x, y, size, MsgWrong);
    // The font colour ends up black whatever it was before the call; it is not saved and restored
    // as in RedrawRefLink.
    CurCanvas->SetFontColor(clBlack);
}

void WriteSeeReference(int /*width*/, int height, int size, int article, int anchor) {
    // The Russian link's first letter is a Latin "C", as the pupils have always seen it.
    const ShortString link = LangText(Txt::CheckSeeReference);
    const int style = CurCanvas->FontStyle();
    CurCanvas->SetFontStyle(fsItalic | fsUnderline);
    // The link sits one and a quarter text heights above the bottom edge. It is measured after the
    // style change, so that the height belongs to the italic text.
    const int y = height - TextH(size, link) * 5 / 4;
    WriteText(0, y, size, link);
    RefLinkY = y;
    // LastW still belongs to the link here; any other text written or measured in between would
    // spoil the clickable width.
    RefLinkW = LastW;
    RefArticle = article;
    RefAnchor = anchor;
    CurCanvas->SetFontStyle(style);
}

int LongestFracVerdictWidth(int size) {
    const ShortString texts[] = {
        MsgWholeWrong,
        MsgNoPlus,
        MsgEnterAnswer,
        TxtNoNumerator(),
        TxtNoDenominator(),
        TxtBadMixed(),
        TxtNotReduced(),
        TxtZeroAsWhole(),
        TxtBadlyWritten() + TxtDenominator() + "!",
        TxtDenominator() + TxtMustBePositive(),
    };
    int widest = 0;
    for (const ShortString& t : texts) widest = std::max(widest, TextW(size, t));
    const int style = CurCanvas->FontStyle();
    // The link is drawn in italics, so its width has to be measured in that style and not in the
    // one used for the verdicts.
    CurCanvas->SetFontStyle(fsItalic | fsUnderline);
    widest = std::max(widest, TextW(size, LangText(Txt::CheckSeeReference)));
    CurCanvas->SetFontStyle(style);
    return widest;
}

// An article of 0 means that no link is active. The area is everything below the link's top and
// left of its right end, with no lower bound, as the link is the last thing on the canvas.
bool OverRefLink(int x, int y) { return RefArticle != 0 && y > RefLinkY && x < RefLinkW; }

// Relies on the position from the last WriteSeeReference call. Font style and colour are put back,
// so hovering effects do not leak into later writing.
void RedrawRefLink(int size, Color colour) {
    const int style = CurCanvas->FontStyle();
    const Color font = CurCanvas->FontColor();
    CurCanvas->SetFontStyle(fsItalic | fsUnderline);
    CurCanvas->SetFontColor(colour);
    WriteText(0, RefLinkY, size, LangText(Txt::CheckSeeReference));
    CurCanvas->SetFontColor(font);
    CurCanvas->SetFontStyle(style);
}

// Trainer-side checks ----------------------------------------------------------

bool RejectPlusText(const ShortString& text, bool draw, int x, int y, int size) {
    const ShortString t = Trim(text);
    if (t.empty() || t[0] != '+') return false;
    VerdictText = MsgNoPlus;
    if (draw) WriteText(x, y, size, VerdictText);
    return true;
}

bool RejectPlus(const AnswerControl* edit, bool draw, int x, int y, int size) {
    return RejectPlusText(FieldText(edit), draw, x, y, size);
}

// Returns true on failure, like RejectPlusText. On success message stays untouched, and value is
// written only then, so a caller's default survives a refused text.
bool ReadIntText(const ShortString& text, int x, int y, int size, bool mustBePositive, bool draw,
                 const ShortString& what, ShortString& message, int& value) {
    int err = 0;
    const int v = Val(Trim(text), err);
    if (err != 0)
        message = TxtBadlyWritten() + what + "!";
    else if (mustBePositive && v <= 0)
        message = what + TxtMustBePositive();
    else {
        value = v;
        return false;
    }
    VerdictText = message;
    if (draw) WriteText(x, y, size, message);
    return true;
}

bool ReadIntField(const AnswerControl* edit, int x, int y, int size, bool mustBePositive,
                  bool draw, const ShortString& what, ShortString& message, int& value) {
    return ReadIntText(FieldText(edit), x, y, size, mustBePositive, draw, what, message, value);
}

// On return status is -1 for a wrong or unjudged answer, 0 for a right one in lowest terms and 1
// for a right value that can still be reduced. The flag answered becomes true only once the value
// is really compared, so a badly written entry does not count as an attempt. A given image stays
// in CurCanvas afterwards.
void CheckFracTexts(const ShortString& wholeText, const ShortString& numText,
                    const ShortString& denText, Canvas* image, const TFrac& correct, int x, int y,
                    int size, bool draw, bool& answered, int& status) {
    status = -1;
    answered = false;
    VerdictText.clear();
    if (image) CurCanvas = image;
    draw = draw && CurCanvas;  // nothing to paint on: judge only
    if (draw) ClearCanvas();

    const ShortString W = Trim(wholeText), N = Trim(numText), D = Trim(denText);
    auto verdict = [&](const ShortString& t) {
        VerdictText = t;
        if (draw) WriteText(x, y, size, t);
    };

    // These defaults let missing parts fall through: a lone whole number is judged as whole + 0/1,
    // and a lone minus keeps whole 0 with sign -1.
    int whole = 0, sign = -1, num = 0, den = 1;
    const bool minusOnly = W == "-";  // a negative fraction without a whole part
    if (!minusOnly) {
        if (!W.empty()) {
            // Val would read "-0" as plain 0 and lose the minus, so it is refused as text before
            // any conversion.
            if (W.size() > 1 && W[0] == '-' && W[1] == '0') { verdict(MsgWholeWrong); return; }
            if (RejectPlusText(W, draw, x, y, size)) return;
            int err = 0;
            const int v = Val(W, err);
            // A whole part of zero is accepted alone but not in front of a fraction: "0" passes,
            // "0 1/2" does not.
            if (err != 0 || (!N.empty() && !D.empty() && v == 0)) { verdict(MsgWholeWrong); return; }
            // |INT_MIN| does not fit in 32 bits: keep the magnitude in the sign instead.
            whole = v;
            sign = v >= 0 ? 1 : -1;
        } else {
            sign = 1;
        }
    }

    // After these two tests numerator and denominator are either both filled or both empty, which
    // the later steps depend on when they look at N alone.
    if (N.empty() && !D.empty()) { verdict(TxtNoNumerator()); return; }
    if (D.empty() && !N.empty()) { verdict(TxtNoDenominator()); return; }
    if (W.empty() && N.empty()) { verdict(MsgEnterAnswer); return; }
    // A lone "-" is a sign without a number; it must not count as the answer 0.
    if (minusOnly && N.empty()) { verdict(MsgWholeWrong); return; }

    if (RejectPlusText(N, draw, x, y, size) || RejectPlusText(D, draw, x, y, size)) return;

    if (!N.empty()) {
        ShortString message;
        // Next to a whole part or a lone minus the numerator must be positive, as the sign is
        // already given. Without one it may carry the sign itself, as in -1/2.
        if (ReadIntText(N, x, y, size, !W.empty(), draw, TxtNumerator(), message,
                        num))
            return;
        if (ReadIntText(D, x, y, size, true, draw, TxtDenominator(), message, den))
            return;
    }

    // An improper fraction is refused only beside a nonzero whole part: 1 5/3 stops here, while
    // 5/3 alone goes on to be compared.
    if (whole != 0 && den < num) {
        if (draw) PaintCanvas(clYellow);
        verdict(TxtBadMixed());
        if (draw) WriteSeeReference(CurCanvas->Width(), CurCanvas->Height(), size, 3, 5);
        return;
    }

    if (!W.empty() || num != 0) {
        answered = true;
        const long long mag = static_cast<long long>(whole < 0 ? -static_cast<long long>(whole) : whole);
        // The sign is applied to the whole sum, so -2 1/3 gives -(2*3 + 1) = -7 over 3, and "-"
        // with 1/2 gives -1 over 2. With 32-bit parts the sum stays within 64 bits.
        const long long given = sign * (mag * den + num);
        if (!SameValue(given, den, correct)) {
            verdict(MsgWrong);
            return;
        }
        status = 0;
        // A lone whole number has num 0 and den 1, whose divisor is 1, so it counts as reduced.
        // For a correct 1/2 the answer 2/4 gets status 1.
        if (Gcd64(num, den) == 1) {
            verdict(MsgRight);
        } else {
            status = 1;
            if (draw) PaintCanvas(clFuchsia);
            verdict(TxtNotReduced());
        }
        return;
    }
    // Reached only with an empty whole part and a zero numerator, such as 0/5; answered stays
    // false.
    verdict(TxtZeroAsWhole());
}

void CheckFracAnswer(const AnswerControl* wholeEdit, const AnswerControl* numEdit,
                     const AnswerControl* denEdit, Canvas* image, const TFrac& correct, int x,
                     int y, int size, bool draw, bool& answered, int& status) {
    CheckFracTexts(FieldText(wholeEdit), FieldText(numEdit), FieldText(denEdit), image, correct, x,
                   y, size, draw, answered, status);
}

// Test-side reading and grading ------------------------------------------------

void AddFracEntries(EntryItem*& entries, int wholeX, const PlacedControl& e1, const PlacedControl& e2,
                    const PlacedControl& e3) {
    auto field = [&](int x, int y, const ShortString& text) {
        EntryItem* ed = AddEntry(entries, ekEdit);
        ed->X = x;
        ed->Y = y;
        ed->W = 2;
        ed->Text = text;
    };
    // ReadFracEntries tells the three fields apart by position alone, so the order of these calls
    // matters. The two spaces put in the whole part are trimmed on reading and count as empty.
    field(wholeX, e1.Top, "  ");
    field(e2.Left, e2.Top, "");
    field(e2.Left, e3.Top, "");
    EntryItem* bar = AddEntry(entries, ekBar);
    bar->X = e2.Left;
    // Halfway between the numerator's top and the denominator's bottom: tops at 10 and 50 with a
    // height of 20 give 40.
    bar->Y = (e2.Top + e3.Top + e3.Height) / 2;
    bar->W = e3.Width;
    bar->H = 2;
}

// Returns -1 when all fields are empty, 1 when the entry cannot be read as a number and 0 when
// ParsedAnswer holds the parts.
int ReadFracEntries(const EntryItem* entries) {
    // The list holds its edit fields as denominator, numerator, whole part.
    ShortString t[3];
    int found = 0;
    for (const EntryItem* e = entries; e && found < 3; e = e->Next)
        if (e->Kind == ekEdit) t[found++] = Trim(e->Text);
    const ShortString& D = t[0];
    const ShortString& N = t[1];
    const ShortString& W = t[2];

    ParsedAnswer = ParsedFracAnswer{};
    ParsedAnswer.WholeText = W;
    if (W.empty() && N.empty() && D.empty()) return -1;
    if (N.empty() != D.empty()) return 1;
    const bool hasFrac = !N.empty();

    int whole = 0, sign = 1;
    if (W == "-0") return 1;
    if (W == "0") {
        if (hasFrac) return 1;
    } else if (W == "-") {
        if (!hasFrac) return 1;
        sign = -1;
    } else if (W == "+") {
        // A sign alone is no answer, just as "-" alone is not.
        if (!hasFrac) return 1;
    } else if (!W.empty()) {
        if (!TryStrToInt(W, whole)) return 1;
    }

    int num = 0, den = 1;
    if (hasFrac) {
        if (!TryStrToInt(N, num) || num <= 0) return 1;
        if (!TryStrToInt(D, den) || den <= 0) return 1;
    }
    // With a nonzero whole part the sign lives in Whole and Num stays positive; otherwise Num
    // carries it. So "-" with 1/2 is stored as 0 and -1/2.
    if (whole == 0) num *= sign;
    ParsedAnswer.Whole = whole;
    ParsedAnswer.Num = num;
    ParsedAnswer.Den = den;
    return 0;
}

// Returns -1 for a wrong or unreadable answer, 0 for a right one and 1 for a right value in an
// imperfect form: reducible, improper beside a whole part, or with a needless whole field.
int GradeFracEntries(const EntryItem* entries, const TFrac& correct) {
    if (ReadFracEntries(entries) != 0) return -1;
    const long long whole = ParsedAnswer.Whole, num = ParsedAnswer.Num, den = ParsedAnswer.Den;
    // A negative whole part pulls the fraction with it: -2 and 1/3 give -2*3 - 1 = -7 over 3.
    const long long value = whole >= 0 ? whole * den + num : whole * den - num;
    if (!SameValue(value, den, correct)) return -1;
    if (num == 0) return 0;
    if (Gcd64(num, den) > 1) return 1;
    if (whole != 0) return num >= den ? 1 : 0;
    const ShortString& w = ParsedAnswer.WholeText;
    if (!w.empty() && !(w == "-")) return 1;  // a written zero or "+"
    return 0;
}

// Worked reduction of a product --------------------------------------------------

void PutCancelProduct(int x, int y, int size, int a1, int c1, int a2, int c2, bool draw) {
    const int penWidth = CurCanvas->PenWidth();
    const Color penColor = CurCanvas->PenColor();
    CurCanvas->SetPenWidth(LineW);
    CurCanvas->SetPenColor(clBlue);
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    PenX = x;
    auto struck = [&](int c) {
        const int start = PenX;
        PutInt(PenX, y, size, draw, c);
        if (draw) Line(start - w / 4, y + h, PenX + w / 4, y);
    };
    // A factor of 1 is left out unless the first pair is 1 and 1, so the product never starts with
    // a dot. Factors 1, 3, 2, 1 give a struck 3, a dot and 2.
    if (a1 > 1 || c1 == 1) PutInt(PenX, y, size, draw, a1);
    if (c1 > 1) {
        if (a1 > 1) PutDot(PenX, y, size, draw);
        struck(c1);
    }
    if (a2 > 1) {
        PutDot(PenX, y, size, draw);
        PutInt(PenX, y, size, draw, a2);
    }
    if (c2 > 1) {
        PutDot(PenX, y, size, draw);
        struck(c2);
    }
    CurCanvas->SetPenWidth(penWidth);
    CurCanvas->SetPenColor(penColor);
}

int CancelProductWidth(int size, int a1, int c1, int a2, int c2) {
    const int pen = PenX;
    // Starting at 0 makes the final PenX the width itself; the caller's pen is put back
    // afterwards.
    PutCancelProduct(0, 0, size, a1, c1, a2, c2, false);
    const int width = PenX;
    PenX = pen;
    return width;
}

void WriteCancelFrac(int size, int y, int topA1, int topC1, int topA2, int topC2, int botA1,
                     int botC1, int botA2, int botC2) {
    const int o = PenX;
    const int r = CancelProductWidth(size, topA1, topC1, topA2, topC2);
    const int t = CancelProductWidth(size, botA1, botC1, botA2, botC2);
    const int u = TextH(size, "2");
    const int v = r > t ? r : t;
    // The narrower product is centred over or under the wider: widths 30 and 50 shift the upper
    // one by 10. Both widths must be known before anything is drawn.
    PutCancelProduct(o + (v - r) / 2, y - 7 * u / 16, size, topA1, topC1, topA2, topC2, true);
    PutCancelProduct(o + (v - t) / 2, y + 5 * u / 8, size, botA1, botC1, botA2, botC2, true);
    HLine(o, y + 5 * u / 8, o + v);
    PenX = o + v;
}

// Continues a line at PenX with the steps for num1/den1 * num2/den2 and returns the y of the last
// line used, which is lower if it wrapped. For 4/9 * 3/8 the cross divisors are g1 = 4 and g2 = 3,
// so 1·4·1·3 stands over 3·3·2·4 with the common 4 and 3 struck out and bare ones dropped.
int WriteReduceSteps(int y, int size, int num1, int den1, int num2, int den2) {
    const int g1 = Gcd(num1, den2), g2 = Gcd(num2, den1);
    int w = 0, h = 0;
    TextSize(size, "1234567890", w, h);
    const int step = RoundHalfEven(2.6 * h);
    // The sign is written once in front; the factors are shown by magnitude.
    const bool negative = (num1 < 0) != (num2 < 0) && num1 != 0 && num2 != 0;
    const int a1 = std::abs(num1), a2 = std::abs(num2);

    if (g1 * g2 > 1) {
        WriteText(PenX, y, size, "  =  ");
        // Room for ten digits is required, otherwise the step moves to a new line and the equals
        // sign is repeated there.
        if (RightEdge < PenX + w) {
            y += step;
            WriteText(w / 5, y, size, "  =  ");
        }
        if (negative) WriteText(PenX, y, size, "- ");
        WriteCancelFrac(size, y, a1 / g1, g1, a2 / g2, g2, den1 / g2, g2, den2 / g1, g1);
    }

    const int n = a1 * a2, d = den1 * den2;
    // The result goes on the next line when it would pass the edge.
    const int pen = PenX;
    // A dry run from 0 yields the width of the result; PenX is restored before the real writing.
    PutFrac(0, y, size, false, n, d);
    const int resultW = PenX + (negative ? TextW(size, "- ") : 0);
    PenX = pen;
    WriteText(PenX, y, size, "  =  ");
    if (RightEdge < PenX + resultW) {
        y += step;
        WriteText(w / 5, y, size, "  =  ");
    }
    if (negative) WriteText(PenX, y, size, "- ");
    WriteFrac(PenX, y, size, n, d);

    int rn = n, rd = d;
    Cancel(rn, rd);
    // A mixed form is added only for an improper result that is not whole: 18/12 reduces to 3/2
    // and is also shown as 1 1/2.
    if (rd > 1 && rd < rn) {
        int at = PenX;
        if (RightEdge < PenX + 3 * w / 2) {
            y += step;
            at = w / 5;
        }
        WriteText(at, y, size, LangText(Txt::CheckOr));
        WriteMixed(PenX, y, size, negative ? -rn : rn, rd);
    }
    return y;
}

// Splits p*q/r into two fractions for WriteReduceSteps. With p = 6, q = 5, r = 4 it passes 6/2 and
// 5/2.
int WriteProductSteps(int y, int size, int p, int q, int r) {
    const int f = Gcd(p, r);
    // When r divides p the factors are swapped: 6*5/3 goes as 5/3 * 6/1, whose denominator shows
    // just a struck 3. Unswapped, 6/1 * 5/3 would show a superfluous 1 before it.
    if (r / f == 1) return WriteReduceSteps(y, size, q, r, p, 1);
    return WriteReduceSteps(y, size, p, r / f, q, f);
}

}  // namespace trv
