// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What every registered trainer promises the test system, for every type and a
// spread of variants: the question and the solution draw, drawing is
// deterministic, the right answer typed into the answer line grades 0 and a
// wrong one -1, and an empty line reads as nothing typed. (How many questions
// stay inside the box MeasureQuestion reports depends on the real fonts:
// bench/trainer_bench measures that share on QtCanvas.)
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "answers/entry_item.h"
#include "drawing/draw_state.h"
#include "platform/fake_canvas.h"
#include "support/right_answers.h"
#include "trainers/task_family.h"
#include "trainers/trainer_info.h"

namespace trv {
namespace {

// At most this many variants of a type, spread over all of them (first and
// last included).
constexpr int kVariantsPerType = 300;

std::vector<int> VariantsToTry(int count) {
    std::vector<int> v;
    if (count <= kVariantsPerType) {
        for (int i = 1; i <= count; ++i) v.push_back(i);
        return v;
    }
    for (int i = 0; i < kVariantsPerType; ++i)
        v.push_back(1 + static_cast<int>(static_cast<long long>(i) * (count - 1) / (kVariantsPerType - 1)));
    return v;
}

bool HasInk(const FakeCanvas& c) {
    for (const FakeCanvas::Record& r : c.Records())
        if (r.op != FakeCanvas::Op::Fill && !(r.op == FakeCanvas::Op::Text && r.text.empty())) return true;
    return false;
}

std::string Trace(const FakeCanvas& c) {
    std::string s;
    for (const FakeCanvas::Record& r : c.Records())
        s += std::to_string(static_cast<int>(r.op)) + ":" + std::to_string(r.x1) + "," + std::to_string(r.y1) +
             "," + std::to_string(r.x2) + "," + std::to_string(r.y2) + ":" + r.text.str() + ";";
    return s;
}

TEST(TrainerContract, EveryRegisteredTrainerTypeAndVariant) {
    ASSERT_FALSE(AllTrainers().empty());
    FakeCanvas canvas(6000, 2000);
    CurCanvas = &canvas;
    RightEdge = 5000;
    for (const TrainerInfo* info : AllTrainers()) {
        const int trainer = info->number;
        SCOPED_TRACE(testing::Message() << "trainer " << trainer);
        EXPECT_EQ(FindTrainer(trainer), info);
        EXPECT_EQ(FindTaskOps(trainer), &info->ops);
        const test::TrainerAnswers* answers = test::FindTrainerAnswers(trainer);
        ASSERT_NE(answers, nullptr) << "the trainer supplies its right and wrong answers (test/support)";
        for (int size : {11, 32}) {
            for (int t = 1; t <= info->TypeCount(); ++t) {
                const int count = TaskVariants(trainer, t);
                ASSERT_GE(count, 1) << "type " << t;
                for (int v : VariantsToTry(count)) {
                    SCOPED_TRACE(testing::Message() << "size " << size << " type " << t << " variant " << v);
                    int h = 0, w = 0, top = 0;
                    MeasureQuestion(trainer, t, v, size, h, w, top);
                    const int x0 = 20, y0 = 20;
                    canvas.ClearRecords();
                    DrawQuestion(trainer, x0, y0 + top, size, t, v);
                    const std::string question = Trace(canvas);
                    ASSERT_TRUE(HasInk(canvas)) << "the question draws";
                    canvas.ClearRecords();
                    DrawSolution(trainer, x0, y0, size, t, v);
                    const std::string solution = Trace(canvas);
                    EXPECT_TRUE(HasInk(canvas)) << "the solution draws";

                    canvas.ClearRecords();
                    DrawQuestion(trainer, x0, y0 + top, size, t, v);
                    EXPECT_EQ(Trace(canvas), question) << "the question is the same every time";
                    canvas.ClearRecords();
                    DrawSolution(trainer, x0, y0, size, t, v);
                    EXPECT_EQ(Trace(canvas), solution) << "the solution is the same every time";
                    if (size != 11) continue;

                    EntryItem* line = nullptr;
                    BuildAnswerEntry(trainer, x0, y0 + top, size, t, v, line);
                    ASSERT_NE(line, nullptr);
                    EXPECT_EQ(ReadAnswer(trainer, line), -1) << "an empty line is nothing typed";
                    EXPECT_EQ(GradeAnswer(trainer, t, v, line), -1);
                    test::FillAnswer(line, answers->right(t, v));
                    EXPECT_EQ(ReadAnswer(trainer, line), 0);
                    EXPECT_EQ(GradeAnswer(trainer, t, v, line), 0) << "the right answer";
                    test::FillAnswer(line, answers->wrong(t, v));
                    EXPECT_EQ(GradeAnswer(trainer, t, v, line), -1) << "a wrong answer";
                    FreeEntries(line);
                }
            }
        }
    }
    CurCanvas = nullptr;
}

// A caller may pass any int: outside its types and variants a trainer measures,
// draws and builds nothing and grades -1, with no undefined behaviour on the way
// (the fraction trainer divided by zero at negative variants; geometry, powers
// and algebra overflowed at INT_MAX).
TEST(TrainerContract, ExamplesOutsideTheRangeAreNothing) {
    FakeCanvas canvas(2000, 1000);
    CurCanvas = &canvas;
    RightEdge = 1500;
    const int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    for (const TrainerInfo* info : AllTrainers()) {
        const int trainer = info->number;
        const int n = info->TypeCount();
        std::vector<std::pair<int, int>> pairs;
        for (int t : {0, -1, -9, n + 1, kMax, kMin})
            for (int v : {1, 0, -1, -9, kMax}) pairs.push_back({t, v});
        for (int t = 1; t <= n; ++t) {
            for (int v : {0, -1, -7, -9, kMax, kMin}) pairs.push_back({t, v});
            pairs.push_back({t, TaskVariants(trainer, t) + 1});
        }
        for (const auto& [t, v] : pairs) {
            SCOPED_TRACE(testing::Message() << "trainer " << trainer << " type " << t << " variant " << v);
            TaskVariants(trainer, t);
            int h = -5, w = -5, top = -5;
            MeasureQuestion(trainer, t, v, 11, h, w, top);
            MeasureAnswer(trainer, t, v, 11, h, w, top);
            EXPECT_EQ(h, -5);
            EXPECT_EQ(w, -5);
            EXPECT_EQ(top, -5);
            canvas.ClearRecords();
            DrawQuestion(trainer, 20, 20, 11, t, v);
            DrawSolution(trainer, 20, 20, 11, t, v);
            EntryItem* line = nullptr;
            BuildAnswerEntry(trainer, 20, 20, 11, t, v, line);
            EXPECT_EQ(line, nullptr);
            EXPECT_TRUE(canvas.Records().empty());
            // An answer line of a real example does not make the pair gradable.
            BuildAnswerEntry(trainer, 20, 20, 11, 1, 1, line);
            ASSERT_NE(line, nullptr);
            test::FillAnswer(line, test::FindTrainerAnswers(trainer)->right(1, 1));
            EXPECT_EQ(GradeAnswer(trainer, t, v, line), -1);
            FreeEntries(line);
        }
    }
    CurCanvas = nullptr;
}

}  // namespace
}  // namespace trv
