// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/right_answers.h"

#include "answers/int_answer.h"

namespace trv::test {

namespace {

// One line per trainer: its number and its suppliers.
const TrainerAnswers kAnswers[] = {
    {2, &GeomRight, &GeomWrong},
    {3, &SicoRight, &SicoWrong},
    {5, &AritmIntRight, &AritmIntWrong},
    {6, &FrcIntRight, &FrcIntWrong},
    {4, &LineqRight, &LineqWrong},
    {9, &QuadrRight, &QuadrWrong},
    {7, &PotenRight, &PotenWrong},
    {8, &AlgRight, &AlgWrong},
    {10, &ProcentRight, &ProcentWrong},
};

}  // namespace

// Links a trainer number to its answer suppliers and puts the texts they return into an entry
// list. A test looks up the trainer, calls right or wrong for a type and variant, and hands the
// result to FillAnswer.
const TrainerAnswers* FindTrainerAnswers(int trainer) {
    for (const TrainerAnswers& a : kAnswers)
        if (a.trainer == trainer) return &a;
    return nullptr;
}

void FillAnswer(EntryItem* entries, const AnswerTexts& answer) {
    // NthEdit counts from 1, so edits[0] goes to edit 1; a text without a matching edit is
    // dropped.
    for (std::size_t i = 0; i < answer.edits.size(); ++i)
        if (EntryItem* e = NthEdit(entries, static_cast<int>(i) + 1)) e->Text = answer.edits[i];
    // Selected is assigned both ways, which clears an earlier choice: with choose "B", box "B" is
    // set and box "A" reset. Only the first character of a box's text counts.
    for (EntryItem* e = entries; e; e = e->Next)
        if (e->Kind == ekChoice || e->Kind == ekClick)
            e->Selected = !e->Text.empty() && answer.choose.find(e->Text[0]) != std::string::npos;
}

}  // namespace trv::test
