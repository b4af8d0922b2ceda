// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The percent trainer's core: six kinds of percent problems stated in words,
// all taken from one table of exact (part, percentage, number) triples. The
// task family registers as trainer 10.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/short_string.h"
#include "trainers/tally.h"

namespace trv {

struct EntryItem;
struct TrainerInfo;

inline constexpr int kProcentTrainer = 10;
inline constexpr int kProcentTypes = 6;

// P = N * p / 100 exactly.
struct ProcentEntry {
    std::uint16_t P, p, N;
};
// The table the examples are numbered in (entry v = variant v), built at start.
const std::vector<ProcentEntry>& ProcentTable();
// Builds it again (the window does so at every activation; the content is the same).
void RebuildProcentTable();

// The current example: X and Y are shown in the question, Z is the answer.
struct ProcentExample {
    int type = 0;
    int variant = 0;
    ProcentEntry entry{0, 0, 0};
    int X = 0, Y = 0, Z = 0;
};
extern ProcentExample ProcentCur;

ProcentExample ProcentExampleOf(int type, int variant);
const ProcentExample& ProcentMake(int type, int variant);

// The question sentence of the type, in the active language.
ShortString ProcentSentence(const ProcentExample& e);
// Writes the question word by word from (x, y), wrapping at RightEdge; numbers
// and percentages bold. height and width receive its extent.
void ProcentPutQuestion(int x, int y, int size, int type, int variant, bool draw, int& height,
                        int& width);

// The nine operations of the task family (each makes its (type, variant) current).
int ProcentVariants(int type);
void ProcentMeasureQuestion(int type, int variant, int size, int& height, int& width, int& top);
void ProcentMeasureAnswer(int type, int variant, int size, int& height, int& width, int& top);
void ProcentDrawQuestion(int x, int y, int size, int type, int variant);
void ProcentBuildAnswerEntry(int x, int y, int size, int type, int variant, EntryItem*& entries);
void ProcentDrawSolution(int x, int y, int size, int type, int variant);
void ProcentDrawGivenAnswer(int y, int size, EntryItem* entries);
int ProcentReadAnswer(EntryItem* entries);
int ProcentGradeAnswer(int type, int variant, EntryItem* entries);
// The trainer's description: radio captions, article, captions, flags, and the
// core functions of trainer 10.
const TrainerInfo& ProcentInfo();

// The window's check of the typed answer against the current example, on
// CurCanvas at (x, y); a leading "+" is accepted. An input error's texts stay
// left of right (0: the canvas's width).
CheckOutcome ProcentCheck(const ShortString& text, int x, int y, int size, int right = 0);

// " %" follows the answer field for the types whose answer is a percentage.
inline bool ProcentAnswerIsPercent(int type) { return type >= 4 && type <= 6; }
// "?" opens this article.
inline constexpr int kProcentArticle = 16;

}  // namespace trv
