// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Field texts of a fraction answer for the trainer tests: the right value as a
// pupil would type it (a whole number, a proper fraction, or a mixed number).
#pragma once

#include <cstdlib>

#include "numbers/frac.h"
#include "platform/short_string.h"

namespace trv {

struct FracFields {
    ShortString whole, num, den;
};

inline FracFields TypedForm(const TFrac& x) {
    if (x.Den == 1) return {IntToStr(x.Num), "", ""};
    const long long n = std::llabs(static_cast<long long>(x.Num));
    const ShortString sign = x.Num < 0 ? "-" : "";
    if (n < x.Den) return {sign, IntToStr(n), IntToStr(x.Den)};
    return {sign + IntToStr(n / x.Den), IntToStr(n % x.Den), IntToStr(x.Den)};
}

}  // namespace trv
