// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lettered answer boxes: slot order, reading and grading of the typed
// letter, the frame of a box and the click regions linked to the answer entry.
#include <gtest/gtest.h>

#include "drawing/draw_state.h"
#include "platform/fake_canvas.h"
#include "trainers/choice.h"
#include "answers/entry_item.h"

namespace trv {
namespace {

TEST(ChoiceTest, SlotOrderSwapsAndFindsTheRightBox) {
    SlotOrder o(4);
    o.Swap(1, 4);
    o.Swap(2, 3);
    EXPECT_EQ(o[1], 4);
    EXPECT_EQ(o[4], 1);
    EXPECT_EQ(o.BoxOf(3), 2);
    EXPECT_EQ(LetterOfOption(o, 1), 'D');
    const SlotOrder r = SlotOrder::Reversed(5);
    EXPECT_EQ(r[1], 5);
    EXPECT_EQ(r[5], 1);
    EXPECT_EQ(LetterOfOption(r, 1), 'E');
    EXPECT_EQ(o.BoxOf(5), 0);  // no such option in four boxes
}

TEST(ChoiceTest, ReadingAndGradingOfTypedLetters) {
    struct Case {
        const char* text;
        char last;
        char right;
        ShortString alt;
        int read, grade;
    };
    const ShortString none(1, kNoAlternative);
    const Case cases[] = {
        {"", 'D', 'B', none, -1, -1},
        {"   ", 'D', 'B', none, -1, -1},
        {"b", 'D', 'B', none, 0, 0},
        {" a ", 'D', 'A', none, 0, 0},
        {"\xC2", 'D', 'B', none, 0, 0},      // Cyrillic В
        {"\xE2", 'D', 'B', none, 0, 0},      // Cyrillic в, upper-cased first
        {"\xD1", 'D', 'C', none, 0, 0},      // Cyrillic С
        {"\xC4", 'D', 'D', none, 1, -1},     // Cyrillic Д is not converted
        {"AB", 'D', 'A', none, 0, -1},       // sorts between A and D: readable, wrong
        {"E", 'D', 'D', none, 1, -1},
        {"E", 'E', 'E', none, 0, 0},         // five boxes
        {"D", 'D', 'C', none, 0, -1},
        {"8", 'D', 'D', "8", 0, 0},          // the alternative answer
        {"8", 'D', 'D', none, 1, -1},
        {"t", 'D', 'A', "t", 0, 0},
        {"T", 'D', 'A', "t", 0, 0},
        {"1", 'D', 'A', "", 1, -1},           // empty Key: no alternative
        {"\x07", 'D', 'A', none, -1, -1},     // the "none" mark is trimmed away, never matched
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadChoiceText(c.text, c.last, c.alt), c.read) << c.text;
        EXPECT_EQ(GradeChoiceText(c.text, c.last, c.right, c.alt), c.grade) << c.text;
    }
    const ShortString longText(300, 'A');
    EXPECT_EQ(GradeChoiceText(longText, 'D', 'A', none), -1);
}

class ChoiceBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas;
        OrgX = OrgY = 0;
        LineW = 1;
        DigitW = 10;
        DigitH = 20;
    }
    void TearDown() override { CurCanvas = nullptr; }
    FakeCanvas canvas{800, 400};
};

TEST_F(ChoiceBoxTest, LetterSeparatorAndFrame) {
    // Letter 'A' at left + 5 (10 px wide): separator 5 px after its end.
    const int sep = WriteChoiceLetter(100, 105, 50, 10, 'A');
    EXPECT_EQ(sep, 120);
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts()[0].x1, 105);
    EXPECT_EQ(canvas.Texts()[0].y1, 50);
    canvas.ClearRecords();
    DrawChoiceFrame({100, 40, 180, 90, sep, 'A'});
    const auto lines = canvas.Lines();
    ASSERT_EQ(lines.size(), 5u);
    int verticalAtSep = 0, minX = 1000, maxX = 0, minY = 1000, maxY = 0;
    for (const auto& l : lines) {
        if (l.x1 == sep && l.x2 == sep) ++verticalAtSep;
        minX = std::min({minX, l.x1, l.x2});
        maxX = std::max({maxX, l.x1, l.x2});
        minY = std::min({minY, l.y1, l.y2});
        maxY = std::max({maxY, l.y1, l.y2});
    }
    EXPECT_EQ(verticalAtSep, 1);
    EXPECT_EQ(minX, 100);
    EXPECT_EQ(maxX, 180);
    EXPECT_EQ(minY, 40);
    EXPECT_EQ(maxY, 90);
}

TEST_F(ChoiceBoxTest, RegionsLinkToTheAnswerEntryAndClicksIncludeEdges) {
    EntryItem* list = nullptr;
    AddChoiceRegion(list, {0, 10, 50, 40, 20, 'A'});
    AddChoiceRegion(list, {60, 10, 110, 40, 80, 'B'});
    EntryItem* answer = AddChoiceAnswer(list, 'B', "x");
    ASSERT_EQ(list, answer);
    EXPECT_EQ(answer->Kind, ekEdit);
    EXPECT_EQ(answer->Group, 1);
    EXPECT_EQ(answer->X, 40);
    EXPECT_EQ(answer->Y, 20);
    EXPECT_EQ(answer->W, 3);
    EXPECT_EQ(answer->RightLetter, 'B');
    EXPECT_EQ(answer->Key, "x");
    // The list holds the regions in the reverse order of drawing: B, then A.
    ASSERT_NE(answer->Next, nullptr);
    EXPECT_EQ(answer->Next->Text, "B");
    EXPECT_EQ(answer->Next->Next->Text, "A");
    for (EntryItem* e = answer->Next; e; e = e->Next) {
        EXPECT_EQ(e->Kind, ekClick);
        EXPECT_EQ(e->Link, answer);
    }
    struct Hit {
        int x, y;
        const char* letter;  // nullptr: no box
    };
    const Hit hits[] = {{0, 10, "A"},  {50, 40, "A"}, {25, 25, "A"}, {51, 25, nullptr},
                        {60, 40, "B"}, {110, 10, "B"}, {80, 41, nullptr}, {-1, 20, nullptr}};
    for (const Hit& h : hits) {
        const EntryItem* r = ChoiceRegionAt(list, h.x, h.y);
        if (h.letter) {
            ASSERT_NE(r, nullptr) << h.x << "," << h.y;
            EXPECT_EQ(r->Text, h.letter);
        } else {
            EXPECT_EQ(r, nullptr) << h.x << "," << h.y;
        }
    }
    answer->Text = "b";
    EXPECT_EQ(GradeChoice(list, 'D'), 0);
    answer->Control = MakeTextHolder();
    answer->Control->SetText("X");  // the control's text wins over Text
    EXPECT_EQ(GradeChoice(list, 'D'), 0);
    answer->Control->SetText("A");
    EXPECT_EQ(GradeChoice(list, 'D'), -1);
    EXPECT_EQ(ReadChoice(list, 'D'), 0);
    FreeEntries(list);
}

TEST_F(ChoiceBoxTest, AClosedWindowFreesTheListAtOnce) {
    ChoiceList kept;
    AddChoiceAnswer(kept.entries, 'A', "");
    KeepChoiceList(kept);
    EXPECT_EQ(kept.entries, nullptr);
    kept.windowClosed = false;
    AddChoiceAnswer(kept.entries, 'A', "");
    KeepChoiceList(kept);
    ASSERT_NE(kept.entries, nullptr);
    ASSERT_NE(kept.entries->Control, nullptr);
    EXPECT_FALSE(kept.entries->Control->Visible());
    FreeEntries(kept.entries);
}

}  // namespace
}  // namespace trv
