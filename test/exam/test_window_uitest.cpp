// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's test as the pupil uses it, offscreen on a 1280 x 1024 screen: the
// sheet, its answers through font changes and scrolling, "заполнение", grading,
// the analysis, the timed test driven tick by tick, and the main menu's buttons.
// A fake trainer stands in for all nine, so every kind of answer line shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "drawing/draw_state.h"
#include "foundation/dialogs.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "shell/forms/Umain.h"
#include "support/fake_task_family.h"
#include "support/list_fixture.h"
#include "support/ui_helpers.h"
#include "support/ui_modal.h"
#include "support/ui_sheet_driver.h"
#include "exam/forms/Uanalize.h"
#include "exam/forms/UresEx.h"
#include "exam/forms/UtestMan.h"

namespace trv {
namespace {

// Drives the pupil's test window and the two windows it opens, the filling list and the analysis,
// by keys, clicks and direct calls of the timer's tick. RunModal runs a check while the test
// window is open; a check for a further window is handed to InModal before the click that opens
// it, because that click returns once the window has closed. The helpers look a question's fields
// and boxes up anew by its number, since a font change rebuilds them. Screen size, time limit and
// question handler are global, so what a test changes is put back by the test or by the fixture.
std::vector<QLineEdit*> Edits(TFtestMan& w, int q) { return test::SheetEdits(w, q); }
EntryItem* Box(TFtestMan& w, int q, const char* letter) { return test::SheetBox(w, q, letter[0]); }
// A missing box is reported without stopping the test. Questions count from 0 in the code and from
// 1 in messages, so q = 4 is reported as question 5.
void ClickBox(TFtestMan& w, int q, const char* letter) {
    EXPECT_TRUE(test::ClickSheetBox(w, q, letter[0])) << "no box " << letter << " in question " << q + 1;
}

// Qt counts 120 units of angle to a wheel notch; a negative count turns towards the user and moves
// the sheet up. sendEvent delivers at once, so the caller can check the new position on its next
// line.
void Wheel(QWidget* target, int notches) {
    const QPoint at(5, 5);
    QWheelEvent ev(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &ev);
}

// The drawn questions differ in type, so tests choose a question by this kind: 1 has a typed
// answer, 2 a box and a typed answer, 3 a box whose letter is the answer.
int FakeKind(TFtestMan& w, int q) { return test::FakeAnswerKind(w.Sheet.Items[static_cast<std::size_t>(q)].Type); }

// Answers question q rightly (extra: appended to a typed answer; "": leave it empty).
void Answer(TFtestMan& w, int q, const ShortString& extra = ShortString(), bool leaveEmpty = false) {
    // The right answer depends on the variant drawn as well as on the type, so it is asked for per
    // question.
    const SheetItem& it = w.Sheet.Items[static_cast<std::size_t>(q)];
    const ShortString right = test::FakeRightAnswer(it.Type, it.Variant);
    switch (FakeKind(w, q)) {
        case 1:
            // setText replaces what was there, so a question can be answered again. With
            // leaveEmpty this kind is cleared, while the other two are left untouched and keep an
            // earlier answer.
            Edits(w, q)[0]->setText(leaveEmpty ? QString() : ToQt(right + extra));
            break;
        case 2:
            if (leaveEmpty) break;
            // The box comes before the number: an answer of this kind needs both.
            ClickBox(w, q, "B");
            Edits(w, q)[0]->setText(ToQt(right + extra));
            break;
        default:
            // Here the right answer is itself the letter of the box, and extra has no effect.
            if (!leaveEmpty) ClickBox(w, q, right.c_str());
            break;
    }
}

// The members are built before SetUp runs, so the temporary folder and the fake family are in
// place when the settings are opened.
class TestWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed, set before a window draws its questions, makes each run meet the same
        // test.
        RandSeed(77);
        OpenSettings();
        TimeLimited = false;
    }
    void TearDown() override {
        // An ASSERT that fails inside a lambda leaves that lambda only, before the line that
        // closes its window; such a window must not stay open for the next test.
        test::CloseStrayModals();
        TimeLimited = false;
    }

    test::TempDir dir;
    test::ScopedFakeFamily fake{2, 3, 4, 5, 6, 7, 8, 9, 10};
};

TEST_F(TestWindow, SheetLaysOutTwentyQuestionsWithTheirControlsBeside) {
    TFtestMan w;
    test::RunModal(w, [&] {
        EXPECT_EQ(w.geometry(), QRect(0, 0, 1280, 973));
        // The sheet is screen-high; the control ends with the window.
        EXPECT_EQ(w.Image1->geometry(), QRect(0, 0, 576, 973));
        EXPECT_EQ(w.Image1->Canvas().Height(), 1024);
        EXPECT_EQ(w.SpinEdit1->minimum(), 6);
        EXPECT_EQ(w.SpinEdit1->maximum(), 24);
        EXPECT_EQ(w.FontSize, 10);
        // Without a time limit: no clock, "выход" and "проверка".
        EXPECT_TRUE(w.E1->isHidden());
        EXPECT_TRUE(w.ST3->isHidden());
        EXPECT_FALSE(w.B1->isHidden());
        EXPECT_EQ(FromQt(w.B2->text()), "проверка"_cp);
        EXPECT_EQ(FromQt(w.B3->text()), "заполнение"_cp);
        EXPECT_EQ(FromQt(w.ST2->text()), "время:"_cp);
        for (QWidget* c : {static_cast<QWidget*>(w.B1), static_cast<QWidget*>(w.B2), static_cast<QWidget*>(w.B3),
                           static_cast<QWidget*>(w.SpinEdit1)})
            EXPECT_LE(c->x() + c->width(), w.width());
        // Size 10 is the one the window opened with, so the first round checks the layout as it
        // stands; 24 and 6 are the ends of the spin box's range.
        for (int size : {10, 24, 6}) {
            w.SpinEdit1->setValue(size);
            int bottom = 0;
            for (int q = 0; q < kTestQuestions; ++q) {
                const SheetItem& it = w.Sheet.Items[static_cast<std::size_t>(q)];
                // The item's upper edge. It must lie at least one gap below the previous item's
                // lower edge, and since bottom starts at 0 the first question needs that gap too.
                const int top = it.Y - it.Top;
                EXPECT_GE(top, bottom + w.Sheet.SheetGap) << "question " << q + 1 << " at " << size;
                bottom = top + it.Height;
                for (EntryItem* e = w.Sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next) {
                    QWidget* c = SheetControlWidget(e);
                    // An entry need not have a widget of its own; such entries have no place to
                    // check.
                    if (!c) continue;
                    // Controls stand to the right of the picture and may reach beyond their
                    // question by one gap at most, above or below, so that they stay beside the
                    // question they belong to.
                    EXPECT_GE(c->x(), w.Image1->width()) << q + 1;
                    EXPECT_GE(c->y(), top - w.Sheet.SheetGap) << q + 1;
                    EXPECT_LE(c->y() + c->height(), bottom + w.Sheet.SheetGap) << q + 1;
                }
            }
        }
        // The sheet is painted: numbers, questions and the yellow bands.
        EXPECT_GT(test::CountPixels(w.Image1->Canvas(), clYellow), 0);
    });
}

TEST_F(TestWindow, AnswersSurviveFontChangesScrollingAndTheFillingList) {
    TFtestMan w;
    test::RunModal(w, [&] {
        // Which question is of which kind depends on the draw, so the first of each kind is
        // searched for, and a second typed one for the long text.
        int choiceQ = -1, clickQ = -1, typedQ = -1, longQ = -1;
        for (int q = 0; q < kTestQuestions; ++q) {
            const int k = FakeKind(w, q);
            // This must come before typedQ is set, or one question would serve as both. With typed
            // questions at 0 and 4, q = 0 fails the test here and becomes typedQ, and q = 4
            // becomes longQ.
            if (k == 1 && typedQ >= 0 && longQ < 0) longQ = q;
            if (k == 1 && typedQ < 0) typedQ = q;
            if (k == 2 && choiceQ < 0) choiceQ = q;
            if (k == 3 && clickQ < 0) clickQ = q;
        }
        ASSERT_GE(choiceQ, 0);
        ASSERT_GE(clickQ, 0);
        // longQ is found after typedQ only, so this covers typedQ as well.
        ASSERT_GE(longQ, 0);
        QTest::keyClicks(Edits(w, typedQ)[0], QStringLiteral("12"));
        ClickBox(w, choiceQ, "B");
        QTest::keyClicks(Edits(w, choiceQ)[0], QStringLiteral("5"));
        ClickBox(w, clickQ, "B");
        // For this kind the click on the box writes its letter into the field.
        EXPECT_EQ(Edits(w, clickQ)[0]->text(), QStringLiteral("B"));
        // 300 pasted characters stay as pasted and read as badly written.
        Edits(w, longQ)[0]->setText(QString(300, QLatin1Char('7')));
        // Each round fetches the fields again through Edits; a pointer kept from before a font
        // change could point to a deleted field.
        const auto check = [&] {
            EXPECT_EQ(Edits(w, typedQ)[0]->text(), QStringLiteral("12"));
            EXPECT_TRUE(Box(w, choiceQ, "B")->Selected);
            EXPECT_FALSE(Edits(w, choiceQ)[0]->isHidden());
            EXPECT_EQ(Edits(w, choiceQ)[0]->text(), QStringLiteral("5"));
            EXPECT_EQ(Edits(w, clickQ)[0]->text(), QStringLiteral("B"));
            EXPECT_EQ(Edits(w, longQ)[0]->text().size(), 300);
        };
        // The field the pupil is in keeps the focus through the rebuild.
        Edits(w, typedQ)[0]->setFocus();
        for (int size : {24, 6, 17}) {
            w.SpinEdit1->setValue(size);
            check();
            // focusWidget() tells which child holds the focus within its window, so the check does
            // not depend on the window being the active one.
            EXPECT_EQ(w.focusWidget(), Edits(w, typedQ)[0]);
        }
        // The wheel moves three lines a notch, and stops at the ends.
        const int before = Edits(w, longQ)[0]->y();
        // A canvas used for measuring alone: it gives the height of a line in the font the sheet
        // has now, size 17 after the loop above.
        QtCanvas ruler(1, 1);
        ruler.SetFontName("Times New Roman");
        ruler.SetFontSize(w.FontSize);
        const int line = ruler.TextHeight("2");
        Wheel(w.Image1, -1);
        // Offsets are negative when the sheet is moved up, and they add up: one notch is 3 lines,
        // and two more make 9.
        EXPECT_NEAR(w.Sheet.SheetOffset, -3 * line, 1);
        Wheel(w.Image1, -2);
        EXPECT_NEAR(w.Sheet.SheetOffset, -9 * line, 2);
        // The fields must move together with the picture, by the same number of pixels.
        EXPECT_EQ(Edits(w, longQ)[0]->y(), before + w.Sheet.SheetOffset);
        // The wheel is tried over the window and the scroll bar as well as over the picture. The
        // counts are far larger than the sheet needs, so they show that the position stops at
        // either end.
        Wheel(&w, -500);
        EXPECT_EQ(w.ScrollBar1->value(), w.ScrollBar1->maximum());
        Wheel(w.ScrollBar1, 700);
        EXPECT_EQ(w.ScrollBar1->value(), 0);
        EXPECT_EQ(Edits(w, longQ)[0]->y(), before);
        // A click that hits nothing changes nothing.
        QTest::mouseClick(w.Image1, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        check();
        // "заполнение": the list, and the answers stay.
        test::InModal([&] {
            ASSERT_TRUE(FresEx);
            EXPECT_FALSE(FresEx->SG1->isHidden());
            // An answer that cannot be read still counts as given: the long one is missing from
            // this list and stands in SG2 instead.
            EXPECT_EQ(FresEx->SG1->rowCount(), 16);  // all but the four answered
            EXPECT_TRUE(FresEx->Label1->isHidden());
            ASSERT_EQ(FresEx->SG2->rowCount(), 1);
            EXPECT_EQ(FresEx->SG2->item(0, 0)->text(), ToQt("  " + IntToStr(longQ + 1)));
            FresEx->Button1Click();
        });
        w.B3->click();
        EXPECT_FALSE(FresEx);
        check();
        // "выход" answered no: nothing changes.
        SetYesNoHandler([](const ShortString& q) {
            EXPECT_EQ(q, "Закончить работу с тестом?"_cp);
            return false;
        });
        w.B1->click();
        EXPECT_TRUE(w.isVisible());
        check();
        SetYesNoHandler([](const ShortString&) { return true; });
        // Changed just before leaving, so that the size loaded after the window has closed shows
        // that "выход" stores it; 13 is neither the opening size nor the start value of saved.
        w.SpinEdit1->setValue(13);
        w.B1->click();
        EXPECT_FALSE(w.isVisible());
        // The handler is global and would otherwise answer questions in later tests.
        SetYesNoHandler(nullptr);
    });
    int saved = 0;
    LoadFontSize("UtestMan", saved);
    EXPECT_EQ(saved, 13);
}

TEST_F(TestWindow, FillingListNamesMissingAndBadlyWrittenAnswers) {
    TFtestMan w;
    test::RunModal(w, [&] {
        // Indices 2 and 10 stay empty and must be listed as questions 3 and 11.
        for (int q = 0; q < kTestQuestions; ++q) Answer(w, q, ShortString(), q == 2 || q == 10);
        // Question 5 badly written: make sure it is a typed one.
        int bad = -1;
        for (int q = 0; q < kTestQuestions && bad < 0; ++q)
            if (FakeKind(w, q) == 1 && q != 2 && q != 10) bad = q;
        // Replaces a right answer, so this question leaves the answered ones and is the sole entry
        // of SG2.
        Edits(w, bad)[0]->setText(QStringLiteral("+-"));
        test::InModal([&] {
            ASSERT_TRUE(FresEx);
            EXPECT_EQ(FresEx->geometry(), QRect(0, 0, 1280, 973));
            ASSERT_EQ(FresEx->SG1->rowCount(), 2);
            EXPECT_EQ(FresEx->SG1->item(0, 0)->text(), QStringLiteral("  3"));
            // The number follows two blanks whatever its length; it is not aligned to the right.
            EXPECT_EQ(FresEx->SG1->item(1, 0)->text(), QStringLiteral("  11"));
            ASSERT_EQ(FresEx->SG2->rowCount(), 1);
            EXPECT_EQ(FresEx->SG2->item(0, 0)->text(), ToQt("  " + IntToStr(bad + 1)));
            EXPECT_TRUE(FresEx->Label1->isHidden());
            EXPECT_FALSE(FresEx->Label2->isHidden());
            EXPECT_FALSE(FresEx->Label3->isHidden());
            EXPECT_EQ(FresEx->SG1->columnWidth(0), RoundHalfEven(0.6 * FresEx->SG1->width()));
            // The size is set before the list is closed, so that the next list can be seen to open
            // with it.
            FresEx->SpinEdit1->setValue(14);
            FresEx->Button1Click();
        });
        w.B3->click();
        // Everything answered readably: only "Все ответы приняты" and the button.
        Answer(w, 2);
        Answer(w, 10);
        Answer(w, bad);
        test::InModal([&] {
            ASSERT_TRUE(FresEx);
            EXPECT_FALSE(FresEx->Label1->isHidden());
            EXPECT_EQ(FromQt(FresEx->Label1->text()), "Все ответы приняты"_cp);
            EXPECT_EQ(FresEx->FontSize, 14);  // saved by the last one's "выход"
            EXPECT_TRUE(FresEx->Label2->isHidden());
            EXPECT_TRUE(FresEx->SG1->isHidden());
            EXPECT_TRUE(FresEx->SG2->isHidden());
            FresEx->Button1Click();
        });
        w.B3->click();
    });
}

TEST_F(TestWindow, GradingColoursScoreAndTheAnalysisLocksAViewedAnswer) {
    TFtestMan w;
    test::RunModal(w, [&] {
        // Right everywhere, then two half right (typed ones) and three wrong or missing.
        std::vector<int> typed;
        // Takes both kinds that have a typed part. The five spoilt answers below are picked from
        // these, so at least five are needed.
        for (int q = 0; q < kTestQuestions; ++q)
            if (FakeKind(w, q) != 3) typed.push_back(q);
        ASSERT_GE(typed.size(), 5u);
        for (int q = 0; q < kTestQuestions; ++q) Answer(w, q);
        // The right answer with "!" after it is the one the fake family grades as half right.
        Answer(w, typed[0], "!");
        Answer(w, typed[1], "!");
        Edits(w, typed[2])[0]->setText(QStringLiteral("999"));
        Edits(w, typed[3])[0]->setText(QStringLiteral("abc"));
        // If this question also has a box, the box stays chosen; without its number the answer
        // still earns nothing.
        Edits(w, typed[4])[0]->clear();
        const int viewed = typed[2];
        test::InModal([&] {
            ASSERT_TRUE(Fanalize);
            TFanalize& a = *Fanalize;
            // The score is kept in half points. Twenty right answers give 40; two half right ones
            // cost 1 each and three wrong or missing ones 2 each, so 40 - 2 - 6 = 32, shown as 16.
            EXPECT_EQ(a.Score, 32);
            EXPECT_EQ(FromQt(a.Edit2->text()), "16");
            EXPECT_EQ(FromQt(a.ST4->text()), " из 20"_cp);  // R out of the most a test gives
            EXPECT_EQ(a.ST4->x(), a.Edit2->x() + a.Edit2->width());
            EXPECT_EQ(a.Grades[static_cast<std::size_t>(typed[0])], kGradeHalf);
            EXPECT_EQ(FromQt(a.Q[static_cast<std::size_t>(typed[0])]->text()), IntToStr(typed[0] + 1) + " +/-");
            EXPECT_EQ(FromQt(a.Q[static_cast<std::size_t>(typed[2])]->text()), IntToStr(typed[2] + 1) + " -");
            // The colour tells the grade: violet for a wrong answer, yellow for a half right one.
            // The band behind the answer in the picture has the same colour, which is what the
            // pixel counts below look for.
            EXPECT_EQ(a.Q[static_cast<std::size_t>(typed[2])]->palette().color(QPalette::Base), QColor(0xFF, 0x99, 0xFF));
            EXPECT_EQ(a.Q[static_cast<std::size_t>(typed[0])]->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x99));
            // The instruction without a time limit tells of the lock.
            EXPECT_TRUE(FromQt(a.Memo1->toPlainText()).view().ends_with(ShortString("Вашего ответа на это задание."_cp).view()));
            // Double click on the wrong one: question, a violet band with the answer, the solution.
            QTest::mouseDClick(a.Q[static_cast<std::size_t>(viewed)], Qt::LeftButton);
            EXPECT_EQ(a.Shown, viewed);
            EXPECT_GT(test::CountPixels(a.Image1->Canvas(), 0xFF99FF), 1000);
            // Enter on another shows that one.
            QTest::keyClick(a.Q[static_cast<std::size_t>(typed[0])], Qt::Key_Return);
            EXPECT_EQ(a.Shown, typed[0]);
            EXPECT_GT(test::CountPixels(a.Image1->Canvas(), 0xFFFF99), 1000);
            a.SpinEdit1->setValue(15);
            QTest::keyClick(a.Q[0], Qt::Key_Escape);  // as "выход"
            EXPECT_FALSE(a.isVisible());
        });
        w.B2->click();
        int saved = 0;
        LoadFontSize("Uanalize", saved);
        EXPECT_EQ(saved, 15);
        EXPECT_TRUE(w.isVisible());  // without a time limit the pupil goes on
        // Viewing is what locks an answer, not its grade: typed[0] and typed[1] are both half
        // right, but the second was not opened and can still be changed.
        EXPECT_TRUE(Edits(w, viewed)[0]->isReadOnly());
        EXPECT_TRUE(Edits(w, typed[0])[0]->isReadOnly());
        EXPECT_FALSE(Edits(w, typed[1])[0]->isReadOnly());
        // Locked answers stay locked through a font change.
        w.SpinEdit1->setValue(12);
        EXPECT_TRUE(Edits(w, viewed)[0]->isReadOnly());
        EXPECT_EQ(Edits(w, viewed)[0]->text(), QStringLiteral("999"));
        // A viewed question's boxes no longer answer clicks.
        for (int q = 0; q < kTestQuestions; ++q)
            if (FakeKind(w, q) == 3) {
                // One question answered by box alone is enough, hence the break below. It has to
                // be opened in a second analysis first, since nothing has locked it so far.
                const QString was = Edits(w, q)[0]->text();
                test::InModal([&] {
                    QTest::mouseDClick(Fanalize->Q[static_cast<std::size_t>(q)], Qt::LeftButton);
                    Fanalize->Button1Click();
                });
                w.B2->click();
                // Clicks a letter other than the present one; a click on the same letter would
                // leave the text as it was even if the lock did not work.
                ClickBox(w, q, was == QStringLiteral("A") ? "B" : "A");
                EXPECT_EQ(Edits(w, q)[0]->text(), was);
                break;
            }
    });
}

TEST_F(TestWindow, TimedTestIsHandedInAfter1200Seconds) {
    // Set before the window is made, because its captions and the controls it shows depend on it.
    TimeLimited = true;
    TFtestMan w;
    // Set inside two nested checks, so that the test fails if the analysis never came up and its
    // checks were skipped.
    bool analysisShown = false;
    test::RunModal(w, [&] {
        EXPECT_FALSE(w.E1->isHidden());
        EXPECT_FALSE(w.ST2->isHidden());
        EXPECT_TRUE(w.B1->isHidden());
        EXPECT_EQ(FromQt(w.B2->text()), "сдача"_cp);
        EXPECT_EQ(w.E1->text(), QStringLiteral("00:00"));
        EXPECT_EQ(w.E2->text(), QStringLiteral("20:00"));
        EXPECT_TRUE(w.Timer1->isActive());
        // The one right answer; it lets the analysis show that what was entered before the time
        // ran out is graded.
        Answer(w, 0);
        // The remaining time turns red for the last minute.
        const auto red = [&] { return w.E2->palette().color(QPalette::Text) == QColor(Qt::red); };
        // Ticks are called directly, one for each second, so the test need not wait. After 1139 of
        // them 1200 - 1139 = 61 seconds are left, still in the normal colour; the next tick makes
        // it 60 and red.
        for (int t = 0; t < 1139; ++t) w.Timer1Timer();
        EXPECT_EQ(w.E2->text(), QStringLiteral("01:01"));
        EXPECT_FALSE(red());
        w.Timer1Timer();
        EXPECT_TRUE(red());
        // Escape does nothing here: handing in is the only way out.
        QTest::keyClick(w.Image1, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        // Sixty more ticks make 1200. At 00:00 the window is still open, and it is the tick after
        // that which hands the test in.
        for (int t = 1140; t < 1200; ++t) w.Timer1Timer();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.E1->text(), QStringLiteral("20:00"));
        EXPECT_EQ(w.E2->text(), QStringLiteral("00:00"));
        // The last tick hands the test in, while the "заполнение" list is open.
        test::InModal([&] {
            ASSERT_TRUE(FresEx);
            // The inner check is registered while the list is open, because the tick below closes
            // the list and opens the analysis before it returns.
            test::InModal([&] {
                ASSERT_TRUE(Fanalize);
                analysisShown = true;
                EXPECT_FALSE(FresEx);  // the list was closed first
                EXPECT_EQ(Fanalize->Grades[0], kGradeRight);
                EXPECT_TRUE(FromQt(Fanalize->Memo1->toPlainText()).view().ends_with(ShortString("просмотр правильного решения."_cp).view()));
                Fanalize->Button1Click();
            });
            w.Timer1Timer();
        });
        w.B3->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(w.Timer1->isActive());
        // Pressing "сдача" again after the end does nothing.
        w.B2Click();
    });
    EXPECT_TRUE(analysisShown);
}

// The sheet read by the keyboard (from an answer field as from a button), a
// click on the scroll bar's track, and Escape, which asks as "выход" does.
TEST_F(TestWindow, ReadingKeysTrackClicksAndEscapeAsks) {
    TFtestMan w;
    int asked = 0;
    bool answer = false;
    // The handler holds references to asked and answer, which end with this test, so the previous
    // handler must be back before then.
    const YesNoHandler previous = SetYesNoHandler([&](const ShortString&) {
        ++asked;
        return answer;
    });
    test::RunModal(w, [&] {
        w.SpinEdit1->setValue(24);  // a sheet of several pages
        QtCanvas ruler(1, 1);
        ruler.SetFontName("Times New Roman");
        ruler.SetFontSize(w.FontSize);
        const int line = ruler.TextHeight("2");
        const int page = w.height() - 2 * line;
        // The lowest offset: the sheet stops when its end stands at 0.8 of the window's height.
        // With a height of 973 and a sheet of 3000 pixels this is 778 - 3000 = -2222.
        const int end = RoundHalfEven(0.8 * w.height()) - w.Sheet.SheetHeight;
        // A page and a line together must not reach the end, or the steps would stop there and
        // their expected offsets would not hold.
        ASSERT_LT(end, -page - line) << "a sheet longer than a page";
        QWidget* field = Edits(w, 0)[0];
        for (QWidget* at : {field, static_cast<QWidget*>(w.B3)})
            for (const test::ReadingStep& s : test::ReadingSteps(page, line, end)) {
                // Home and End stay the field's own (the cursor in the answer).
                if (at == field && (s.key == Qt::Key_Home || s.key == Qt::Key_End)) {
                    // The skipped step is done through the scroll bar instead, since the offsets
                    // of the following steps count from where it would have left the sheet.
                    w.ScrollBar1->setValue(s.key == Qt::Key_Home ? 0 : w.ScrollBar1->maximum());
                    continue;
                }
                QTest::keyClick(at, s.key);
                EXPECT_NEAR(w.Sheet.SheetOffset, s.offset, 2) << s.key;
            }
        test::ClickTrackBelowThumb(w.ScrollBar1);
        // This holds only from the top of the sheet, where the reading steps have to end.
        EXPECT_NEAR(w.Sheet.SheetOffset, -page, 2);
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(w.isVisible());  // "no": the test goes on
        answer = true;
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_EQ(asked, 2);
        EXPECT_FALSE(w.isVisible());
    });
    SetYesNoHandler(previous);
}

// Where the question buttons do not fit their panel, the wheel over the scroll
// bar and a click on its track move them.
TEST_F(TestWindow, AnalysisButtonsScrollByTheWheelAndTheTrack) {
    // On the smaller screen, and with the large font set below, the buttons outgrow their panel
    // and the scroll bar appears.
    SetScreenSize(1024, 768);
    TFtestMan w;
    test::RunModal(w, [&] {
        test::InModal([&] {
            ASSERT_TRUE(Fanalize);
            TFanalize& a = *Fanalize;
            a.SpinEdit1->setValue(32);
            ASSERT_TRUE(a.ScrollBar1->isVisible());
            const int top = a.Q[0]->y();
            Wheel(a.ScrollBar1, -1);
            // Scrolling down moves the buttons up, so the difference is positive; the click on the
            // track must move them further than this.
            const int notch = top - a.Q[0]->y();
            // Three lines of a button's height, as near as the bar's hundred positions go.
            EXPECT_GT(notch, 2 * a.Q[0]->height());
            EXPECT_LT(notch, 4 * a.Q[0]->height());
            Wheel(a.ScrollBar1, 1);
            EXPECT_EQ(a.Q[0]->y(), top);
            test::ClickTrackBelowThumb(a.ScrollBar1);
            EXPECT_GT(top - a.Q[0]->y(), notch);
            a.Button1Click();
        });
        w.B2->click();
        // Without a time limit the test window outlasts the analysis, so it is closed here, and
        // without the question that "выход" asks.
        w.done(mrCancel);
    });
    SetScreenSize(1280, 1024);
}

TEST_F(TestWindow, TimedHandInByButtonClosesTheWindow) {
    TimeLimited = true;
    TFtestMan w;
    test::RunModal(w, [&] {
        // 65 ticks are 1:05 gone, which leaves 20:00 - 1:05 = 18:55.
        for (int t = 0; t < 65; ++t) w.Timer1Timer();
        EXPECT_EQ(w.E1->text(), QStringLiteral("01:05"));
        EXPECT_EQ(w.E2->text(), QStringLiteral("18:55"));
        test::InModal([&] {
            ASSERT_TRUE(Fanalize);
            // The clock has to stop before the analysis opens, or a tick could run out the time of
            // a test already handed in.
            EXPECT_FALSE(w.Timer1->isActive());
            Fanalize->Button1Click();
        });
        w.B2->click();
        EXPECT_FALSE(w.isVisible());
    });
}

TEST_F(TestWindow, MainMenuButtonsStartAFreshTestEachTime) {
    WireMainMenu();
    // The empty value means that no test has been kept yet.
    ComposedTestItems first;
    for (bool timed : {false, true, false}) {
        test::InModal([&, timed] {
            ASSERT_TRUE(FtestMan);
            EXPECT_EQ(TimeLimited, timed);
            EXPECT_EQ(LineW, 1);
            EXPECT_EQ(FtestMan->Elapsed, 0);
            for (int q = 0; q < kTestQuestions; ++q)
                for (QLineEdit* e : Edits(*FtestMan, q)) EXPECT_TRUE(e->text().trimmed().isEmpty());
            // The first round keeps its questions; the timed round and the second untimed one must
            // each differ from them.
            if (!timed && first == ComposedTestItems{}) first = ComposedTest;
            else EXPECT_NE(ComposedTest, first);
            // Leaves a text, and in the timed round a tick, behind, so that a window that was not
            // fresh would show it in the next round.
            Edits(*FtestMan, 0)[0]->setText(QStringLiteral("1"));
            if (timed) FtestMan->Timer1Timer();
            FtestMan->done(mrCancel);  // however it closes, the clock stops
        });
        MenuHooks().OnTest(timed);
        EXPECT_FALSE(FtestMan);
    }
}

TEST_F(TestWindow, EveryControlFitsItsWindowAtEverySizeAndScreen) {
    struct Screen { int w, h; };
    // rect() is in the window's own coordinates and geometry() in those of a control's parent, so
    // the controls passed must be direct children of the window. Hidden ones are skipped, as they
    // may lie anywhere.
    const auto inside = [](QWidget& win, std::initializer_list<QWidget*> controls) {
        for (QWidget* c : controls)
            if (!c->isHidden()) {
                EXPECT_TRUE(win.rect().contains(c->geometry()))
                    << c->metaObject()->className() << " " << FromQt(c->property("text").toString()).str() << " at "
                    << c->x() << "," << c->y() << " " << c->width() << "x" << c->height();
            }
    };
    for (const Screen sc : {Screen{1280, 1024}, Screen{1024, 768}, Screen{1920, 1080}}) {
        SetScreenSize(sc.w, sc.h);
        for (bool timed : {false, true}) {
            TimeLimited = timed;
            // A new window for each screen and mode, since it takes its size and its set of
            // controls from them.
            TFtestMan w;
            test::RunModal(w, [&] {
                for (int size : {6, 10, 24}) {
                    SCOPED_TRACE(testing::Message() << sc.w << "x" << sc.h << " size " << size << " timed " << timed);
                    w.SpinEdit1->setValue(size);
                    inside(w, {w.B1, w.B2, w.B3, w.ST1, w.SpinEdit1, w.ST2, w.E1, w.ST3, w.E2, w.ScrollBar1});
                    // From top to bottom the buttons are B3, B2, B1; the last is compared without
                    // a time limit only, because a timed test hides it.
                    EXPECT_LE(w.B3->geometry().bottom(), w.B2->y());
                    if (!timed) {
                        EXPECT_LE(w.B2->geometry().bottom(), w.B1->y());
                    }
                }
                test::InModal([&] {
                    for (int size : {6, 11, 32}) {
                        SCOPED_TRACE(testing::Message() << sc.w << "x" << sc.h << " analysis size " << size);
                        Fanalize->SpinEdit1->setValue(size);
                        inside(*Fanalize, {Fanalize->Label1, Fanalize->Button1, Fanalize->ST1, Fanalize->SpinEdit1,
                                           Fanalize->ST3, Fanalize->Edit2, Fanalize->P1, Fanalize->Memo1});
                    }
                    Fanalize->Button1Click();
                });
                w.B2->click();
                // Handing in a timed test has closed the window, so there is no filling list to
                // open. This leaves the lambda, and the loops go on.
                if (timed) return;
                test::InModal([&] {
                    for (int size : {6, 11, 32}) {
                        SCOPED_TRACE(testing::Message() << sc.w << "x" << sc.h << " filling size " << size);
                        FresEx->SpinEdit1->setValue(size);
                        inside(*FresEx, {FresEx->Label2, FresEx->Label3, FresEx->SG1, FresEx->SG2, FresEx->Button1,
                                         FresEx->ST1, FresEx->SpinEdit1});
                    }
                    FresEx->Button1Click();
                });
                w.B3->click();
            });
        }
    }
    SetScreenSize(1280, 1024);
}

// The score is given in half points: 35 is 17 and a half, written with the separator passed in,
// while an even number such as 40 gets no separator at all.
TEST(TestScore, WrittenWithTheSystemSeparator) {
    EXPECT_EQ(ScoreText(40, ','), "20");
    EXPECT_EQ(ScoreText(35, ','), "17,5");
    EXPECT_EQ(ScoreText(35, '.'), "17.5");
    EXPECT_EQ(ScoreText(1, '.'), "0.5");
}

}  // namespace
}  // namespace trv
