// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The session tally in the trainer windows: its line fits every trainer at
// every size, it counts what the pupil does in the window, and it is there
// again when the trainer is opened anew.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"
#include "support/list_fixture.h"
#include "support/ui_helpers.h"
#include "trainers/aritm_int.h"
#include "trainers/forms/Ualg.h"
#include "trainers/forms/UaritmInt.h"
#include "trainers/forms/UfrcInt.h"
#include "trainers/forms/Ugeom.h"
#include "trainers/forms/Ulineq.h"
#include "trainers/forms/Upoten.h"
#include "trainers/forms/Uprocent.h"
#include "trainers/forms/Uquadr.h"
#include "trainers/forms/Usico.h"
#include "trainers/tally.h"

namespace trv {
namespace {

using test::RunModal;

class TallyUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        RandSeed(4242);
        ResetTallies();
        OpenSettings();
    }
    void TearDown() override { SetScreenSize(1280, 1024); }
    test::TempDir dir;
};

// Opens a window of each trainer and runs body inside it.
void EachTrainer(const std::function<void(TrainerFrame&)>& body) {
    auto run = [&](auto&& w) { RunModal(w, [&] { body(w); }); };
    run(TFaritmInt());
    run(TFfrcInt());
    run(TFprocent());
    run(TFpoten());
    run(TFlineq());
    run(TFquadr());
    run(TFalg());
    run(TFgeom());
    run(TFsico());
}

// The line is whole inside the window and on no other control, after the
// layout of every size on both screens.
TEST_F(TallyUiTest, TheLineFitsEveryTrainerAtEverySize) {
    struct Screen { int w, h; };
    for (const Screen sc : {Screen{1280, 1024}, Screen{1024, 768}}) {
        SetScreenSize(sc.w, sc.h);
        EachTrainer([&](TrainerFrame& w) {
            for (int size : {6, 11, 20, 32}) {
                SCOPED_TRACE(testing::Message() << w.metaObject()->className() << " " << sc.w << "x" << sc.h
                                                << " size " << size);
                w.SpinChange(size);
                w.SolutionClick();  // a count in the line
                const QLabel* line = w.TallyText();
                ASSERT_TRUE(line->isVisible());
                EXPECT_TRUE(w.rect().contains(line->geometry()));
                EXPECT_GE(line->y(), w.LayoutHeight());
                EXPECT_GE(line->width(), QFontMetrics(line->font()).horizontalAdvance(line->text()));
                for (const QWidget* c : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                    if (c == line || !c->isVisible()) continue;
                    EXPECT_FALSE(c->geometry().intersects(line->geometry()))
                        << c->metaObject()->className() << " at " << c->x() << "," << c->y() << " " << c->width()
                        << "x" << c->height() << " line at " << line->y() << " h " << line->height();
                }
            }
        });
    }
}

// What the pupil does in the window, as the line shows it.
TEST_F(TallyUiTest, TheLineCountsTheExamplesAndSurvivesReopening) {
    const auto line = [](const TrainerFrame& w) { return FromQt(w.TallyText()->text()); };
    {
        TFaritmInt w;
        RunModal(w, [&] {
            EXPECT_EQ(line(w), "Решено верно: 0 из 0, подряд: 0"_cp);
            // Right, checked again, then Enter goes on to a wrong one.
            QTest::keyClicks(w.Edit1, ToQt(IntToStr(AritmCur.R)));
            QTest::keyClick(w.Edit1, Qt::Key_Return);
            w.CheckClick();
            EXPECT_EQ(line(w), "Решено верно: 1 из 1, подряд: 1"_cp);
            QTest::keyClick(w.Edit1, Qt::Key_Return);
            QTest::keyClicks(w.Edit1, ToQt(IntToStr(AritmCur.R + 1)));
            QTest::keyClick(w.Edit1, Qt::Key_Return);
            EXPECT_EQ(line(w), "Решено верно: 1 из 2, подряд: 0"_cp);
            // Not a number is no answer yet; then right.
            w.NextExample();
            w.Edit1->setText(QStringLiteral("24 см"));
            w.CheckClick();
            EXPECT_EQ(line(w), "Решено верно: 1 из 2, подряд: 0"_cp);
            w.Edit1->setText(ToQt(IntToStr(AritmCur.R)));
            w.CheckClick();
            // The solution first: not solved, and a right check after it changes nothing.
            w.NextExample();
            w.SolutionClick();
            w.Edit1->setText(ToQt(IntToStr(AritmCur.R)));
            w.CheckClick();
            EXPECT_EQ(line(w), "Решено верно: 2 из 4, подряд: 0"_cp);
            w.ExitClick();
        });
    }
    TFaritmInt again;
    RunModal(again, [&] { EXPECT_EQ(line(again), "Решено верно: 2 из 4, подряд: 0"_cp); });
    // Another trainer keeps its own.
    TFsico sico;
    RunModal(sico, [&] { EXPECT_EQ(line(sico), "Решено верно: 0 из 0, подряд: 0"_cp); });
}

}  // namespace
}  // namespace trv
