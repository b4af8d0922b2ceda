// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The linear equations trainer's core: six types of equations in one variable,
// the root typed as a fraction or mixed number in three fields, and the worked
// solution down to the reduced root and its mixed form. Every example follows
// from (type, variant) by fixed arithmetic; the task family is trainer 4.
#pragma once

#include "numbers/frac.h"
#include "platform/short_string.h"
#include "trainers/tally.h"

namespace trv {

class Canvas;
struct EntryItem;
struct TrainerInfo;

inline constexpr int kLineqTrainer = 4;
inline constexpr int kLineqTypes = 6;

// The current example: its coefficients (their use depends on the type), the
// letter of the variable and the root.
struct LineqExample {
    int type = 0;
    int variant = 0;
    int A = 0, B = 0, C = 0, D = 0;
    char L = 'x';
    TFrac X;
};
extern LineqExample LineqCur;

// The letter of variant v: one of 19, by v mod 19 (the quadratic trainer uses it too).
char EquationLetter(int v);

// Variants of a type. Type 4 keeps 10166 although its sign pattern (period 5)
// makes the full period 50830: stored tests name variants of that range.
int LineqVariants(int type);
LineqExample LineqExampleOf(int type, int variant);
// Makes (type, variant) current.
const LineqExample& LineqMake(int type, int variant);

// On CurCanvas with the drawing state; each makes (type, variant) current.
void LineqDrawQuestion(int x, int y, int size, int type, int variant);
void LineqMeasureQuestion(int type, int variant, int size, int& height, int& width, int& top);
void LineqMeasureAnswer(int type, int variant, int size, int& height, int& width, int& top);
void LineqDrawSolution(int x, int y, int size, int type, int variant);
// The answer line of the test sheet (bar, denominator, numerator, whole part,
// "  L =" from the head), after which the question is drawn at (x, y).
void LineqBuildAnswerEntry(int x, int y, int size, int type, int variant, EntryItem*& entries);
void LineqDrawGivenAnswer(int y, int size, EntryItem* entries);
int LineqReadAnswer(EntryItem* entries);
int LineqGradeAnswer(int type, int variant, EntryItem* entries);

// The window's check of the whole, numerator and denominator fields against
// the current example on image, verdicts at (x, y): the fraction check's
// verdicts, and a value read but wrong in the red box, as in every trainer.
CheckOutcome LineqCheck(const ShortString& whole, const ShortString& num, const ShortString& den, Canvas* image,
                        int x, int y, int size);

// The sample of a type beside its radio button, at (x, y) in the canvas's
// current style (type 7 is "любой"), drawn or only measured; returns its right edge.
int LineqPutTypeSample(int type, int x, int y, int size, bool draw);

// The description: number 4, key "Ulineq", section 11, the six types.
const TrainerInfo& LineqInfo();

}  // namespace trv
