// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction trainer's core: the four operations on common fractions and
// mixed numbers in eight task types. Every example follows from (type, variant)
// by fixed arithmetic; the task family registers as trainer 6.
#pragma once

#include "numbers/frac.h"
#include "platform/canvas.h"
#include "platform/short_string.h"
#include "trainers/tally.h"

namespace trv {

struct EntryItem;
struct TrainerInfo;

inline constexpr int kFrcIntTrainer = 6;
inline constexpr int kFrcIntTypes = 8;

enum FrcOp { foAdd = 1, foSub = 2, foMul = 3, foDiv = 4 };

// The current example: F1 op F2 = R; M1, M2: the operand is shown as a mixed
// number when it is improper.
struct FrcIntExample {
    int type = 0;
    int variant = 0;
    TFrac F1, F2;
    int op = 0;
    bool M1 = false, M2 = false;
    TFrac R;
};
extern FrcIntExample FrcCur;

// Variants of a type (0 for types outside 1..8).
int FrcIntVariants(int type);
// The example of (type, variant) without touching the current one; an unknown
// type gives 0 + 0.
FrcIntExample FrcIntExampleOf(int type, int variant);
// Makes (type, variant) current.
const FrcIntExample& FrcIntMake(int type, int variant);

// The nine operations of the task family (each makes its (type, variant) current).
void FrcIntMeasureQuestion(int type, int variant, int size, int& height, int& width, int& top);
void FrcIntMeasureAnswer(int type, int variant, int size, int& height, int& width, int& top);
void FrcIntDrawQuestion(int x, int y, int size, int type, int variant);
void FrcIntBuildAnswerEntry(int x, int y, int size, int type, int variant, EntryItem*& entries);
void FrcIntDrawSolution(int x, int y, int size, int type, int variant);
void FrcIntDrawGivenAnswer(int y, int size, EntryItem* entries);
int FrcIntReadAnswer(EntryItem* entries);
int FrcIntGradeAnswer(int type, int variant, EntryItem* entries);
// The trainer's description: types, articles, captions, flags, and the core
// functions of trainer 6.
const TrainerInfo& FrcIntInfo();

// The window's check of the whole, numerator and denominator fields against the
// current example, on CurCanvas at (x, y): CheckFracAnswer's verdicts, and for
// a value read but wrong the red canvas with MsgWrong at (DigitW, DigitH).
// Returns the status (0 right, 1 not reduced, -1 otherwise); outcome, when
// given, says what the check made of the answer.
int FrcIntCheck(const ShortString& whole, const ShortString& num, const ShortString& den, int x,
                int y, int size, CheckOutcome* outcome = nullptr);

// The sample of a type (1..8; 9 = any) at (0, y) on CurCanvas, bold.
void FrcIntDrawSample(int type, int y, int size);
// The ways of writing an answer on CurCanvas (width x height): lime, the
// heading, two rows of three filled-in answer fields.
void FrcIntDrawAnswerSamples(int width, int height, int size);

}  // namespace trv
