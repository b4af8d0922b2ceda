// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Grading end to end over the real trainers: a composed test answered on the
// window with each trainer's right and wrong answers (test/support), handed in,
// and the score and colours of the analysis. Every trainer is covered as soon as
// it is registered with its answer suppliers; the questions of a trainer that is
// not built in grade as the dispatch grades an unknown trainer (right).
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "answers/entry_item.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"
#include "support/list_fixture.h"
#include "support/ui_helpers.h"
#include "support/ui_modal.h"
#include "support/right_answers.h"
#include "support/ui_sheet_driver.h"
#include "exam/forms/Uanalize.h"
#include "exam/forms/UresEx.h"
#include "exam/forms/UtestMan.h"
#include "trainers/task_family.h"

namespace trv {
namespace {

enum class Fill { Right, Wrong, Missing };

// What a question is answered with in a run.
using Plan = std::function<Fill(int q, int nthOfTrainer)>;

QColor Qt(Color c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

class Grading : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        RandSeed(static_cast<std::uint32_t>(GetParam()));
        OpenSettings();
        TimeLimited = false;
    }
    void TearDown() override { test::CloseStrayModals(); }

    // Answers the test on the window by the plan, checks "заполнение", hands it in
    // and checks every grade, colour and the score; then views every question.
    void Run(const Plan& plan) {
        TFtestMan w;
        test::RunModal(w, [&] {
            std::array<int, kTestQuestions> want{};
            std::map<int, int> seen;
            std::vector<int> missing;
            for (int q = 0; q < kTestQuestions; ++q) {
                const SheetItem& it = w.Sheet.Items[static_cast<std::size_t>(q)];
                const int nth = seen[it.Trainer]++;
                const test::TrainerAnswers* a = test::FindTrainerAnswers(it.Trainer);
                if (!FindTaskOps(it.Trainer)) {
                    want[static_cast<std::size_t>(q)] = kGradeRight;  // the dispatch's grade of an unknown trainer
                    continue;
                }
                ASSERT_TRUE(a) << "trainer " << it.Trainer << " has no answer suppliers";
                const Fill f = plan(q, nth);
                if (f == Fill::Right) test::EnterAnswer(w, q, a->right(it.Type, it.Variant));
                if (f == Fill::Wrong) test::EnterAnswer(w, q, a->wrong(it.Type, it.Variant));
                if (f == Fill::Missing) missing.push_back(q + 1);
                want[static_cast<std::size_t>(q)] = f == Fill::Right ? kGradeRight : kGradeWrong;
            }
            // "заполнение" lists exactly the questions left empty.
            test::InModal([&] {
                ASSERT_TRUE(FresEx);
                std::vector<int> listed;
                for (int r = 0; r < FresEx->SG1->rowCount(); ++r)
                    listed.push_back(FresEx->SG1->item(r, 0)->text().trimmed().toInt());
                if (FresEx->SG1->isHidden()) listed.clear();
                EXPECT_EQ(listed, missing);
                EXPECT_TRUE(FresEx->SG2->isHidden());  // right and wrong answers are well written
                FresEx->Button1Click();
            });
            w.B3->click();

            int score = 0;
            for (int g : want) score += GradeHalfPoints(g);
            test::InModal([&] {
                ASSERT_TRUE(Fanalize);
                TFanalize& an = *Fanalize;
                for (int q = 0; q < kTestQuestions; ++q) {
                    const SheetItem& it = w.Sheet.Items[static_cast<std::size_t>(q)];
                    const int g = want[static_cast<std::size_t>(q)];
                    EXPECT_EQ(an.Grades[static_cast<std::size_t>(q)], g)
                        << "question " << q + 1 << ": trainer " << it.Trainer << " type " << it.Type
                        << " variant " << it.Variant;
                    EXPECT_EQ(an.Q[static_cast<std::size_t>(q)]->palette().color(QPalette::Base), Qt(GradeColor(g)));
                    EXPECT_EQ(FromQt(an.Q[static_cast<std::size_t>(q)]->text()), IntToStr(q + 1) + " " + GradeMark(g));
                }
                EXPECT_EQ(an.Score, score);
                EXPECT_EQ(FromQt(an.Edit2->text()), ScoreText(score, FromQt(QLocale::system().decimalPoint())[0]));
                // Every question's analysis draws; its band shows the grade colour.
                for (int q = 0; q < kTestQuestions; ++q) {
                    if (!FindTaskOps(w.Sheet.Items[static_cast<std::size_t>(q)].Trainer)) continue;
                    QTest::mouseDClick(an.Q[static_cast<std::size_t>(q)], Qt::LeftButton);
                    EXPECT_GT(test::CountPixels(an.Image1->Canvas(), GradeColor(want[static_cast<std::size_t>(q)])), 0)
                        << "question " << q + 1;
                }
                an.Button1Click();
            });
            w.B2->click();
            // Every viewed answer is locked now.
            for (int q = 0; q < kTestQuestions; ++q) {
                if (!FindTaskOps(w.Sheet.Items[static_cast<std::size_t>(q)].Trainer)) continue;
                EXPECT_EQ(w.Sheet.AnswerOpen[static_cast<std::size_t>(q)], 0);
                for (QLineEdit* e : test::SheetEdits(w, q)) EXPECT_TRUE(e->isReadOnly());
            }
        });
    }

    test::TempDir dir;
};

TEST_P(Grading, RightAnswersEverywhereGiveTheFullScore) {
    Run([](int, int) { return Fill::Right; });
}

TEST_P(Grading, WrongAndMissingAnswersCostTheirPoints) {
    // Per trainer: its first question right, its second wrong, its third left empty.
    Run([](int, int nth) { return nth == 0 ? Fill::Right : nth == 1 ? Fill::Wrong : Fill::Missing; });
}

TEST_P(Grading, TheScoreSurvivesAFontChangeBeforeHandingIn) {
    TFtestMan w;
    test::RunModal(w, [&] {
        int right = 0;
        for (int q = 0; q < kTestQuestions; ++q) {
            const SheetItem& it = w.Sheet.Items[static_cast<std::size_t>(q)];
            const test::TrainerAnswers* a = test::FindTrainerAnswers(it.Trainer);
            if (!FindTaskOps(it.Trainer)) {
                ++right;
                continue;
            }
            ASSERT_TRUE(a);
            if (q % 2 == 0) {
                test::EnterAnswer(w, q, a->right(it.Type, it.Variant));
                ++right;
            } else {
                test::EnterAnswer(w, q, a->wrong(it.Type, it.Variant));
            }
        }
        for (int size : {24, 6, 11}) w.SpinEdit1->setValue(size);
        test::InModal([&] {
            ASSERT_TRUE(Fanalize);
            EXPECT_EQ(Fanalize->Score, 2 * right);
            Fanalize->Button1Click();
        });
        w.B2->click();
    });
}

INSTANTIATE_TEST_SUITE_P(Seeds, Grading, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace trv
