// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The algebraic transformations trainer's core: expanding (a + b)^2, (a - b)^2
// and (a + b)(a - b) with the short multiplication formulas, each a choice
// among four lettered polynomials. Every example follows from (type, variant)
// by fixed arithmetic; the task family is trainer 8.
#pragma once

#include "platform/short_string.h"
#include "trainers/choice.h"

namespace trv {

struct TrainerInfo;

inline constexpr int kAlgTrainer = 8;
inline constexpr int kAlgTypes = 3;

struct AlgExample {
    int type = 0;
    int variant = 0;
    int P = 0, Q = 0;
    char L = 'x';
    // 2: the letter stands with the second number (K1 for types 1 and 2; for
    // type 3 K2 places the letter and K1 = 2 writes the factors the other way round).
    int K1 = 1, K2 = 1;
    SlotOrder order{4};
    char right = 'A';
};
extern AlgExample AlgCur;
extern ChoiceList AlgList;

int AlgVariants(int type);
AlgExample AlgExampleOf(int type, int variant);
const AlgExample& AlgMake(int type, int variant);

// The binomial text "(first +/- second)", the letter with the second number when k.
ShortString AlgBinomial(int p, int q, char l, bool k);
// The expression to expand (PutPowers text for types 1 and 2).
ShortString AlgExpression(const AlgExample& e);
// The mark-up polynomial shown for option u (1..4).
ShortString AlgOptionText(const AlgExample& e, int u);

void AlgMeasureQuestion(int type, int variant, int size, int& height, int& width, int& top);
void AlgMeasureAnswer(int type, int variant, int size, int& height, int& width, int& top);
void AlgBuildAnswerEntry(int x, int y, int size, int type, int variant, EntryItem*& entries);
// The same into AlgList, with a text holder for the window's answer.
void AlgDrawQuestion(int x, int y, int size, int type, int variant);
void AlgDrawSolution(int x, int y, int size, int type, int variant);
// The four-choice grade of the answer line; -1 for an example the trainer lacks.
int AlgGradeAnswer(int type, int variant, EntryItem* entries);

// The drawn label of a task-type radio button (tag 1..4) with its top at y.
void AlgWriteTypeLabel(int tag, int x, int y, int size);

const TrainerInfo& AlgInfo();

}  // namespace trv
