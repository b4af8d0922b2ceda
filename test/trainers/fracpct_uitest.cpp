// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction and the percent trainers as the pupil uses them, opened from the
// training menu, offscreen on a 1280 x 1024 screen in a fresh working directory.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QStyle>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "answers/answers.h"
#include "articles/show_article.h"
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
#include "trainers/forms/UfrcInt.h"
#include "trainers/forms/fit_size.h"
#include "trainers/forms/Uprocent.h"
#include "trainers/frc_int.h"
#include "trainers/procent.h"

namespace trv {
namespace {

// Opens the training menu, presses a trainer button and runs act in the trainer
// window; the trainer and the menu are closed afterwards.
template <class W>
void FromTrainingMenu(QPushButton* TFmenuP::*button, const std::function<void(W&)>& act) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(FmenuP, nullptr);
        TFmenuP& m = *FmenuP;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            seen = true;
            act(*w);
            if (w->isVisible()) w->Button4Click();
        });
        QTest::mouseClick(m.*button, Qt::LeftButton);
        if (m.isVisible()) m.done(mrCancel);
    });
    OpenTrainingMenu();
    EXPECT_TRUE(seen);
}

Color PixelAt(ImageBox* img, int x, int y) { return img->Canvas().Pixel(x, y); }

bool HasColourInRows(ImageBox* img, Color c, int y0, int y1) {
    return test::ColourInRows(img->Canvas(), c, y0, y1);
}

class FracPctUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        RandSeed(4321);
        OpenSettings();
    }
    test::TempDir dir;
};

void TypeFraction(TFfrcInt& w, const ShortString& whole, const ShortString& num, const ShortString& den) {
    for (QLineEdit* e : {w.E1, w.E2, w.E3}) e->clear();
    QTest::keyClicks(w.E1, ToQt(whole));
    QTest::keyClicks(w.E2, ToQt(num));
    QTest::keyClicks(w.E3, ToQt(den));
    QTest::keyClick(w.E3, Qt::Key_Return);  // Enter checks the answer
}

TEST_F(FracPctUiTest, FractionTrainerChecksSolvesLinksAndKeepsItsSize) {
    FromTrainingMenu<TFfrcInt>(&TFmenuP::Bfrc, [](TFfrcInt& w) {
        EXPECT_EQ(w.geometry(), QRect(0, 0, 1280, 973));
        EXPECT_EQ(w.ST1->text(), ToQt("Операции с дробными числами"_cp));
        EXPECT_EQ(w.RB.size(), 9u);
        EXPECT_EQ(PixelAt(w.Image4, 2, w.Image4->height() - 2), clLime);
        EXPECT_EQ(w.E1->text(), QStringLiteral("   "));  // the whole part starts as three blanks

        w.RB[0]->click();  // type 1: a fraction and an integer
        ASSERT_EQ(w.CurType, 1);
        const TFrac r = FrcCur.R;
        const int n = std::abs(r.Num);
        const ShortString sign = r.Num < 0 ? "-" : "";
        const int white = w.Image2->width() - 2;

        TypeFraction(w, n > r.Den ? sign + IntToStr(n / r.Den) : sign, IntToStr(n % r.Den), IntToStr(r.Den));
        EXPECT_EQ(VerdictText, MsgRight);
        EXPECT_EQ(PixelAt(w.Image2, white, 2), clWhite);

        TypeFraction(w, sign, IntToStr(2 * n), IntToStr(2 * r.Den));
        EXPECT_EQ(VerdictText, "Ответ не сокращен !"_cp);
        EXPECT_EQ(PixelAt(w.Image2, white, 2), clFuchsia);

        TypeFraction(w, sign, IntToStr(n + 1), IntToStr(r.Den));
        EXPECT_EQ(VerdictText, MsgWrong);
        EXPECT_EQ(PixelAt(w.Image2, white, 2), clRed);

        TypeFraction(w, "", "x", "3");
        EXPECT_EQ(VerdictText, "Ошибочно записан числитель!"_cp);
        TypeFraction(w, "", "1", "0");
        EXPECT_EQ(VerdictText, "знаменатель должен быть > 0"_cp);
        TypeFraction(w, "+1", "", "");
        EXPECT_EQ(VerdictText, MsgNoPlus);
        TypeFraction(w, "", "", "");
        EXPECT_EQ(VerdictText, MsgEnterAnswer);

        // A badly written mixed number: yellow, with a link at the bottom of what
        // is shown; red under the pointer; a click opens article 3, anchor 5.
        TypeFraction(w, "1", "5", "3");
        EXPECT_EQ(PixelAt(w.Image2, white, 2), clYellow);
        ASSERT_EQ(RefArticle, 3);
        EXPECT_LT(RefLinkY, w.Image2->height());
        EXPECT_GT(RefLinkY, w.Image2->height() / 2);
        EXPECT_FALSE(HasColourInRows(w.Image2, clRed, RefLinkY, w.Image2->height()));
        QTest::mouseMove(w.Image2, QPoint(5, RefLinkY + 4));
        EXPECT_TRUE(HasColourInRows(w.Image2, clRed, RefLinkY, w.Image2->height()));
        std::pair<int, int> opened{0, 0};
        ArticleOpener previous = SetArticleOpener([&](int a, int b) { opened = {a, b}; });
        QTest::mouseClick(w.Image2, Qt::LeftButton, {}, QPoint(5, RefLinkY + 4));
        EXPECT_EQ(opened, std::make_pair(3, 5));
        // Editing the answer takes the link away.
        QTest::keyClicks(w.E1, QStringLiteral("2"));
        EXPECT_EQ(RefArticle, 0);
        opened = {0, 0};
        QTest::mouseClick(w.Image2, Qt::LeftButton, {}, QPoint(5, RefLinkY + 4));
        EXPECT_EQ(opened, std::make_pair(0, 0));

        // The solution, and "?" for a division type.
        QTest::mouseClick(w.Button3, Qt::LeftButton);
        EXPECT_EQ(PixelAt(w.Image2, white, 2), clWhite);
        EXPECT_TRUE(HasColourInRows(w.Image2, clBlack, 0, w.Image2->height()));
        w.RB[5]->click();
        QTest::mouseClick(w.Button5, Qt::LeftButton);
        EXPECT_EQ(opened, std::make_pair(10, 0));
        SetArticleOpener(previous);

        w.SpinEdit1->setValue(14);
        EXPECT_EQ(w.WinFontSize, 14);
        QTest::mouseClick(w.Button4, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    });
    int size = 0;
    LoadFontSize("UfrcInt", size);
    EXPECT_EQ(size, 14);
}

TEST_F(FracPctUiTest, PercentTrainerChecksSolvesAndKeepsItsType) {
    FromTrainingMenu<TFprocent>(&TFmenuP::Bproc, [](TFprocent& w) {
        EXPECT_EQ(w.ST1->text(), ToQt("Действия с процентами"_cp));
        ASSERT_EQ(w.RB.size(), 7u);
        EXPECT_EQ(w.RB[6]->text(), ToQt("Произвольный тип задания"_cp));
        EXPECT_EQ(w.RB[0]->text(), ToQt("Вычисление числа по %"_cp));
        EXPECT_FALSE(w.ST2->isVisible());

        w.RB[3]->click();  // what percentage: " %" after the answer
        EXPECT_EQ(w.CurType, 4);
        EXPECT_TRUE(w.ST2->isVisible());
        const int z = ProcentCur.Z;
        const int white = w.Image2->width() - 2;
        struct Case { ShortString text; ShortString verdict; Color colour; };
        const Case cases[] = {
            {"+" + IntToStr(z), MsgRight, clWhite},
            {IntToStr(z), MsgRight, clWhite},
            {IntToStr(z + 1), MsgWrong, clRed},
            {"abc", "Ошибка ввода!"_cp, clWhite},
            {"  ", MsgEnterAnswer, clWhite},
        };
        for (const Case& c : cases) {
            w.Edit1->clear();
            QTest::keyClicks(w.Edit1, ToQt(c.text));
            QTest::keyClick(w.Edit1, Qt::Key_Return);
            EXPECT_EQ(VerdictText, c.verdict) << c.text.str();
            EXPECT_EQ(PixelAt(w.Image2, white, 2), c.colour) << c.text.str();
        }
        QTest::mouseClick(w.Button3, Qt::LeftButton);
        EXPECT_TRUE(HasColourInRows(w.Image2, clBlack, 0, w.Image2->height()));
        std::pair<int, int> opened{0, 0};
        ArticleOpener previous = SetArticleOpener([&](int a, int b) { opened = {a, b}; });
        QTest::mouseClick(w.Button5, Qt::LeftButton);
        EXPECT_EQ(opened, std::make_pair(16, 0));
        SetArticleOpener(previous);

        // The chosen type survives a new activation.
        w.RB[4]->click();
        w.ReActivate();
        EXPECT_EQ(w.SelectedTag, 5);
        EXPECT_TRUE(w.RB[4]->isChecked());
        EXPECT_EQ(w.CurType, 5);
        w.RB[0]->click();
        EXPECT_FALSE(w.ST2->isVisible());
        w.SpinEdit1->setValue(20);
    });
    int size = 0;
    LoadFontSize("Uprocent", size);
    EXPECT_EQ(size, 20);
}

// Controls pairwise clear of each other (a pixel's touch of line boxes aside).
void ExpectApart(const std::vector<QWidget*>& controls) {
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(Loose(controls[i]->geometry()).intersects(Loose(controls[j]->geometry())))
                << controls[i]->metaObject()->className() << " " << i << " and "
                << controls[j]->metaObject()->className() << " " << j;
}

// At every size on both screens: every control inside the window and clear of
// the others, the layout at fractions of the window at ordinary sizes, and questions and solutions
// inside the part of their images that is shown.
// A new example puts three blanks in the whole-part field; the focus the
// window gives that field does not show them selected (a blue block reads as
// something typed), and typing goes after them.
TEST_F(FracPctUiTest, WholePartBlanksAreNotSelected) {
    TFfrcInt f;
    test::RunModal(f, [&] {
        f.activateWindow();
        QApplication::processEvents();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f.E1->text(), QStringLiteral("   "));
            EXPECT_FALSE(f.E1->hasSelectedText());
            QTest::mouseClick(f.Button1, Qt::LeftButton);
            QApplication::processEvents();
        }
        f.E1->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(f.E1->hasSelectedText());
        // What the pupil typed is selected as usual when the field is entered by Tab.
        f.E1->setText(QStringLiteral("2"));
        f.E2->setFocus(Qt::TabFocusReason);
        f.E1->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(f.E1->hasSelectedText());
    });
}

TEST_F(FracPctUiTest, EverythingFitsAtEverySizeAndScreen) {
    struct Screen { int w, h; };
    for (const Screen sc : {Screen{1280, 1024}, Screen{1024, 768}}) {
        SetScreenSize(sc.w, sc.h);
        for (int size : {6, 11, 20, 32}) {
            SCOPED_TRACE(testing::Message() << sc.w << "x" << sc.h << " size " << size);
            TFfrcInt f;
            test::RunModal(f, [&] {
                f.SpinEdit1->setValue(size);
                if (size <= 20) { EXPECT_EQ(f.LayoutSize, size); }
                const QRect window = f.rect();
                std::vector<QWidget*> controls{f.ST1, f.Button1, f.Button2, f.Button5, f.Image1, f.ST3,
                                               f.E1, f.E2, f.E3, f.Image2, f.Button3, f.Button4,
                                               f.ST4, f.SpinEdit1, f.ST5};
                controls.insert(controls.end(), f.RB.begin(), f.RB.end());
                if (f.Image4->isVisible()) controls.push_back(f.Image4);
                for (QWidget* c : controls) EXPECT_TRUE(window.contains(c->geometry())) << c->metaObject()->className();
                ExpectApart(controls);
                // The type samples whole beside their radio buttons.
                EXPECT_FALSE(test::InkIn(f.Image3->Canvas(), 0, 0, f.Image3->width(), 1, clAqua));
                EXPECT_FALSE(test::InkIn(f.Image3->Canvas(), f.width() - f.Image3->x(), 0, 1 << 30, 1 << 30, clAqua));
                const int indicator = f.RB[0]->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
                for (QRadioButton* r : f.RB) {
                    EXPECT_GE(r->width(), indicator);
                    EXPECT_GE(f.Image3->x(), r->x() + r->width());
                }
                // The longest verdict with its link to the reference materials.
                f.E1->setText(QStringLiteral("1"));
                f.E2->setText(QStringLiteral("5"));
                f.E3->setText(QStringLiteral("3"));
                f.Button2Click();
                EXPECT_NE(RefArticle, 0);
                test::ExpectPictureWhole(*f.Image2, size, (testing::Message() << "the verdict and the link").GetString());
                for (int type : {4, 6, 8}) {
                    f.RadioClick(type);
                    for (int i = 0; i < 5; ++i) {
                        f.Button1Click();
                        test::ExpectPictureWhole(*f.Image1, size, (testing::Message() << "question of type " << type).GetString());
                        f.Button3Click();
                        test::ExpectPictureWhole(*f.Image2, size, (testing::Message() << "solution of type " << type).GetString());
                    }
                }
            });
            TFprocent p;
            test::RunModal(p, [&] {
                p.SpinEdit1->setValue(size);
                if (size <= 20) { EXPECT_EQ(p.LayoutSize, size); }
                const QRect window = p.rect();
                std::vector<QWidget*> controls{p.ST1, p.Button1, p.Button2, p.Button5, p.Image1, p.ST3, p.Edit1,
                                               p.ST2, p.Image2, p.Button3, p.Button4, p.ST4, p.SpinEdit1, p.ST5};
                controls.insert(controls.end(), p.RB.begin(), p.RB.end());
                for (QWidget* c : controls) EXPECT_TRUE(window.contains(c->geometry())) << c->metaObject()->className();
                ExpectApart(controls);
                // Every caption whole.
                for (QRadioButton* r : p.RB) EXPECT_GE(r->width(), r->sizeHint().width());
                for (int type : {1, 2, 5, 6}) {
                    p.RadioClick(type);
                    for (int i = 0; i < 5; ++i) {
                        p.Button1Click();
                        test::ExpectPictureWhole(*p.Image1, size, (testing::Message() << "question of type " << type).GetString());
                        p.Button3Click();
                        test::ExpectPictureWhole(*p.Image2, size, (testing::Message() << "solution of type " << type).GetString());
                    }
                }
            });
        }
    }
    SetScreenSize(1280, 1024);
    test::ExpectWholeOnEveryScreen(test::TrainerCaseNamed("UfrcInt"));
    test::ExpectWholeOnEveryScreen(test::TrainerCaseNamed("Uprocent"));
}

// The test sheet reserves exactly the measured box: long mixed numbers must
// not run past it into the answer fields.
TEST_F(FracPctUiTest, FractionQuestionsInsideTheirMeasuredBoxOnTheRealCanvas) {
    QtCanvas c(1400, 200);
    CurCanvas = &c;
    for (int size : {11, 20})
        for (int t = 1; t <= kFrcIntTypes; ++t)
            for (int v = 1; v <= TaskVariants(kFrcIntTrainer, t); v += 7)
                ASSERT_FALSE(test::QuestionOutsideItsBox(c, kFrcIntTrainer, t, v, size, 12, 20))
                    << size << " " << t << "/" << v;
    CurCanvas = nullptr;
}

}  // namespace
}  // namespace trv
