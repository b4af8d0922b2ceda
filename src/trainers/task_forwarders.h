// SPDX-License-Identifier: GPL-3.0-or-later
// A task family made of a trainer's nine core functions, so a trainer does not
// write the forwarding class by hand.
#pragma once

#include "trainers/task_family.h"

namespace trv {

// Adapts nine plain functions to the virtual TaskFamily interface. A trainer fills the table and
// passes it to the forwarder, whose overrides hand their arguments on in the same order and return
// the function's result unchanged. The pointers have no default values and are called without a
// null test, so all nine must be set, even drawGivenAnswer, which may be null in TaskOps.
struct TaskFunctions {
    int (*variants)(int type);
    void (*measureQuestion)(int type, int variant, int size, int& height, int& width, int& top);
    void (*measureAnswer)(int type, int variant, int size, int& height, int& width, int& top);
    void (*drawQuestion)(int x, int y, int size, int type, int variant);
    void (*buildAnswerEntry)(int x, int y, int size, int type, int variant, EntryItem*& entries);
    void (*drawSolution)(int x, int y, int size, int type, int variant);
    void (*drawGivenAnswer)(int y, int size, EntryItem* entries);
    int (*readAnswer)(EntryItem* entries);
    int (*gradeAnswer)(int type, int variant, EntryItem* entries);
};

// Holds no state besides the table, so anything remembered between calls lives in the trainer's
// functions.
class TaskForwarders final : public TaskFamily {
public:
    explicit TaskForwarders(const TaskFunctions& f) : f_(f) {}
    int TaskVariants(int t) override { return f_.variants(t); }
    void MeasureQuestion(int t, int v, int s, int& h, int& w, int& top) override { f_.measureQuestion(t, v, s, h, w, top); }
    void MeasureAnswer(int t, int v, int s, int& h, int& w, int& top) override { f_.measureAnswer(t, v, s, h, w, top); }
    void DrawQuestion(int x, int y, int s, int t, int v) override { f_.drawQuestion(x, y, s, t, v); }
    void BuildAnswerEntry(int x, int y, int s, int t, int v, EntryItem*& e) override { f_.buildAnswerEntry(x, y, s, t, v, e); }
    void DrawSolution(int x, int y, int s, int t, int v) override { f_.drawSolution(x, y, s, t, v); }
    void DrawGivenAnswer(int y, int s, EntryItem* e) override { f_.drawGivenAnswer(y, s, e); }
    int ReadAnswer(EntryItem* e) override { return f_.readAnswer(e); }
    int GradeAnswer(int t, int v, EntryItem* e) override { return f_.gradeAnswer(t, v, e); }

private:
    // A copy, so the table given to the constructor may be a temporary.
    TaskFunctions f_;
};

}  // namespace trv
