// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The algebraic transformations trainer's core: generation, the four
// polynomial boxes in two rows, the right letter and the solutions.
#include <gtest/gtest.h>

#include <string>

#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "platform/fake_canvas.h"
#include "trainers/alg.h"
#include "trainers/choice.h"
#include "answers/entry_item.h"
#include "trainers/task_family.h"

namespace trv {
namespace {

class AlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas;
        OrgX = OrgY = 0;
        LineW = 1;
    }
    void TearDown() override {
        FreeEntries(list);
        CurCanvas = nullptr;
    }
    void Build(int t, int v) {
        FreeEntries(list);
        canvas.ClearRecords();
        BuildAnswerEntry(kAlgTrainer, 0, 0, 10, t, v, list);
    }
    std::string Texts() const {
        std::string s;
        for (const auto& r : canvas.Texts()) s += r.text.str();
        return s;
    }
    FakeCanvas canvas{3000, 800};
    EntryItem* list = nullptr;
};

// Each of the four exchanges of the box order on and off: one variant for every
// combination that occurs, worked out by hand from the order rules.
TEST_F(AlgTest, BoxOrderTakesEachExchangeByItsRule) {
    struct Case {
        int t, v;
        int order[4];
        char right;
    };
    const Case cases[] = {
        {1, 30, {1, 2, 3, 4}, 'B'},  // none
        {3, 26, {4, 2, 3, 1}, 'D'},  // 1<->4 only
        {1, 10, {1, 3, 2, 4}, 'C'},  // 2<->3 only
        {1, 47, {3, 2, 1, 4}, 'B'},  // 1<->3 only
        {1, 6, {1, 4, 3, 2}, 'D'},   // 2<->4 only
        {1, 15, {4, 3, 2, 1}, 'C'},  // 1<->4, 2<->3
        {1, 7, {3, 4, 1, 2}, 'D'},   // 1<->3, 2<->4
        {1, 38, {2, 1, 4, 3}, 'A'},  // all four
        {2, 38, {2, 1, 4, 3}, 'C'},  // type 2: the right box is option 4
    };
    for (const Case& c : cases) {
        const AlgExample e = AlgExampleOf(c.t, c.v);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(e.order[i], c.order[i - 1]) << c.t << "/" << c.v << " slot " << i;
        EXPECT_EQ(e.right, c.right) << c.t << "/" << c.v;
    }
}

TEST_F(AlgTest, TypeOneVariantOne) {
    const AlgExample e = AlgExampleOf(1, 1);
    EXPECT_EQ(e.P, 3);
    EXPECT_EQ(e.Q, 2);
    EXPECT_EQ(e.L, 't');
    EXPECT_EQ(e.K1, 2);
    EXPECT_EQ(AlgExpression(e), "(3 + 2t)^2");
    const int order[] = {4, 1, 3, 2};
    const char* boxes[] = {"9 - 4t^2^", "9 + 6t + 4t^2^", "9 + 4t^2^", "9 + 12t + 4t^2^"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(e.order[i], order[i - 1]);
        EXPECT_EQ(AlgOptionText(e, e.order[i]), boxes[i - 1]);
    }
    EXPECT_EQ(e.right, 'D');
    canvas.ClearRecords();
    DrawSolution(kAlgTrainer, 0, 40, 10, 1, 1);
    const std::string s = Texts();
    const std::string end = ("9 + 12t + 4t2,    "_cp + TxtAnswer + "D").str();
    EXPECT_EQ(s.substr(s.size() - end.size()), end) << s;
    EXPECT_NE(s.find("(3 + 2t)2 = ( 3 )2 + 2( 3 )( 2t ) + ( 2t )2 = "), std::string::npos) << s;
}

TEST_F(AlgTest, ExpressionsAndTheLastTerm) {
    struct Case {
        int t, v;
        const char* expression;
        const char* line2;  // the solution's second line, without the answer
    };
    const Case cases[] = {
        {1, 2, "(-4h - 3)^2", " = 16h2 + 24h + 9"},     // v div 2 odd: both negated
        {2, 1, "(3 - 2t)^2", " = 9 - 12t + 4t2"},
        {3, 1, "(3t - 2)(3t + 2)", " = 9t2 - 4"},         // K1 = 2: the factors swapped
        {3, 4, "(6 + 5z)(6 - 5z)", " = 36 - 25z2"},       // K2 = 2, K1 = 1
        {3, 36, "(3 + w)(3 - w)", " = 9 - w2,"},          // |Q| = 1 with the letter: L alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << "/" << c.v);
        const AlgExample e = AlgExampleOf(c.t, c.v);
        EXPECT_EQ(AlgExpression(e), c.expression);
        canvas.ClearRecords();
        AlgDrawSolution(0, 40, 10, c.t, c.v);
        const std::string s = Texts();
        EXPECT_NE(s.find(c.line2), std::string::npos) << s;
    }
}

TEST_F(AlgTest, EveryVariantTwoRowsOfBoxesAndGrades) {
    for (int t = 1; t <= kAlgTypes; ++t)
        for (int v = 1; v <= TaskVariants(kAlgTrainer, t); ++v) {
            SCOPED_TRACE(testing::Message() << "type " << t << " variant " << v);
            Build(t, v);
            ASSERT_EQ(ChoiceAnswerEntry(list), list);
            const EntryItem* r[4] = {};
            int n = 0;
            for (const EntryItem* e = list->Next; e && n < 4; e = e->Next) r[3 - n++] = e;
            ASSERT_EQ(n, 4);
            // A B on the first row, C D on the second, 2H lower, both from x = 0.
            EXPECT_EQ(r[0]->X, 0);
            EXPECT_EQ(r[2]->X, 0);
            EXPECT_EQ(r[0]->Y, 30);
            EXPECT_EQ(r[2]->Y, 70);
            EXPECT_EQ(r[1]->X, r[0]->W + 20);
            EXPECT_EQ(r[3]->X, r[2]->W + 20);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(r[i]->H, r[i]->Y + 30);
                EXPECT_EQ(r[i]->Link, list);
            }
            // The right letter's box shows the expansion by the formula.
            const AlgExample e = AlgExampleOf(t, v);
            const int rightOption = t == 1 ? 2 : (t == 2 ? 4 : 1);
            EXPECT_EQ(list->RightLetter, LetterOfOption(e.order, rightOption));
            list->Text = ShortString(1, list->RightLetter);
            EXPECT_EQ(GradeAnswer(kAlgTrainer, t, v, list), 0);
            list->Text = ShortString(1, list->RightLetter == 'D' ? 'C' : 'D');
            EXPECT_EQ(GradeAnswer(kAlgTrainer, t, v, list), -1);
        }
}

TEST_F(AlgTest, ReadingHasNoAlternative) {
    Build(1, 1);
    struct Case {
        const char* text;
        int read, grade;
    };
    for (const Case c : {Case{"d", 0, 0}, Case{"\xC4", 1, -1}, Case{"AB", 0, -1}, Case{"", -1, -1},
                         Case{"9", 1, -1}}) {
        list->Text = c.text;
        EXPECT_EQ(ReadAnswer(kAlgTrainer, list), c.read) << c.text;
        EXPECT_EQ(GradeAnswer(kAlgTrainer, 1, 1, list), c.grade) << c.text;
    }
}

TEST_F(AlgTest, MeasuresAndVariants) {
    EXPECT_EQ(TaskVariants(kAlgTrainer, 1), 252);
    EXPECT_EQ(TaskVariants(kAlgTrainer, 3), 504);
    int h = 0, w = 0, top = 0;
    MeasureQuestion(kAlgTrainer, 1, 1, 10, h, w, top);
    EXPECT_EQ(w, 360);
    EXPECT_EQ(h, 106);
    EXPECT_EQ(top, 5);
    MeasureAnswer(kAlgTrainer, 1, 1, 10, h, w, top);
    EXPECT_EQ(w, 350);
    EXPECT_EQ(h, 25);
    EXPECT_EQ(top, 0);
}

}  // namespace
}  // namespace trv
