// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/right_answers.h"
#include "trainers/frc_int.h"

namespace trv::test {

namespace {

// f as a pupil writes it: a mixed number, "-" alone before a proper negative
// fraction; in list order denominator, numerator, whole part.
AnswerTexts Mixed(const TFrac& f) {
    const int n = f.Num < 0 ? -f.Num : f.Num;
    const int whole = n / f.Den, rest = n % f.Den;
    const ShortString sign = f.Num < 0 ? "-" : "";
    if (rest == 0) return {{"", "", sign + IntToStr(whole)}, {}};
    const ShortString w = whole == 0 ? sign : sign + IntToStr(whole);
    return {{IntToStr(f.Den), IntToStr(rest), w}, {}};
}

}  // namespace

AnswerTexts FrcIntRight(int type, int variant) { return Mixed(FrcIntExampleOf(type, variant).R); }

AnswerTexts FrcIntWrong(int type, int variant) {
    TFrac r = FrcIntExampleOf(type, variant).R;
    r.Num += r.Den;
    return Mixed(r);
}

}  // namespace trv::test
