// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's test of 20 questions: each slot names a trainer and a range of its
// task types; a question is drawn uniformly from every (type, variant) the slot
// allows, and the 20 questions are shuffled. The test reaches the trainers only
// through the task family, so it works with whichever trainers are registered.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace trv {

inline constexpr int kTestQuestions = 20;

// One question: trainer number, task type, variant.
struct TestItem {
    std::int32_t Trainer = 0;
    std::int32_t Type = 0;
    std::int32_t Variant = 0;
    friend bool operator==(const TestItem&, const TestItem&) = default;
};

using ComposedTestItems = std::array<TestItem, kTestQuestions>;

// Hundreds: the trainer (1 stands for 10, percent); tens: the first task type;
// units: the last task type.
extern const std::array<std::uint16_t, kTestQuestions> TestCodes;

// The trainer and task-type range of a code.
struct CodeRange {
    int Trainer = 0;
    int FirstType = 0;
    int LastType = 0;
};
CodeRange DecodeTestCode(int code);

// The task pool of a code: every (type, variant) it allows, types in increasing
// order and variants 1..TaskVariants within each type.
struct PoolEntry {
    int Type = 0;
    int Variant = 0;
    friend bool operator==(const PoolEntry&, const PoolEntry&) = default;
};
std::vector<PoolEntry> TaskPool(int code);
// Its size, and its entry k (0-based), without building it: the large pools
// (a linear-equation slot holds 410 693 examples) need no array for one pick.
long long TaskPoolSize(int code);
PoolEntry TaskPoolEntry(int code, long long k);

// The test in use; refilled by every ComposeTest.
extern ComposedTestItems ComposedTest;

// Fills ComposedTest anew: one uniform pick per slot, then a uniform shuffle.
void ComposeTest();

// Moves the items into a uniformly random order: position i takes a random one of
// the items still left, the rest close up.
void ShuffleTestItems(ComposedTestItems& items);

}  // namespace trv
