// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/frac.h"

#include <cstdint>

namespace trv {

namespace {
// Plain 32-bit arithmetic that wraps instead of being undefined on overflow.
std::int32_t Mul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
std::int32_t Add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Neg(std::int32_t a) {
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
}
// For INT_MIN the unsigned subtraction gives 2^31, which the unsigned result can hold; a signed
// negation would overflow.
std::uint32_t Abs(std::int32_t a) {
    return a < 0 ? 0u - static_cast<std::uint32_t>(a) : static_cast<std::uint32_t>(a);
}
// Division that cannot trap on INT_MIN / -1 (the divisor here is never negative
// except as the wrapped value of 2^31, where the quotient is exact).
std::int32_t Div(std::int32_t a, std::int32_t b) {
    if (b == -1) return Neg(a);
    return a / b;
}
}  // namespace

// Euclid's algorithm on the magnitudes, larger one first. Gcd(12, -18) starts with hi 18 and lo
// 12, goes on to 12 and 6, then to 6 and 0, and returns 6.
int Gcd(int a, int b) {
    std::uint32_t x = Abs(a), y = Abs(b);
    std::uint32_t hi = x > y ? x : y;
    std::uint32_t lo = x > y ? y : x;
    // Cancel divides by this result, so two zeros must give 1 and not 0.
    if (hi == 0) return 1;
    while (lo != 0) {
        if (lo <= 1) return 1;
        const std::uint32_t r = hi % lo;
        hi = lo;
        lo = r;
    }
    return static_cast<int>(hi);
}

// A zero numerator makes g equal to |d|, so 0/5 becomes 0/1, while 0/-5 becomes 0/-1 until
// Normalize turns the sign.
void Cancel(int& n, int& d) {
    const int g = Gcd(n, d);
    if (g != 1) {
        n = Div(n, g);
        d = Div(d, g);
    }
}

// 6/-4 is first cancelled to 3/-2, then both signs turn to give -3/2.
void Normalize(TFrac& f) {
    Cancel(f.Num, f.Den);
    if (f.Den < 0) {
        f.Num = Neg(f.Num);
        f.Den = Neg(f.Den);
    }
}

void MakeFrac(int n, int d, TFrac& f) {
    f.Num = n;
    f.Den = d;
    Normalize(f);
}

TFrac MakeFrac(int n, int d) {
    TFrac f;
    MakeFrac(n, d, f);
    return f;
}

// 1/6 + 1/3 gives (3 + 6)/18 = 9/18, which Normalize brings to 1/2. The operands are read before r
// is written, so r may be one of them.
void AddFrac(const TFrac& a, const TFrac& b, TFrac& r) {
    const std::int32_t n = Add(Mul(a.Num, b.Den), Mul(b.Num, a.Den));
    if (n == 0) {
        r = TFrac{0, 1};
        return;
    }
    r = TFrac{n, Mul(a.Den, b.Den)};
    Normalize(r);
}

void SubFrac(const TFrac& a, const TFrac& b, TFrac& r) {
    const std::int32_t p = Mul(a.Num, b.Den);
    const std::int32_t q = Mul(b.Num, a.Den);
    if (p == q) {
        r = TFrac{0, 1};
        return;
    }
    r = TFrac{Add(p, Neg(q)), Mul(a.Den, b.Den)};
    Normalize(r);
}

// Works on copies, so r may be an operand. 4/9 * 3/8: 4 cancels with 8 to leave 1 and 2, 9 cancels
// with 3 to leave 3 and 1, and the product is 1/6. B is normalised only after its denominator has
// been cancelled against A.
void MulFrac(const TFrac& a, const TFrac& b, TFrac& r) {
    TFrac A = a, B = b;
    Normalize(A);
    Cancel(A.Num, B.Den);
    Normalize(B);
    Cancel(A.Den, B.Num);
    const std::int32_t n = Mul(A.Num, B.Num);
    if (n == 0) {
        r = TFrac{0, 1};
        return;
    }
    // No Normalize is needed here: each numerator has already been cancelled against both
    // denominators.
    r = TFrac{n, Mul(A.Den, B.Den)};
}

// Multiplies by the reciprocal, with the sign moved off its denominator: 1/2 divided by -3/4
// becomes 1/2 * -4/3 = -2/3.
void DivFrac(const TFrac& a, const TFrac& b, TFrac& r) {
    TFrac inv{b.Den, b.Num};
    if (b.Num < 0) inv = TFrac{Neg(b.Den), Neg(b.Num)};
    MulFrac(a, inv, r);
}

// The integer is brought to f's denominator: 2 + 3/4 gives (3 + 8)/4 = 11/4.
void IntPlusFrac(int n, const TFrac& f, TFrac& r) {
    const std::int32_t num = Add(f.Num, Mul(n, f.Den));
    if (num == 0) {
        r = TFrac{0, 1};
        return;
    }
    r = TFrac{num, f.Den};
    Normalize(r);
}

void IntMinusFrac(int n, const TFrac& f, TFrac& r) {
    const std::int32_t num = Add(Mul(n, f.Den), Neg(f.Num));
    if (num == 0) {
        r = TFrac{0, 1};
        return;
    }
    r = TFrac{num, f.Den};
    Normalize(r);
}

void SwapChar(char& a, char& b) {
    const char t = a;
    a = b;
    b = t;
}

void SwapChar(bool& a, bool& b) {
    const bool t = a;
    a = b;
    b = t;
}

void SwapInt(int& a, int& b) {
    const int t = a;
    a = b;
    b = t;
}

void SwapStr(ShortString& a, ShortString& b) {
    const ShortString t = a;
    a.assign(b.view());  // assign keeps each string's own capacity
    b.assign(t.view());
}

int MaxOf(int a, int b) { return a > b ? a : b; }
int MinOf(int a, int b) { return a < b ? a : b; }

}  // namespace trv
