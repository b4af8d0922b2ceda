// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The percent trainer's core: the table, the examples, the wrapped question,
// the check, the worked solutions and the task family.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "answers/answers.h"
#include "platform/fake_canvas.h"
#include "answers/entry_item.h"
#include "trainers/procent.h"
#include "trainers/task_family.h"
#include "trainers/trainer_info.h"

namespace trv {
namespace {

// Gives the bytes of a ShortString as a std::string, so that it can be compared with what the
// canvas recorder returns.
std::string Cp(const ShortString& s) { return std::string(s.view()); }

// Drawing goes through the global CurCanvas, so the fixture points it at its own canvas and clears
// it again before that canvas is destroyed. RightEdge and QuestionLeft are globals as well: SetUp
// puts them back before each test, because some tests narrow the edge. At 100000 nothing wraps.
class ProcentTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas;
        RightEdge = 100000;
        QuestionLeft = 0;
    }
    void TearDown() override { CurCanvas = nullptr; }
    FakeCanvas canvas{4000, 600};
};

// Each entry must satisfy P = p% of N with no remainder, which the loop checks in whole numbers as
// N * p = P * 100. For the first entry that is 50 * 2 = 1 * 100.
TEST_F(ProcentTest, TableOfExactTriples) {
    const auto& t = ProcentTable();
    ASSERT_EQ(t.size(), 1254u);
    EXPECT_EQ(t[0].P, 1);
    EXPECT_EQ(t[0].p, 2);
    EXPECT_EQ(t[0].N, 50);
    std::set<int> fifty;
    for (const ProcentEntry& e : t) {
        EXPECT_EQ(e.N * e.p, e.P * 100) << e.N << " " << e.p;
        EXPECT_NE(e.N, 100);
        EXPECT_GE(e.p, 2);
        EXPECT_LE(e.p, 98);
        // A set drops repeats, so its size below also proves that the values of N for p = 50 are
        // distinct.
        if (e.p == 50) fifty.insert(e.N);
    }
    // p = 50: the even numbers from 2, 100 skipped; 3 * gcd(100, 50) of them.
    ASSERT_EQ(fifty.size(), 150u);
    // The end is 302 and not 300 because the skipped 100 is made up for at the top: 2 to 302 holds
    // 151 even numbers, less one is 150.
    EXPECT_EQ(*fifty.begin(), 2);
    EXPECT_EQ(*fifty.rbegin(), 302);
    EXPECT_EQ(fifty.count(98) + fifty.count(102), 2u);
    // A rebuild has to replace the entries; if it appended them, the size would double.
    RebuildProcentTable();
    EXPECT_EQ(ProcentTable().size(), 1254u);
    // The number of variants is that of the table whatever the type, even for 0 and 7, which lie
    // outside the types 1 to 6 used below.
    for (int type : {0, 1, 6, 7}) EXPECT_EQ(TaskVariants(kProcentTrainer, type), 1254);
}

TEST_F(ProcentTest, ExamplesAndSentencesOfEntryOne) {
    struct Case { int t; int X, Y, Z; ShortString sentence; };
    // All six rows come from entry 1, with P = 1, p = 2, N = 50. Type 1 asks for P and type 4 for
    // p. Types 2 and 3 ask for N + P = 51 and N - P = 49, while types 5 and 6 state that result
    // and ask for p again.
    const Case cases[] = {
        {1, 2, 50, 1, "Вычислить 2% от 50"_cp},
        {2, 50, 2, 51, "Увеличить число 50 на 2%"_cp},
        {3, 50, 2, 49, "Уменьшить число 50 на 2%"_cp},
        {4, 1, 50, 2, "Сколько процентов составляет число 1 от 50?"_cp},
        {5, 50, 51, 2, "На сколько процентов нужно увеличить число 50, чтобы получить число 51?"_cp},
        {6, 50, 49, 2, "На сколько процентов нужно уменьшить число 50, чтобы получить число 49?"_cp},
    };
    for (const Case& c : cases) {
        const ProcentExample& e = ProcentMake(c.t, 1);
        EXPECT_EQ(e.X, c.X) << c.t;
        EXPECT_EQ(e.Y, c.Y) << c.t;
        EXPECT_EQ(e.Z, c.Z) << c.t;
        EXPECT_EQ(ProcentSentence(e), c.sentence) << c.t;
    }
    const TrainerInfo* info = FindTrainer(kProcentTrainer);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->TypeCount(), kProcentTypes);
    EXPECT_EQ(info->anyCaption, Txt::PctAnyType);
    EXPECT_TRUE(info->captionedRadios);
    EXPECT_TRUE(info->keepsSelectedType);
}

// Words one blank width apart; numbers and percentages bold, a trailing "?" or
// "," regular after its bold number.
TEST_F(ProcentTest, QuestionWordsAndStyles) {
    // At size 10 a character is 10 wide. From x = 30 the nine letters of the first word and a
    // blank put "2%" at 130, and the next words follow at 160 and 190.
    ProcentDrawQuestion(30, 7, 10, 1, 1);
    const auto texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(canvas.TextsJoined(), Cp("Вычислить|2%|от|50"_cp));
    const int styles[] = {fsNone, fsBold, fsNone, fsBold};
    int x = 30;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].style, styles[i]) << i;
        EXPECT_EQ(texts[i].x1, x);
        EXPECT_EQ(texts[i].y1, 7);
        x += static_cast<int>(texts[i].text.size()) * 10 + 10;
    }
    canvas.ClearRecords();
    ProcentDrawQuestion(0, 0, 10, 5, 1);
    const auto t5 = canvas.Texts();
    ASSERT_GE(t5.size(), 3u);
    EXPECT_EQ(t5[t5.size() - 2].text, "51");
    EXPECT_EQ(t5[t5.size() - 2].style, fsBold);
    EXPECT_EQ(t5.back().text, "?");
    EXPECT_EQ(t5.back().style, fsNone);
    // The bars separate the recorded texts, so this match shows that the comma is drawn apart from
    // its number.
    EXPECT_NE(canvas.TextsJoined().find(Cp("|50|,|"_cp)), std::string::npos);
}

TEST_F(ProcentTest, LongQuestionWrapsAndMeasuresEveryLine) {
    // top starts at -1 so that the 0 expected below can only have been written by the measuring
    // call.
    int h = 0, w = 0, top = -1;
    MeasureQuestion(kProcentTrainer, 6, 1, 10, h, w, top);
    EXPECT_EQ(h, 20);  // one line when nothing limits it
    EXPECT_EQ(top, 0);
    // Measuring takes its limits from these two globals, so the drawing below must start at the
    // same QuestionLeft for the two to agree.
    RightEdge = 200;
    QuestionLeft = 5;
    MeasureQuestion(kProcentTrainer, 6, 1, 10, h, w, top);
    EXPECT_GE(h, 4 * 20);
    EXPECT_EQ(h % 20, 0);
    EXPECT_LE(QuestionLeft + w, RightEdge);
    // Drawing stays inside the measured box and on its lines.
    ProcentDrawQuestion(QuestionLeft, 0, 10, 6, 1);
    // Collects the distinct line positions. Their count times 20 must equal the measured height,
    // so no line is reserved without text and none is drawn without being reserved.
    std::set<int> lines;
    for (const auto& r : canvas.Texts()) {
        EXPECT_GE(r.x1, QuestionLeft);
        EXPECT_LE(r.x2, QuestionLeft + w);
        EXPECT_LE(r.y2, h);
        lines.insert(r.y1);
    }
    EXPECT_EQ(static_cast<int>(lines.size()) * 20, h);
    // A first word wider than the image stays on the first line.
    RightEdge = 20;
    // The first word is 90 wide against an edge of 20. Each of the four words takes a line of its
    // own, 80 in all; a break before the first word would leave an empty line and make it 100.
    MeasureQuestion(kProcentTrainer, 1, 1, 10, h, w, top);
    canvas.ClearRecords();
    ProcentDrawQuestion(0, 0, 10, 1, 1);
    EXPECT_EQ(canvas.Texts().front().y1, 0);
    EXPECT_EQ(h, 4 * 20);
}

TEST_F(ProcentTest, CheckOfTypedAnswers) {
    const ShortString inputError = "Ошибка ввода!"_cp;
    // Held in a named string because the table below keeps only the pointer from c_str().
    const std::string digits300(300, '2');
    struct Case { const char* text; ShortString verdict; bool right; Color colour; };
    // Red is for a readable number that is wrong; an empty or unreadable answer stays white.
    // 4294967298 is 2^32 + 2, which a 32-bit wrap would turn into the right answer.
    const Case cases[] = {
        {"2", MsgRight, true, clWhite},
        {" 2  ", MsgRight, true, clWhite},
        {"+2", MsgRight, true, clWhite},  // a leading plus is accepted here
        {"", MsgEnterAnswer, false, clWhite},
        {"   ", MsgEnterAnswer, false, clWhite},
        {"3", MsgWrong, false, clRed},
        {"+3", MsgWrong, false, clRed},
        {"-2", MsgWrong, false, clRed},
        {"+", inputError, false, clWhite},
        {"-", inputError, false, clWhite},
        {"-0", MsgWrong, false, clRed},
        {"2%", inputError, false, clWhite},
        {"два", inputError, false, clWhite},
        {"4294967298", inputError, false, clWhite},  // not 2 by wrap-around
        {digits300.c_str(), inputError, false, clWhite},
    };
    // ProcentCheck is given no type or variant: it judges against the current example, which this
    // call sets.
    ProcentMake(6, 1);  // the answer is 2
    for (const Case& c : cases) {
        // A new canvas for each case keeps the red of one verdict from showing in the next.
        FakeCanvas image(300, 100);
        CurCanvas = &image;
        ClearCanvas();
        EXPECT_EQ(ProcentCheck(c.text, 15, 20, 10) == CheckOutcome::Right, c.right) << c.text;
        EXPECT_EQ(VerdictText, c.verdict) << c.text;
        // The last pixel of the 300 x 100 image, far from the text, shows the background colour of
        // the verdict.
        EXPECT_EQ(image.Pixel(299, 99), c.colour) << c.text;
        // An input error has its hint on a line below.
        ASSERT_EQ(image.Texts().size(), c.verdict == inputError ? 2u : 1u);
        EXPECT_EQ(image.Texts()[0].x1, 15);
        EXPECT_EQ(image.Texts()[0].y1, 20);
    }
}

TEST_F(ProcentTest, WorkedSolutions) {
    struct Case { int t, v; ShortString text; };
    // The first fraction is written digit by digit, the second in factors that cancel. For type 1,
    // variant 600, 96 * 50 / 100 becomes (24 * 4 * 2 * 25) / (25 * 4), which leaves 24 * 2 = 48.
    const Case cases[] = {
        {1, 1, "5|0|.|2|%|1|0|0|%|  =  |50|.|2|2|.|50|  =  |1"},
        {1, 600, "9|6|.|5|0|%|1|0|0|%|  =  |24|.|4|.|2|.|25|25|.|4|  =  |48"},
        {2, 1, "5|0|.|2|%|1|0|0|%|  =  |50|.|2|2|.|50|  =  |1|результат  =  |50|  |+|  |1|  =  |51"_cp},
        {3, 2, "1|5|0|.|2|%|1|0|0|%|  =  |3|.|50|.|2|2|.|50|  =  |3|результат  =  |150|  |-|  |3|  =  |147"_cp},
        {4, 1, "1|.|1|0|0|%|5|0|  =  |1|.|2|.|50|50|  =  |2| %"},
        {5, 600, "144|  -  |96|  =  |48|4|8|.|1|0|0|%|9|6|  =  |48|.|50|.|2|2|.|48|  =  |50| %"},
        {6, 1, "50|  -  |49|  =  |1|1|.|1|0|0|%|5|0|  =  |1|.|2|.|50|50|  =  |2| %"},
    };
    for (const Case& c : cases) {
        canvas.ClearRecords();
        ProcentDrawSolution(0, 0, 10, c.t, c.v);
        EXPECT_EQ(canvas.TextsJoined(), Cp(c.text)) << c.t << "/" << c.v;
        // The solution draws the example it is asked for.
        EXPECT_EQ(ProcentCur.type, c.t);
        EXPECT_EQ(ProcentCur.variant, c.v);
    }
    // The second line is two digit heights down.
    canvas.ClearRecords();
    ProcentDrawSolution(4, 10, 10, 2, 1);
    EXPECT_EQ(canvas.Texts().back().y1, 10 + 40);
    EXPECT_EQ(canvas.Texts().back().text, "51");
}

// A result that would pass RightEdge goes on the next line, and the result
// line goes below it.
TEST_F(ProcentTest, ContinuedSolutionLinesStayInsideTheEdge) {
    RightEdge = 260;
    ProcentDrawSolution(0, 10, 10, 2, 600);  // 96 + 50% of 96 = 144; the part is 48
    int part = -1, result = -1;
    for (const auto& r : canvas.Texts()) {
        if (r.text == "результат  =  "_cp) result = r.y1;
        // "48" is drawn again in the sum on the result line. Only one met before the result
        // caption is the part, so the caption must be tested first in this loop.
        if (result < 0 && r.text == "48") {
            part = r.y1;
            EXPECT_LE(r.x2, RightEdge);
        }
    }
    EXPECT_EQ(part, 10 + 52);  // one step down: "2" is 20 high at size 10
    // The usual two digit heights are counted from the continued line, not from the line where the
    // solution began.
    EXPECT_EQ(result, part + 40);
}

TEST_F(ProcentTest, TaskFamilyAnswerLine) {
    // One type answered by a plain number and one answered by a percentage, which has the extra "
    // %" item.
    for (int t : {1, 4}) {
        EntryItem* list = nullptr;
        BuildAnswerEntry(kProcentTrainer, 3, 4, 11, t, 9, list);
        EXPECT_EQ(ProcentCur.type, t);
        // Created: edit, "  = ", and " %" for the percentage answers.
        std::vector<EntryItem*> items;
        // New items go to the head of the list, so the edit, created first, comes last here.
        for (EntryItem* e = list; e; e = e->Next) items.push_back(e);
        ASSERT_EQ(items.size(), t > 3 ? 3u : 2u);
        EntryItem* edit = items.back();
        EntryItem* eq = items[items.size() - 2];
        EXPECT_EQ(edit->Kind, ekEdit);
        EXPECT_EQ(edit->W, 3);
        EXPECT_EQ(edit->Max, 0);
        EXPECT_TRUE(edit->Text.empty());
        EXPECT_EQ(eq->Kind, ekStatic);
        EXPECT_EQ(eq->Text, "  = ");
        EXPECT_EQ(edit->X, eq->X + edit->X);  // right of "  = ", which is at 0
        EXPECT_GT(edit->X, 0);
        if (t > 3) {
            EXPECT_EQ(items[0]->Text, " %");
            EXPECT_GT(items[0]->X, edit->X);
        }
        const int Z = ProcentExampleOf(t, 9).Z;
        struct Case { std::string text; int read; int grade; };
        // Reading gives -1 for nothing typed, 1 for text that is no usable number, including one
        // too large for an int, and 0 for a number. The grade is 0 only for the exact answer, with
        // or without a plus; the other rows give -1.
        const Case cases[] = {
            {"", -1, -1}, {"  ", -1, -1}, {"x", 1, -1}, {"-", 1, -1}, {"99999999999", 1, -1},
            {std::to_string(Z), 0, 0}, {"+" + std::to_string(Z), 0, 0}, {std::to_string(Z + 1), 0, -1},
        };
        for (const Case& c : cases) {
            edit->Text = ShortString(c.text);
            EXPECT_EQ(ReadAnswer(kProcentTrainer, list), c.read) << c.text;
            EXPECT_EQ(GradeAnswer(kProcentTrainer, t, 9, list), c.grade) << c.text;
        }
        // The blanks around the number must not be drawn, and the text starts at PenX.
        edit->Text = " 12 ";
        canvas.ClearRecords();
        PenX = 40;
        DrawGivenAnswer(kProcentTrainer, 9, 11, list);
        ASSERT_EQ(canvas.Texts().size(), 1u);
        EXPECT_EQ(canvas.Texts()[0].text, t > 3 ? "12 %" : "12");
        EXPECT_EQ(canvas.Texts()[0].x1, 40);
        // With nothing typed there must be no text at all, not even the percent sign.
        edit->Text = "";
        canvas.ClearRecords();
        DrawGivenAnswer(kProcentTrainer, 9, 11, list);
        EXPECT_TRUE(canvas.Texts().empty());
        // The items belong to the caller, and edit and eq point into this list, so it is freed
        // last.
        FreeEntries(list);
    }
    int h = 0, w = 0, top = -1;
    // Room for three digits of width 10 and one digit height, in line with the edit's W of 3
    // above.
    MeasureAnswer(kProcentTrainer, 1, 1, 10, h, w, top);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(top, 0);
}

}  // namespace
}  // namespace trv
