// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The integer trainer's core: the enumeration of every variant, the check of a
// typed answer, the worked solutions, and the task family with its dispatch.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "answers/answers.h"
#include "answers/entry_item.h"
#include "answers/int_answer.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "platform/fake_canvas.h"
#include "trainers/aritm_int.h"
#include "trainers/task_family.h"
#include "trainers/trainer_info.h"

namespace trv {
namespace {

// Tests the integer trainer from its factor table up to the calls a test sheet makes. A type and a
// variant fix one example with numbers A, B, C and result R; the tests check these, then read what
// is drawn from the records of a FakeCanvas, whose texts AllText joins in order without
// separators. Typed answers go in through a list with the edit at its head and come back as a
// verdict or a code. Drawing depends on the globals CurCanvas and RightEdge, which the fixture
// sets before each test.
std::string AllText(const FakeCanvas& c) {
    std::string s;
    for (const auto& r : c.Texts()) s += r.text.str();
    return s;
}

// An answer line with one edit item holding text, as the test sheet leaves it.
EntryItem* AnswerLine(const ShortString& text) {
    EntryItem* list = nullptr;
    // The edit is added last and so heads the list, the order BuildAnswerEntry also leaves. The
    // caller frees the entries with FreeEntries.
    AddEntry(list, ekStatic)->Text = "  = ";
    AddEntry(list, ekEdit)->Text = text;
    return list;
}

class AritmIntTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas;
        // So wide that no solution wraps, which the exact texts below need; the wrapping test
        // narrows it, and this line undoes that for the next test.
        RightEdge = 10000;
    }
    void TearDown() override { CurCanvas = nullptr; }
    FakeCanvas canvas{2000, 400};
};

TEST_F(AritmIntTest, FactorTableHas246EntriesEachOrderedPairTwice) {
    const auto t = BuildFactorTable();
    // There are 123 ordered pairs with both factors at least 2 and a product from 18 to 60. At two
    // entries each that makes 246, so this size together with the checks below proves that no pair
    // is missing.
    ASSERT_EQ(t.size(), 246u);
    std::map<std::pair<int, int>, int> seen;
    for (const auto& e : t) {
        EXPECT_EQ(e.p * e.q, e.m);
        EXPECT_GE(e.m, 18);
        EXPECT_LE(e.m, 60);
        EXPECT_GE(e.p, 2);
        EXPECT_GE(e.q, 2);
        ++seen[{e.p, e.q}];
    }
    for (const auto& [pair, n] : seen) EXPECT_EQ(n, 2) << pair.first << "x" << pair.second;
    // The order the table is built in: m = 18 first, j = 2, then its mirror.
    EXPECT_EQ(t[0].p, 2); EXPECT_EQ(t[0].q, 9); EXPECT_EQ(t[0].m, 18);
    EXPECT_EQ(t[1].p, 9); EXPECT_EQ(t[1].q, 2); EXPECT_EQ(t[1].m, 18);
}

TEST_F(AritmIntTest, VariantCountsAndKnownExamples) {
    const int counts[] = {391, 325, 391, 246, 246, 246, 385, 455};
    for (int t = 1; t <= 8; ++t) EXPECT_EQ(AritmIntVariants(t), counts[t - 1]) << t;
    EXPECT_EQ(AritmIntVariants(0), 0);
    EXPECT_EQ(AritmIntVariants(9), 0);

    struct Case { int t, v, A, B, C, R; };
    // R is A + B for types 1 to 3, A * B for 4 and 5, A : B for 6, (A + B) * C for 7 and A * B + C
    // for 8, where variant 1 gives (-3)(-4) + (-3) = 9. Types 4 to 6 match the factor table's
    // order: variant 1 uses 2 and 9, variant 2 uses 9 and 2.
    const Case cases[] = {
        {1, 1, -8, 13, 0, 5},
        {1, 289, -20, 12, 0, -8},
        {2, 1, -8, -12, 0, -20},
        {3, 1, 8, -13, 0, -5},
        {4, 1, 2, -9, -18, -18},
        {5, 2, -9, -2, 18, 18},
        {6, 1, 18, -9, -2, -2},
        {7, 22, 4, -4, -4, 0},
        {8, 1, -3, -4, -3, 9},
    };
    for (const Case& c : cases) {
        const AritmIntExample& e = AritmIntMake(c.t, c.v);
        EXPECT_EQ(e.A, c.A) << c.t << "/" << c.v;
        EXPECT_EQ(e.B, c.B) << c.t << "/" << c.v;
        EXPECT_EQ(e.C, c.C) << c.t << "/" << c.v;
        EXPECT_EQ(e.R, c.R) << c.t << "/" << c.v;
        EXPECT_EQ(AritmCur.type, c.t);
        EXPECT_EQ(AritmCur.variant, c.v);
    }
}

// Every type, every variant: the numbers keep their forms, grading the right
// answer gives 0 and a neighbour -1, and drawing is deterministic.
TEST_F(AritmIntTest, SweepOverEveryVariant) {
    const TaskOps* f = FindTaskOps(kAritmIntTrainer);
    // This must hold first: for an unknown trainer the dispatch draws nothing and returns grade 0,
    // the same code as for a right answer.
    ASSERT_NE(f, nullptr);
    for (int t = 1; t <= kAritmIntTypes; ++t) {
        const int n = TaskVariants(kAritmIntTrainer, t);
        std::set<std::pair<int, int>> pairs;
        for (int v = 1; v <= n; ++v) {
            const AritmIntExample e = AritmIntExampleOf(t, v);
            SCOPED_TRACE(testing::Message() << "type " << t << " variant " << v);
            switch (t) {
                case 1: EXPECT_LT(e.A, 0); EXPECT_GT(e.B, 0); EXPECT_NE(e.R, 0); EXPECT_EQ(e.R, e.A + e.B); break;
                case 2: EXPECT_LT(e.A, 0); EXPECT_LT(e.B, 0); EXPECT_EQ(e.R, e.A + e.B); break;
                case 3: EXPECT_GT(e.A, 0); EXPECT_LT(e.B, 0); EXPECT_NE(e.R, 0); EXPECT_EQ(e.R, e.A + e.B); break;
                case 4: EXPECT_GT(e.A, 0); EXPECT_LT(e.B, 0); EXPECT_EQ(e.R, e.A * e.B); EXPECT_EQ(e.C, e.R); break;
                case 5: EXPECT_LT(e.A, 0); EXPECT_LT(e.B, 0); EXPECT_EQ(e.R, e.A * e.B); EXPECT_EQ(e.C, e.R); break;
                case 6: EXPECT_EQ(e.A % e.B, 0); EXPECT_EQ(e.R * e.B, e.A); EXPECT_EQ(e.C, e.R); break;
                case 7: EXPECT_EQ(e.R, (e.A + e.B) * e.C); break;
                case 8: EXPECT_EQ(e.R, e.A * e.B + e.C); break;
            }
            // B and C are packed into one number: type 7, variant 22 gives {4, -404}. If two
            // different examples shared a key, the count below would come out too small and fail,
            // so a clash cannot hide a repeat. Types 4 to 6 are left out because the factor table
            // holds each pair twice.
            if (t <= 3 || t >= 7) pairs.insert({e.A, e.B * 100 + e.C});

            EntryItem* right = AnswerLine(IntToStr(e.R));
            EntryItem* wrong = AnswerLine(IntToStr(e.R + 1));
            EXPECT_EQ(GradeAnswer(kAritmIntTrainer, t, v, right), 0);
            EXPECT_EQ(GradeAnswer(kAritmIntTrainer, t, v, wrong), -1);
            FreeEntries(right);
            FreeEntries(wrong);

            canvas.ClearRecords();
            DrawQuestion(kAritmIntTrainer, 5, 10, 11, t, v);
            DrawSolution(kAritmIntTrainer, 5, 40, 11, t, v);
            const auto first = canvas.Records().size();
            const std::string text = AllText(canvas);
            EXPECT_GT(first, 0u);
            canvas.ClearRecords();
            DrawQuestion(kAritmIntTrainer, 5, 10, 11, t, v);
            DrawSolution(kAritmIntTrainer, 5, 40, 11, t, v);
            EXPECT_EQ(canvas.Records().size(), first);
            EXPECT_EQ(AllText(canvas), text);
            // The solution ends in the answer.
            const std::string r = std::to_string(e.R);
            EXPECT_EQ(text.substr(text.size() - r.size()), r);
        }
        // Types with their own remainder per modulus give pairwise different examples,
        // except where type 1 and 3 replace a zero sum.
        if (t == 2 || t == 7 || t == 8) {
            EXPECT_EQ(static_cast<int>(pairs.size()), n);
        }
    }
}

TEST_F(AritmIntTest, QuestionTexts) {
    struct Case { int t, v; const char* text; };
    // Signs after the first number are the Symbol font's plus and minus.
    const Case cases[] = {
        {1, 1, "-8  +  13"},
        {3, 1, "8  -  13"},
        {4, 1, "2(-9)"},  // the dot is drawn as mark-up, the negative factor in brackets
        {6, 1, "18:(-9)"},
        {7, 22, "(4  -  4)(-4)"},
        {8, 1, "(-3)(-4)  -  3"},
    };
    for (const Case& c : cases) {
        canvas.ClearRecords();
        AritmIntDrawQuestion(0, 0, 11, c.t, c.v);
        std::string s = AllText(canvas);
        const std::string prompt = TxtCompute.str();
        ASSERT_EQ(s.substr(0, prompt.size()), prompt);
        s = s.substr(prompt.size());
        // Spacing and the multiplication dot are dropped from the drawn text, spacing alone from
        // the expected one, which holds no dots. Type 8, variant 1 is thus compared as
        // "(-3)(-4)-3".
        std::string compact;
        for (char ch : s)
            if (ch != ' ' && ch != '.') compact += ch;
        std::string want;
        for (const char* p = c.text; *p; ++p)
            if (*p != ' ') want += *p;
        EXPECT_EQ(compact, want) << c.t << "/" << c.v;
    }
    // The prompt is plain, the expression bold.
    canvas.ClearRecords();
    AritmIntDrawQuestion(0, 0, 11, 1, 1);
    const auto texts = canvas.Texts();
    EXPECT_EQ(texts.front().style, fsNone);
    EXPECT_EQ(texts.back().style & fsBold, fsBold);
    EXPECT_EQ(canvas.FontStyle(), fsNone);  // restored afterwards
}

TEST_F(AritmIntTest, SolutionTexts) {
    struct Case { int t, v; const char* text; };
    // Types 7 and 8 work in two steps, and the joined text shows no gap between them: "00.(" is
    // the sum 0 followed by the product 0.( -4 ), and "1212" is the product 12 followed by 12 - 3.
    // A dot means multiplication, so 2.9 is 18. A negative sum takes the minus outside first: -20
    // + 12 becomes -(20 - 12).
    const Case cases[] = {
        {1, 1, "13  -  8  =  5"},
        {1, 289, "- ( 20  -  12 )  =  - ( 8 )  =  -8"},
        {2, 1, "- ( 8  +  12 )  =  - ( 20 )  =  -20"},
        {3, 1, "- ( 13  -  8 )  =  - ( 5 )  =  -5"},
        {4, 1, "- ( 2.9 )  =  - (18)  =  -18"},
        {5, 2, "9.2  =  18"},
        {6, 1, "- ( 18 : 9 )  =  - (2)  =  -2"},
        {7, 22, "4  -  4  =  00.( -4 )  =  0"},
        {8, 1, "(-3) .( -4)  =  3.4  =  1212  -  3  =  9"},
    };
    for (const Case& c : cases) {
        canvas.ClearRecords();
        AritmIntDrawSolution(0, 0, 11, c.t, c.v);
        EXPECT_EQ(AllText(canvas), c.text) << c.t << "/" << c.v;
    }
    // A positive type-3 sum is just the number.
    const AritmIntExample e = AritmIntExampleOf(3, 22);
    ASSERT_GT(e.R, 0);
    canvas.ClearRecords();
    AritmIntDrawSolution(0, 0, 11, 3, 22);
    EXPECT_EQ(AllText(canvas), std::to_string(e.R));
}

// With a narrow RightEdge (but wider than each step) a solution wraps before the
// piece that would pass it, never after: nothing is written past the edge,
// every line starts at x, lines do not overlap, and the text is as unwrapped.
TEST_F(AritmIntTest, SolutionsWrapBeforeTheEdge) {
    // In whole numbers 20 * 4 / 3 is 26, the distance taken between lines; half of it, 13, tells a
    // new line from a piece merely shifted on its line.
    const int x = 7, y = 20, step = 20 * 4 / 3;  // FakeCanvas: "2" is 20 high at size 10
    for (int t = 1; t <= kAritmIntTypes; ++t)
        for (int v : {1, 22, 289}) {
            SCOPED_TRACE(testing::Message() << "type " << t << " variant " << v);
            RightEdge = 10000;
            canvas.ClearRecords();
            AritmIntDrawSolution(x, y, 10, t, v);
            const std::string whole = AllText(canvas);
            RightEdge = 200;
            canvas.ClearRecords();
            AritmIntDrawSolution(x, y, 10, t, v);
            EXPECT_EQ(AllText(canvas), whole);
            int lastY = y, lastRight = x, lines = 1;
            for (const auto& r : canvas.Texts()) {
                if (r.text.empty()) continue;
                EXPECT_GE(r.x1, x);
                if (r.y1 > lastY + step / 2) {  // a new line
                    lastY = r.y1;
                    ++lines;
                    EXPECT_EQ(r.x1, x) << '"' << r.text.str() << '"';
                } else if (r.y1 == lastY) {
                    // One pixel of overlap is allowed. A piece up to 13 pixels lower is neither a
                    // new line nor level with lastY, so it skips this check but still moves
                    // lastRight.
                    EXPECT_GE(r.x1, lastRight - 1) << "overlaps on its line: " << r.text.str();
                }
                EXPECT_LE(r.x2, 200) << '"' << r.text.str() << '"';
                lastRight = r.x2;
            }
            if (t == 2) {
                // Shows that an edge of 200 does force a wrap; without this the loop would also
                // pass if every solution fitted on its line.
                EXPECT_GE(lines, 2);  // "- ( 8  +  12 )  =  - ( 20 )  =  -20" does not fit
            }
        }
    // Type 7 with a negative sum: the product line comes below the wrapped first line.
    RightEdge = 100;
    canvas.ClearRecords();
    const AritmIntExample e7 = AritmIntExampleOf(7, 1);  // 4 - 5 < 0
    ASSERT_LT(e7.A + e7.B, 0);
    AritmIntDrawSolution(x, y, 10, 7, 1);
    int maxY = 0;
    for (const auto& r : canvas.Texts()) maxY = std::max(maxY, r.y1);
    // The bound is 20 + 3 * 26 = 98: the wrapped first line pushes the product line at least three
    // steps below the start.
    EXPECT_GE(maxY, y + 3 * step);
}

TEST_F(AritmIntTest, CheckOfTypedAnswers) {
    struct Case { const char* text; int right; IntVerdict want; };
    const std::string digits300(300, '7');
    // Outer blanks are ignored but inner ones are an error: "5 5" is paired with 55 so that
    // dropping the blank would show up as Right. 4294967301 is 2^32 + 5, which would wrap to the
    // right 5, while 2147483647, the largest signed 32-bit value, is still read and is just wrong.
    // Plus is given when the number itself is right; a lone sign is not a number.
    const Case cases[] = {
        {"", 5, IntVerdict::Empty},
        {"   ", 5, IntVerdict::Empty},
        {"5", 5, IntVerdict::Right},
        {"  5 ", 5, IntVerdict::Right},
        {"+5", 5, IntVerdict::Plus},
        {"+4", 5, IntVerdict::Wrong},  // a plus before a wrong number is just wrong
        {"4", 5, IntVerdict::Wrong},
        {"-5", -5, IntVerdict::Right},
        {"5", -5, IntVerdict::Wrong},
        {"-0", 0, IntVerdict::Right},
        {"+", 5, IntVerdict::InputError},
        {"-", 5, IntVerdict::InputError},
        {"+-5", -5, IntVerdict::InputError},
        {"x", 5, IntVerdict::InputError},
        {"5 5", 55, IntVerdict::InputError},
        {"4294967301", 5, IntVerdict::InputError},  // beyond 32 bits, not 5 by wrap-around
        {"2147483647", 5, IntVerdict::Wrong},
        {digits300.c_str(), 5, IntVerdict::InputError},
        {"5\n6", 5, IntVerdict::InputError},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckIntAnswer(c.text, c.right), c.want) << '"' << c.text << '"';
}

TEST_F(AritmIntTest, VerdictsOnTheAnswerImage) {
    struct Case { IntVerdict v; ShortString text; Color background; };
    const Case cases[] = {
        {IntVerdict::Empty, MsgEnterAnswer, clWhite},
        {IntVerdict::Plus, MsgNoPlus, clWhite},
        {IntVerdict::InputError, "Ошибка ввода!"_cp, clWhite},
        {IntVerdict::Right, MsgRight, clWhite},
        {IntVerdict::Wrong, MsgWrong, clRed},
    };
    for (const Case& c : cases) {
        FakeCanvas image(300, 100);
        CurCanvas = &image;
        ClearCanvas();
        WriteIntVerdict(c.v, AritmIntInputError(), 15, 20, 11);
        EXPECT_EQ(VerdictText, c.text);
        ASSERT_EQ(image.Texts().size(), 1u);
        EXPECT_EQ(image.Texts()[0].text, c.text);
        EXPECT_EQ(image.Texts()[0].x1, 15);
        EXPECT_EQ(image.Texts()[0].y1, 20);
        // This is the far corner of the 300 by 100 image, away from the text at 15, 20: red there
        // means the wrong verdict recoloured the background, not just the area around the letters.
        EXPECT_EQ(image.Pixel(299, 99), c.background);
        if (c.v == IntVerdict::Wrong) {
            EXPECT_EQ(image.Texts()[0].fontColor, clYellow);
        }
    }
}

TEST_F(AritmIntTest, TaskFamilyAnswerLine) {
    EntryItem* list = nullptr;
    // The 3 and 4 do not shift the entries, whose positions start at 0 below.
    BuildAnswerEntry(kAritmIntTrainer, 3, 4, 11, 2, 7, list);
    ASSERT_NE(list, nullptr);
    // Created left to right, so the edit (created last) is at the head.
    EXPECT_EQ(list->Kind, ekEdit);
    EXPECT_EQ(list->W, 3);
    EXPECT_EQ(list->Max, 0);
    EXPECT_EQ(list->Y, 0);
    ASSERT_NE(list->Next, nullptr);
    EXPECT_EQ(list->Next->Kind, ekStatic);
    EXPECT_EQ(list->Next->Text, "  = ");
    EXPECT_EQ(list->Next->X, 0);
    EXPECT_GT(list->X, 0);  // right of the static text
    EXPECT_EQ(list->Next->Next, nullptr);
    EXPECT_FALSE(canvas.Texts().empty());  // the question was drawn
    EXPECT_EQ(AritmCur.type, 2);
    EXPECT_EQ(AritmCur.variant, 7);

    struct Case { const char* text; int read; int grade; };
    const int r = AritmIntExampleOf(2, 7).R;
    const std::string right = std::to_string(r);
    // Sums of type 2 are negative, so -r is positive and this is the right size with the wrong
    // sign, such as "+20" for -20.
    const std::string plus = "+" + std::to_string(-r);
    const std::string padded = " " + right + " ";  // the cases keep pointers into it
    // Reading gives -1 for a blank answer, 1 for one that is no usable number, 99999999999 being
    // too large, and 0 for a number. Grading gives 0 just for the right one, so a readable "1"
    // still gets -1.
    const Case cases[] = {
        {"", -1, -1}, {"  ", -1, -1}, {"abc", 1, -1}, {"-", 1, -1}, {"99999999999", 1, -1},
        {right.c_str(), 0, 0}, {padded.c_str(), 0, 0}, {"1", 0, -1}, {plus.c_str(), 0, -1},
    };
    for (const Case& c : cases) {
        list->Text = c.text;
        EXPECT_EQ(ReadAnswer(kAritmIntTrainer, list), c.read) << c.text;
        EXPECT_EQ(GradeAnswer(kAritmIntTrainer, 2, 7, list), c.grade) << c.text;
    }

    list->Text = "-17";
    canvas.ClearRecords();
    // DrawGivenAnswer takes no x: it writes at the pen, so PenX has to be set before the call.
    PenX = 40;
    DrawGivenAnswer(kAritmIntTrainer, 9, 11, list);
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts()[0].text, "-17");
    EXPECT_EQ(canvas.Texts()[0].x1, 40);
    FreeEntries(list);

    int h = 0, w = 0, top = -1;
    MeasureQuestion(kAritmIntTrainer, 7, 1, 10, h, w, top);
    EXPECT_EQ(h, 20);
    // At size 10 a character counts as 10 wide: the prompt plus 15 characters for type 7, or plus
    // 9 for type 1. The answer's 30 agrees with the edit's W of 3.
    EXPECT_EQ(w, static_cast<int>(TxtCompute.size()) * 10 + 15 * 10);
    EXPECT_EQ(top, 0);
    MeasureQuestion(kAritmIntTrainer, 1, 1, 10, h, w, top);
    EXPECT_EQ(w, static_cast<int>(TxtCompute.size()) * 10 + 9 * 10);
    MeasureAnswer(kAritmIntTrainer, 1, 1, 10, h, w, top);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(w, 30);
}

TEST_F(AritmIntTest, UnknownTrainerNumbersDoNothing) {
    for (int trainer : {-1, 0, 1, 11, 1000}) {
        EXPECT_EQ(TaskVariants(trainer, 1), 1);
        EntryItem* list = AnswerLine("5");
        EntryItem* before = list;
        EXPECT_EQ(ReadAnswer(trainer, list), 0);
        EXPECT_EQ(GradeAnswer(trainer, 1, 1, list), 0);
        canvas.ClearRecords();
        DrawQuestion(trainer, 0, 0, 11, 1, 1);
        DrawSolution(trainer, 0, 0, 11, 1, 1);
        DrawGivenAnswer(trainer, 0, 11, list);
        BuildAnswerEntry(trainer, 0, 0, 11, 1, 1, list);
        int h = -7, w = -7, top = -7;
        MeasureQuestion(trainer, 1, 1, 11, h, w, top);
        EXPECT_EQ(h, -7);
        EXPECT_TRUE(canvas.Records().empty());
        // A new entry would become the head, so an unchanged head shows that nothing was added.
        EXPECT_EQ(list, before);
        FreeEntries(list);
    }
    EXPECT_EQ(TaskVariants(kAritmIntTrainer, 4), 246);
}

TEST_F(AritmIntTest, ReferenceArticles) {
    // These are pairs of article and anchor. Anchor 0 is not a place marked in the text, since the
    // article lint rejects "~M0". Anchors 2, 3, 4 and 6 have to exist in article 2, so a change
    // here concerns the articles too.
    const std::pair<int, int> want[] = {{2, 2}, {2, 3}, {2, 3}, {2, 4}, {2, 4}, {2, 6}, {31, 0}, {31, 0}};
    for (int t = 1; t <= 8; ++t) {
        const TrainerType& type = AritmIntInfo().Type(t);
        EXPECT_EQ(std::make_pair(type.article, type.anchor), want[t - 1]) << t;
    }
}

}  // namespace
}  // namespace trv
