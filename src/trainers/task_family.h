// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The task family: the nine operations every trainer offers the test system,
// reached through a dispatch on the trainer number (2 geometry, 3 sin/cos,
// 4 linear equations, 5 integers, 6 fractions, 7 powers, 8 algebra,
// 9 quadratic equations, 10 percent).
//
// A trainer names its core functions in the TaskOps of its description
// (trainer_info.h); the dispatch reads them directly. RegisterTaskOps replaces
// a trainer's operations at run time (tests).
#pragma once

namespace trv {

struct EntryItem;

// A trainer's nine operations, each with the operation's signature; the
// description (trainer_info.h) names its core functions here, and test fakes
// fill one of their own.
struct TaskOps {
    // Number of variants of the type (>= 1 for the trainer's types).
    int (*TaskVariants)(int type) = nullptr;
    // Extent of the question / answer line at the font size; top = the y offset at
    // which DrawQuestion must be called so the upper edge is at the area's top.
    void (*MeasureQuestion)(int type, int variant, int size, int& height, int& width, int& top) = nullptr;
    void (*MeasureAnswer)(int type, int variant, int size, int& height, int& width, int& top) = nullptr;
    // Draws the question on CurCanvas with its text line at y.
    void (*DrawQuestion)(int x, int y, int size, int type, int variant) = nullptr;
    // Draws the question at (x, y) and returns a new answer-line list in entries.
    void (*BuildAnswerEntry)(int x, int y, int size, int type, int variant, EntryItem*& entries) = nullptr;
    void (*DrawSolution)(int x, int y, int size, int type, int variant) = nullptr;
    // The pupil's answer as typed, from (PenX, y). Null: the first edit field's
    // Text is written at (PenX, y).
    void (*DrawGivenAnswer)(int y, int size, EntryItem* entries) = nullptr;
    // -1 nothing typed, 0 readable, 1 badly written.
    int (*ReadAnswer)(EntryItem* entries) = nullptr;
    // 0 right, 1 partly right, -1 wrong, unreadable or empty.
    int (*GradeAnswer)(int type, int variant, EntryItem* entries) = nullptr;
};

inline constexpr int kFirstTrainer = 2;
inline constexpr int kLastTrainer = 10;

// Registers (or replaces) the operations of a trainer number; numbers outside
// 2..10 are ignored; nullptr removes it. They must outlive every call of the
// dispatch. The dispatch starts out with the built-in trainers' operations.
void RegisterTaskOps(int trainer, const TaskOps* ops);
// The registered operations, or nullptr.
const TaskOps* FindTaskOps(int trainer);

// The dispatch. An unknown trainer number, or an operation left null: TaskVariants
// gives 1, ReadAnswer and GradeAnswer give 0, the measures leave their outputs
// unchanged and nothing is drawn (BuildAnswerEntry leaves entries unchanged).
// A type or variant outside the trainer's (any int may come) is nothing as well:
// the measures and drawings do nothing and GradeAnswer gives -1 (HasExample).
int TaskVariants(int trainer, int type);
void MeasureQuestion(int trainer, int type, int variant, int size, int& height, int& width, int& top);
void MeasureAnswer(int trainer, int type, int variant, int size, int& height, int& width, int& top);
void DrawQuestion(int trainer, int x, int y, int size, int type, int variant);
void BuildAnswerEntry(int trainer, int x, int y, int size, int type, int variant, EntryItem*& entries);
void DrawSolution(int trainer, int x, int y, int size, int type, int variant);
void DrawGivenAnswer(int trainer, int y, int size, EntryItem* entries);
int ReadAnswer(int trainer, EntryItem* entries);
int GradeAnswer(int trainer, int type, int variant, EntryItem* entries);

}  // namespace trv
