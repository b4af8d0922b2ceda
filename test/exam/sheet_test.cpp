// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The test sheet without a window: layout, rebuilding, scrolling, choices,
// reading and grading, over a fake trainer on a FakeCanvas.
#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/draw_state.h"
#include "drawing/placement.h"
#include "platform/fake_canvas.h"
#include "platform/system.h"
#include "support/fake_control.h"
#include "support/fake_task_family.h"
#include "exam/compose.h"
#include "exam/sheet.h"

namespace trv {
namespace {

constexpr int kW = 1280, kH = 973;

// Controls at round(fx W), round(fy H), as the placement operations put them.
class FakeMaker : public SheetControlMaker {
public:
    std::unique_ptr<AnswerControl> MakeEdit(int, int, int, double, double fy) override { return Make(fy); }
    std::unique_ptr<AnswerControl> MakeStatic(int, const ShortString& text, double, double fy) override {
        auto c = Make(fy);
        c->SetText(text);
        return c;
    }
    std::unique_ptr<AnswerControl> MakeBar(int, int top, int, int) override {
        auto c = std::make_unique<FakeControl>();
        c->SetTop(top);
        ++made;
        return c;
    }
    int made = 0;

private:
    std::unique_ptr<AnswerControl> Make(double fy) {
        auto c = std::make_unique<FakeControl>();
        c->SetTop(RoundHalfEven(fy * kH));
        ++made;
        return c;
    }
};

// All twenty questions from the fake trainer, types 1, 2, 3 in turn.
class SheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas;
        for (int i = 0; i < kTestQuestions; ++i)
            ComposedTest[static_cast<std::size_t>(i)] = {5, 1 + i % 3, 1 + i % 5};
        sheet.Build(false, 10, 576, kW, kH, maker);
    }
    void TearDown() override {
        sheet.FreeAll();
        CurCanvas = nullptr;
    }
    EntryItem* Edit(int q) {
        for (EntryItem* e = sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next)
            if (e->Kind == ekEdit) return e;
        return nullptr;
    }
    EntryItem* Box(int q, const char* letter) {
        for (EntryItem* e = sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next)
            if ((e->Kind == ekChoice || e->Kind == ekClick) && e->Text == letter) return e;
        return nullptr;
    }
    bool ClickBox(int q, const char* letter) {
        EntryItem* b = Box(q, letter);
        return sheet.Click((b->X + b->W) / 2, b->Top + sheet.SheetOffset + (b->H - b->Y) / 2);
    }

    test::ScopedFakeFamily fake{5};
    FakeCanvas canvas{576, 1024};
    FakeMaker maker;
    TestSheet sheet;
};

// How tall the fake maker's controls are on the FakeCanvas at size 10 ("2" is
// 10 x 20): an edit 20 * 4 / 3, a static text round(1.5 * 20).
int Tall(const EntryItem* e) { return e->Kind == ekEdit ? 26 : e->Kind == ekStatic ? 30 : e->H; }

TEST_F(SheetTest, QuestionsFollowOneAnotherWithControlsInTheirRows) {
    EXPECT_EQ(sheet.SheetGap, 40);
    EXPECT_EQ(QuestionLeft, 50);  // " 24. " in 5 characters
    int rowTop = 40;
    for (int i = 0; i < kTestQuestions; ++i) {
        const SheetItem& it = sheet.Items[static_cast<std::size_t>(i)];
        EXPECT_EQ(it.Y - it.Top - it.Above, rowTop) << i;
        EXPECT_EQ(it.Size, 10) << i;
        // Every control lies within its question's row, which is as tall as the
        // question or as its answer fields, whichever reach further down.
        int bottom = it.Y - it.Top + it.Height;
        for (EntryItem* e = sheet.Entries[static_cast<std::size_t>(i)]; e; e = e->Next) {
            if (!e->Control) continue;
            EXPECT_GE(e->Top, rowTop) << i;
            bottom = std::max(bottom, e->Top + Tall(e));
        }
        rowTop = bottom + sheet.SheetGap;
        if (i + 1 < kTestQuestions) {
            const SheetItem& next = sheet.Items[static_cast<std::size_t>(i) + 1];
            EXPECT_EQ(next.Y - next.Top - next.Above, rowTop) << i;
        }
    }
    EXPECT_EQ(sheet.SheetHeight, rowTop - sheet.SheetGap + sheet.Items[19].Top);
    // Type 2 lists hide their fields until a box is chosen.
    EXPECT_FALSE(Edit(1)->Control->Visible());
    EXPECT_TRUE(Edit(0)->Control->Visible());
}

// A question too wide for the image at the sheet's size, or whose answer fields
// would reach the window's own controls, is drawn smaller: the largest size at
// which it fits, its number and its answer fields with it.
TEST_F(SheetTest, WhatDoesNotFitIsDrawnAtTheLargestSizeThatFits) {
    // Twenty characters of the question after " 24. " at 24 (120 pixels) in 576:
    // 22 is the largest size that fits.
    sheet.Build(true, 24, 576, kW, kH, maker);
    for (const SheetItem& it : sheet.Items) EXPECT_EQ(it.Size, 22);
    canvas.ClearRecords();
    sheet.Paint(0, 100, kH);
    for (const FakeCanvas::Record& r : canvas.Records())
        if (r.op == FakeCanvas::Op::Text) {
            EXPECT_EQ(r.size, 22) << r.text.str();
        }
    // Every fake answer line reaches 8 characters right of the image: with room
    // for 64 pixels its question takes size 8.
    sheet.Build(true, 10, 576, kW, kH, maker, 576 + 64);
    for (const SheetItem& it : sheet.Items) EXPECT_EQ(it.Size, 8);
    EXPECT_EQ(sheet.SheetGap, 40);  // the sheet keeps its size
}

// Real fraction answers: the numerator field stands above the question's line,
// the denominator below it; both stay off the bands between the rows.
TEST(SheetRows, FractionFieldsStayInTheirRows) {
    FakeCanvas canvas{576, 1024};
    CurCanvas = &canvas;
    for (int i = 0; i < kTestQuestions; ++i) ComposedTest[static_cast<std::size_t>(i)] = {6, 1, 1 + i};
    FakeMaker maker;
    TestSheet sheet;
    for (int size : {10, 24}) {
        sheet.Build(false, size, 576, kW, kH, maker);
        const int digitH = 2 * size;  // "2" on the FakeCanvas
        const int band = sheet.SheetGap - digitH;
        for (int i = 0; i < kTestQuestions; ++i) {
            const SheetItem& it = sheet.Items[static_cast<std::size_t>(i)];
            // The band above row i, as the sheet paints it.
            const int bandBottom = digitH / 5 + it.Y - it.Top - it.Above - sheet.SheetGap / 2 + band - band / 2;
            for (EntryItem* e = sheet.Entries[static_cast<std::size_t>(i)]; e; e = e->Next)
                if (e->Control) {
                    EXPECT_GE(e->Top, bandBottom) << size << " " << i;
                }
            if (i == 0) continue;
            const SheetItem& prev = sheet.Items[static_cast<std::size_t>(i) - 1];
            for (EntryItem* e = sheet.Entries[static_cast<std::size_t>(i) - 1]; e; e = e->Next)
                if (e->Kind == ekEdit) {
                    EXPECT_LE(e->Top + EditSize(*AdpFrm().Owner.canvas, size, fsBold, e->W).Height,
                              bandBottom - band)
                        << size << " " << i << " " << prev.Y;
                }
        }
        EXPECT_GT(sheet.Items[0].Above, 0) << "the numerator stands above the question";
    }
    sheet.FreeAll();
    CurCanvas = nullptr;
}

TEST_F(SheetTest, ScrollingMovesControlsWithTheSheetAndPaintsOnlyWhatShows) {
    const int top0 = Edit(19)->Control->Top();
    fake.family.Draws = 0;
    sheet.Paint(0, 100, kH);
    EXPECT_EQ(sheet.SheetOffset, 0);
    const int drawnAtTop = fake.family.Draws;
    EXPECT_LT(drawnAtTop, kTestQuestions);  // the sheet is longer than the image
    sheet.Paint(100, 100, kH);
    EXPECT_EQ(sheet.SheetOffset, RoundHalfEven(0.8 * kH) - sheet.SheetHeight);
    EXPECT_EQ(Edit(19)->Control->Top(), top0 + sheet.SheetOffset);
    sheet.Paint(37, 100, kH);
    EXPECT_EQ(sheet.SheetOffset, (RoundHalfEven(0.8 * kH) - sheet.SheetHeight) * 37 / 100);
    // A sheet that fits never scrolls.
    sheet.SheetHeight = 100;
    EXPECT_EQ(sheet.OffsetFor(100, 100, kH), 0);
}

TEST_F(SheetTest, ChoiceBoxesSelectTheirGroupAndToggle) {
    // Question 2 (index 1) has choice boxes.
    EXPECT_TRUE(ClickBox(1, "B"));
    EXPECT_TRUE(Box(1, "B")->Selected);
    EXPECT_FALSE(Box(1, "A")->Selected);
    EXPECT_TRUE(Edit(1)->Control->Visible());
    // The chosen box is framed on the painted sheet.
    const auto framed = [&] {
        canvas.ClearRecords();
        sheet.Paint(0, 100, kH);
        for (const FakeCanvas::Record& r : canvas.Records())
            if (r.op == FakeCanvas::Op::Fill && r.brushColor == clBlue) return true;
        return false;
    };
    EXPECT_TRUE(framed());
    EXPECT_TRUE(ClickBox(1, "A"));
    EXPECT_FALSE(Edit(1)->Control->Visible());
    EXPECT_TRUE(Box(1, "A")->Selected);
    // The chosen box again: nothing chosen, every field hidden.
    EXPECT_TRUE(ClickBox(1, "A"));
    EXPECT_FALSE(Box(1, "A")->Selected);
    EXPECT_FALSE(framed());
    for (EntryItem* e = sheet.Entries[1]; e; e = e->Next) {
        if (e->Control) {
            EXPECT_FALSE(e->Control->Visible());
        }
    }
    // Nowhere near a box.
    EXPECT_FALSE(sheet.Click(0, 0));
    EXPECT_FALSE(sheet.Click(-5, 100000));
}

TEST_F(SheetTest, ClickRegionsWriteTheirLetterUnlessLocked) {
    sheet.Paint(50, 100, kH);  // hits are found on the scrolled sheet
    EXPECT_TRUE(ClickBox(2, "B"));
    EXPECT_EQ(Edit(2)->Control->Text(), "B");
    EXPECT_TRUE(ClickBox(2, "A"));
    EXPECT_EQ(Edit(2)->Control->Text(), "A");
    sheet.LockAnswer(2);
    EXPECT_TRUE(Edit(2)->Control->ReadOnly());
    EXPECT_FALSE(ClickBox(2, "B"));
    EXPECT_EQ(Edit(2)->Control->Text(), "A");
}

TEST_F(SheetTest, RebuildKeepsTextsChoicesAndLocks) {
    Edit(0)->Control->SetText("123");
    Edit(3)->Control->SetText(ShortString(300, 'x'));
    ClickBox(1, "B");
    Edit(1)->Control->SetText("4");
    ClickBox(2, "B");
    sheet.LockAnswer(2);
    const int before = FakeControl::Destroyed;
    sheet.Build(true, 24, 576, kW, kH, maker);
    EXPECT_GT(FakeControl::Destroyed, before);  // the old controls are gone
    EXPECT_EQ(Edit(0)->Control->Text(), "123");
    EXPECT_EQ(Edit(3)->Control->Text(), ShortString(255, 'x'));
    EXPECT_TRUE(Box(1, "B")->Selected);
    EXPECT_TRUE(Edit(1)->Control->Visible());
    EXPECT_EQ(Edit(1)->Control->Text(), "4");
    EXPECT_EQ(Edit(2)->Control->Text(), "B");
    EXPECT_TRUE(Edit(2)->Control->ReadOnly());
    EXPECT_FALSE(Edit(5)->Control->ReadOnly());
    EXPECT_EQ(sheet.SheetGap, 2 * 48);
}

TEST_F(SheetTest, ReadingListsMissingAndBadAnswers) {
    for (int q = 0; q < kTestQuestions; ++q) {
        const SheetItem& it = sheet.Items[static_cast<std::size_t>(q)];
        if (it.Type == 2) {
            ClickBox(q, "B");
        }
        Edit(q)->Control->SetText(test::FakeRightAnswer(it.Type, it.Variant));
    }
    Edit(2)->Control->SetText("  ");   // blanks only: no answer
    Edit(4)->Control->SetText("1x");   // question 5: badly written
    ClickBox(10, "B");                 // question 11: unchosen again
    sheet.CollectAnswers();
    std::vector<int> missing, bad;
    sheet.ReadAnswers(missing, bad);
    EXPECT_EQ(missing, (std::vector<int>{3, 11}));
    EXPECT_EQ(bad, (std::vector<int>{5}));
}

TEST_F(SheetTest, GradingCountsHalfPoints) {
    // 15 right, 2 half right, 3 wrong: R = 16.
    for (int q = 0; q < kTestQuestions; ++q) {
        const SheetItem& it = sheet.Items[static_cast<std::size_t>(q)];
        if (it.Type == 2) ClickBox(q, "B");
        ShortString a = test::FakeRightAnswer(it.Type, it.Variant);
        if (q == 0 || q == 1) a += "!";
        if (q == 5 || q == 8) a = "";
        if (q == 11) a = "99";
        Edit(q)->Control->SetText(a);
    }
    sheet.CollectAnswers();
    std::array<int, kTestQuestions> grades{};
    EXPECT_EQ(sheet.Grade(grades), 32);
    EXPECT_EQ(grades[0], kGradeHalf);
    EXPECT_EQ(grades[1], kGradeHalf);
    EXPECT_EQ(grades[5], kGradeWrong);
    EXPECT_EQ(grades[11], kGradeWrong);
    EXPECT_EQ(grades[19], kGradeRight);
    EXPECT_EQ(std::count(grades.begin(), grades.end(), kGradeRight), 15);
    EXPECT_EQ(GradeColor(kGradeRight), 0x99FF99u);
    EXPECT_EQ(GradeColor(kGradeHalf), 0xFFFF99u);
    EXPECT_EQ(GradeColor(kGradeWrong), 0xFF99FFu);
}

TEST(SheetTimes, MinutesAndSeconds) {
    EXPECT_EQ(MinutesSeconds(0), "00:00");
    EXPECT_EQ(MinutesSeconds(1200), "20:00");
    EXPECT_EQ(MinutesSeconds(61), "01:01");
    EXPECT_EQ(MinutesSeconds(1199), "19:59");
}

}  // namespace
}  // namespace trv
