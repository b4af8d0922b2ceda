// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/composite.h"

#include <algorithm>

#include "drawing/draw_state.h"
#include "drawing/primitives.h"
#include "numbers/frac.h"

namespace trv {

namespace {
// |n| as a 64-bit value, so the most negative integer has one too.
long long AbsL(int n) { return n < 0 ? -static_cast<long long>(n) : n; }
// A pair with a zero in it never counts as negative, and two minus signs cancel: -3 and 4 give
// true, -3 and -4 give false.
bool Negative(int num, int den) { return (num < 0) != (den < 0) && num != 0 && den != 0; }
// Gcd's rules in 64 bits, so reducing the most negative integer stays exact.
long long GcdL(long long a, long long b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    long long hi = std::max(a, b), lo = std::min(a, b);
    // Two zeros give 1, because PutFracExp divides by the result without testing it. A single zero
    // gives the other number's magnitude: 6 and 0 give 6.
    if (hi == 0) return 1;
    while (lo != 0) {
        if (lo <= 1) return 1;
        const long long r = hi % lo;
        hi = lo;
        lo = r;
    }
    return hi;
}
}  // namespace

// Goes through s character by character, letting PenX carry the position from one to the next.
// With draw false the same steps run, so PutPowersFrac can measure a part through LastW and LastH
// before placing it.
void PutPowers(int x, int y, int size, bool draw, const ShortString& s) {
    PenX = x;
    int w1 = 0, h1 = 0;
    TextSize(size, "1", w1, h1);
    const int q = w1 / 4;
    int height = 4 * h1 / 5;
    std::size_t i = 0;
    while (i < s.size()) {
        // The mark raises just the one character after it: "x^12" gives a raised 1 followed by a 2
        // on the line.
        if (s[i] == '^') {
            // A "^" with nothing after it writes nothing.
            if (i + 1 < s.size()) {
                PutSup(PenX + q, y, size, draw, ShortString(1, s[i + 1]));
                // One raised character is enough to enlarge the reported height for the whole run:
                // with h1 = 20 it goes from 16 to 28.
                height = 17 * h1 / 12;
                // The gap after an exponent is added only when something follows, so a closing
                // exponent doesn't widen the run.
                if (i + 2 < s.size()) PenX += q;
            }
            i += 2;
        } else {
            PutText(PenX, y, size, draw, ShortString(1, s[i]));
            ++i;
        }
    }
    LastH = height;
    LastW = PenX - x;
}

void WritePowers(int x, int y, int size, const ShortString& s) { PutPowers(x, y, size, true, s); }

// Centres the narrower part over or under the wider one and leaves the common width in LastW for
// PutTextFrac. With widths 10 and 20 and both heights 16, the numerator goes to x + 5, y - 7 and
// the denominator to x, y + 10.
void FracPlaces(int x, int y, int size, const ShortString& num, const ShortString& den,
                int& numX, int& numY, int& denX, int& denY) {
    int wn = 0, hn = 0, wd = 0, hd = 0;
    TextSize(size, num, wn, hn);
    TextSize(size, den, wd, hd);
    const int W = std::max(wn, wd);
    LastW = W;
    numX = x + (W - wn) / 2;
    numY = y - 7 * hn / 16;
    denX = x + (W - wd) / 2;
    denY = y + 5 * hd / 8;
}

void PutTextFrac(int x, int y, int size, const ShortString& num, const ShortString& den, bool draw) {
    int numX = 0, numY = 0, denX = 0, denY = 0;
    FracPlaces(x, y, size, num, den, numX, numY, denX, denY);
    // Taken now because LastW is shared state that the PutText calls below may change.
    const int W = LastW;
    PutText(numX, numY, size, draw, num);
    const int hn = LastH;
    PutText(denX, denY, size, draw, den);
    const int hd = LastH;
    if (draw) HLine(x, denY, x + W);
    LastW = W;
    PenX = x + W;
    LastH = hd + hn;
}

void WriteTextFrac(int x, int y, int size, const ShortString& num, const ShortString& den) {
    PutTextFrac(x, y, size, num, den, true);
}

// Both parts are measured at the origin first, since centring needs the two widths. If hd is 20
// and both parts are 16 high without powers, the numerator goes to y - 10, the bar to y + 10 and
// the denominator to y + 12.
void PutPowersFrac(int x, int y, int size, bool draw, const ShortString& num, const ShortString& den) {
    const int hd = TextH(size, "d");
    PutPowers(0, 0, size, false, num);
    const int wn = LastW, hn = LastH;
    PutPowers(0, 0, size, false, den);
    const int wd = LastW, hd2 = LastH;
    int numY = y + hd / 10 - hn / 2;
    if (num.find('^') == std::string::npos) numY -= hn / 4;
    const int denY = y + hd2 / 2 + 2 * (hd / 10);
    const int W = std::max(wn, wd);
    if (draw) {
        PutPowers(x + (W - wn) / 2, numY, size, true, num);
        PutPowers(x + (W - wd) / 2, denY, size, true, den);
        HLine(x, y + hd / 2, x + W);
    }
    PenX = x + W;
    LastW = W;
    LastH = 7 * hn / 3;
}

void WritePowersFrac(int x, int y, int size, const ShortString& num, const ShortString& den) {
    PutPowersFrac(x, y, size, true, num, den);
}

void PutFrac(int x, int y, int size, bool draw, int num, int den) {
    if (num == 0) {
        PutText(x, y, size, draw, "0");
        return;
    }
    long long n = num, d = den;
    const long long g = GcdL(n, d);
    if (g > 1) {
        n /= g;
        d /= g;
    }
    // The sign moves to the numerator, so 3/-4 is handled as -3/4 and the tests below need to look
    // only at n.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    if (d == 1) {
        PutText(x, y, size, draw, IntToStr(n));
    } else if (n < 0) {
        PutText(x, y, size, draw, "- ");
        PutTextFrac(PenX, y, size, IntToStr(-n), IntToStr(d), draw);
    } else {
        PutTextFrac(x, y, size, IntToStr(n), IntToStr(d), draw);
    }
    // Measured from x again because PutTextFrac counts only its own width, without the "- " put
    // before it.
    LastW = PenX - x;
}

void WriteFrac(int x, int y, int size, int num, int den) { PutFrac(x, y, size, true, num, den); }

// Splits off a whole part when the value exceeds 1 in magnitude: -7/2 puts "-", 3 and then 1/2. An
// exact multiple such as 6/3 keeps its arguments, and PutFrac reduces it to 2.
void PutMixed(int x, int y, int size, bool draw, int num, int den) {
    PenX = x;
    const long long an = AbsL(num), ad = AbsL(den);
    // A zero denominator has no whole part; it falls through to the fraction.
    if (ad != 0 && ad < an) {
        const long long whole = an / ad;
        const long long rest = an % ad;
        if (rest != 0) {
            const int w = TextW(size, "2");
            if (Negative(num, den)) {
                PutText(PenX, y, size, draw, "-");
                PenX += w / 3;
            }
            PutText(PenX, y, size, draw, IntToStr(whole));
            PenX += w / 3;
            num = static_cast<int>(rest);
            // Both values fit an int here: ad is smaller than an, which is at most 2^31, and rest
            // is smaller than ad.
            den = static_cast<int>(ad);
        }
    }
    PutFrac(PenX, y, size, draw, num, den);
}

void WriteMixed(int x, int y, int size, int num, int den) { PutMixed(x, y, size, true, num, den); }

void PutFracOrMixed(int x, int y, int size, bool mixed, bool draw, int num, int den) {
    if (mixed)
        PutMixed(x, y, size, draw, num, den);
    else
        PutFrac(x, y, size, draw, num, den);
}

void WriteFracOrMixed(int x, int y, int size, bool mixed, int num, int den) {
    PutFracOrMixed(x, y, size, mixed, true, num, den);
}

// Puts a coefficient before a letter, leaving out a magnitude of 1. A zero coefficient returns
// before PenX is touched, so the pen stays where the caller had it.
void PutCoef(int x, int y, int size, bool draw, bool leading, int num, int den) {
    if (num == 0) return;
    PenX = x;
    if (leading) {
        // Compared in 64 bits, because negating the most negative den would overflow an int.
        if (static_cast<long long>(num) == den) return;
        if (static_cast<long long>(num) == -static_cast<long long>(den))
            PutText(x, y, size, draw, "-");
        else
            PutFrac(x, y, size, draw, num, den);
        return;
    }
    // Past the first term the sign is put separately, so the fraction after it is built from
    // magnitudes: -3/4 becomes a minus sign and then 3/4.
    PutSign(x, y, size, draw, 2, Negative(num, den) ? -1 : 1);
    const long long an = AbsL(num), ad = AbsL(den);
    if (an != ad) PutFrac(PenX, y, size, draw, static_cast<int>(an), static_cast<int>(ad));
}

void WriteCoef(int x, int y, int size, bool leading, int num, int den) {
    PutCoef(x, y, size, true, leading, num, den);
}

// Reduces first, so 4/2 becomes a plain raised 2. An exponent equal to 1 puts nothing and leaves
// PenX alone.
void PutFracExp(int x, int y, int size, bool draw, int num, int den) {
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    long long n = num, d = den;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const long long g = GcdL(n, d);
    n /= g;
    d /= g;
    if (d > 1)
        PutFrac(x + w / 3, y - h / 2, size - size / 3, draw, static_cast<int>(n), static_cast<int>(d));
    else if (n != 1)
        PutSup(x + w / 6, y, size, draw, IntToStr(n));  // PutSupInt, for any 64-bit n
}

void WriteFracExp(int x, int y, int size, int num, int den) { PutFracExp(x, y, size, true, num, den); }

void SignText(int v, ShortString& s) {
    if (v > 0)
        s = " + ";
    else if (v < 0)
        s = " - ";
    else
        s = "";
}

// Orders the terms to avoid a leading minus where it can: k = -2, m = 3 with "x" gives "3 - 2x",
// while k = -1, m = -4 gives "-x - 4". Both zero give an empty string.
void BinomText(int k, int m, const ShortString& letter, ShortString& s) {
    ShortString r;
    if (k > 0 || (k < 0 && m < 0)) {
        // The letter's term first.
        if (k == 1)
            r = letter;
        else if (k == -1)
            r = "-" + letter;
        else
            r = IntToStr(k) + letter;
        if (m < 0)
            r += " - " + IntToStr(AbsL(m));
        else if (m > 0)
            r += " + " + IntToStr(m);
    } else {
        // The constant first (k = 0, or k < 0 with m >= 0).
        if (m != 0) {
            r = IntToStr(m);
            if (k < 0) r += " - ";
        } else if (k < 0) {
            r = "-";
        }
        const long long ak = AbsL(k);
        if (ak == 1)
            r += letter;
        else if (ak > 1)
            r += IntToStr(ak) + letter;
    }
    // Stored only at the end, so s may be the same string as letter.
    s = r.view();
}

// A negative square goes last: a = -2, b = 3, c = 1 with "x" gives "3x + 1 - 2x^2".
void TrinomText(int a, int b, int c, const ShortString& letter, ShortString& s) {
    if (a == 0) {
        BinomText(b, c, letter, s);
        return;
    }
    ShortString r;
    if (a < 0) {
        BinomText(b, c, letter, r);
        r += " - ";
        if (a < -1) r += IntToStr(AbsL(a));
        r += letter + "^2";
    } else {
        if (a >= 2) r = IntToStr(a);
        r += letter + "^2";
        if (b != 0 || c != 0) {
            ShortString sign, rest;
            // The sign of whichever term comes next becomes the spaced operator, and that term is
            // passed on as a magnitude. So 1, -3, 2 gives "x^2 + 2 - 3x", and 1, -3, -2 gives "x^2
            // - 3x - 2".
            if (b == 0 || (b < 0 && c > 0)) {
                SignText(c, sign);
                BinomText(b, static_cast<int>(AbsL(c)), letter, rest);
            } else {
                SignText(b, sign);
                BinomText(static_cast<int>(AbsL(b)), c, letter, rest);
            }
            r += sign + rest;
        }
    }
    s = r.view();
}

void Parens(const ShortString& s, ShortString& t) { t = ("( " + s + " )").view(); }

void BinomInParens(int k, int m, const ShortString& letter, ShortString& s) {
    ShortString b;
    BinomText(k, m, letter, b);
    Parens(b, s);
}

}  // namespace trv
