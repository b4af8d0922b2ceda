// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/fraction_texts.h"
#include "support/right_answers.h"
#include "trainers/quadr.h"

namespace trv::test {

AnswerTexts QuadrRight(int type, int variant) {
    const QuadrExample e = QuadrExampleOf(type, variant);
    if (e.n == 0) return {{}, "0"};
    const FracFields r1 = TypedForm(e.root1), r2 = TypedForm(e.root2);
    if (e.n == 1) return {{"", "", "", r1.den, r1.num, r1.whole}, "1"};
    return {{r2.den, r2.num, r2.whole, r1.den, r1.num, r1.whole}, "2"};
}

AnswerTexts QuadrWrong(int type, int variant) {
    // No roots where there are some, one root "0" where there is none.
    if (QuadrExampleOf(type, variant).n == 0) return {{"", "", "", "", "", "0"}, "1"};
    return {{}, "0"};
}

}  // namespace trv::test
