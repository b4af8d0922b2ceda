// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The integer trainer's core: sums, differences, products and quotients of
// signed integers in eight task types. Every example follows from (type,
// variant) by fixed arithmetic; the task family registers as trainer 5.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/short_string.h"
#include "trainers/tally.h"

namespace trv {

struct EntryItem;
struct TrainerInfo;

inline constexpr int kAritmIntTrainer = 5;
inline constexpr int kAritmIntTypes = 8;

// One entry (p, q, m) of the factor table: p * q = m.
struct FactorEntry {
    std::uint8_t p, q, m;
};
// Built afresh on every call: for m = 18..60 and every divisor j of m in
// 2..m/2, the entries (j, m/j, m) and (m/j, j, m). 246 entries.
std::vector<FactorEntry> BuildFactorTable();

// The current example: type, variant, the numbers A, B, C and the answer R.
struct AritmIntExample {
    int type = 0;
    int variant = 0;
    int A = 0, B = 0, C = 0;
    int R = 0;
};
extern AritmIntExample AritmCur;

// Variants of a type (0 for types outside 1..8).
int AritmIntVariants(int type);
// Makes (type, variant) current and derives its numbers. An unknown type gives
// zeros.
const AritmIntExample& AritmIntMake(int type, int variant);
// The numbers of (type, variant) without touching the current example.
AritmIntExample AritmIntExampleOf(int type, int variant);

// Drawing on CurCanvas with the drawing state; each makes (type, variant) current.
void AritmIntDrawQuestion(int x, int y, int size, int type, int variant);
void AritmIntDrawSolution(int x, int y, int size, int type, int variant);
void AritmIntMeasureQuestion(int type, int variant, int size, int& height, int& width, int& top);
void AritmIntMeasureAnswer(int type, int variant, int size, int& height, int& width, int& top);

// The test sheet's answer line ("  = " and one edit of 3 characters), and the
// reading and grading of it.
void AritmIntBuildAnswerEntry(int x, int y, int size, int type, int variant, EntryItem*& entries);
int AritmIntReadAnswer(EntryItem* entries);
int AritmIntGradeAnswer(int type, int variant, EntryItem* entries);

// The check's message for a text that is not a number, and its hint.
ShortString AritmIntInputError();
ShortString AritmIntHint();
// The window's check of the typed text against the current example, on
// CurCanvas at (x, y); an input error's texts stay left of right (0: the canvas's width).
CheckOutcome AritmIntCheck(const ShortString& text, int x, int y, int size, int right = 0);

// The trainer's description: types, samples, articles, captions, flags, and
// the core functions of trainer 5.
const TrainerInfo& AritmIntInfo();

}  // namespace trv
