// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The powers trainer's core: integer and unit-fraction powers, fractional
// exponents and roots, products and quotients of powers of one letter, in seven
// task types, each a choice among four lettered boxes. Every example follows
// from (type, variant) by fixed arithmetic; the task family is trainer 7.
#pragma once

#include "platform/short_string.h"
#include "trainers/choice.h"

namespace trv {

struct TrainerInfo;

inline constexpr int kPotenTrainer = 7;
inline constexpr int kPotenTypes = 7;

// The 31 letters of the examples (W twice, no A-D); shared with the algebra trainer.
inline constexpr char kExampleLetters[] = "xthyzwuvsrpqmkFGHKLMNPRSTUWWXYZ";
// Letter number (v mod 31) + 1 of the table.
char ExampleLetter(int variant);

struct PotenExample {
    int type = 0;
    int variant = 0;
    int P = 0, Q = 0;  // base and exponent (1, 2), exponent P/Q (3, 4, 7), two exponents (5, 6)
    int S = 0;         // the added or subtracted one of type 7
    char L = 'x';
    SlotOrder order{4};
    char right = 'A';
    ShortString alternative = ShortString(1, kNoAlternative);
};
extern PotenExample PotenCur;
// The list DrawQuestion keeps for the window (freed at once while it is closed).
extern ChoiceList PotenList;

int PotenVariants(int type);
// The numbers of (type, variant) without touching the current example.
PotenExample PotenExampleOf(int type, int variant);
const PotenExample& PotenMake(int type, int variant);
// P to the power |Q| of types 1 and 2.
int PotenN(const PotenExample& e);

void PotenMeasureQuestion(int type, int variant, int size, int& height, int& width, int& top);
void PotenMeasureAnswer(int type, int variant, int size, int& height, int& width, int& top);
// Statement, formula and the four boxes; returns the answer entry and the click regions.
void PotenBuildAnswerEntry(int x, int y, int size, int type, int variant, EntryItem*& entries);
// The same into PotenList, with a text holder for the window's answer.
void PotenDrawQuestion(int x, int y, int size, int type, int variant);
void PotenDrawSolution(int x, int y, int size, int type, int variant);
// The four-choice grade of the answer line; -1 for an example the trainer lacks.
int PotenGradeAnswer(int type, int variant, EntryItem* entries);

// The reference article of the current example ("?").
int PotenArticle(const PotenExample& e);

// The drawn label of a task-type radio button (tag 1..8) with its top at y.
void PotenWriteTypeLabel(int tag, int x, int y, int size);
// The table of powers shown beside the labels.
void PotenWritePowersTable(int size);

const TrainerInfo& PotenInfo();

}  // namespace trv
