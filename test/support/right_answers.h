// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil types for a right and for a wrong answer to any example of a
// registered trainer, so the trainer sweep and the pupil's test can grade end to
// end. Each trainer supplies two functions (in test/support/answers_<core>.cpp)
// and one line of the table in right_answers.cpp.
#pragma once

#include <string>
#include <vector>

#include "answers/entry_item.h"
#include "platform/short_string.h"

namespace trv::test {

struct AnswerTexts {
    // The texts of the answer line's edit fields in list order (the first is
    // NthEdit(entries, 1), the last edit created).
    std::vector<ShortString> edits;
    // The letters (Text) of the choice boxes or click regions to select.
    std::string choose;
};

using AnswerSupplier = AnswerTexts (*)(int type, int variant);

struct TrainerAnswers {
    int trainer;
    AnswerSupplier right;  // grades 0
    AnswerSupplier wrong;  // grades -1
};

// The suppliers of a trainer number, or nullptr.
const TrainerAnswers* FindTrainerAnswers(int trainer);
// Writes the texts into the list's edit items and selects the named boxes
// (every other box is unselected).
void FillAnswer(EntryItem* entries, const AnswerTexts& answer);

// The trainers' suppliers.
AnswerTexts AritmIntRight(int type, int variant);
AnswerTexts AritmIntWrong(int type, int variant);
AnswerTexts FrcIntRight(int type, int variant);
AnswerTexts FrcIntWrong(int type, int variant);
AnswerTexts ProcentRight(int type, int variant);
AnswerTexts ProcentWrong(int type, int variant);
AnswerTexts LineqRight(int type, int variant);
AnswerTexts LineqWrong(int type, int variant);
AnswerTexts QuadrRight(int type, int variant);
AnswerTexts QuadrWrong(int type, int variant);
AnswerTexts GeomRight(int type, int variant);
AnswerTexts GeomWrong(int type, int variant);
AnswerTexts SicoRight(int type, int variant);
AnswerTexts SicoWrong(int type, int variant);
AnswerTexts PotenRight(int type, int variant);
AnswerTexts PotenWrong(int type, int variant);
AnswerTexts AlgRight(int type, int variant);
AnswerTexts AlgWrong(int type, int variant);

}  // namespace trv::test
