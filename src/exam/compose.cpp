// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/compose.h"

#include "platform/system.h"
#include "trainers/task_family.h"

namespace trv {

const std::array<std::uint16_t, kTestQuestions> TestCodes = {
    213, 245, 266, 313, 415, 466, 518, 612, 634, 658,
    712, 734, 757, 812, 833, 912, 933, 944, 113, 146,
};

ComposedTestItems ComposedTest;

CodeRange DecodeTestCode(int code) {
    CodeRange r;
    r.Trainer = code / 100;
    // One digit cannot hold trainer 10, so 1 stands in for it: 146 gives trainer 10, types 4 to 6,
    // while 213 gives trainer 2, types 1 to 3.
    if (r.Trainer == 1) r.Trainer = 10;
    r.FirstType = (code % 100) / 10;
    r.LastType = code % 10;
    return r;
}

namespace {

// A trainer that reports no variants still yields one example per type, so a
// slot is never empty.
long long VariantsOf(int trainer, int type) {
    const int v = TaskVariants(trainer, type);
    return v < 1 ? 1 : v;
}

}  // namespace

long long TaskPoolSize(int code) {
    const CodeRange r = DecodeTestCode(code);
    long long n = 0;
    for (int t = r.FirstType; t <= r.LastType; ++t) n += VariantsOf(r.Trainer, t);
    return n;
}

PoolEntry TaskPoolEntry(int code, long long k) {
    const CodeRange r = DecodeTestCode(code);
    for (int t = r.FirstType; t <= r.LastType; ++t) {
        const long long v = VariantsOf(r.Trainer, t);
        // Walks the types, taking off each one's count. With counts 4 and 6, k = 5 becomes 1 in
        // the second type, which is variant 2. The order must match TaskPool's.
        if (k < v) return {t, static_cast<int>(k + 1)};
        k -= v;
    }
    // A k past the end gives the last entry.
    return {r.LastType, static_cast<int>(VariantsOf(r.Trainer, r.LastType))};
}

std::vector<PoolEntry> TaskPool(int code) {
    const CodeRange r = DecodeTestCode(code);
    std::vector<PoolEntry> pool;
    // Counting first costs a second pass over the types but spares the vector from growing while
    // it fills.
    pool.reserve(static_cast<std::size_t>(TaskPoolSize(code)));
    for (int t = r.FirstType; t <= r.LastType; ++t) {
        const long long v = VariantsOf(r.Trainer, t);
        for (long long i = 1; i <= v; ++i) pool.push_back({t, static_cast<int>(i)});
    }
    return pool;
}

void ShuffleTestItems(ComposedTestItems& items) {
    std::vector<TestItem> left(items.begin(), items.end());
    for (int i = 0; i < kTestQuestions - 1; ++i) {
        // Drawing from the items still left keeps every question in the test exactly once.
        const int k = Random(static_cast<int>(left.size()));
        items[static_cast<std::size_t>(i)] = left[static_cast<std::size_t>(k)];
        left.erase(left.begin() + k);
    }
    // One item remains, so no random number is spent on it.
    items[kTestQuestions - 1] = left.front();
}

void ComposeTest() {
    ComposedTestItems items;
    for (int s = 0; s < kTestQuestions; ++s) {
        const int code = TestCodes[static_cast<std::size_t>(s)];
        // Pools stay far below the generator's int range (the largest holds 410 693).
        const long long n = TaskPoolSize(code);
        // Random takes an int, so the size is capped before the cast.
        const int k = Random(n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(n));
        const PoolEntry e = TaskPoolEntry(code, k);
        items[static_cast<std::size_t>(s)] = {DecodeTestCode(code).Trainer, e.Type, e.Variant};
    }
    ShuffleTestItems(items);
    // Assigned once complete, so ComposedTest does not hold a half-built test while the slots are
    // being filled.
    ComposedTest = items;
}

}  // namespace trv
