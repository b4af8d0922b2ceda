// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A small trainer for the test subsystem's tests, registered in place of a real
// one while a ScopedFakeFamily lives. Its three kinds of task type cover the answer
// lines the test sheet must handle:
//   type 1: "  = " and one edit (the answer is the variant number);
//   type 2: choice boxes "A" (Group 1) and "B" (Group 2); "A" shows the static
//           text "нет" (Group 1), "B" the edit (Group 2) holding the variant;
//   type 3: click regions "A", "B" writing their letter into one edit; the
//           right letter is "A" for odd variants and "B" for even ones.
// Answers: an empty edit reads -1, digits (or a letter A/B in type 3) read 0,
// anything else 1. A number equal to the variant grades 0, the variant
// followed by "!" grades 1 (half right), anything else -1. Type 2 with "A"
// chosen grades -1 (the example has a solution).
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/short_string.h"
#include "trainers/task_family.h"

namespace trv::test {

// The fake's operations (ops) read the counts of the fake registered last.
class FakeTaskFamily {
public:
    FakeTaskFamily();
    TaskOps ops;

    int Variants[4] = {0, 7, 5, 3};
    int Draws = 0;  // DrawQuestion calls, to see what painting skips
};

// Types beyond 3 repeat the three kinds: 4 is like 1, 5 like 2, 6 like 3 ...
int FakeAnswerKind(int type);

// The right answer of (type, variant) as the pupil would type or click it.
ShortString FakeRightAnswer(int type, int variant);

// Registers a FakeTaskFamily for trainer numbers while alive, then puts back
// whatever was registered before.
class ScopedFakeFamily {
public:
    explicit ScopedFakeFamily(std::initializer_list<int> trainers);
    ~ScopedFakeFamily();
    ScopedFakeFamily(const ScopedFakeFamily&) = delete;
    ScopedFakeFamily& operator=(const ScopedFakeFamily&) = delete;
    FakeTaskFamily family;

private:
    std::vector<std::pair<int, const TaskOps*>> previous_;
    FakeTaskFamily* outer_ = nullptr;
};

}  // namespace trv::test
