// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/fraction_texts.h"
#include "support/right_answers.h"
#include "trainers/lineq.h"

namespace trv::test {

namespace {
// Makes the right and the wrong typed answer from an example's X. The wrong one is X plus 1; both
// are split in the order denominator, numerator, whole part.
AnswerTexts Typed(const TFrac& x) {
    const FracFields f = TypedForm(x);
    return {{f.den, f.num, f.whole}, {}};
}
}  // namespace

AnswerTexts LineqRight(int type, int variant) { return Typed(LineqExampleOf(type, variant).X); }

AnswerTexts LineqWrong(int type, int variant) {
    TFrac more;
    IntPlusFrac(1, LineqExampleOf(type, variant).X, more);
    return Typed(more);
}

}  // namespace trv::test
