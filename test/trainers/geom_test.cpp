// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry trainer's core: the parameter tables, the stated examples, the
// boxes and their letters, reading and grading, and the question's figure
// inside the box the test sheet reserves for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "answers/answers.h"
#include "platform/fake_canvas.h"
#include "answers/entry_item.h"
#include "trainers/choice.h"
#include "trainers/geom.h"
#include "trainers/task_family.h"
#include "support/list_fixture.h"

namespace trv {
namespace {

class GeomTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas;
        RightEdge = 550;
        QuestionLeft = 11;
        OrgX = OrgY = 0;
    }
    void TearDown() override {
        FreeEntries(list);
        CurCanvas = nullptr;
    }
    // The answer line of (t, v) with text typed into its answer entry.
    EntryItem* Typed(int t, int v, const ShortString& text) {
        FreeEntries(list);
        BuildAnswerEntry(kGeomTrainer, 0, 0, 11, t, v, list);
        list->Text = text;
        return list;
    }
    FakeCanvas canvas{2000, 800};
    EntryItem* list = nullptr;
};

TEST_F(GeomTest, TablesHoldTheirEntriesInOrder) {
    const auto& pairs = GeomPairs();
    ASSERT_EQ(pairs.size(), 19u);
    EXPECT_EQ(pairs.front().w, 5);
    EXPECT_EQ(pairs.front().h, 3);
    EXPECT_EQ(pairs[9].w, 8);   // (8, 3) opens the eights ...
    EXPECT_EQ(pairs[12].h, 7);  // ... and (8, 6) is left out: (8, 5) is followed by (8, 7)
    EXPECT_EQ(pairs.back().w, 9);
    EXPECT_EQ(pairs.back().h, 8);

    const auto& cuts = GeomCuts();
    ASSERT_EQ(cuts.size(), 58u);
    const CutEntry first[] = {{5, 4, 2, 1}, {6, 4, 2, 1}, {6, 4, 3, 1}, {6, 5, 2, 1}};
    const CutEntry last[] = {{9, 8, 4, 1}, {9, 8, 4, 2}, {9, 8, 4, 3}};
    for (int i = 0; i < 4; ++i) {
        const CutEntry& c = cuts[static_cast<std::size_t>(i)];
        EXPECT_EQ(std::tie(c.w, c.h, c.cw, c.ch), std::tie(first[i].w, first[i].h, first[i].cw, first[i].ch)) << i;
    }
    for (int i = 0; i < 3; ++i) {
        const CutEntry& c = cuts[cuts.size() - 3 + static_cast<std::size_t>(i)];
        EXPECT_EQ(std::tie(c.w, c.h, c.cw, c.ch), std::tie(last[i].w, last[i].h, last[i].cw, last[i].ch)) << i;
    }
    // Building again (the start-up's call) changes nothing.
    GeomBuildTables();
    EXPECT_EQ(GeomCuts().size(), 58u);
}

TEST_F(GeomTest, StatedExamples) {
    struct Case {
        int t, v, m0, m1, k, A;
    };
    const Case cases[] = {
        {1, 1, 5, 3, 1, 15},   {1, 2, 5, 3, 1, 15},  // the same example twice
        {1, 19, 8, 3, 1, 24},  {1, 20, 8, 3, 2, 22},
        {1, 39, 12, 5, 3, 13}, {1, 41, 4, 3, 3, 5},
        {2, 1, 5, 4, 1, 18},   {2, 116, 9, 8, 2, 34},
        {3, 1, 5, 2, 1, 5},    {3, 20, 8, 3, 2, 73},  // v = 20 asks c^2
        {5, 246, 4, 3, 0, 28}, {5, 191, 4, 3, 0, 28},
    };
    for (const Case& c : cases) {
        const GeomExample e = GeomExampleOf(c.t, c.v);
        EXPECT_EQ(e.m0, c.m0) << c.t << "/" << c.v;
        EXPECT_EQ(e.m1, c.m1) << c.t << "/" << c.v;
        if (c.k) { EXPECT_EQ(e.k, c.k) << c.t << "/" << c.v; }
        EXPECT_EQ(e.A, c.A) << c.t << "/" << c.v;
    }
    const GeomExample t3 = GeomExampleOf(3, 1);
    EXPECT_EQ(t3.q, 2);
    EXPECT_EQ(t3.s, 2);
    EXPECT_EQ(GeomExampleOf(5, 246).m2, 8);
    const int counts[] = {53, 116, 50, 192, 315, 52, 52};
    for (int t = 1; t <= 7; ++t) EXPECT_EQ(TaskVariants(kGeomTrainer, t), counts[t - 1]) << t;
}

TEST_F(GeomTest, RatioBoxesShowTheirCandidates) {
    // v = 1: β, cos, legs a (opposite) and 3, hypotenuse c; order "14623": cos = 3/c is in box D.
    const GeomExample e = GeomExampleOf(4, 1);
    EXPECT_EQ(e.g, 'b');
    EXPECT_EQ(e.q, 2);
    EXPECT_EQ(e.letter, 'D');
    DrawQuestion(kGeomTrainer, 11, 0, 11, 4, 1);
    const std::string texts = canvas.TextsJoined();
    EXPECT_NE(texts.find("A|a|c"), std::string::npos) << texts;  // box A: candidate 1 = O/C
    EXPECT_NE(texts.find("D|3|c"), std::string::npos) << texts;    // box D: candidate 2 = J/C
}

TEST_F(GeomTest, CircleBoxOrderIsTheCandidateOfEachBox) {
    // Variants where "box i shows candidate order[i]" and the reverse reading
    // give different letters.
    struct Case {
        int v;
        char letter;
    };
    for (const Case c : {Case{12, 'B'}, Case{13, 'D'}, Case{7, 'C'}}) {
        EXPECT_EQ(GeomExampleOf(6, c.v).letter, c.letter) << c.v;
        EXPECT_EQ(GradeAnswer(kGeomTrainer, 6, c.v, Typed(6, c.v, ShortString(1, c.letter))), 0) << c.v;
    }
    // v = 2: the area with the diameter 10 shown; the right box holds 25 and π.
    canvas.ClearRecords();
    DrawQuestion(kGeomTrainer, 11, 0, 11, 6, 2);
    const std::string texts = canvas.TextsJoined();
    EXPECT_NE(texts.find("|10|"), std::string::npos) << texts;
    const char right = GeomExampleOf(6, 2).letter;
    EXPECT_NE(texts.find(std::string(1, right) + "|25|p|"), std::string::npos) << texts;
}

// The circle's statement keeps every word of a language whose statement is
// longer than the six words of the Russian one.
TEST_F(GeomTest, CircleStatementKeepsEveryWordOfItsLanguage) {
    test::TempDir dir;
    test::WriteListSource("TRK.L01", "## 1\nEnglish\n## 9\n" + std::string(30, '\n') +
                                         "Find the area of a circle with diameter \n");
    LangSelect(1);
    DrawQuestion(kGeomTrainer, 11, 0, 11, 6, 2);
    LangSelect(0);
    const std::string texts = canvas.TextsJoined();
    EXPECT_NE(texts.find("Find|the|area|of|a|circle|with|diameter|10|"), std::string::npos) << texts;
}

TEST_F(GeomTest, AnswerLineBoxesAndClicks) {
    EntryItem* l = Typed(4, 1, "");
    ASSERT_EQ(l->Kind, ekEdit);
    EXPECT_EQ(l->Max, 1);
    EXPECT_EQ(l->Key, ShortString("D"));
    EXPECT_EQ(l->X, 2 * DigitW);
    std::string letters;
    for (EntryItem* b = l->Next; b; b = b->Next) {
        ASSERT_EQ(b->Kind, ekClick);
        EXPECT_EQ(b->Link, l);
        letters += b->Text.str();
    }
    EXPECT_EQ(letters, "EDCBA");
    // Inside, on the edge, between two boxes.
    const EntryItem* a = l->Next->Next->Next->Next->Next;  // A
    const EntryItem* b = l->Next->Next->Next->Next;        // B
    EXPECT_EQ(ChoiceRegionAt(l, (a->X + a->W) / 2, (a->Y + a->H) / 2), a);
    EXPECT_EQ(ChoiceRegionAt(l, a->W, a->H), a);
    EXPECT_EQ(ChoiceRegionAt(l, (a->W + b->X) / 2, a->Y + 1), nullptr);
    EXPECT_EQ(ChoiceRegionAt(l, a->X - 1, a->Y), nullptr);

    EntryItem* n = Typed(1, 1, "");
    EXPECT_EQ(n->Max, 0);
    EXPECT_EQ(n->Key, ShortString("15"));
    EXPECT_EQ(n->Next, nullptr);
}

TEST_F(GeomTest, ReadingAndGradingTypedAnswers) {
    struct Case {
        int t, v;
        ShortString text;
        int read, grade;
    };
    const ShortString longText(300, 'A');
    const Case cases[] = {
        {4, 1, "D", 0, 0},       {4, 1, " d ", 0, 0},    {4, 1, "A", 0, -1},
        {4, 1, "", -1, -1},      {4, 1, "   ", -1, -1}, {4, 1, "F", 1, -1},
        {4, 1, "5", 1, -1},      {4, 1, "EE", 1, -1},   {4, 1, "DD", 0, -1},  // sorts below "E"
        {4, 1, longText, 0, -1}, {4, 1, "+", 1, -1},    {4, 1, "-", 1, -1},
        // Cyrillic look-alikes read as Latin in a test.
        {6, 12, "В"_cp, 0, 0},   {6, 12, "в"_cp, 0, 0}, {6, 13, "Д"_cp, 1, -1},
        {6, 7, "С"_cp, 0, 0},    {4, 1, "Е"_cp, 0, -1}, {4, 1, "А"_cp, 0, -1},
        {1, 1, "15", 0, 0},      {1, 1, " 15 ", 0, 0},  {1, 1, "16", 0, -1},
        {1, 1, "+15", 0, -1},    {1, 1, "-0", 0, -1},   {1, 1, "-", 1, -1},
        {1, 1, "+", 1, -1},      {1, 1, "A", 1, -1},    {1, 1, "1 5", 1, -1},
        {1, 1, longText, 1, -1}, {1, 1, "", -1, -1},
    };
    for (const Case& c : cases) {
        EntryItem* l = Typed(c.t, c.v, c.text);
        EXPECT_EQ(ReadAnswer(kGeomTrainer, l), c.read) << c.t << "/" << c.v << " '" << c.text.str() << "'";
        EXPECT_EQ(GradeAnswer(kGeomTrainer, c.t, c.v, l), c.grade) << c.t << "/" << c.v << " '" << c.text.str() << "'";
    }
    // An answer entry made elsewhere, without the right text, grades by the example.
    EntryItem* bare = nullptr;
    AddEntry(bare, ekEdit)->Text = "15";
    EXPECT_EQ(GradeAnswer(kGeomTrainer, 1, 1, bare), 0);
    FreeEntries(bare);
}

// The window's own check reads a letter as the test does (a Russian keyboard
// types the Cyrillic look-alikes) and a number by its value; what is no answer
// at all is an input error, never "wrong".
TEST_F(GeomTest, WindowCheckReadsLettersAndNumbersAsTheTestDoes) {
    const GeomExample letterB = GeomExampleOf(6, 12);  // right letter B
    const GeomExample number13 = GeomExampleOf(1, 39);
    struct Case {
        const GeomExample& e;
        ShortString text;
        GeomVerdict verdict;
    };
    const Case cases[] = {
        {letterB, "B", GeomVerdict::Right},
        {letterB, " b ", GeomVerdict::Right},
        {letterB, "В"_cp, GeomVerdict::Right},  // Cyrillic
        {letterB, "в"_cp, GeomVerdict::Right},
        {letterB, "C", GeomVerdict::Wrong},
        {letterB, "С"_cp, GeomVerdict::Wrong},  // Cyrillic, another box
        {letterB, "  ", GeomVerdict::Empty},
        {letterB, "F", GeomVerdict::InputError},
        {letterB, "7", GeomVerdict::InputError},
        {number13, "13", GeomVerdict::Right},
        {number13, "013", GeomVerdict::Right},
        {number13, "+13", GeomVerdict::Plus},
        {number13, "12", GeomVerdict::Wrong},
        {number13, "13 см"_cp, GeomVerdict::InputError},
        {number13, "13.0", GeomVerdict::InputError},
        {number13, "1,3", GeomVerdict::InputError},
    };
    for (const Case& c : cases) EXPECT_EQ(GeomCheck(c.text, c.e), c.verdict) << c.text.str();
    // Each letter: Cyrillic А, В, С, Е stand for the Latin box letters.
    const ShortString cyrillic[] = {"А"_cp, "В"_cp, "С"_cp, "D", "Е"_cp};
    for (int v = 1; v <= 20; ++v) {
        const GeomExample e = GeomExampleOf(6, v);
        EXPECT_EQ(GeomCheck(cyrillic[e.letter - 'A'], e), GeomVerdict::Right) << v;
    }
}

TEST_F(GeomTest, SolutionsEndWithTheAnswer) {
    struct Case {
        int t, v;
        std::string has;
    };
    const Case cases[] = {
        {1, 1, "S = |3|"},
        {1, 1, "|5| = 15"},
        {1, 20, "P = 2(3 + 8)| = 22"},
        {2, 1, "|5  -  2|"},
        {2, 1, "|1 = 18"},
        {3, 1, "|5 = 5"},
        {3, 39, "P = 12 + 5 + 13 = 30"},
        {5, 246, "  =  28"},
    };
    for (const Case& c : cases) {
        canvas.ClearRecords();
        DrawSolution(kGeomTrainer, 10, 10, 11, c.t, c.v);
        const std::string texts = canvas.TextsJoined();
        EXPECT_NE(texts.find(c.has), std::string::npos) << c.t << "/" << c.v << ": " << texts;
    }
    for (int t = 1; t <= kGeomTypes; ++t)
        for (int v = 1; v <= TaskVariants(kGeomTrainer, t); ++v) {
            canvas.ClearRecords();
            DrawSolution(kGeomTrainer, 10, 10, 11, t, v);
            const auto texts = canvas.Texts();
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts.back().text, TxtAnswer + GeomRightText(GeomExampleOf(t, v))) << t << "/" << v;
            EXPECT_GT(texts.back().y1, 10) << t << "/" << v;
        }
}

// Every text cell and line of every question lies inside the measured box.
TEST_F(GeomTest, FigureInsideTheMeasuredBox) {
    for (int size : {6, 11, 20, 32}) {
        for (int t = 1; t <= kGeomTypes; ++t)
            for (int v = 1; v <= TaskVariants(kGeomTrainer, t); ++v) {
                int h = 0, w = 0, top = 0;
                MeasureQuestion(kGeomTrainer, t, v, size, h, w, top);
                canvas.ClearRecords();
                const int x = QuestionLeft;
                DrawQuestion(kGeomTrainer, x, top, size, t, v);
                for (const auto& r : canvas.Records()) {
                    int l = std::min(r.x1, r.x2), rt = std::max(r.x1, r.x2);
                    int tp = std::min(r.y1, r.y2), b = std::max(r.y1, r.y2);
                    if (r.op == FakeCanvas::Op::Arc) {
                        // The arc of an acute angle lies in the quadrant of its vertex
                        // that holds both rays.
                        const int cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2, rho = (r.x2 - r.x1) / 2;
                        const int sx = (r.points[0].x + r.points[1].x) / 2 >= cx ? 1 : -1;
                        const int sy = (r.points[0].y + r.points[1].y) / 2 >= cy ? 1 : -1;
                        l = std::min(cx, cx + sx * rho);
                        rt = std::max(cx, cx + sx * rho);
                        tp = std::min(cy, cy + sy * rho);
                        b = std::max(cy, cy + sy * rho);
                    }
                    ASSERT_GE(l, x) << size << " " << t << "/" << v << " " << r.text.str();
                    ASSERT_LE(rt, x + w) << size << " " << t << "/" << v << " " << r.text.str();
                    ASSERT_GE(tp, 0) << size << " " << t << "/" << v << " " << r.text.str();
                    ASSERT_LE(b, h) << size << " " << t << "/" << v << " " << r.text.str();
                }
            }
    }
}

}  // namespace
}  // namespace trv
