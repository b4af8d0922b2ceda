// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction trainer's core: generation of every variant, the worked
// solutions, the window's check, the samples and the task family.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "answers/answers.h"
#include "platform/fake_canvas.h"
#include "answers/entry_item.h"
#include "trainers/frc_int.h"
#include "trainers/task_family.h"
#include "trainers/trainer_info.h"

namespace trv {
namespace {

// The answer line as the test sheet leaves it: denominator, numerator, whole part.
EntryItem* FracLine(const ShortString& whole, const ShortString& num, const ShortString& den) {
    EntryItem* list = nullptr;
    // AddEntry puts each new item at the head, so a walk from the returned pointer meets the bar
    // first, then denominator, numerator, whole part and the " =" label. The caller owns the list
    // and releases it with FreeEntries.
    AddEntry(list, ekStatic)->Text = " =";
    AddEntry(list, ekEdit)->Text = whole;
    AddEntry(list, ekEdit)->Text = num;
    AddEntry(list, ekEdit)->Text = den;
    AddEntry(list, ekBar);
    return list;
}

// The drawing code works through globals, so the fixture gives each test its own recording canvas
// and installs it as CurCanvas. A test that needs another canvas size points CurCanvas at a local
// one.
class FrcIntTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas;
        // Far beyond the 4000-pixel canvas, so no solution step wraps unless a test lowers it.
        // Because it is set again before each test, a test may change it without restoring it.
        RightEdge = 100000;
    }
    // The canvas dies with the fixture, and local canvases die even earlier, so the global must
    // not keep pointing at either.
    void TearDown() override { CurCanvas = nullptr; }
    FakeCanvas canvas{4000, 600};
};

TEST_F(FrcIntTest, VariantCountsAndKnownExamples) {
    const int counts[] = {483, 4845, 7866, 7866, 1560, 1560, 7980, 7980};
    for (int t = 1; t <= 8; ++t) EXPECT_EQ(FrcIntVariants(t), counts[t - 1]) << t;
    // Types outside 1..8 have no variants, which makes a loop from 1 to the count run zero times
    // instead of failing.
    EXPECT_EQ(FrcIntVariants(0), 0);
    EXPECT_EQ(FrcIntVariants(9), 0);

    struct Case { int t, v; TFrac F1; int op; TFrac F2; TFrac R; };
    // The results follow by hand: for type 4, variant 1, 5/6 - 22/15 = 25/30 - 44/30 = -19/30. In
    // types 5 to 8 the first operand is negative when v / 2 is odd, so variant 2 starts with
    // -15/16 or -5/13 while variant 1 starts positive.
    const Case cases[] = {
        {1, 1, {4, 3}, foSub, {2, 1}, {-2, 3}},      // v odd: p/q first; v mod 4 = 1: subtract
        {1, 2, {3, 1}, foAdd, {5, 4}, {17, 4}},      // v even: the integer first
        {2, 1, {4, 9}, foSub, {5, 3}, {-11, 9}},
        {3, 1, {5, 6}, foSub, {7, 15}, {11, 30}},
        {4, 1, {5, 6}, foSub, {22, 15}, {-19, 30}},  // r raised to an improper 22/15
        {4, 2, {27, 20}, foAdd, {5, 8}, {79, 40}},
        {5, 2, {-15, 16}, foMul, {4, 1}, {-15, 4}},
        {6, 1, {9, 14}, foDiv, {3, 1}, {3, 14}},
        {7, 1, {13, 4}, foMul, {4, 3}, {13, 3}},
        {8, 2, {-5, 13}, foDiv, {5, 4}, {-4, 13}},
    };
    for (const Case& c : cases) {
        const FrcIntExample& e = FrcIntMake(c.t, c.v);
        SCOPED_TRACE(testing::Message() << "type " << c.t << " variant " << c.v);
        EXPECT_EQ(e.F1, c.F1);
        EXPECT_EQ(e.op, c.op);
        EXPECT_EQ(e.F2, c.F2);
        EXPECT_EQ(e.R, c.R);
        // FrcIntMake does more than return the example: it records it in the global FrcCur, which
        // FrcIntCheck later judges against. FrcIntExampleOf is the call used where only the value
        // is wanted.
        EXPECT_EQ(FrcCur.type, c.t);
        EXPECT_EQ(FrcCur.variant, c.v);
    }
}

// What every variant of a type keeps: the operand forms of the enumeration, the
// display flags, and R = F1 op F2.
TEST_F(FrcIntTest, EveryVariantKeepsItsForm) {
    for (int t = 1; t <= kFrcIntTypes; ++t) {
        for (int v = 1; v <= FrcIntVariants(t); ++v) {
            const FrcIntExample e = FrcIntExampleOf(t, v);
            SCOPED_TRACE(testing::Message() << "type " << t << " variant " << v);
            const TFrac& a = e.F1;
            const TFrac& b = e.F2;
            // A failed ASSERT leaves the test at once, so the Gcd calls and the remainder hi % lo
            // below never see a zero denominator.
            ASSERT_GT(a.Den, 0);
            ASSERT_GT(b.Den, 0);
            // From type 5 on the numerator may be negative, so this also needs Gcd to give 1, not
            // -1, for a pair such as -15 and 16.
            EXPECT_EQ(Gcd(a.Num, a.Den), 1);
            EXPECT_EQ(Gcd(b.Num, b.Den), 1);
            EXPECT_EQ(e.M1, t >= 4);
            EXPECT_EQ(e.M2, t == 4);
            TFrac r;
            if (t <= 4) {
                // The operation changes every two variants: 1 subtracts, 2 and 3 add, 4 and 5
                // subtract, 6 and 7 add.
                EXPECT_EQ(e.op, v % 4 < 2 ? foSub : foAdd);
                EXPECT_GT(a.Num, 0);
                EXPECT_GT(b.Num, 0);
                if (e.op == foAdd) AddFrac(a, b, r);
                else SubFrac(a, b, r);
            } else {
                EXPECT_EQ(e.op, t % 2 == 1 ? foMul : foDiv);
                // Integer division pairs the variants: v = 2 and 3 give 1, so the first operand is
                // negative; v = 4 and 5 give 2, so it is positive.
                EXPECT_EQ(a.Num < 0, (v / 2) % 2 == 1);
                EXPECT_GT(b.Num, 0);
                if (e.op == foMul) MulFrac(a, b, r);
                else DivFrac(a, b, r);
            }
            EXPECT_EQ(e.R, r);
            // Either operand may hold the smaller denominator, so the form is tested on the sorted
            // pair. In type 1, variant 1 is 4/3 - 2 and variant 2 is 3 + 5/4; both give lo = 1.
            const int lo = std::min(a.Den, b.Den), hi = std::max(a.Den, b.Den);
            switch (t) {
                case 1:  // one operand whole, the other not
                    EXPECT_EQ(lo, 1);
                    EXPECT_GT(hi, 1);
                    break;
                case 2:  // q is a multiple of s, so the common denominator is q
                    EXPECT_EQ(hi % lo, 0);
                    EXPECT_GT(hi, lo);
                    break;
                case 3:
                    EXPECT_NE(a.Den, b.Den);
                    break;
                case 4:  // at least one operand improper, so a mixed number is on show
                    EXPECT_TRUE(std::abs(a.Num) > a.Den || std::abs(b.Num) > b.Den);
                    break;
                case 5:
                case 6:
                    // Types 5 and 6 multiply or divide by a whole number from 2 to 6, so a step by
                    // 1 never occurs.
                    EXPECT_EQ(b.Den, 1);
                    EXPECT_GE(b.Num, 2);
                    EXPECT_LE(b.Num, 6);
                    break;
                default:
                    EXPECT_GT(b.Den, 1);
                    break;
            }
        }
    }
}

TEST_F(FrcIntTest, QuestionIsThePromptAndTheBoldExpression) {
    FrcIntDrawQuestion(0, 50, 10, 4, 1);
    const auto texts = canvas.Texts();
    // front() on an empty list is undefined, so the count is asserted first. Two is the least that
    // holds a prompt and some part of the expression.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front().text, TxtCompute);
    EXPECT_EQ(texts.front().style, fsNone);
    // 5/6 - 1 7/15: F2 shown as a mixed number.
    EXPECT_EQ(canvas.TextsJoined().substr(TxtCompute.size()), "|5|6|  -  |1|7|15");
    // The mask tests the bold bit alone and lets other style bits pass. The loop starts at 1
    // because text 0 is the prompt, which was just required to be plain.
    for (std::size_t i = 1; i < texts.size(); ++i) EXPECT_EQ(texts[i].style & fsBold, fsBold);
    // The drawing must put the style back, or whatever is written next on the same canvas would
    // come out bold.
    EXPECT_EQ(canvas.FontStyle(), fsNone);
    // Multiplication and division signs.
    canvas.ClearRecords();
    // Variant 1 of type 6 is 9/14 : 3. The whole operand appears as the single text "3", without a
    // denominator of 1.
    FrcIntDrawQuestion(0, 50, 10, 6, 1);
    EXPECT_EQ(canvas.TextsJoined().substr(TxtCompute.size()), "|9|14| : |3");
}

TEST_F(FrcIntTest, WorkedSolutions) {
    const std::string Or(("   или   "_cp).view());
    struct Case { int t, v; std::string text; };
    // Each "|" parts two separately written texts, so regrouping the write calls changes these
    // strings even if the picture stays the same. Type 2, variant 1 reads (4·1 - 5·3)/9 = -11/9,
    // and since that exceeds 1 in size the mixed form -1 2/9 follows. Type 4, variant 1 ends at
    // -19/30, which has no whole part and so no alternative.
    const Case cases[] = {
        // Common denominator, then the reduction.
        {1, 1, "4|3|  -  |2|  =  |4|.|1| | |-| | |2|.|3|3|  =  |- |2|3"},
        {2, 1, "4|9|  -  |5|3|  =  |4|.|1| | |-| | |5|.|3|9|  =  |- |11|9|" + Or + "|-|1|2|9"},
        // A mixed number on show: the improper fractions first, continued below.
        {4, 1, "5|6|  -  |1|7|15|  =  |5|6|  -  |22|15|  =  |  =  |5|.|5| | |-| | |2|2|.|2|3|0|  =  |- |19|30"},
        // A product: cross-cancelling shown, then the mixed form.
        {5, 2, "- |15|16|.|4|  =  |- |1|5|.|4|1|6|  =  |- |15|.|4|4|.|4|  =  |- |15|4|" + Or + "|-|3|3|4"},
        // A division: the reciprocal step.
        {6, 1, "9|14| : |3|  =  |9|14|.|1|3|  =  |  =  |9|1|4|.|3|  =  |3|.|3|14|.|3|  =  |3|14"},
        {8, 2, "- |5|13| : |5|4|  =  |- |5|13|.|4|5|  =  |  =  |- |5|.|4|1|3|.|5|  =  |- |5|.|4|13|.|5|  =  |- |4|13"},
    };
    for (const Case& c : cases) {
        // Records pile up on the canvas, so without clearing, each solution would be compared
        // together with those before it.
        canvas.ClearRecords();
        FrcIntDrawSolution(0, 0, 10, c.t, c.v);
        EXPECT_EQ(canvas.TextsJoined(), c.text) << c.t << "/" << c.v;
    }
}

// The continuation line starts with "  =  " at x, one step (2.6 digit heights) down.
TEST_F(FrcIntTest, MixedSolutionContinuesAtXOneStepDown) {
    // Type 4 goes on to a second line by itself: RightEdge is still 100000 here, so no wrapping at
    // the edge is involved.
    FrcIntDrawSolution(7, 30, 10, 4, 1);
    const auto texts = canvas.Texts();
    int continued = 0;
    for (const auto& r : texts)
        if (r.y1 == 30 + 52) {  // FakeCanvas: "2" is 20 high at size 10
            // Texts come in the order they were drawn, so the first one found at this height must
            // be the sign that opens the line.
            if (continued++ == 0) {
                EXPECT_EQ(r.text, "  =  ");
                EXPECT_EQ(r.x1, 7);
            }
        }
    // More than one text is needed, since a lone "  =  " would mean that nothing followed it.
    EXPECT_GT(continued, 1);
}

// Steps that would pass RightEdge start the next line, one step down at x,
// with "  =  " in front.
TEST_F(FrcIntTest, SolutionStepsWrapBeforeTheEdge) {
    for (const auto& [t, v] : {std::pair{6, 3}, std::pair{4, 1}, std::pair{8, 2}}) {
        SCOPED_TRACE(testing::Message() << "type " << t << " variant " << v);
        canvas.ClearRecords();
        // Digits are 10 wide at size 10, so 260 leaves room for only a few steps per line and
        // forces breaks.
        RightEdge = 260;
        FrcIntDrawSolution(7, 30, 10, t, v);
        int lines = 0;
        for (const auto& r : canvas.Texts()) {
            EXPECT_LE(r.x2, RightEdge) << r.text.str();
            // The first line starts at x too, but with the example itself, so the sign singles out
            // the continuation lines. Their offset may be any multiple of 52, as a long solution
            // can break more than once.
            if (r.x1 == 7 && r.text == "  =  ") {
                ++lines;
                EXPECT_EQ((r.y1 - 30) % 52, 0);
            }
        }
        EXPECT_GE(lines, 1);
    }
}

TEST_F(FrcIntTest, CheckAfterDivisionSolutionStillJudgesTheExample) {
    FrcIntMake(6, 1);  // 9/14 : 3 = 3/14
    // The solution shows the divisor turned over, 3 becoming 1/3. That step must not reach FrcCur,
    // where the divisor has to stay 3/1 for the check that follows.
    FrcIntDrawSolution(0, 0, 10, 6, 1);
    EXPECT_EQ(FrcCur.F2, (TFrac{3, 1}));
    FakeCanvas image(400, 200);
    CurCanvas = &image;
    EXPECT_EQ(FrcIntCheck("", "3", "14", 5, 6, 10), 0);
    EXPECT_EQ(VerdictText, MsgRight);
}

TEST_F(FrcIntTest, CheckVerdictsAndColours) {
    const ShortString notReduced = "Ответ не сокращен !"_cp;
    struct Case {
        const char* whole;
        const char* num;
        const char* den;
        ShortString verdict;
        int status;
        Color colour;
    };
    // Kept in a named string because the table stores only its c_str() pointer, which must stay
    // valid through the loop.
    const std::string digits300(300, '7');
    // Status 0 is right, 1 is the right value not reduced, -1 anything else. 14/6 and 2 2/6 both
    // equal 7/3 and get 1, while 1 4/3 also equals 7/3 but is refused for its form. 4294967303 is
    // 2^32 + 7: cut to 32 bits it would become 7 and pass as 7/3, so it must be rejected as a
    // number.
    const Case cases[] = {
        {"2", "1", "3", MsgRight, 0, clWhite},
        {"", "7", "3", MsgRight, 0, clWhite},
        {"", "14", "6", notReduced, 1, clFuchsia},
        {"2", "2", "6", notReduced, 1, clFuchsia},
        {"", "8", "3", MsgWrong, -1, clRed},   // read but wrong: red, MsgWrong in yellow
        {"-2", "1", "3", MsgWrong, -1, clRed},
        {"1", "4", "3", "Неверно записана смешанная дробь!"_cp, -1, clYellow},
        {"", "", "", MsgEnterAnswer, -1, clWhite},
        {"  ", " ", "", MsgEnterAnswer, -1, clWhite},
        {"+2", "1", "3", MsgNoPlus, -1, clWhite},
        {"-0", "7", "3", MsgWholeWrong, -1, clWhite},
        {"-", "", "", MsgWholeWrong, -1, clWhite},
        {"x", "", "", MsgWholeWrong, -1, clWhite},
        {"", "7", "0", "знаменатель должен быть > 0"_cp, -1, clWhite},
        {"", "7", "x", "Ошибочно записан знаменатель!"_cp, -1, clWhite},
        {"", digits300.c_str(), "3", "Ошибочно записан числитель!"_cp, -1, clWhite},
        {"", "4294967303", "3", "Ошибочно записан числитель!"_cp, -1, clWhite},
    };
    for (const Case& c : cases) {
        FrcCur.R = TFrac{7, 3};
        // The red verdict is expected one digit width and one digit height from the corner, at (8,
        // 16). The other verdicts start at the x passed to the call, 5.
        DigitW = 8;
        DigitH = 16;
        FakeCanvas image(400, 200);
        CurCanvas = &image;
        SCOPED_TRACE(testing::Message() << '"' << c.whole << "\" \"" << c.num << "\" \"" << c.den << '"');
        EXPECT_EQ(FrcIntCheck(c.whole, c.num, c.den, 5, 6, 10), c.status);
        EXPECT_EQ(VerdictText, c.verdict);
        // A pixel in the last column, halfway down and away from the text, shows the fill colour
        // of the whole picture.
        EXPECT_EQ(image.Pixel(399, 100), c.colour);
        const auto texts = image.Texts();
        ASSERT_FALSE(texts.empty());
        if (c.colour == clRed) {
            EXPECT_EQ(texts.back().text, MsgWrong);
            EXPECT_EQ(texts.back().fontColor, clYellow);
            EXPECT_EQ(texts.back().x1, 8);
            EXPECT_EQ(texts.back().y1, 16);
            // The yellow used for the verdict must not stay behind as the font colour for later
            // drawing.
            EXPECT_EQ(image.FontColor(), clBlack);
        } else {
            EXPECT_EQ(texts.front().text, c.verdict);
            EXPECT_EQ(texts.front().x1, 5);
        }
    }
    // The badly written mixed number leaves the link to article 3, anchor 5.
    FakeCanvas image(400, 200);
    // The canvases of the loop are gone by now, so CurCanvas has to be pointed at a living one
    // before the check draws again.
    CurCanvas = &image;
    FrcIntCheck("1", "4", "3", 5, 6, 10);
    EXPECT_EQ(RefArticle, 3);
    EXPECT_EQ(RefAnchor, 5);
}

TEST_F(FrcIntTest, TaskFamilyAnswerLineReadAndGrade) {
    EntryItem* list = nullptr;
    BuildAnswerEntry(kFrcIntTrainer, 3, 4, 11, 1, 2, list);  // 3 + 5/4 = 17/4
    EXPECT_EQ(FrcCur.type, 1);
    EXPECT_FALSE(canvas.Texts().empty());  // the question was drawn
    // Created static, whole, numerator, denominator, bar: the list reads backwards.
    const std::uint8_t kinds[] = {ekBar, ekEdit, ekEdit, ekEdit, ekStatic};
    EntryItem* e = list;
    for (std::uint8_t k : kinds) {
        // Asserted before the item is read, so a list that is too short ends the test instead of
        // dereferencing null.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Kind, k);
        if (k == ekEdit) {
            EXPECT_EQ(e->W, 2);
            EXPECT_EQ(e->Max, 0);
        }
        e = e->Next;
    }
    EXPECT_EQ(e, nullptr);
    // The fields are found only by their place in the list, so a change in the order of creation
    // would swap numerator and denominator here.
    EntryItem* den = list->Next;
    EntryItem* num = den->Next;
    EntryItem* whole = num->Next;
    EXPECT_EQ(whole->Text, "  ");
    EXPECT_EQ(whole->Next->Text, " =");
    // The layout is tested by relation, not by exact pixels: numerator above the whole part,
    // denominator below it, both to its right in one column, with the bar starting at the same x.
    EXPECT_EQ(num->X, den->X);
    EXPECT_LT(num->Y, whole->Y);
    EXPECT_GT(den->Y, whole->Y);
    EXPECT_GT(num->X, whole->X);
    EXPECT_EQ(list->X, num->X);
    EXPECT_EQ(list->H, 2);

    // ReadAnswer gives -1 for nothing entered, 0 for readable and 1 for malformed; GradeAnswer
    // gives 0 for full credit, 1 for half and -1 for none. The example is 17/4, so 3 5/4 = 12/4 +
    // 5/4 has the right value and earns half, although the window's check refuses that form
    // outright.
    struct Case { const char* whole; const char* num; const char* den; int read; int grade; };
    const Case cases[] = {
        {"  ", "", "", -1, -1},
        {"4", "1", "4", 0, 0},
        {"", "17", "4", 0, 0},
        {"+4", "1", "4", 0, 0},    // the test side reads a plus
        {"", "34", "8", 0, 1},     // not reduced: half a point
        {"3", "5", "4", 0, 1},     // improper fractional part
        {"0", "17", "4", 1, -1},
        {"-0", "", "", 1, -1},
        {"4", "1", "", 1, -1},
        {"", "17", "0", 1, -1},
        {"abc", "", "", 1, -1},
        {"99999999999", "", "", 1, -1},
        {"4", "1", "5", 0, -1},
    };
    for (const Case& c : cases) {
        whole->Text = c.whole;
        num->Text = c.num;
        den->Text = c.den;
        EXPECT_EQ(ReadAnswer(kFrcIntTrainer, list), c.read) << c.whole << " " << c.num << "/" << c.den;
        EXPECT_EQ(GradeAnswer(kFrcIntTrainer, 1, 2, list), c.grade) << c.whole << " " << c.num << "/" << c.den;
    }

    whole->Text = " 2 ";
    num->Text = "1";
    den->Text = "3";
    canvas.ClearRecords();
    // DrawGivenAnswer starts at the global pen position instead of taking an x, so it must be set
    // first. The blanks around " 2 " are dropped, so the digit covers 40 to 50 and the fraction
    // begins at 55.
    PenX = 40;
    DrawGivenAnswer(kFrcIntTrainer, 9, 10, list);
    EXPECT_EQ(canvas.TextsJoined(), "2|1|3");
    EXPECT_EQ(canvas.Texts()[0].x1, 40);
    EXPECT_EQ(canvas.Texts()[1].x1, 40 + 10 + 5);  // half a digit after the whole part
    // whole, num and den point into this list and must not be used after this call.
    FreeEntries(list);

    // 7/3 typed as 2 1/3 is right, as 14/6 half right.
    list = FracLine("2", "1", "3");
    const TFrac r = FrcIntExampleOf(7, 1).R;  // 13/3
    EXPECT_EQ(r, (TFrac{13, 3}));
    // 2 1/3 is 7/3, not the 13/3 asked for, so it earns nothing. Below, 4 1/3 equals 13/3 and is
    // fully right, and 26/6 is the same value unreduced, which earns half.
    EXPECT_EQ(GradeAnswer(kFrcIntTrainer, 7, 1, list), -1);
    FreeEntries(list);
    list = FracLine("4", "1", "3");
    EXPECT_EQ(GradeAnswer(kFrcIntTrainer, 7, 1, list), 0);
    FreeEntries(list);
    list = FracLine("", "26", "6");
    EXPECT_EQ(GradeAnswer(kFrcIntTrainer, 7, 1, list), 1);
    FreeEntries(list);

    int h = 0, w = 0, top = 0;
    MeasureQuestion(kFrcIntTrainer, 1, 1, 10, h, w, top);
    EXPECT_EQ(h, 40);
    EXPECT_EQ(w, 11 * 10 + 8 * 10);  // "Вычислить :" and eight digits
    EXPECT_EQ(top, 8);               // round(0.38 * 20)
    // A question wider than that (7/15 - 11/12 here) gets the box it draws in.
    MeasureQuestion(kFrcIntTrainer, 3, 1, 10, h, w, top);
    canvas.ClearRecords();
    DrawQuestion(kFrcIntTrainer, 0, top, 10, 3, 1);
    int right = 0;
    // A line may be recorded with either end first, so both x values count towards the rightmost
    // point.
    for (const FakeCanvas::Record& rec : canvas.Records()) right = std::max({right, rec.x1, rec.x2});
    // This makes sure the example really is wider than the 190 pixels of the minimum; otherwise
    // the next check could pass without the box having grown.
    EXPECT_GT(right, 11 * 10 + 8 * 10);
    EXPECT_GE(w, right);
    EXPECT_EQ(h, 40);
    MeasureAnswer(kFrcIntTrainer, 3, 1, 10, h, w, top);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 34);
    EXPECT_EQ(top, 9);
}

TEST_F(FrcIntTest, ReferenceArticles) {
    const TrainerInfo* info = FindTrainer(kFrcIntTrainer);
    ASSERT_NE(info, nullptr);
    // Asserted before the loop, which asks for each type by number.
    ASSERT_EQ(info->TypeCount(), kFrcIntTypes);
    for (int t = 1; t <= 8; ++t) {
        // Addition and subtraction, types 1 to 4, refer to one article; multiplication and
        // division, types 5 to 8, to the next.
        EXPECT_EQ(info->Type(t).article, t <= 4 ? 9 : 10) << t;
        EXPECT_EQ(info->Type(t).anchor, 0);
    }
    EXPECT_TRUE(info->referenceLinks);
    EXPECT_FALSE(info->measurementDisplay);
}

TEST_F(FrcIntTest, AnswerSamplesShowSixWaysOfWriting) {
    FakeCanvas image(500, 200);
    CurCanvas = &image;
    // The bars are twice this width, so setting it to 1 lets them be picked out below by a pen
    // width of 2.
    LineW = 1;
    FrcIntDrawAnswerSamples(500, 200, 10);
    // The corner pixel shows that the background reaches the full 500 by 200 passed in.
    EXPECT_EQ(image.Pixel(499, 199), clLime);
    const auto texts = image.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "Варианты записи ответа:"_cp);
    EXPECT_EQ(texts[0].y1, 0);
    EXPECT_EQ(image.TextsJoined().substr(texts[0].text.size()),
              "| -2 |1|4|  - |9|4|  -6 |  |7|3|  2 |1|3|  3 ");
    // The rows at 0.24 and 0.7 of the height; the fields are white.
    EXPECT_EQ(texts[1].y1, 48);
    EXPECT_EQ(texts[1].brushColor, clWhite);
    EXPECT_EQ(texts.back().y1, 140);
    // Six fraction bars, two line widths thick.
    int bars = 0;
    for (const auto& l : image.Lines())
        if (l.penWidth == 2) ++bars;
    // Only four of the samples hold fraction digits, so a count of six means that the whole
    // answers -6 and 3 are drawn with a bar as well.
    EXPECT_EQ(bars, 6);
}

}  // namespace
}  // namespace trv
