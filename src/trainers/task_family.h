// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The task family: the nine operations every trainer offers the test system,
// reached through a dispatch on the trainer number (2 geometry, 3 sin/cos,
// 4 linear equations, 5 integers, 6 fractions, 7 powers, 8 algebra,
// 9 quadratic equations, 10 percent).
//
// A trainer does not implement TaskFamily itself: it names its core functions
// in the TaskOps of its description (trainer_info.h), and the family is built
// from them. RegisterTaskFamily replaces a family at run time (tests).
#pragma once

namespace trv {

struct EntryItem;

class TaskFamily {
public:
    virtual ~TaskFamily() = default;

    // Number of variants of the type (>= 1 for the trainer's types).
    virtual int TaskVariants(int type) = 0;
    // Extent of the question / answer line at the font size; top = the y offset at
    // which DrawQuestion must be called so the upper edge is at the area's top.
    virtual void MeasureQuestion(int type, int variant, int size, int& height, int& width, int& top) = 0;
    virtual void MeasureAnswer(int type, int variant, int size, int& height, int& width, int& top) = 0;
    // Draws the question on CurCanvas with its text line at y.
    virtual void DrawQuestion(int x, int y, int size, int type, int variant) = 0;
    // Draws the question at (x, y) and returns a new answer-line list in entries.
    virtual void BuildAnswerEntry(int x, int y, int size, int type, int variant, EntryItem*& entries) = 0;
    virtual void DrawSolution(int x, int y, int size, int type, int variant) = 0;
    // The pupil's answer as typed, from (PenX, y).
    virtual void DrawGivenAnswer(int y, int size, EntryItem* entries) = 0;
    // -1 nothing typed, 0 readable, 1 badly written.
    virtual int ReadAnswer(EntryItem* entries) = 0;
    // 0 right, 1 partly right, -1 wrong, unreadable or empty.
    virtual int GradeAnswer(int type, int variant, EntryItem* entries) = 0;
};

// A trainer's core functions, one per operation, with the operation's
// signature. DrawGivenAnswer may be left null: the first edit field's Text is
// then written at (PenX, y).
struct TaskOps {
    int (*TaskVariants)(int type) = nullptr;
    void (*MeasureQuestion)(int type, int variant, int size, int& height, int& width, int& top) = nullptr;
    void (*MeasureAnswer)(int type, int variant, int size, int& height, int& width, int& top) = nullptr;
    void (*DrawQuestion)(int x, int y, int size, int type, int variant) = nullptr;
    void (*BuildAnswerEntry)(int x, int y, int size, int type, int variant, EntryItem*& entries) = nullptr;
    void (*DrawSolution)(int x, int y, int size, int type, int variant) = nullptr;
    void (*DrawGivenAnswer)(int y, int size, EntryItem* entries) = nullptr;
    int (*ReadAnswer)(EntryItem* entries) = nullptr;
    int (*GradeAnswer)(int type, int variant, EntryItem* entries) = nullptr;
};

// The family over a trainer's core functions (an operation left null does
// nothing, as for an unknown trainer, except DrawGivenAnswer above).
class OpsFamily final : public TaskFamily {
public:
    explicit OpsFamily(const TaskOps& ops) : ops_(ops) {}
    int TaskVariants(int type) override;
    void MeasureQuestion(int type, int variant, int size, int& height, int& width, int& top) override;
    void MeasureAnswer(int type, int variant, int size, int& height, int& width, int& top) override;
    void DrawQuestion(int x, int y, int size, int type, int variant) override;
    void BuildAnswerEntry(int x, int y, int size, int type, int variant, EntryItem*& entries) override;
    void DrawSolution(int x, int y, int size, int type, int variant) override;
    void DrawGivenAnswer(int y, int size, EntryItem* entries) override;
    int ReadAnswer(EntryItem* entries) override;
    int GradeAnswer(int type, int variant, EntryItem* entries) override;

private:
    TaskOps ops_;
};

inline constexpr int kFirstTrainer = 2;
inline constexpr int kLastTrainer = 10;

// Registers (or replaces) the family of a trainer number; numbers outside 2..10
// are ignored; nullptr removes it. The family must outlive every call of the dispatch.
void RegisterTaskFamily(int trainer, TaskFamily* family);
// The registered family, or nullptr.
TaskFamily* FindTaskFamily(int trainer);

// The dispatch. An unknown trainer number: TaskVariants gives 1, ReadAnswer and
// GradeAnswer give 0, the measures leave their outputs unchanged and nothing is
// drawn (BuildAnswerEntry leaves entries unchanged).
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
