// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The quadratic equations trainer's core: the stated examples, the roots of
// every variant, the answer line with its choice boxes, the grading rules with
// half credit, the window's check and the worked solutions.
#include <gtest/gtest.h>

#include <string>

#include "answers/answers.h"
#include "answers/entry_item.h"
#include "answers/int_answer.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "platform/fake_canvas.h"
#include "common/fraction_texts.h"
#include "support/right_answers.h"
#include "trainers/quadr.h"
#include "trainers/task_family.h"

namespace trv {
namespace {

class QuadrTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas;
        OrgX = OrgY = 0;
        LineW = 1;
        RightEdge = 10000;
        QuestionLeft = 0;
    }
    void TearDown() override { CurCanvas = nullptr; }

    // An answer line with the box of `chosen` selected and the two lines typed.
    static EntryItem* Answer(int t, int v, const std::string& chosen, const FracFields& line1,
                             const FracFields& line2 = {}) {
        EntryItem* list = nullptr;
        QuadrBuildAnswerEntry(0, 0, 11, t, v, list);
        test::FillAnswer(list, {{line2.den, line2.num, line2.whole, line1.den, line1.num, line1.whole}, chosen});
        return list;
    }

    std::string Written() const { return canvas.TextsJoined(); }

    FakeCanvas canvas{4000, 800};
};

// a·r² + b·r + c = 0 for a fraction r.
bool Solves(const QuadrExample& e, const TFrac& r) {
    const long long n = r.Num, d = r.Den;
    return e.a * n * n + e.b * n * d + e.c * d * d == 0;
}

TEST_F(QuadrTest, StatedExamplesAndEveryVariantsRoots) {
    struct Case {
        int t, v, a, b, c, n;
        char L;
        int r1n, r1d, r2n, r2d;
    };
    const Case cases[] = {
        {1, 6, 8, 9, 0, 2, 'w', 0, 1, -9, 8},
        {3, 253, 1, 4, 20, 0, 'x', 0, 0, 0, 0},   // the first of the 70 without roots
        {4, 1, 3, -10, 8, 2, 'x', 2, 1, 4, 3},
        {2, 3, 25, 0, 16, 0, 'z', 0, 0, 0, 0},    // v mod 3 = 0: both positive
        {2, 2, 16, 0, -9, 2, 'y', 3, 4, -3, 4},   // v mod 3 = 2: c negated
        {2, 1, -9, 0, 4, 2, 'm', 2, 3, -2, 3},    // v mod 3 = 1: a negated
        {2, 12, 9, 0, 121, 0, 'T', 0, 0, 0, 0},   // a0 = c0 = 3: c0 becomes 11
        {2, 10, -144, 0, 1, 2, 'r', 1, 12, -1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.t << " variant " << c.v);
        const QuadrExample e = QuadrExampleOf(c.t, c.v);
        EXPECT_EQ(e.a, c.a);
        EXPECT_EQ(e.b, c.b);
        EXPECT_EQ(e.c, c.c);
        EXPECT_EQ(e.n, c.n);
        EXPECT_EQ(e.L, c.L);
        if (c.n > 0) {
            EXPECT_EQ(e.root1, MakeFrac(c.r1n, c.r1d));
            EXPECT_EQ(e.root2, MakeFrac(c.r2n, c.r2d));
        }
    }
    EXPECT_GE(QuadrExampleOf(3, 252).n, 1);  // the last variant with roots

    const int counts[] = {429, 330, 322, 120};
    for (int t = 1; t <= 4; ++t) {
        ASSERT_EQ(TaskVariants(kQuadrTrainer, t), counts[t - 1]);
        for (int v = 1; v <= counts[t - 1]; ++v) {
            SCOPED_TRACE(testing::Message() << "type " << t << " variant " << v);
            const QuadrExample e = QuadrExampleOf(t, v);
            const long long D = static_cast<long long>(e.b) * e.b - 4LL * e.a * e.c;
            EXPECT_EQ(e.n, D < 0 ? 0 : D == 0 ? 1 : 2);
            if (t >= 3) { EXPECT_EQ(e.L, 'x'); }
            if (t == 2) { EXPECT_EQ(e.n == 0, v % 3 == 0); }
            if (t == 3) { EXPECT_EQ(e.n == 0, v >= 253); }
            if (e.n == 0) continue;
            EXPECT_TRUE(Solves(e, e.root1));
            EXPECT_TRUE(Solves(e, e.root2));
            EXPECT_EQ(e.n == 1, e.root1 == e.root2);
            if (t == 4) { EXPECT_NE(e.root2.Den, 1); }  // never a whole number
        }
    }
}

TEST_F(QuadrTest, QuestionWithItsChoiceBoxes) {
    EntryItem* list = nullptr;
    QuadrBuildAnswerEntry(30, 40, 10, 1, 6, list);
    // From the head: "нет корней", line 2 (7 items), line 1 (7 items), boxes "2", "1", "0".
    const EntryItem* none = list;
    EXPECT_EQ(none->Kind, ekStatic);
    EXPECT_EQ(none->Group, kNoRootsMask);
    EXPECT_EQ(none->Text, LangText(Txt::QuadrNoRoots));
    const int kinds[] = {ekBar, ekEdit, ekEdit, ekEdit, ekStatic, ekStatic, ekStatic};
    const EntryItem* e = none->Next;
    for (int group : {kTwoRootsMask, kOneRootMask | kTwoRootsMask}) {
        for (int k : kinds) {
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->Kind, k);
            EXPECT_EQ(e->Group, group);
            e = e->Next;
        }
    }
    EXPECT_EQ(QuadrLine1(list), NthEdit(list, 4));
    EXPECT_EQ(NthEdit(list, 3)->Text, " ");  // the whole parts start with a blank
    EXPECT_EQ(NthEdit(list, 6)->Text, " ");
    EXPECT_EQ(NthEdit(list, 6)->Next->Next->Next->Text, "w");  // line 1: "=", "1", the letter
    EXPECT_EQ(NthEdit(list, 6)->Next->Next->Text, "1");
    // Line 2 is line 1 moved right.
    const int dx = NthEdit(list, 3)->X - NthEdit(list, 6)->X;
    EXPECT_GT(dx, 0);
    EXPECT_EQ(NthEdit(list, 1)->X - NthEdit(list, 4)->X, dx);
    EXPECT_EQ(NthEdit(list, 1)->Y, NthEdit(list, 4)->Y);

    // The boxes: masks 4, 2, 1 from the head, rectangles where their frames are drawn.
    const char digits[] = {'2', '1', '0'};
    const int masks[] = {4, 2, 1};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Kind, ekChoice);
        EXPECT_EQ(e->Group, masks[i]);
        EXPECT_EQ(e->Text, ShortString(1, digits[i]));
        EXPECT_FALSE(e->Selected);
        EXPECT_EQ(e->W - e->X, 30);         // 3 digit widths
        EXPECT_EQ(e->H - e->Y, 20);         // one digit height
        EXPECT_EQ(e->Max, e->X + 10);       // the digit one width in
        EXPECT_EQ(e->Aux, e->Y);
        e = e->Next;
    }
    EXPECT_EQ(e, nullptr);
    FreeEntries(list);

    // The prompt splits in two lines when it does not fit.
    canvas.ClearRecords();
    QuadrDrawQuestion(0, 0, 10, 4, 1);
    EXPECT_EQ(canvas.Texts().front().text, TxtFindRoots);
    int h = 0, w = 0, top = -1;
    QuadrMeasureQuestion(4, 1, 10, h, w, top);
    const int oneLine = h;
    EXPECT_EQ(top, 0);
    EXPECT_EQ(h, 7 * 20 / 3 + 5 * 20 / 3);
    RightEdge = 100;
    canvas.ClearRecords();
    QuadrDrawQuestion(0, 0, 10, 4, 1);
    EXPECT_EQ(canvas.Texts()[0].text, TxtFindReal);
    EXPECT_EQ(canvas.Texts()[1].text, TxtRootsOf);
    EXPECT_EQ(canvas.Texts()[1].y1, 20);
    QuadrMeasureQuestion(4, 1, 10, h, w, top);
    EXPECT_EQ(h, oneLine + 20);
}

TEST_F(QuadrTest, GradingCountsAndHalfCredit) {
    struct Case {
        int t, v;
        const char* chosen;
        FracFields line1, line2;
        int read, grade;
    };
    // (4, 1): roots 2 and 4/3. (3, 253): no roots. (3, 1): p = q? see the one-root rows.
    const Case cases[] = {
        {4, 1, "2", {"2", "", ""}, {"1", "1", "3"}, 0, 0},
        {4, 1, "2", {"1", "1", "3"}, {"2", "", ""}, 0, 0},   // either order
        {4, 1, "2", {"2", "", ""}, {"", "4", "3"}, 0, 0},    // an improper fraction reduced
        {4, 1, "2", {"2", "", ""}, {"", "8", "6"}, 0, 1},    // not reduced: half
        {4, 1, "2", {"2", "", ""}, {"5", "", ""}, 0, 1},     // one right root of two: half
        {4, 1, "2", {"7", "", ""}, {"1", "1", "3"}, 0, 1},
        {4, 1, "2", {"2", "", ""}, {"2", "", ""}, 0, 1},     // the same root twice
        {4, 1, "2", {"3", "", ""}, {"5", "", ""}, 0, -1},
        {4, 1, "2", {"2", "", ""}, {"", "", ""}, -1, -1},    // a line left empty
        {4, 1, "2", {"2", "", ""}, {"-0", "", ""}, 1, -1},   // a badly written line
        {4, 1, "1", {"2", "", ""}, {}, 0, 1},                // one of two roots: half
        {4, 1, "1", {"1", "1", "3"}, {}, 0, 1},
        {4, 1, "1", {"9", "", ""}, {}, 0, -1},
        {4, 1, "1", {"", "", ""}, {}, -1, -1},               // a count with no root typed
        {4, 1, "0", {}, {}, 0, -1},
        {4, 1, "", {"2", "", ""}, {"1", "1", "3"}, -1, -1},  // no count chosen
        {4, 1, "012", {"2", "", ""}, {"1", "1", "3"}, 0, -1}, // several: the last in the list, "0", counts
        {3, 253, "0", {}, {}, 0, 0},
        {3, 253, "1", {"2", "", ""}, {}, 0, -1},
        {3, 253, "2", {"2", "", ""}, {"1", "", ""}, 0, -1},
        {1, 6, "2", {"0", "", ""}, {"-1", "1", "8"}, 0, 0},
        {1, 6, "2", {"-", "9", "8"}, {"0", "", ""}, 0, 0},
        {1, 6, "2", {"+0", "", ""}, {"-1", "1", "8"}, 0, 0},  // the test side reads a "+"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << "/" << c.v << " chosen '" << c.chosen << "' ["
                                        << c.line1.whole.str() << " " << c.line1.num.str() << "/"
                                        << c.line1.den.str() << "] [" << c.line2.whole.str() << " "
                                        << c.line2.num.str() << "/" << c.line2.den.str() << "]");
        EntryItem* list = Answer(c.t, c.v, c.chosen, c.line1, c.line2);
        EXPECT_EQ(ReadAnswer(kQuadrTrainer, list), c.read);
        EXPECT_EQ(GradeAnswer(kQuadrTrainer, c.t, c.v, list), c.grade);
        FreeEntries(list);
    }
}

TEST_F(QuadrTest, OneRootEquations) {
    // Type 3 with p = q: one root; find the first such variant.
    int v = 1;
    while (QuadrExampleOf(3, v).n != 1) ++v;
    const QuadrExample e = QuadrExampleOf(3, v);
    const FracFields root = TypedForm(e.root1);
    struct Case {
        const char* chosen;
        FracFields line1, line2;
        int grade;
    };
    const Case cases[] = {
        {"1", root, {}, 0},
        {"2", root, root, 1},             // the root twice: half
        {"2", root, {"99", "", ""}, 1},
        {"2", {"99", "", ""}, root, 1},
        {"2", {"99", "", ""}, {"98", "", ""}, -1},
        {"0", {}, {}, -1},
    };
    for (const Case& c : cases) {
        EntryItem* list = Answer(3, v, c.chosen, c.line1, c.line2);
        EXPECT_EQ(GradeAnswer(kQuadrTrainer, 3, v, list), c.grade) << c.chosen;
        FreeEntries(list);
    }
}

// Every variant with roots: a not-reduced right root grades 1.
TEST_F(QuadrTest, NotReducedRootsEarnHalfEverywhere) {
    for (int t = 1; t <= 4; ++t)
        for (int v = 1; v <= QuadrVariants(t); ++v) {
            const QuadrExample e = QuadrExampleOf(t, v);
            if (e.n != 2) continue;
            // root 2 times 2/2 with no whole part: "-" or "" over the doubled terms.
            const TFrac r = e.root2;
            const FracFields doubled{r.Num < 0 ? "-" : "", IntToStr(2LL * std::abs(r.Num)), IntToStr(2LL * r.Den)};
            EntryItem* list = Answer(t, v, "2", TypedForm(e.root1), doubled);
            EXPECT_EQ(GradeAnswer(kQuadrTrainer, t, v, list), r.Num == 0 ? -1 : 1) << t << "/" << v;
            FreeEntries(list);
        }
}

TEST_F(QuadrTest, WindowCheckVerdicts) {
    const std::string right = MsgRight.str(), wrong = MsgWrong.str();
    const std::string two = LangText(Txt::QuadrHasTwoRoots).str();
    const std::string one = LangText(Txt::QuadrHasOneRoot).str();
    int oneRoot = 1;
    while (QuadrExampleOf(3, oneRoot).n != 1) ++oneRoot;
    const FracFields r = TypedForm(QuadrExampleOf(3, oneRoot).root1);
    struct Case {
        int t, v;
        int chosen;
        FracFields line1, line2;
        std::string text;  // joined texts, "L1" / "L2" stand for the line labels
        Color paint;       // the canvas colour at the origin
    };
    const std::string x1 = "x|1|:| | |", x2 = "x|2|:| | |";
    const std::string notReduced = LangText(Txt::CheckNotReduced).str();
    const std::string badMixed = LangText(Txt::CheckBadMixed).str() + "|" +
                                 ShortString("Cмотри \"Справочные материалы\""_cp).str();
    const Case cases[] = {
        {4, 1, -1, {}, {}, QuadrChooseCountFirst().str(), clWhite},
        {4, 1, 0, {}, {}, wrong, clRed},
        {3, 253, 0, {}, {}, right, clWhite},
        {3, 253, 1, {"2", "", ""}, {}, wrong, clRed},
        {4, 1, 2, {"1", "1", "3"}, {"2", "", ""}, right, clWhite},  // either order: right alone
        {4, 1, 2, {"2", "", ""}, {"2", "", ""}, x1 + right + "|" + x2 + wrong, clWhite},  // twice the same
        {4, 1, 2, {"2", "", ""}, {"7", "", ""}, x1 + right + "|" + x2 + wrong, clWhite},
        {4, 1, 2, {"2", "", ""}, {"", "8", "6"}, x1 + right + "|" + x2 + notReduced, clWhite},
        {4, 1, 1, {"1", "1", "3"}, {}, x1 + right + "|" + two, clWhite},  // the second root is right too
        {4, 1, 1, {"5", "", ""}, {}, wrong, clRed},  // a wrong answer looks as in every trainer
        {4, 1, 2, {"5", "", ""}, {"7", "", ""}, wrong, clRed},
        {4, 1, 1, {"", "", ""}, {}, MsgEnterAnswer.str(), clWhite},
        // Badly written roots get the reading verdicts, line by line.
        {4, 1, 1, {"+2", "", ""}, {}, MsgNoPlus.str(), clWhite},
        {4, 1, 1, {"-", "", ""}, {}, MsgWholeWrong.str(), clWhite},
        {4, 1, 2, {"2", "", ""}, {"", "4", "0"}, x1 + right + "|" + x2 + ShortString("знаменатель должен быть > 0"_cp).str(), clWhite},
        {4, 1, 2, {"99999999999", "", ""}, {"2", "", ""}, x1 + MsgWholeWrong.str() + "|" + x2 + right, clWhite},
        {3, oneRoot, 2, r, r, x1 + right + "|" + x2 + right + "|" + one, clWhite},
        {3, oneRoot, 1, r, {}, right, clWhite},
        {3, oneRoot, 1, {"1", "5", "3"}, {}, badMixed, clYellow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << "/" << c.v << " chosen " << c.chosen);
        EntryItem* list = Answer(c.t, c.v, "", c.line1, c.line2);
        QuadrMake(c.t, c.v);
        canvas.ClearRecords();
        QuadrCheck(c.chosen, list, &canvas, 5, 5, 10);
        EXPECT_EQ(Written(), c.text);
        EXPECT_EQ(canvas.Pixel(1, 1), c.paint);
        FreeEntries(list);
    }
}

TEST_F(QuadrTest, WorkedSolutions) {
    const std::string none = LangText(Txt::QuadrNoRoots).str();
    struct Case {
        int t, v;
        const char* text;
    };
    const Case cases[] = {
        {1, 6, "8|w|2| |+| |9|w| |=| |w|( 8w + 9 ) = 0|w|1| |=| |0|,| | | | |w|2| |=| |- |9|8"},
        // D, its value, the square, then the formula and both roots.
        {4, 1, "D = |(| |-|1|0| |)|2|  |-|  |4|.|3|.|8  =  |=  100|  |-|  |96|  =  4| | |=| | |2|2|"
               "x|1|,|2| |=| |10 |+| 2|6| ,|      |x|1| | |=| | |2| ,|      |x|2| | |=| | |4|3"},
        {3, 253, ""},
        {2, 3, ""},
        {2, 2, ""},
    };
    for (const Case& c : cases) {
        canvas.ClearRecords();
        QuadrDrawSolution(0, 100, 11, c.t, c.v);
        if (*c.text) { EXPECT_EQ(Written(), c.text) << c.t << "/" << c.v; }
        const std::string s = Written();
        if (QuadrExampleOf(c.t, c.v).n == 0)
            EXPECT_NE(s.find(none), std::string::npos) << s;
        else
            EXPECT_EQ(s.find(none), std::string::npos) << s;
    }
}

}  // namespace
}  // namespace trv

namespace trv {
namespace {

TEST_F(QuadrTest, GivenAnswerByTheChosenBox) {
    const std::string none = LangText(Txt::QuadrNoRoots).str();
    struct Case {
        const char* chosen;
        const char* text;
    };
    const Case cases[] = {
        {"", ""},
        {"0", "NONE"},
        {"1", "-1|1|3"},
        {"2", "-1|1|3|2"},  // line 1, then line 2 (a whole number: no fraction)
    };
    for (const Case& c : cases) {
        EntryItem* list = Answer(4, 1, c.chosen, {"-1", "1", "3"}, {"2", "", ""});
        canvas.ClearRecords();
        PenX = 0;
        QuadrDrawGivenAnswer(50, 10, list);
        std::string want = c.text;
        if (want == "NONE") want = none;
        EXPECT_EQ(Written(), want) << c.chosen;
        FreeEntries(list);
    }
}

}  // namespace
}  // namespace trv
