// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/right_answers.h"
#include "trainers/aritm_int.h"

namespace trv::test {

AnswerTexts AritmIntRight(int type, int variant) { return {{IntToStr(AritmIntExampleOf(type, variant).R)}, {}}; }

AnswerTexts AritmIntWrong(int type, int variant) {
    return {{IntToStr(AritmIntExampleOf(type, variant).R + 1)}, {}};
}

}  // namespace trv::test
