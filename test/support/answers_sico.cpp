// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/right_answers.h"
#include "trainers/sico.h"

namespace trv::test {

AnswerTexts SicoRight(int type, int variant) { return {{IntToStr(SicoExampleOf(type, variant).R)}, {}}; }

AnswerTexts SicoWrong(int type, int variant) { return {{IntToStr(SicoExampleOf(type, variant).R + 1)}, {}}; }

}  // namespace trv::test
