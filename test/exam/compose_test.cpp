// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Composing the pupil's test: the slot codes, the task pools and the pick and
// shuffle over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/system.h"
#include "support/fake_task_family.h"
#include "exam/compose.h"
#include "trainers/task_family.h"

namespace trv {
namespace {

TEST(ComposeTest, EveryTestHoldsTheTrainersInTheirCounts) {
    const std::map<int, int> expected = {{2, 3}, {3, 1}, {4, 2}, {5, 1}, {6, 3},
                                         {7, 3}, {8, 2}, {9, 3}, {10, 2}};
    RandSeed(1);
    for (int run = 0; run < 50; ++run) {
        ComposeTest();
        std::map<int, int> counts;
        for (const TestItem& t : ComposedTest) {
            ++counts[t.Trainer];
            EXPECT_GE(t.Type, 1);
            EXPECT_GE(t.Variant, 1);
            EXPECT_LE(t.Variant, std::max(1, TaskVariants(t.Trainer, t.Type)));
        }
        EXPECT_EQ(counts, expected);
    }
}

TEST(ComposeTest, CodesDecodeToTrainerAndTypes) {
    struct Case { int code, trainer, first, last; };
    for (const Case c : {Case{213, 2, 1, 3}, Case{266, 2, 6, 6}, Case{518, 5, 1, 8}, Case{113, 10, 1, 3},
                         Case{146, 10, 4, 6}, Case{944, 9, 4, 4}}) {
        const CodeRange r = DecodeTestCode(c.code);
        EXPECT_EQ(r.Trainer, c.trainer) << c.code;
        EXPECT_EQ(r.FirstType, c.first) << c.code;
        EXPECT_EQ(r.LastType, c.last) << c.code;
    }
}

TEST(ComposeTest, PoolListsTypesInOrderWithAllTheirVariants) {
    test::ScopedFakeFamily fake({4});
    fake.family.Variants[1] = 3;
    fake.family.Variants[2] = 2;
    fake.family.Variants[3] = 0;  // a type without variants still gives one example
    // 413: types 1..3 of trainer 4.
    const std::vector<PoolEntry> want = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1}};
    EXPECT_EQ(TaskPool(413), want);
    EXPECT_EQ(TaskPoolSize(413), 6);
    for (long long k = 0; k < 6; ++k) EXPECT_EQ(TaskPoolEntry(413, k), want[static_cast<std::size_t>(k)]);
}

TEST(ComposeTest, PoolSizesFollowTheTrainersVariants) {
    // Holds for whichever trainers are registered; unregistered ones give one
    // example per type.
    for (int code : TestCodes) {
        const CodeRange r = DecodeTestCode(code);
        long long n = 0;
        for (int t = r.FirstType; t <= r.LastType; ++t) n += std::max(1, TaskVariants(r.Trainer, t));
        EXPECT_EQ(TaskPoolSize(code), n) << code;
    }
    // The linear-equation slots, once that trainer is there.
    if (FindTaskOps(4) && TaskVariants(4, 6) > 1) {
        EXPECT_EQ(TaskPoolSize(415), 410693);
        EXPECT_EQ(TaskPoolSize(466), 93240);
        EXPECT_EQ(static_cast<long long>(TaskPool(466).size()), 93240);
    }
    // The integer slot: all eight types of trainer 5.
    long long ints = 0;
    for (int t = 1; t <= 8; ++t) ints += TaskVariants(5, t);
    EXPECT_EQ(TaskPoolSize(518), ints);
}

TEST(ComposeTest, SlotPicksAreUniformOverThePool) {
    test::ScopedFakeFamily fake({2});
    fake.family.Variants[1] = 1;
    fake.family.Variants[2] = 3;  // type 2 three times as likely as type 1 in 213
    fake.family.Variants[3] = 0;
    RandSeed(3);
    std::map<int, int> types;
    std::map<int, int> variantsOf266;
    const int runs = 4000;
    for (int run = 0; run < runs; ++run) {
        ComposeTest();
        bool seen266 = false;
        for (const TestItem& t : ComposedTest) {
            if (t.Trainer != 2) continue;
            if (t.Type <= 3) ++types[t.Type];
            if (t.Type == 6) {
                seen266 = true;
                ++variantsOf266[t.Variant];
            }
            // 245 gives only types 4 and 5, 266 only type 6.
            EXPECT_TRUE(t.Type >= 1 && t.Type <= 6);
        }
        EXPECT_TRUE(seen266);
    }
    // Pool of 213: (1,1) (2,1) (2,2) (2,3) (3,1): 1/5, 3/5, 1/5.
    EXPECT_NEAR(types[1] / double(runs), 0.2, 0.03);
    EXPECT_NEAR(types[2] / double(runs), 0.6, 0.03);
    EXPECT_NEAR(types[3] / double(runs), 0.2, 0.03);
    // Slot 266 is geometry type 6; it has one variant in the fake.
    EXPECT_EQ(variantsOf266.size(), 1u);
}

TEST(ComposeTest, Slot266IsAlwaysGeometryType6WithAnyOfItsVariants) {
    RandSeed(5);
    std::set<int> variants;
    for (int run = 0; run < 200; ++run) {
        ComposeTest();
        const int n = static_cast<int>(std::count_if(ComposedTest.begin(), ComposedTest.end(),
                                                     [](const TestItem& t) { return t.Trainer == 2 && t.Type == 6; }));
        EXPECT_EQ(n, 1);
        for (const TestItem& t : ComposedTest)
            if (t.Trainer == 2 && t.Type == 6) variants.insert(t.Variant);
    }
    const int v = std::max(1, TaskVariants(2, 6));
    EXPECT_GE(*variants.begin(), 1);
    EXPECT_LE(*variants.rbegin(), v);
    // Spread over the type's variants, not stuck on a few.
    if (v > 40) {
        EXPECT_GT(variants.size(), 40u);
    }
}

TEST(ComposeTest, ShuffleIsAUniformPermutation) {
    RandSeed(11);
    ComposedTestItems base;
    for (int i = 0; i < kTestQuestions; ++i) base[static_cast<std::size_t>(i)] = {i + 1, 1, 1};
    // Where item 1 lands, and which item lands first.
    std::map<int, int> whereFirst, firstPlace;
    const int runs = 20000;
    for (int run = 0; run < runs; ++run) {
        ComposedTestItems items = base;
        ShuffleTestItems(items);
        std::set<int> seen;
        for (int i = 0; i < kTestQuestions; ++i) {
            seen.insert(items[static_cast<std::size_t>(i)].Trainer);
            if (items[static_cast<std::size_t>(i)].Trainer == 1) ++whereFirst[i];
        }
        ++firstPlace[items[0].Trainer];
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(kTestQuestions));
    }
    for (int i = 0; i < kTestQuestions; ++i) {
        EXPECT_NEAR(whereFirst[i] / double(runs), 0.05, 0.01) << i;
        EXPECT_NEAR(firstPlace[i + 1] / double(runs), 0.05, 0.01) << i;
    }
}

TEST(ComposeTest, TwoTestsAfterOneSeedDiffer) {
    RandSeed(2024);
    ComposeTest();
    const ComposedTestItems first = ComposedTest;
    ComposeTest();
    EXPECT_NE(first, ComposedTest);
}

}  // namespace
}  // namespace trv
