// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The linear equations trainer's core: the stated examples, the question that
// moves to its own line, the worked solutions, the answer line and grading.
#include <gtest/gtest.h>

#include <string>

#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "answers/answers.h"
#include "answers/int_answer.h"
#include "platform/fake_canvas.h"
#include "answers/entry_item.h"
#include "common/fraction_texts.h"
#include "trainers/lineq.h"
#include "trainers/task_family.h"

namespace trv {
namespace {

class LineqTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas;
        OrgX = OrgY = 0;
        LineW = 1;
        RightEdge = 10000;
        QuestionLeft = 0;
    }
    void TearDown() override { CurCanvas = nullptr; }

    // The texts written, joined with '|', after the statement when asked.
    std::string Written() const { return canvas.TextsJoined(); }

    // An answer list as the test sheet leaves it, with the three texts typed.
    static EntryItem* Answer(int t, int v, const FracFields& typed) {
        EntryItem* list = nullptr;
        LineqBuildAnswerEntry(0, 0, 11, t, v, list);
        NthEdit(list, 3)->Text = typed.whole;
        NthEdit(list, 2)->Text = typed.num;
        NthEdit(list, 1)->Text = typed.den;
        return list;
    }

    FakeCanvas canvas{4000, 800};
};

TEST_F(LineqTest, StatedExamples) {
    struct Case {
        int t, v, A, B, C, D;
        char L;
        int num, den;
    };
    const Case cases[] = {
        {1, 1, -4, 2, 1, 0, 'm', -1, 2},
        {2, 2, 5, 3, 0, 0, 'y', 15, 1},
        {6, 7, 5, 9, 9, 9, 'h', -8, 5},
        {4, 1, -4, 3, 3, 1, 'm', 0, 1},   // C - B = 0: the root 0
        {5, 7, 2, 9, 10, 9, 'h', 0, 1},   // A = C = 10: A becomes 2
        {3, 1, 2, -4, 0, 0, 'm', -1, 2},  // A = B = 4 would not be; here A = 2, B odd-negated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.t << " variant " << c.v);
        const LineqExample e = LineqExampleOf(c.t, c.v);
        EXPECT_EQ(e.A, c.A);
        EXPECT_EQ(e.B, c.B);
        EXPECT_EQ(e.C, c.C);
        EXPECT_EQ(e.D, c.D);
        EXPECT_EQ(e.L, c.L);
        EXPECT_EQ(e.X, MakeFrac(c.num, c.den));
    }
    const int counts[] = {7208, 126, 1802, 10166, 391391, 93240};
    for (int t = 1; t <= 6; ++t) EXPECT_EQ(TaskVariants(kLineqTrainer, t), counts[t - 1]) << t;
}

TEST_F(LineqTest, QuestionsAndTheLineBreak) {
    struct Case {
        int t, v;
        const char* equation;  // the texts after the statement
    };
    const Case cases[] = {
        {1, 1, "-4m  =  2"},
        {1, 4, "5  =  7u"},            // C = 2: the sides exchanged
        {2, 2, "y|5|  =  3"},
        {2, 1, "m|4|  +  2  =  0"},    // B < 0
        {3, 1, "2|m|  +  4  =  0"},    // B negative
        {4, 2, "4  =  5y - 4"},        // D = 2: the sides exchanged
        {5, 1, "3 - 2m  =  4m + 3"},   // A = C replaced by 2, then negated
        {6, 7, "9|5h + 9|  =  9"},
        {6, 3, "- |5|6z + 5|  =  5"},  // C negative: "- " before the fraction
    };
    const std::string statement = LangText(Txt::LineqSolve).str() + "|";
    for (const Case& c : cases) {
        canvas.ClearRecords();
        LineqDrawQuestion(0, 0, 11, c.t, c.v);
        const std::string s = Written();
        ASSERT_EQ(s.substr(0, statement.size()), statement) << c.t << "/" << c.v;
        EXPECT_EQ(s.substr(statement.size()), c.equation) << c.t << "/" << c.v;
    }

    // Type 1 beside the statement, then, with the edge close, at x on the next line.
    canvas.ClearRecords();
    LineqDrawQuestion(7, 20, 11, 1, 1);
    const auto beside = canvas.Texts().back();
    EXPECT_EQ(beside.y1, 20);
    EXPECT_EQ(beside.x1, canvas.Texts().front().x2 + 11);  // the statement's end + DigitW
    int h = 0, w = 0, top = -1;
    QuestionLeft = 7;
    LineqMeasureQuestion(1, 1, 11, h, w, top);
    EXPECT_EQ(h, 22);
    EXPECT_EQ(w, beside.x2 - 7);
    EXPECT_EQ(top, 0);

    RightEdge = beside.x2;  // the equation now passes the edge by 2·DigitW
    canvas.ClearRecords();
    LineqDrawQuestion(7, 20, 11, 1, 1);
    const auto below = canvas.Texts().back();
    EXPECT_EQ(below.x1, 7);
    EXPECT_EQ(below.y1, 20 + 4 * 22 / 3);
    LineqMeasureQuestion(1, 1, 11, h, w, top);
    EXPECT_EQ(h, 22 + 4 * 22 / 3);
    EXPECT_EQ(w, canvas.Texts().front().x2 - 7);  // the statement is the widest line

    // The fraction types never move and rise above the line: at least a third
    // of a line, more where the drawn fraction reaches higher.
    canvas.ClearRecords();
    LineqMeasureQuestion(6, 7, 11, h, w, top);
    EXPECT_GE(top, 22 / 3);
    EXPECT_GE(h, 22 + 22);
}

TEST_F(LineqTest, WorkedSolutions) {
    struct Case {
        int t, v;
        const char* text;
    };
    const std::string orText = LangText(Txt::LineqOr).str();
    const Case cases[] = {
        // The raw fraction, then the reduced one.
        {1, 1, "m = |2|-4| = |- |1|2"},
        {2, 2, "y = 5|.|3| = 15"},
        // B < 0: the isolated fraction first.
        {2, 1, "m|4| = -2,|     |m = 4|.|(|-2|)| = -8"},
        // Proper and reduced: nothing more.
        {3, 2, "y = |3|5"},
        {4, 2, "5y  =  4  -  |(|-4|)|  =  8,|y = |8|5|     OR     |1|3|5"},
        {6, 7, "9( 5h + 9 )  =  9,|    |45h + 81  =  9,|45h  =  9  -  |81|,|   |45h  =  -72,|"
               "h = |-72|45| = |- |8|5|     OR     |-|1|3|5"},
    };
    for (const Case& c : cases) {
        canvas.ClearRecords();
        LineqDrawSolution(0, 100, 11, c.t, c.v);
        std::string want = c.text;
        if (const auto at = want.find("OR"); at != std::string::npos) want.replace(at, 2, orText);
        EXPECT_EQ(Written(), want) << c.t << "/" << c.v;
    }
}

TEST_F(LineqTest, LongSolutionLinesWrapBeforeAPiece) {
    // Type 6 at a narrow edge: no text passes it unless it is first on its line,
    // and the lines keep their order downwards.
    RightEdge = 300;
    LineqDrawSolution(0, 100, 11, 6, 7);
    int lastY = 0;
    for (const auto& r : canvas.Texts()) {
        EXPECT_GE(r.y1 + 30, lastY) << r.text.str();
        lastY = r.y1;
    }
    int lines = 0, prevY = -1000;
    for (const auto& r : canvas.Texts())
        if (r.x1 == 0) {
            EXPECT_GT(r.y1, prevY);
            prevY = r.y1;
            ++lines;
        }
    EXPECT_GE(lines, 4);
}

TEST_F(LineqTest, AnswerLineAndItsOrder) {
    EntryItem* list = nullptr;
    LineqBuildAnswerEntry(0, 0, 11, 2, 2, list);
    const int kinds[] = {ekBar, ekEdit, ekEdit, ekEdit, ekStatic};
    const EntryItem* e = list;
    for (int k : kinds) {
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Kind, k);
        e = e->Next;
    }
    EXPECT_EQ(e, nullptr);
    const EntryItem* bar = list;
    const EntryItem* den = NthEdit(list, 1);
    const EntryItem* num = NthEdit(list, 2);
    const EntryItem* whole = NthEdit(list, 3);
    const EntryItem* label = whole->Next;
    EXPECT_EQ(whole->Text, "  ");
    EXPECT_TRUE(num->Text.empty());
    EXPECT_TRUE(den->Text.empty());
    EXPECT_EQ(label->Text, "  y =");
    EXPECT_EQ(label->X, 0);
    for (const EntryItem* f : {den, num, whole}) {
        EXPECT_EQ(f->W, 2);
        EXPECT_EQ(f->Max, 0);
    }
    // The fields stacked as on the window: the numerator raised 0.65 of an edit's
    // height (29 px on the fake canvas), the denominator 0.72 lower, the bar between.
    EXPECT_GT(whole->X, label->X);
    EXPECT_EQ(num->X, whole->X + 3 * 11 * 23 / 20 + 1);  // round(1.15 x 3 "M")
    EXPECT_EQ(den->X, num->X);
    EXPECT_EQ(whole->Y - num->Y, 19);
    EXPECT_EQ(den->Y - whole->Y, 21);
    EXPECT_EQ(bar->X, num->X);
    EXPECT_EQ(bar->Y, (num->Y + den->Y + 29) / 2);
    EXPECT_EQ(bar->W, 33);
    EXPECT_EQ(bar->H, 2);
    FreeEntries(list);
}

TEST_F(LineqTest, GradingTypedAnswers) {
    struct Case {
        int t, v;
        FracFields typed;
        int read, grade;
    };
    const Case cases[] = {
        {1, 1, {"-", "1", "2"}, 0, 0},
        {1, 1, {"-", "2", "4"}, 0, 1},      // not reduced: half
        {1, 1, {"", "2", "-4"}, 1, -1},     // a negative denominator is badly written
        {1, 1, {"", "1", "2"}, 0, -1},      // the sign forgotten
        {6, 7, {"-1", "3", "5"}, 0, 0},
        {6, 7, {"-", "8", "5"}, 0, 0},
        {6, 7, {"-1", "6", "10"}, 0, 1},
        {6, 7, {"-0", "8", "5"}, 1, -1},
        {2, 2, {"15", "", ""}, 0, 0},
        {2, 2, {"+15", "", ""}, 0, 0},      // the test side reads the sign
        {2, 2, {"  ", "", ""}, -1, -1},     // the whole part's two blanks: nothing typed
        {2, 2, {"15", "0", "1"}, 1, -1},
        {2, 2, {"x", "", ""}, 1, -1},
        {2, 2, {"99999999999", "", ""}, 1, -1},
        {2, 2, {ShortString(std::string(300, '1')), "", ""}, 1, -1},
        {4, 1, {"0", "", ""}, 0, 0},
        {4, 1, {"", "0", "5"}, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << "/" << c.v << " [" << c.typed.whole.str() << "|"
                                        << c.typed.num.str() << "|" << c.typed.den.str() << "]");
        EntryItem* list = Answer(c.t, c.v, c.typed);
        EXPECT_EQ(ReadAnswer(kLineqTrainer, list), c.read);
        EXPECT_EQ(GradeAnswer(kLineqTrainer, c.t, c.v, list), c.grade);
        FreeEntries(list);
    }
}

// Every variant of every type: the root solves its equation, and typed in its
// written form it grades 0, one more grades -1.
TEST_F(LineqTest, EveryVariantSolvesAndGrades) {
    for (int t = 1; t <= kLineqTypes; ++t) {
        const int n = LineqVariants(t);
        for (int v = 1; v <= n; ++v) {
            const LineqExample e = LineqExampleOf(t, v);
            const long long xn = e.X.Num, xd = e.X.Den;
            bool solves = false;
            switch (t) {
                case 1: solves = e.A * xn == e.B * xd; break;
                case 2: solves = xn == static_cast<long long>(e.A) * e.B * xd; break;
                case 3: solves = e.A * xd == e.B * xn; break;
                case 4: solves = e.A * xn + e.B * xd == e.C * xd; break;
                case 5: solves = e.A * xn + e.B * xd == e.C * xn + e.D * xd; break;
                case 6: solves = e.C * xd == e.D * (e.A * xn + e.B * xd) && e.A * xn + e.B * xd != 0; break;
            }
            if (!solves) {
                ADD_FAILURE() << "type " << t << " variant " << v;
                return;
            }
            if (v % 97 != 1 && t >= 4) continue;  // grading every variant of the big types is slow
            EntryItem* right = Answer(t, v, TypedForm(e.X));
            TFrac more;
            IntPlusFrac(1, e.X, more);
            EntryItem* wrong = Answer(t, v, TypedForm(more));
            EXPECT_EQ(GradeAnswer(kLineqTrainer, t, v, right), 0) << t << "/" << v;
            EXPECT_EQ(GradeAnswer(kLineqTrainer, t, v, wrong), -1) << t << "/" << v;
            FreeEntries(right);
            FreeEntries(wrong);
        }
    }
}

}  // namespace
}  // namespace trv

namespace trv {
namespace {

TEST_F(LineqTest, GivenAnswerAsTyped) {
    EntryItem* list = Answer(6, 7, {" -1 ", "3", "5"});
    canvas.ClearRecords();
    PenX = 100;
    LineqDrawGivenAnswer(50, 10, list);
    const auto texts = canvas.Texts();
    ASSERT_EQ(Written(), "-1|3|5");
    EXPECT_EQ(texts[0].x1, 100);
    EXPECT_EQ(texts[1].x1, texts[0].x2 + 5);  // half a digit's width, then the fraction
    FreeEntries(list);
    list = Answer(2, 2, {"15", "", ""});
    canvas.ClearRecords();
    LineqDrawGivenAnswer(50, 10, list);
    EXPECT_EQ(Written(), "15");
    FreeEntries(list);
}

}  // namespace
}  // namespace trv
