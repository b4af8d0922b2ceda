// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The integer trainer and the training menu as the pupil uses them, offscreen on
// a 1280 x 1024 screen, in a fresh working directory (ZR.PRM is written there).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "answers/answers.h"
#include "articles/show_article.h"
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
#include "trainers/aritm_int.h"
#include "trainers/forms/UaritmInt.h"

namespace trv {
namespace {

using test::HasInk;
using test::RunModal;

class TrainerUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        RandSeed(12345);
        OpenSettings();
    }
    test::TempDir dir;
};

TEST_F(TrainerUiTest, CheckSolutionAndVerdicts) {
    TFaritmInt w;
    RunModal(w, [&] {
        EXPECT_EQ(w.geometry(), QRect(0, 0, 1280, 973));
        EXPECT_EQ(w.WinFontSize, 10);  // a new settings section holds 10 for every window
        EXPECT_EQ(w.SelectedTag, 1);
        EXPECT_TRUE(w.RB[0]->isChecked());
        EXPECT_EQ(w.CurType, 1);
        EXPECT_GE(w.CurVariant, 1);
        EXPECT_EQ(w.ST1->text(), ToQt("Операции с целыми числами"_cp));
        EXPECT_TRUE(HasInk(w.Image1->Canvas()));
        EXPECT_FALSE(HasInk(w.Image2->Canvas()));

        const int R = AritmCur.R;
        QTest::keyClicks(w.Edit1, ToQt(IntToStr(R)));
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        EXPECT_EQ(VerdictText, MsgRight);
        EXPECT_EQ(w.Image2->Canvas().Pixel(w.Image2->Canvas().Width() - 1, 0), clWhite);
        EXPECT_TRUE(HasInk(w.Image2->Canvas()));

        // Editing the answer takes the verdict away.
        QTest::keyClicks(w.Edit1, ToQt(ShortString("1")));
        EXPECT_FALSE(HasInk(w.Image2->Canvas()));
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        EXPECT_EQ(VerdictText, MsgWrong);
        EXPECT_EQ(w.Image2->Canvas().Pixel(2, 2), clRed);

        w.Edit1->setText(ToQt(ShortString("x")));
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        EXPECT_EQ(VerdictText, "Ошибка ввода!"_cp);
        w.Edit1->clear();
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        EXPECT_EQ(VerdictText, MsgEnterAnswer);

        // The solution replaces the verdict; it is black on white.
        QTest::mouseClick(w.Button3, Qt::LeftButton);
        EXPECT_TRUE(HasInk(w.Image2->Canvas()));
        EXPECT_EQ(w.Image2->Canvas().Pixel(2, 2), clWhite);

        // The example on display is the one the check judges: type 1 variant 1 is -8 + 13.
        w.CurType = 1;
        w.CurVariant = 1;
        w.SpinChange(w.WinFontSize);
        EXPECT_EQ(AritmCur.R, 5);
        w.Edit1->setText(ToQt(ShortString("+5")));
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        EXPECT_EQ(VerdictText, MsgNoPlus);
        EXPECT_EQ(w.Image2->Canvas().Pixel(2, 2), clWhite);
        w.Edit1->setText(ToQt(ShortString("+4")));
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        EXPECT_EQ(VerdictText, MsgWrong);
        EXPECT_EQ(w.Image2->Canvas().Pixel(2, 2), clRed);
    });
}

// The keyboard as a pupil uses it: the answer field has the focus, Enter in it
// checks (and keeps the example; an edited answer is checked again), Tab goes on to "Проверить ответ", "Дать
// правильное решение", "Следующий пример", and Enter presses the focused one.
TEST_F(TrainerUiTest, KeyboardChecksAndTabsThroughTheButtons) {
    TFaritmInt w;
    RunModal(w, [&] {
        EXPECT_EQ(w.focusWidget(), w.Edit1);
        const int type = w.CurType, variant = w.CurVariant;
        QTest::keyClicks(w.Edit1, ToQt(IntToStr(AritmCur.R)));
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        EXPECT_EQ(VerdictText, MsgRight);
        EXPECT_EQ(w.CurType, type);
        EXPECT_EQ(w.CurVariant, variant);
        EXPECT_EQ(w.Edit1->text(), ToQt(IntToStr(AritmCur.R)));
        QTest::keyClick(w.Edit1, Qt::Key_1);
        QTest::keyClick(w.Edit1, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(VerdictText, MsgWrong);
        EXPECT_EQ(w.Image2->Canvas().Pixel(2, 2), clRed);

        const QWidget* order[] = {w.Button2, w.Button3, w.B1};
        for (const QWidget* next : order) {
            QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(w.focusWidget(), next);
        }
        // Back on "Дать правильное решение": Enter shows the solution.
        QTest::keyClick(w.focusWidget(), Qt::Key_Backtab);
        ASSERT_EQ(w.focusWidget(), w.Button3);
        QTest::keyClick(w.Button3, Qt::Key_Return);
        EXPECT_EQ(w.Image2->Canvas().Pixel(2, 2), clWhite);
        EXPECT_TRUE(HasInk(w.Image2->Canvas()));
        // Enter on "Следующий пример": a new example, and the answer field again.
        w.B1->setFocus();
        QTest::keyClick(w.B1, Qt::Key_Return);
        EXPECT_FALSE(w.CurType == type && w.CurVariant == variant);
        EXPECT_TRUE(w.Edit1->text().isEmpty());
        EXPECT_EQ(w.focusWidget(), w.Edit1);
        // Escape leaves as "Выход" does.
        QTest::keyClick(w.Edit1, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
}

TEST_F(TrainerUiTest, TypedAnswersAreTrimmedBeforeTheCut) {
    TFaritmInt w;
    RunModal(w, [&] {
        const ShortString R = IntToStr(AritmCur.R);
        w.Edit1->setText(QString(254, QLatin1Char(' ')) + ToQt(R));
        w.Button2Click();
        EXPECT_EQ(VerdictText, MsgRight);
        w.Edit1->setText(ToQt(R) + QString(300, QLatin1Char(' ')) + QStringLiteral("x"));
        w.Button2Click();
        EXPECT_EQ(VerdictText, "Ошибка ввода!"_cp);
    });
}

// Every window keeps the standard button face, whatever its own colour.
TEST_F(TrainerUiTest, ButtonsKeepTheStandardFace) {
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QColor text = QApplication::palette().color(QPalette::ButtonText);
    TFaritmInt w;
    TFmenuP m;
    for (QPushButton* b : {w.B1, w.Button2, w.Binf, m.Bint, m.Bex}) {
        EXPECT_EQ(b->palette().color(QPalette::Button), face) << b->text().toStdString();
        EXPECT_EQ(b->palette().color(QPalette::ButtonText), text) << b->text().toStdString();
    }
}

// Whatever the screen and the size: the question and the solution stay inside
// their images, the controls inside the window and off the solution, and the
// radio buttons whole and clear of the samples.
TEST_F(TrainerUiTest, EverythingFitsAtEverySizeAndScreen) {
    struct Screen { int w, h; };
    for (const Screen sc : {Screen{1280, 1024}, Screen{1024, 768}}) {
        SetScreenSize(sc.w, sc.h);
        for (int size : {6, 11, 20, 32}) {
            SCOPED_TRACE(testing::Message() << sc.w << "x" << sc.h << " size " << size);
            TFaritmInt w;
            RunModal(w, [&] {
                w.SpinEdit1->setValue(size);
                const QRect window = w.rect();
                const QRect solution = w.Image2->geometry().united(w.Button3->geometry());
                for (QWidget* c : std::initializer_list<QWidget*>{w.ST1, w.B1, w.Binf, w.Image1, w.ST3, w.Edit1,
                                                                  w.Button2, w.Image2, w.Button3, w.Button4,
                                                                  w.ST4, w.SpinEdit1, w.ST5, w.RB.back()})
                    EXPECT_TRUE(window.contains(c->geometry())) << c->metaObject()->className();
                for (QWidget* c : std::initializer_list<QWidget*>{w.Button4, w.ST4, w.SpinEdit1})
                    EXPECT_FALSE(c->geometry().intersects(solution));
                const int indicator = w.RB[0]->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
                for (QRadioButton* r : w.RB) {
                    EXPECT_GE(r->width(), indicator);
                    EXPECT_GE(w.Image3->x(), r->x() + r->width());
                }
                for (int type = 7; type <= 8; ++type) {
                    w.RadioClick(type);
                    for (int i = 0; i < 5; ++i) {
                        w.B1Click();
                        test::ExpectPictureWhole(*w.Image1, size,
                                                 (testing::Message() << "question of type " << type).GetString());
                        w.Button3Click();
                        test::ExpectPictureWhole(*w.Image2, size,
                                                 (testing::Message() << "solution of type " << type).GetString());
                    }
                }
            });
        }
    }
    SetScreenSize(1280, 1024);
    test::ExpectWholeOnEveryScreen(test::TrainerCaseNamed("UaritmInt"));
}

TEST_F(TrainerUiTest, TypesFontAndMeasurement) {
    TFaritmInt w;
    RunModal(w, [&] {
        // A radio button selects its type; next examples never repeat the one on display.
        QTest::mouseClick(w.RB[5], Qt::LeftButton, {}, QPoint(4, w.RB[5]->height() / 2));
        EXPECT_EQ(w.SelectedTag, 6);
        EXPECT_EQ(w.CurType, 6);
        // "?" opens the article that explains the type on display.
        std::pair<int, int> opened{-1, -1};
        ArticleOpener previous = SetArticleOpener([&](int a, int b) { opened = {a, b}; });
        QTest::mouseClick(w.Binf, Qt::LeftButton);
        SetArticleOpener(previous);
        EXPECT_EQ(opened, std::make_pair(2, 6));
        for (int i = 0; i < 30; ++i) {
            const int t = w.CurType, v = w.CurVariant;
            QTest::mouseClick(w.B1, Qt::LeftButton);
            EXPECT_EQ(w.CurType, 6);
            EXPECT_FALSE(w.CurVariant == v && w.CurType == t);
        }
        // Any type: the types vary.
        w.RadioClick(9);
        std::set<int> types;
        for (int i = 0; i < 60; ++i) {
            const int t = w.CurType, v = w.CurVariant;
            w.B1Click();
            EXPECT_GE(w.CurType, 1);
            EXPECT_LE(w.CurType, 8);
            EXPECT_FALSE(w.CurVariant == v && w.CurType == t);
            types.insert(w.CurType);
        }
        EXPECT_GE(types.size(), 5u);

        // A font change keeps the example and clears a verdict.
        const int t = w.CurType, v = w.CurVariant;
        w.Edit1->setText(ToQt(ShortString("1")));
        w.Button2Click();
        EXPECT_TRUE(HasInk(w.Image2->Canvas()));
        w.SpinEdit1->setValue(20);
        EXPECT_EQ(w.WinFontSize, 20);
        EXPECT_EQ(w.CurType, t);
        EXPECT_EQ(w.CurVariant, v);
        EXPECT_FALSE(HasInk(w.Image2->Canvas()));
        EXPECT_TRUE(HasInk(w.Image1->Canvas()));
        w.SpinChange(40);  // typed by hand beyond the bounds: ignored
        w.SpinChange(5);
        EXPECT_EQ(w.WinFontSize, 20);

        // "kim tur" + Shift+F5: the question at (0, 0) with its measured box.
        w.Edit1->setText(ToQt(ShortString("kim tur")));
        QTest::keyClick(w.Edit1, Qt::Key_F5);  // without Shift: nothing
        EXPECT_FALSE(HasInk(w.Image2->Canvas()));
        QTest::keyClick(w.Edit1, Qt::Key_F5, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_FALSE(HasInk(w.Image2->Canvas()));
        QTest::keyClick(w.Edit1, Qt::Key_F5, Qt::ShiftModifier);
        EXPECT_TRUE(HasInk(w.Image2->Canvas()));
        int h = 0, wd = 0, top = 0;
        CurCanvas = &w.Image2->Canvas();
        AritmIntMeasureQuestion(w.CurType, w.CurVariant, 20, h, wd, top);
        EXPECT_EQ(w.Image2->Canvas().Pixel(wd / 2, h), clBlack);
        EXPECT_EQ(w.Image2->Canvas().Pixel(wd, h / 2), clBlack);

        QTest::mouseClick(w.Button4, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    });
    // "Выход" saved the size; a new window opens with it.
    TFaritmInt again;
    RunModal(again, [&] {
        EXPECT_EQ(again.WinFontSize, 20);
        EXPECT_EQ(again.SpinEdit1->value(), 20);
    });
}

TEST_F(TrainerUiTest, TrainingMenuOpensTrainerAndKeepsItsSize) {
    bool trainerSeen = false;
    auto openMenu = [&](const std::function<void(TFmenuP&)>& act) {
        QTimer::singleShot(0, [&] {
            ASSERT_NE(FmenuP, nullptr);
            act(*FmenuP);
            if (FmenuP->isVisible()) FmenuP->done(mrCancel);
        });
        OpenTrainingMenu();
    };
    openMenu([&](TFmenuP& m) {
        EXPECT_EQ(LineW, 1);
        EXPECT_EQ(m.geometry(), QRect(0, 0, 1280, 973));
        EXPECT_EQ(m.Bint->text(), ToQt("Операции с целыми числами"_cp));
        EXPECT_EQ(m.Btrig->text(), ToQt("Основные свойства функций sin x, cos x"_cp));
        // Buttons are centred on the window's middle line.
        EXPECT_NEAR(m.Bint->x() + m.Bint->width() / 2.0, 640, 1);
        EXPECT_NEAR(m.Bex->x() + m.Bex->width() / 2.0, 640, 1);

        // Bint opens a fresh integer trainer each time.
        QTimer::singleShot(0, [&] {
            auto* t = qobject_cast<TFaritmInt*>(QApplication::activeModalWidget());
            ASSERT_NE(t, nullptr);
            trainerSeen = t->isVisible() && t->CurVariant >= 1;
            t->Button4Click();
        });
        QTest::mouseClick(m.Bint, Qt::LeftButton);
        EXPECT_TRUE(trainerSeen);
        EXPECT_TRUE(m.isVisible());  // back in the menu

        const int w0 = m.Bint->width();
        m.SpinEdit1->setValue(16);
        EXPECT_EQ(m.MenuFontSize, 16);
        EXPECT_GT(m.Bint->width(), w0);
        QTest::mouseClick(m.Bex, Qt::LeftButton);
        EXPECT_FALSE(m.isVisible());
    });
    TFmenuP* first = FmenuP;
    openMenu([&](TFmenuP& m) {
        EXPECT_EQ(&m, first);  // kept between uses
        EXPECT_EQ(m.MenuFontSize, 16);
        EXPECT_EQ(m.SpinEdit1->value(), 16);
        m.SpinEdit1->setValue(9);  // chosen, not saved
        m.done(mrCancel);
    });
    openMenu([&](TFmenuP& m) { EXPECT_EQ(m.MenuFontSize, 16); });
}

}  // namespace
}  // namespace trv
