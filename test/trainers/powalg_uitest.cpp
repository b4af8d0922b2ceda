// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The powers and the algebraic-transformations trainers as the pupil uses them,
// offscreen on a 1280 x 1024 screen: opened from the training menu, letters
// typed or clicked, the verdicts and their colours, the solution, the table of
// powers, and the font size kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "answers/answers.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "shell/forms/UmenuP.h"
#include "support/list_fixture.h"
#include "support/ui_helpers.h"
#include "support/ui_trainer_cases.h"
#include "support/ui_trainer_fit.h"
#include "trainers/alg.h"
#include "trainers/choice.h"
#include "trainers/forms/Ualg.h"
#include "trainers/forms/Upoten.h"
#include "trainers/poten.h"

namespace trv {
namespace {

using test::HasInk;
using test::RunModal;

// The click regions of a list in the order A, B, C, D.
std::vector<const EntryItem*> Regions(const ChoiceList& list) {
    std::vector<const EntryItem*> r;
    for (const EntryItem* e = list.entries; e; e = e->Next)
        if (e->Kind == ekClick) r.insert(r.begin(), e);
    return r;
}

void Click(ImageBox* image, int x, int y) { QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(x, y)); }

class PowAlgUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        RandSeed(4321);
        OpenSettings();
    }
    test::TempDir dir;
};

// Clicks, Enter, verdicts and the solution, the same in both windows.
template <class W>
void UseLikeAPupil(W& w, const ChoiceList& list, char right) {
    const std::vector<const EntryItem*> boxes = Regions(list);
    ASSERT_EQ(boxes.size(), 4u);
    // A click inside each box, on its corner and in its middle, writes its letter.
    for (const EntryItem* b : boxes) {
        w.Edit1->clear();
        Click(w.Image1, (b->X + b->W) / 2, (b->Y + b->H) / 2);
        EXPECT_EQ(FromQt(w.Edit1->text()), b->Text);
        w.Edit1->clear();
        Click(w.Image1, b->W, b->H);
        EXPECT_EQ(FromQt(w.Edit1->text()), b->Text);
    }
    // Between two boxes and below all of them nothing changes, and the verdict goes.
    w.Edit1->setText(QStringLiteral("A"));
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    EXPECT_TRUE(HasInk(w.Image2->Canvas()));
    const int gapX = boxes[0]->W + 1;
    ASSERT_LT(gapX, boxes[1]->X);
    Click(w.Image1, gapX, (boxes[1]->Y + boxes[1]->H) / 2);
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("A"));
    EXPECT_FALSE(HasInk(w.Image2->Canvas()));
    Click(w.Image1, boxes[0]->X + 1, boxes[3]->H + 5);
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("A"));

    // Enter checks: the right letter clicked, then typed in lower case.
    const EntryItem* rightBox = nullptr;
    for (const EntryItem* b : boxes)
        if (b->Text[0] == right) rightBox = b;
    ASSERT_NE(rightBox, nullptr);
    Click(w.Image1, rightBox->X + 2, rightBox->Y + 2);
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    QtCanvas& img = w.Image2->Canvas();
    EXPECT_EQ(img.Pixel(img.Width() - 1, img.Height() - 1), clWhite);
    EXPECT_TRUE(HasInk(img));
    w.Edit1->setText(ToQt(ShortString(1, static_cast<char>(right - 'A' + 'a'))));
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    EXPECT_EQ(img.Pixel(img.Width() - 1, img.Height() - 1), clWhite);

    // Another box's letter, and what sorts among the letters (two letters, 300
    // characters): red with MsgWrong. A letter of no box is no answer at all:
    // the input error, not red.
    const QString wrong = QString(QLatin1Char(right == 'A' ? 'B' : 'A'));
    for (const QString& t : {wrong, QStringLiteral("AB"), QString(300, QLatin1Char('A'))}) {
        w.Edit1->setText(t);
        w.BtestClick();
        EXPECT_EQ(img.Pixel(img.Width() - 1, img.Height() - 1), clRed) << t.left(5).toStdString();
        EXPECT_EQ(VerdictText, MsgWrong);
    }
    for (const QString& t : {QStringLiteral("E"), QString::fromUtf8("Д")}) {
        w.Edit1->setText(t);
        w.BtestClick();
        EXPECT_EQ(img.Pixel(img.Width() - 1, img.Height() - 1), clWhite) << t.left(5).toStdString();
        EXPECT_EQ(VerdictText, "Ошибка ввода!"_cp);
    }
    // Nothing typed: "Введите ответ!" on white.
    w.Edit1->setText(QStringLiteral("   "));
    w.BtestClick();
    EXPECT_EQ(img.Pixel(img.Width() - 1, img.Height() - 1), clWhite);
    EXPECT_TRUE(HasInk(img));

    w.BresClick();
    EXPECT_EQ(img.Pixel(img.Width() - 1, img.Height() - 1), clWhite);
    EXPECT_TRUE(HasInk(img));
}

TEST_F(PowAlgUiTest, PowersWindowClicksChecksAndTable) {
    TFpoten w;
    RunModal(w, [&] {
        EXPECT_EQ(w.geometry(), QRect(0, 0, 1280, 973));
        EXPECT_EQ(w.ST1->text(), ToQt("Действия со степенями чисел"_cp));
        EXPECT_EQ(w.RB.size(), 8u);
        EXPECT_EQ(w.LayoutSize, w.WinFontSize);  // the layout at fractions of the window holds at ordinary sizes
        EXPECT_EQ(w.CurType, 1);
        EXPECT_FALSE(PotenList.windowClosed);
        EXPECT_TRUE(HasInk(w.Image3->Canvas(), clAqua));
        EXPECT_TRUE(HasInk(w.Image5->Canvas(), clAqua));
        for (int type = 1; type <= kPotenTypes; ++type) {
            SCOPED_TRACE(type);
            w.RB[static_cast<std::size_t>(type - 1)]->click();
            EXPECT_EQ(w.CurType, type);
            UseLikeAPupil(w, PotenList, PotenCur.right);
        }
        // The alternative answer of 2^3 is typed as the number.
        PotenDrawQuestion(0, 0, w.WinFontSize, 1, 38);
        w.Edit1->setText(QStringLiteral("8"));
        w.BtestClick();
        QtCanvas& img = w.Image2->Canvas();
        EXPECT_EQ(img.Pixel(img.Width() - 1, 0), clWhite);

        EXPECT_FALSE(w.Image4->isVisible());
        QTest::mouseClick(w.CB, Qt::LeftButton);
        EXPECT_TRUE(w.Image4->isVisible());
        EXPECT_TRUE(HasInk(w.Image4->Canvas()));
        QTest::mouseClick(w.CB, Qt::LeftButton);
        EXPECT_FALSE(w.Image4->isVisible());

        w.SpinEdit1->setValue(14);
        w.BexitClick();
    });
    EXPECT_TRUE(PotenList.windowClosed);
    EXPECT_EQ(PotenList.entries, nullptr);
    int size = 0;
    LoadFontSize("Upoten", size);
    EXPECT_EQ(size, 14);
}

TEST_F(PowAlgUiTest, AlgebraWindowClicksAndChecks) {
    TFalg w;
    RunModal(w, [&] {
        EXPECT_EQ(w.ST1->text(), ToQt("Алгебраические преобразования"_cp));
        EXPECT_EQ(w.RB.size(), 4u);
        EXPECT_EQ(w.LayoutSize, w.WinFontSize);
        for (int type = 1; type <= kAlgTypes; ++type) {
            SCOPED_TRACE(type);
            w.RB[static_cast<std::size_t>(type - 1)]->click();
            UseLikeAPupil(w, AlgList, AlgCur.right);
        }
        w.SpinEdit1->setValue(9);
        w.BexitClick();
    });
    EXPECT_TRUE(AlgList.windowClosed);
    int size = 0;
    LoadFontSize("Ualg", size);
    EXPECT_EQ(size, 9);
}

// On both screens and at every size: the controls inside the window and clear
// of each other, and every question (with its four boxes) and every solution
// inside its image.
template <class W>
void FitsEverywhere(int types) {
    struct Screen {
        int w, h;
    };
    for (const Screen sc : {Screen{1280, 1024}, Screen{1024, 768}}) {
        SetScreenSize(sc.w, sc.h);
        for (int size : {6, 11, 20, 32}) {
            SCOPED_TRACE(testing::Message() << sc.w << "x" << sc.h << " size " << size);
            W w;
            RunModal(w, [&] {
                w.SpinEdit1->setValue(size);
                std::vector<QWidget*> controls{w.ST1,  w.Image1, w.Image2, w.ST2,   w.SpinEdit1, w.Bnext,
                                               w.Bres, w.Btest,  w.Bexit,  w.ST3,   w.Edit1,     w.ST4,
                                               w.Label1, w.Label2, w.Image3};
                for (QWidget* c : controls) EXPECT_TRUE(w.rect().contains(c->geometry()));
                for (std::size_t i = 0; i < controls.size(); ++i)
                    for (std::size_t j = i + 1; j < controls.size(); ++j)
                        EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry())) << i << " " << j;
                for (int type = 1; type <= types; ++type) {
                    w.RadioClick(type);
                    for (int i = 0; i < 4; ++i) {
                        w.BnextClick();
                        test::ExpectPictureWhole(*w.Image1, size, (testing::Message() << "question of type " << type).GetString());
                        w.BresClick();
                        test::ExpectPictureWhole(*w.Image2, size, (testing::Message() << "solution of type " << type).GetString());
                    }
                }
            });
        }
    }
    SetScreenSize(1280, 1024);
}

TEST_F(PowAlgUiTest, EverythingFitsAtEverySizeAndScreen) {
    FitsEverywhere<TFpoten>(kPotenTypes);
    FitsEverywhere<TFalg>(kAlgTypes);
    test::ExpectWholeOnEveryScreen(test::TrainerCaseNamed("Upoten"));
    test::ExpectWholeOnEveryScreen(test::TrainerCaseNamed("Ualg"));
}

// The test sheet reserves exactly the measured box: long options must not run
// past it into the next question.
TEST_F(PowAlgUiTest, AlgebraQuestionsInsideTheirMeasuredBoxOnTheRealCanvas) {
    QtCanvas c(1400, 400);
    CurCanvas = &c;
    for (int size : {11, 20})
        for (int t = 1; t <= kAlgTypes; ++t)
            for (int v = 1; v <= TaskVariants(kAlgTrainer, t); ++v)
                ASSERT_FALSE(test::QuestionOutsideItsBox(c, kAlgTrainer, t, v, size, 12, 20))
                    << size << " " << t << "/" << v;
    CurCanvas = nullptr;
}

TEST_F(PowAlgUiTest, AClickBeforeAnyExampleChangesNothing) {
    TFpoten w;  // never shown: no example, no boxes
    w.Edit1->setText(QStringLiteral("C"));
    w.Image1MouseDown(10, 10);
    w.Image1Click();
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("C"));
}

TEST_F(PowAlgUiTest, TrainingMenuOpensBothTrainers) {
    QTimer::singleShot(0, [&] {
        ASSERT_NE(FmenuP, nullptr);
        TFmenuP& m = *FmenuP;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* t = qobject_cast<TFpoten*>(QApplication::activeModalWidget());
            ASSERT_NE(t, nullptr);
            seen = t->CurVariant >= 1;
            t->BexitClick();
        });
        QTest::mouseClick(m.Bpot, Qt::LeftButton);
        EXPECT_TRUE(seen);
        seen = false;
        QTimer::singleShot(0, [&] {
            auto* t = qobject_cast<TFalg*>(QApplication::activeModalWidget());
            ASSERT_NE(t, nullptr);
            seen = t->CurVariant >= 1;
            t->BexitClick();
        });
        QTest::mouseClick(m.Balg, Qt::LeftButton);
        EXPECT_TRUE(seen);
        m.done(mrCancel);
    });
    OpenTrainingMenu();
}

}  // namespace
}  // namespace trv
