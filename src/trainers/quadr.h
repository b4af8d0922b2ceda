// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The quadratic equations trainer's core: four types of a·L² + b·L + c = 0.
// The pupil first chooses how many real roots there are (three boxes "0", "1",
// "2" drawn under the equation), then types each root as a fraction or mixed
// number. Every example follows from (type, variant); the task family is
// trainer 9.
#pragma once

#include "numbers/frac.h"
#include "platform/canvas.h"
#include "platform/short_string.h"
#include "trainers/tally.h"

namespace trv {

struct EntryItem;
struct TrainerInfo;

inline constexpr int kQuadrTrainer = 9;
inline constexpr int kQuadrTypes = 4;

struct QuadrExample {
    int type = 0;
    int variant = 0;
    int a = 0, b = 0, c = 0;
    char L = 'x';
    int n = 0;  // number of real roots: 0, 1 or 2
    // With n = 1 both are the same number; without roots they are not used.
    TFrac root1, root2;
};
extern QuadrExample QuadrCur;

int QuadrVariants(int type);
QuadrExample QuadrExampleOf(int type, int variant);
const QuadrExample& QuadrMake(int type, int variant);

// Group masks of the choice boxes "0", "1", "2"; the chosen count is mask div 2.
inline constexpr int kNoRootsMask = 1;
inline constexpr int kOneRootMask = 2;
inline constexpr int kTwoRootsMask = 4;

// The edit fields of an answer list: line 2 is the head of the list, line 1
// starts at the fourth edit-field item.
EntryItem* QuadrLine1(EntryItem* entries);

// On CurCanvas with the drawing state; each makes (type, variant) current.
void QuadrDrawQuestion(int x, int y, int size, int type, int variant);
void QuadrMeasureQuestion(int type, int variant, int size, int& height, int& width, int& top);
void QuadrMeasureAnswer(int type, int variant, int size, int& height, int& width, int& top);
void QuadrDrawSolution(int x, int y, int size, int type, int variant);
// The question with its choice boxes, and the answer list: "нет корней", the
// second answer line, the first, the boxes "2", "1", "0" (from the head).
void QuadrBuildAnswerEntry(int x, int y, int size, int type, int variant, EntryItem*& entries);
void QuadrDrawGivenAnswer(int y, int size, EntryItem* entries);
// The chosen count: the digit of the selected box (the last one in list order
// when several are), -1 when none is.
int QuadrChosenCount(const EntryItem* entries);
int QuadrReadAnswer(EntryItem* entries);
int QuadrGradeAnswer(int type, int variant, EntryItem* entries);

// The window's check of the current example: chosen = -1 (nothing chosen), 0,
// 1 or 2; the typed texts are in the entries' Text. Every verdict is written
// on image at (x0, y0); without a chosen count it says to choose one first. A
// whole answer that is wrong shows in the red box. Judged only when every line
// of the chosen count holds a readable value.
CheckOutcome QuadrCheck(int chosen, EntryItem* entries, Canvas* image, int x0, int y0, int size);
// "Сначала выберите число корней!"
ShortString QuadrChooseCountFirst();

// The table of squares 11..21 on CurCanvas (aqua, grey).
void DrawSquaresTable(int size);

// The description: number 9, key "Uquadr", section 5, the four types.
const TrainerInfo& QuadrInfo();

}  // namespace trv
