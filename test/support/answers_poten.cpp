// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/right_answers.h"
#include "trainers/alg.h"
#include "trainers/poten.h"

namespace trv::test {

namespace {
// Any letter but the right one.
ShortString OtherLetter(char right) { return ShortString(1, right == 'A' ? 'B' : 'A'); }
}  // namespace

AnswerTexts PotenRight(int type, int variant) {
    return {{ShortString(1, PotenExampleOf(type, variant).right)}, {}};
}

AnswerTexts PotenWrong(int type, int variant) { return {{OtherLetter(PotenExampleOf(type, variant).right)}, {}}; }

AnswerTexts AlgRight(int type, int variant) { return {{ShortString(1, AlgExampleOf(type, variant).right)}, {}}; }

AnswerTexts AlgWrong(int type, int variant) { return {{OtherLetter(AlgExampleOf(type, variant).right)}, {}}; }

}  // namespace trv::test
