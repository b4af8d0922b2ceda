// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/right_answers.h"
#include "trainers/procent.h"

namespace trv::test {

AnswerTexts ProcentRight(int type, int variant) { return {{IntToStr(ProcentExampleOf(type, variant).Z)}, {}}; }

AnswerTexts ProcentWrong(int type, int variant) {
    return {{IntToStr(ProcentExampleOf(type, variant).Z + 1)}, {}};
}

}  // namespace trv::test
