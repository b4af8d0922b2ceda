// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Exact arithmetic on common fractions and the small integer helpers the
// trainers share. Values in the trainers are small; the products wrap like
// plain 32-bit arithmetic instead of overflowing into undefined behaviour.
#pragma once

#include <cstdint>

#include "platform/short_string.h"

namespace trv {

// A fraction; normalised ones have Den > 0 and lowest terms, zero is 0/1.
struct TFrac {
    std::int32_t Num = 0;
    std::int32_t Den = 1;
    friend bool operator==(const TFrac&, const TFrac&) = default;
};

// Greatest common divisor of |a| and |b|; never 0 (Gcd(0, 0) = 1).
int Gcd(int a, int b);
// Divides n and d by Gcd(n, d) when that is not 1; signs stay.
void Cancel(int& n, int& d);
// Cancel, then the sign moves to the numerator.
void Normalize(TFrac& f);
void MakeFrac(int n, int d, TFrac& f);
// The same, as a value.
TFrac MakeFrac(int n, int d);

void AddFrac(const TFrac& a, const TFrac& b, TFrac& r);
void SubFrac(const TFrac& a, const TFrac& b, TFrac& r);
// Cross-cancels before multiplying, so the products stay small.
void MulFrac(const TFrac& a, const TFrac& b, TFrac& r);
// Division by a zero fraction gives a denominator of 0.
void DivFrac(const TFrac& a, const TFrac& b, TFrac& r);
void IntPlusFrac(int n, const TFrac& f, TFrac& r);
void IntMinusFrac(int n, const TFrac& f, TFrac& r);

void SwapChar(char& a, char& b);
void SwapChar(bool& a, bool& b);
void SwapInt(int& a, int& b);
// Each string receives the other's text cut to its own capacity.
void SwapStr(ShortString& a, ShortString& b);
int MaxOf(int a, int b);
int MinOf(int a, int b);

}  // namespace trv
