// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The powers trainer's core: generation, the boxes and their click regions, the
// right letter and the alternative answer, the solutions, and the task family.
#include <gtest/gtest.h>

#include <string>

#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "platform/fake_canvas.h"
#include "trainers/choice.h"
#include "answers/entry_item.h"
#include "trainers/poten.h"
#include "trainers/task_family.h"

namespace trv {
namespace {

class PotenTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas;
        OrgX = OrgY = 0;
        LineW = 1;
        RightEdge = 10000;
    }
    void TearDown() override {
        FreeEntries(list);
        CurCanvas = nullptr;
    }
    // Builds the answer line of (t, v) at (0, 0), size 10 (W = 10, H = 20).
    EntryItem* Build(int t, int v) {
        FreeEntries(list);
        canvas.ClearRecords();
        BuildAnswerEntry(kPotenTrainer, 0, 0, 10, t, v, list);
        return list;
    }
    int Grade(int t, int v, const ShortString& typed) {
        Build(t, v);
        ChoiceAnswerEntry(list)->Text = typed;
        return GradeAnswer(kPotenTrainer, t, v, list);
    }
    std::string Texts() const {
        std::string s;
        for (const auto& r : canvas.Texts()) s += r.text.str();
        return s;
    }
    FakeCanvas canvas{3000, 800};
    EntryItem* list = nullptr;
};

TEST_F(PotenTest, GenerationOfTheNamedVariants) {
    struct Case {
        int t, v;
        int P, Q, S;
        char L;
        int rightOption;
        const char* alt;  // nullptr: no alternative
    };
    const Case cases[] = {
        {1, 19, 2, -3, 0, 'M', 4, nullptr},  // 2^-3: right 1/8
        {1, 38, 2, 3, 0, 'v', 3, "8"},       // 2^3: right 8, "8" accepted
        {1, 5, 3, -4, 0, 'w', 4, nullptr},
        {2, 19, 2, -3, 0, 'M', 3, "8"},      // (1/2)^-3 = 8
        {2, 38, 2, 3, 0, 'v', 4, nullptr},
        {1, 11, 6, -2, 0, 'q', 4, nullptr},  // r = 11: base r - 5
        {3, 12, 7, 8, 1, 'm', 4, nullptr},   // m^(7/8): gcd(4, 8) > 1 gives P = 7
        {3, 6, -7, 9, -1, 'u', 1, nullptr},  // gcd(3, 9) > 1, 6 div 6 odd: P = -7
        {7, 12, 7, 8, 1, 'm', 4, nullptr},   // P + S Q = 15 > 0: the root
        {7, 6, -7, 9, -1, 'u', 1, nullptr},  // P + S Q = -16 < 0: 1 over the root
        {4, 18, -5, 7, 1, 'L', 3, nullptr},
        {5, 1, -3, 4, 0, 't', 1, "t"},       // P + Q = 1: the letter
        {5, 2, 4, -5, 0, 'h', 1, nullptr},
        {6, 4, 6, 7, 0, 'z', 2, nullptr},
    };
    for (const Case& c : cases) {
        const PotenExample e = PotenExampleOf(c.t, c.v);
        SCOPED_TRACE(testing::Message() << "type " << c.t << " variant " << c.v);
        EXPECT_EQ(e.P, c.P);
        EXPECT_EQ(e.Q, c.Q);
        if (c.t == 3 || c.t == 4 || c.t == 7) {
            EXPECT_EQ(e.S, c.S);
        }
        EXPECT_EQ(e.L, c.L);
        EXPECT_EQ(e.right, LetterOfOption(e.order, c.rightOption));
        EXPECT_EQ(e.alternative, c.alt ? ShortString(c.alt) : ShortString(1, kNoAlternative));
    }
}

TEST_F(PotenTest, SlotOrderFollowsTheSwaps) {
    // v = 38, t = 1: identity, then only the (2, 3) swap.
    const SlotOrder o = PotenExampleOf(1, 38).order;
    EXPECT_EQ(o[1], 1);
    EXPECT_EQ(o[2], 3);
    EXPECT_EQ(o[3], 2);
    EXPECT_EQ(o[4], 4);
    // v = 5 (v mod 5 = 0): reversed (4, 3, 2, 1), then (5 + 1) mod 7 = 6 > 4
    // swaps 1 and 2, ((5 + 58) div 3) mod 11 = 10 keeps 3 and 4, (19 mod 5) = 4
    // even keeps 2 and 3, 25 mod 17 = 8 keeps 1 and 4.
    const SlotOrder r = PotenExampleOf(1, 5).order;
    EXPECT_EQ(r[1], 3);
    EXPECT_EQ(r[2], 4);
    EXPECT_EQ(r[3], 2);
    EXPECT_EQ(r[4], 1);
}

TEST_F(PotenTest, NumberBoxesGeometryAndRegions) {
    // 2^3 at size 10: statement lines 140 and 90 px, formula at x 170, y 11; box
    // row at 51; order (1, 3, 2, 4): 6, 8, 1/6, 1/8.
    Build(1, 38);
    struct Rect {
        int left, top, right, bottom;
        const char* letter;
    };
    const Rect want[] = {{0, 51, 60, 84, "A"}, {70, 51, 130, 84, "B"}, {140, 51, 200, 96, "C"}};
    // The list: answer entry, then D, C, B, A.
    const EntryItem* regions[4] = {};
    int n = 0;
    for (const EntryItem* e = list->Next; e; e = e->Next) {
        ASSERT_EQ(e->Kind, ekClick);
        ASSERT_LT(n, 4);
        regions[3 - n++] = e;
    }
    ASSERT_EQ(n, 4);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(want[i].letter);
        EXPECT_EQ(regions[i]->X, want[i].left);
        EXPECT_EQ(regions[i]->Y, want[i].top);
        EXPECT_EQ(regions[i]->W, want[i].right);
        EXPECT_EQ(regions[i]->H, want[i].bottom);
        EXPECT_EQ(regions[i]->Text, want[i].letter);
        EXPECT_EQ(regions[i]->Link, list);
    }
    // Letters: A at (left + 2W/3, top + H/4), C (a fraction box) at top + H/2;
    // the separator 6 px after the letter's end.
    bool letterA = false, letterC = false, sepA = false;
    for (const auto& r : canvas.Texts()) {
        if (r.text == "A" && r.x1 == 6 && r.y1 == 56) letterA = true;
        if (r.text == "C" && r.x1 == 146 && r.y1 == 61) letterC = true;
    }
    for (const auto& l : canvas.Lines())
        if (l.x1 == 22 && l.x2 == 22 && l.y1 == 51 && l.y2 == 84) sepA = true;
    EXPECT_TRUE(letterA);
    EXPECT_TRUE(letterC);
    EXPECT_TRUE(sepA);
    EXPECT_EQ(list->X, 40);  // 4 DigitW
    EXPECT_EQ(list->Y, 20);  // DigitH
    EXPECT_EQ(list->RightLetter, 'B');
    EXPECT_EQ(list->Key, "8");
}

// Every type and variant: the boxes lie left to right without touching, each
// region is the drawn frame, every letter and every piece of a box's content
// lies inside it, and the right letter, another letter and the alternative
// grade as they should.
TEST_F(PotenTest, EveryVariantBoxesFramesAndGrades) {
    for (int t = 1; t <= kPotenTypes; ++t)
        for (int v = 1; v <= TaskVariants(kPotenTrainer, t); ++v) {
            SCOPED_TRACE(testing::Message() << "type " << t << " variant " << v);
            Build(t, v);
            const EntryItem* answer = ChoiceAnswerEntry(list);
            ASSERT_EQ(answer, list);
            const EntryItem* r[4] = {};
            int n = 0;
            for (const EntryItem* e = list->Next; e && n < 4; e = e->Next) r[3 - n++] = e;
            ASSERT_EQ(n, 4);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(r[i]->Text, ShortString(1, BoxLetter(i + 1)));
                EXPECT_LT(r[i]->X, r[i]->W);
                EXPECT_LT(r[i]->Y, r[i]->H);
                if (i > 0) {
                    EXPECT_GT(r[i]->X, r[i - 1]->W);
                }
                int edges = 0;
                for (const auto& l : canvas.Lines()) {
                    const bool v1 = l.x1 == l.x2 && l.y1 == r[i]->Y && l.y2 == r[i]->H;
                    const bool h1 = l.y1 == l.y2 && l.x1 == r[i]->X && l.x2 == r[i]->W;
                    if ((v1 && (l.x1 == r[i]->X || l.x1 == r[i]->W)) ||
                        (h1 && (l.y1 == r[i]->Y || l.y1 == r[i]->H)))
                        ++edges;
                }
                EXPECT_EQ(edges, 4);
            }
            // Texts below the statement belong to one box each and stay inside it.
            for (const auto& tx : canvas.Texts()) {
                if (tx.y1 < r[0]->Y) continue;
                for (const EntryItem* b : r)
                    if (tx.x1 >= b->X && tx.x1 < b->W) {
                        EXPECT_LE(tx.x2, b->W) << tx.text.str();
                    }
            }
            const char right = answer->RightLetter;
            const char other = right == 'A' ? 'B' : 'A';
            ChoiceAnswerEntry(list)->Text = ShortString(1, right);
            EXPECT_EQ(GradeAnswer(kPotenTrainer, t, v, list), 0);
            ChoiceAnswerEntry(list)->Text = ShortString(1, other);
            EXPECT_EQ(GradeAnswer(kPotenTrainer, t, v, list), -1);
            if (answer->Key != ShortString(1, kNoAlternative)) {
                ChoiceAnswerEntry(list)->Text = UpperCase(answer->Key);
                EXPECT_EQ(GradeAnswer(kPotenTrainer, t, v, list), 0);
            }
            EXPECT_EQ(PotenExampleOf(t, v).right, right);  // deterministic
        }
}

TEST_F(PotenTest, AlternativeAnswersOfTheWatchedCases) {
    EXPECT_EQ(Grade(1, 38, "8"), 0);
    EXPECT_EQ(Grade(1, 38, " 8 "), 0);
    EXPECT_EQ(Grade(1, 19, "8"), -1);
    EXPECT_EQ(ReadAnswer(kPotenTrainer, list), 1);  // "8" is badly written without the alternative
    // Type 5: P + Q = 0 accepts "1"; P + Q = 1 the letter in either case.
    int zero = 0, one = 0;
    for (int v = 1; v <= 140 && (!zero || !one); ++v) {
        const PotenExample e = PotenExampleOf(5, v);
        if (e.P + e.Q == 0 && !zero) zero = v;
        if (e.P + e.Q == 1 && !one) one = v;
    }
    ASSERT_TRUE(zero && one);
    EXPECT_EQ(Grade(5, zero, "1"), 0);
    const ShortString l(1, PotenExampleOf(5, one).L);
    EXPECT_EQ(Grade(5, one, l), 0);
    EXPECT_EQ(Grade(5, one, UpperCase(l)), 0);
    EXPECT_EQ(Grade(5, one, "1"), -1);
}

TEST_F(PotenTest, TypeOneNegativeExponentShowsMinusOneOverN) {
    // 3^-4: option 2 is minus 1/81; 4^2: option 2 is 1/8.
    Build(1, 5);
    EXPECT_NE(Texts().find("- 181"), std::string::npos) << Texts();
    Build(1, 6);
    EXPECT_EQ(PotenExampleOf(1, 6).Q, 2);
    EXPECT_NE(Texts().find("18"), std::string::npos) << Texts();
    EXPECT_EQ(Texts().find("- 1"), std::string::npos) << Texts();
}

TEST_F(PotenTest, SolutionsEndWithTheAnswerLetter) {
    for (int t = 1; t <= kPotenTypes; ++t)
        for (int v : {1, 2, 3, 6, 12, 19, 38}) {
            canvas.ClearRecords();
            DrawSolution(kPotenTrainer, 20, 40, 10, t, v);
            const auto texts = canvas.Texts();
            ASSERT_FALSE(texts.empty());
            const auto& last = texts.back();
            EXPECT_EQ(last.text, TxtAnswer + ShortString(1, PotenExampleOf(t, v).right)) << t << "/" << v;
            EXPECT_EQ(last.x1, t == 6 ? 50 : 20);
            if (t != 6) {
                EXPECT_EQ(last.y1, 40 + 30);
                continue;
            }
            // Below the quotient's denominator, which reaches past the line
            // half a line lower, where the answer would touch it.
            int bottom = 0;
            for (std::size_t i = 0; i + 1 < texts.size(); ++i) bottom = std::max(bottom, texts[i].y2);
            EXPECT_GE(last.y1, std::max(40 + 30, bottom)) << t << "/" << v;
        }
}

TEST_F(PotenTest, SolutionTextsOfTheWatchedCases) {
    // 2^-3: 2·2·2 = 8, then 2^-3 = 8^-1 = 1/8.
    canvas.ClearRecords();
    PotenDrawSolution(0, 40, 10, 1, 19);
    std::string s = Texts();
    EXPECT_NE(s.find("2.2.2= 82-3= 8-1= 18"), std::string::npos) << s;
    // A product of powers with a negative exponent brackets it: x^(-3 + 4).
    canvas.ClearRecords();
    PotenDrawSolution(0, 40, 10, 5, 1);
    s = Texts();
    EXPECT_NE(s.find("(-3) + 4"), std::string::npos) << s;
    // Type 4 with P < 0: the reciprocal root again, then L^(P/Q).
    canvas.ClearRecords();
    PotenDrawSolution(0, 40, 10, 4, 18);
    s = Texts();
    // The root of degree 7 over L^5 = L^(5/7), then 1 over it = L^(-5/7).
    EXPECT_NE(s.find("L57 =  L57L571 =  L- 57"), std::string::npos) << s;
}

TEST_F(PotenTest, MeasuresAndArticles) {
    int h = 0, w = 0, top = 0;
    // The layout's box, grown where a root or power reaches past it.
    MeasureQuestion(kPotenTrainer, 4, 3, 10, h, w, top);
    EXPECT_EQ(w, 360);
    EXPECT_GE(h, 110);
    EXPECT_EQ(top, 5);
    MeasureQuestion(kPotenTrainer, 7, 3, 10, h, w, top);
    EXPECT_GE(h, 106);
    EXPECT_EQ(top, 0);
    MeasureAnswer(kPotenTrainer, 1, 1, 10, h, w, top);
    EXPECT_EQ(w, 290);
    EXPECT_EQ(h, 30);
    EXPECT_EQ(top, 2);
    struct Art {
        int t, v, article;
    };
    for (const Art a : {Art{1, 19, 6}, Art{1, 38, 5}, Art{2, 19, 33}, Art{2, 38, 32}, Art{5, 1, 4},
                        Art{6, 1, 4}, Art{3, 1, 8}, Art{4, 1, 8}, Art{7, 1, 8}})
        EXPECT_EQ(PotenArticle(PotenExampleOf(a.t, a.v)), a.article) << a.t << "/" << a.v;
}

TEST_F(PotenTest, DrawQuestionKeepsTheListOnlyWhileTheWindowIsOpen) {
    PotenList.windowClosed = true;
    DrawQuestion(kPotenTrainer, 0, 0, 10, 1, 1);
    EXPECT_EQ(PotenList.entries, nullptr);
    PotenList.windowClosed = false;
    DrawQuestion(kPotenTrainer, 0, 0, 10, 1, 1);
    ASSERT_NE(PotenList.entries, nullptr);
    EntryItem* a = ChoiceAnswerEntry(PotenList.entries);
    ASSERT_NE(a->Control, nullptr);
    a->Control->SetText(ShortString(1, a->RightLetter));
    EXPECT_EQ(GradeAnswer(kPotenTrainer, 1, 1, PotenList.entries), 0);
    PotenList.windowClosed = true;
    FreeEntries(PotenList.entries);
}

}  // namespace
}  // namespace trv
