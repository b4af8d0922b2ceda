// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The linear and quadratic equations trainers as the pupil uses them, offscreen
// on a 1280 x 1024 screen in a fresh working directory: opened from the
// training menu, answers typed and checked with Enter, the root-count choice of
// the quadratic trainer, the reference link, the solution, the saved font size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>

#include "answers/answers.h"
#include "answers/entry_item.h"
#include "answers/int_answer.h"
#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "shell/forms/UmenuP.h"
#include "common/fraction_texts.h"
#include "support/list_fixture.h"
#include "support/ui_helpers.h"
#include "support/ui_trainer_cases.h"
#include "support/ui_trainer_fit.h"
#include "trainers/forms/Ulineq.h"
#include "trainers/forms/Uquadr.h"
#include "trainers/lineq.h"
#include "trainers/quadr.h"

namespace trv {
namespace {

using test::HasInk;
using test::InkIn;
using test::RunModal;

// Every control inside the window, and no two of them on each other.
void ExpectApartAndInside(QWidget& window, const std::vector<QWidget*>& controls) {
    for (QWidget* c : controls) {
        if (!c->isVisible()) continue;
        EXPECT_TRUE(window.rect().contains(c->geometry()))
            << c->metaObject()->className() << " " << c->objectName().toStdString() << " at "
            << c->x() << "," << c->y() << " " << c->width() << "x" << c->height();
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (!a->isVisible() || !b->isVisible()) continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << i << " " << a->metaObject()->className() << " (" << a->x() << "," << a->y() << " "
                << a->width() << "x" << a->height() << ") and " << j << " " << b->metaObject()->className()
                << " (" << b->x() << "," << b->y() << " " << b->width() << "x" << b->height() << ")";
        }
}

class EquationsUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        RandSeed(4321);
        OpenSettings();
    }
    test::TempDir dir;
};

// Types a root into the three fields and presses Enter in the last one.
void TypeAndEnter(QLineEdit* whole, QLineEdit* num, QLineEdit* den, const FracFields& f) {
    for (auto [edit, text] : {std::pair{whole, f.whole}, {num, f.num}, {den, f.den}}) {
        edit->clear();
        QTest::keyClicks(edit, ToQt(text));
    }
    QTest::keyClick(den, Qt::Key_Return);
}

TEST_F(EquationsUiTest, LinearVerdictsLinkAndSolution) {
    TFlineq w;
    RunModal(w, [&] {
        EXPECT_EQ(w.geometry(), QRect(0, 0, 1280, 973));
        EXPECT_EQ(w.ST1->text(), ToQt("Линейные уравнения"_cp));
        EXPECT_EQ(w.CurType, 1);
        EXPECT_EQ(w.E1->text(), QStringLiteral("   "));  // the whole part starts as three blanks
        EXPECT_EQ(w.ST3->text(), ToQt(ShortString(1, LineqCur.L) + " ="));
        EXPECT_LT(w.ST3->x() + w.ST3->width(), w.E1->x());
        // The bar lies between the numerator and the denominator, as wide as them.
        EXPECT_EQ(w.Shape1->x(), w.E2->x());
        EXPECT_EQ(w.Shape1->width(), w.E2->width());
        EXPECT_GT(w.Shape1->y(), w.E2->y() + w.E2->height() - 1);
        EXPECT_LT(w.Shape1->y() + w.Shape1->height(), w.E3->y() + 1);

        // Type 6 variant 7: 9 / (5h + 9) = 9, root -8/5.
        w.CurType = 6;
        w.CurVariant = 7;
        w.SpinChange(w.WinFontSize);
        EXPECT_EQ(LineqCur.X, MakeFrac(-8, 5));
        QtCanvas& answer = w.Image2->Canvas();
        TypeAndEnter(w.E1, w.E2, w.E3, {"-1", "3", "5"});
        EXPECT_EQ(VerdictText, MsgRight);
        EXPECT_EQ(answer.Pixel(1, 1), clWhite);
        TypeAndEnter(w.E1, w.E2, w.E3, {"-", "16", "10"});
        EXPECT_EQ(VerdictText, LangText(Txt::CheckNotReduced));
        EXPECT_EQ(answer.Pixel(1, 1), clFuchsia);
        TypeAndEnter(w.E1, w.E2, w.E3, {"-1", "2", "5"});
        EXPECT_EQ(VerdictText, MsgWrong);
        TypeAndEnter(w.E1, w.E2, w.E3, {"", "8", "0"});
        EXPECT_EQ(VerdictText, "знаменатель должен быть > 0"_cp);
        TypeAndEnter(w.E1, w.E2, w.E3, {"+1", "3", "5"});
        EXPECT_EQ(VerdictText, MsgNoPlus);
        TypeAndEnter(w.E1, w.E2, w.E3, {"", "", ""});
        EXPECT_EQ(VerdictText, MsgEnterAnswer);

        // A badly written mixed number: yellow, and the link to article 3, anchor 5,
        // in sight at the bottom of the answer image.
        TypeAndEnter(w.E1, w.E2, w.E3, {"1", "8", "5"});
        EXPECT_EQ(VerdictText, LangText(Txt::CheckBadMixed));
        EXPECT_EQ(answer.Pixel(1, 1), clYellow);
        ASSERT_EQ(RefArticle, 3);
        EXPECT_LT(RefLinkY, w.Image2->height());
        const int lx = RefLinkW / 2, ly = RefLinkY + (w.Image2->height() - RefLinkY) / 2;
        QTest::mouseMove(w.Image2, QPoint(lx, ly));
        bool red = false;
        for (int x = 0; x < RefLinkW && !red; ++x)
            for (int y = RefLinkY; y < w.Image2->height() && !red; ++y) red = answer.Pixel(x, y) == clRed;
        EXPECT_TRUE(red) << "the link under the pointer turns red";
        std::pair<int, int> opened{-1, -1};
        ArticleOpener previous = SetArticleOpener([&](int a, int b) { opened = {a, b}; });
        QTest::mouseClick(w.Image2, Qt::LeftButton, {}, QPoint(lx, ly));
        EXPECT_EQ(opened, std::make_pair(3, 5));
        // Editing removes the verdict and the link.
        QTest::keyClicks(w.E2, QStringLiteral("1"));
        EXPECT_EQ(RefArticle, 0);
        EXPECT_FALSE(HasInk(answer));
        // "?" explains the type: article 14, anchor 3 for type 6.
        opened = {-1, -1};
        QTest::mouseClick(w.Button5, Qt::LeftButton);
        SetArticleOpener(previous);
        EXPECT_EQ(opened, std::make_pair(14, 3));

        QTest::mouseClick(w.Button3, Qt::LeftButton);
        EXPECT_TRUE(HasInk(answer));
        EXPECT_EQ(answer.Pixel(1, 1), clWhite);

        w.SpinEdit1->setValue(17);
        QTest::mouseClick(w.Button4, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    });
    TFlineq again;
    RunModal(again, [&] {
        EXPECT_EQ(again.WinFontSize, 17);
        again.RadioClick(5);
        again.ReActivate();
        EXPECT_EQ(again.SelectedTag, 1);  // every activation starts from the first type
        EXPECT_TRUE(again.RB[0]->isChecked());
    });
}

// The choice box of a count on the question image, clicked as the pupil does.
void ClickCount(TFquadr& w, int count) {
    for (EntryItem* e = w.Entries(); e; e = e->Next)
        if (e->Kind == ekChoice && e->Group == (1 << count)) {
            QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint((e->X + e->W) / 2, (e->Y + e->H) / 2));
            return;
        }
    ADD_FAILURE() << "no box for " << count;
}

QLineEdit* Field(TFquadr& w, int n) {
    const EntryItem* e = NthEdit(w.Entries(), n);
    for (const auto& aw : w.AnswerWidgets())
        if (aw.entry == e) return qobject_cast<QLineEdit*>(aw.widget);
    return nullptr;
}

// Which groups of answer controls are visible: bit 1 "нет корней", bit 2 the
// first line only, bit 4 the second line.
int VisibleGroups(TFquadr& w) {
    int groups = 0;
    for (const auto& aw : w.AnswerWidgets())
        if (aw.widget->isVisible()) groups |= aw.entry->Group == 6 ? 2 : aw.entry->Group;
    return groups;
}

TEST_F(EquationsUiTest, QuadraticCountChoiceAndChecks) {
    TFquadr w;
    RunModal(w, [&] {
        EXPECT_EQ(w.ST1->text(), ToQt("Квадратные уравнения"_cp));
        // Type 4 variant 1: 3x^2 - 10x + 8 = 0, roots 2 and 4/3.
        w.RadioClick(4);
        w.CurVariant = 1;
        w.SpinChange(w.WinFontSize);
        ASSERT_EQ(QuadrCur.root2, MakeFrac(4, 3));
        EXPECT_EQ(w.ChosenCount(), -1);
        EXPECT_EQ(VisibleGroups(w), 0);  // nothing shown before a count is chosen
        QtCanvas& answer = w.Image2->Canvas();
        w.Button2Click();
        EXPECT_EQ(VerdictText, QuadrChooseCountFirst());

        ClickCount(w, 0);
        EXPECT_EQ(w.ChosenCount(), 0);
        // The chosen box is framed in blue, as on the test sheet; choosing another moves the frame.
        auto framed = [&](int count) {
            for (const EntryItem* e = w.Entries(); e; e = e->Next)
                if (e->Kind == ekChoice && e->Group == (1 << count))
                    return w.Image1->Canvas().Pixel(e->X - 1, (e->Y + e->H) / 2) == clBlue;
            return false;
        };
        EXPECT_TRUE(framed(0));
        EXPECT_FALSE(framed(1));
        EXPECT_EQ(VisibleGroups(w), 1);
        w.Button2Click();
        EXPECT_EQ(answer.Pixel(1, 1), clRed);
        ClickCount(w, 1);
        EXPECT_TRUE(framed(1));
        EXPECT_FALSE(framed(0));
        EXPECT_EQ(VisibleGroups(w), 2);
        ClickCount(w, 2);
        EXPECT_EQ(VisibleGroups(w), 2 | 4);
        EXPECT_EQ(w.focusWidget(), Field(w, 6));  // the first field of the chosen lines takes the typing

        // Either order is right; Enter checks.
        QTest::keyClicks(Field(w, 6), QStringLiteral("1"));
        QTest::keyClicks(Field(w, 5), QStringLiteral("1"));
        QTest::keyClicks(Field(w, 4), QStringLiteral("3"));
        QTest::keyClicks(Field(w, 3), QStringLiteral("2"));
        QTest::keyClick(Field(w, 3), Qt::Key_Return);
        EXPECT_EQ(VerdictText, MsgRight);
        // The same root twice: the second line is wrong.
        Field(w, 3)->setText(QStringLiteral("1"));
        Field(w, 2)->setText(QStringLiteral("1"));
        Field(w, 1)->setText(QStringLiteral("3"));
        QTest::keyClick(Field(w, 1), Qt::Key_Return);
        EXPECT_EQ(VerdictText, MsgWrong);
        // One root typed for a two-root equation: right, and the count reminder.
        ClickCount(w, 1);
        EXPECT_FALSE(HasInk(answer));  // choosing a count clears the verdict
        Field(w, 6)->setText(QStringLiteral("2"));
        Field(w, 5)->clear();
        Field(w, 4)->clear();
        QTest::keyClick(Field(w, 6), Qt::Key_Return);
        EXPECT_EQ(VerdictText, MsgRight);
        const int h = answer.TextHeight("2");
        EXPECT_TRUE(InkIn(answer, 0, w.Y0() + h)) << "\"Уравнение имеет 2 корня!\" below";
        // A malformed root: the reading verdict.
        Field(w, 6)->setText(QStringLiteral("-0"));
        w.Button2Click();
        EXPECT_EQ(VerdictText, MsgWholeWrong);
        Field(w, 6)->setText(ToQt(ShortString(std::string(300, '7'))));
        w.Button2Click();
        EXPECT_NE(VerdictText, MsgRight);

        // The solution; then a font change keeps the example, hides the lines again.
        w.Button3Click();
        EXPECT_TRUE(HasInk(answer));
        const int t = w.CurType, v = w.CurVariant;
        w.SpinEdit1->setValue(14);
        EXPECT_EQ(w.CurType, t);
        EXPECT_EQ(w.CurVariant, v);
        EXPECT_EQ(w.ChosenCount(), -1);
        EXPECT_EQ(VisibleGroups(w), 0);
        EXPECT_FALSE(HasInk(answer));

        // "tabl" shows the squares.
        EXPECT_FALSE(w.Image5->isVisible());
        QTest::mouseClick(w.CB, Qt::LeftButton, {}, QPoint(4, w.CB->height() / 2));
        EXPECT_TRUE(w.Image5->isVisible());
        // "?" for type 4: article 15, anchor 0.
        std::pair<int, int> opened{-1, -1};
        ArticleOpener previous = SetArticleOpener([&](int a, int b) { opened = {a, b}; });
        QTest::mouseClick(w.Button5, Qt::LeftButton);
        SetArticleOpener(previous);
        EXPECT_EQ(opened, std::make_pair(15, 0));
        QTest::mouseClick(w.Button4, Qt::LeftButton);
    });
    TFquadr again;
    RunModal(again, [&] { EXPECT_EQ(again.WinFontSize, 14); });
}

TEST_F(EquationsUiTest, QuadraticWithoutRootsAndOneRoot) {
    TFquadr w;
    RunModal(w, [&] {
        w.RadioClick(3);
        w.CurVariant = 253;  // x^2 + 4x + 20 = 0
        w.SpinChange(w.WinFontSize);
        ASSERT_EQ(QuadrCur.n, 0);
        ClickCount(w, 0);
        w.Button2Click();
        EXPECT_EQ(VerdictText, MsgRight);
        ClickCount(w, 1);
        Field(w, 6)->setText(QStringLiteral("2"));
        w.Button2Click();
        EXPECT_EQ(w.Image2->Canvas().Pixel(1, 1), clRed);

        int v = 1;
        while (QuadrExampleOf(3, v).n != 1) ++v;
        w.CurVariant = v;
        w.SpinChange(w.WinFontSize);
        const FracFields r = TypedForm(QuadrCur.root1);
        ClickCount(w, 2);
        Field(w, 6)->setText(ToQt(r.whole));
        Field(w, 3)->setText(ToQt(r.whole));
        w.Button2Click();
        // Both lines right, then the reminder that there is one root, lowest.
        EXPECT_EQ(VerdictText, MsgRight);
        QtCanvas& c = w.Image2->Canvas();
        EXPECT_TRUE(InkIn(c, 0, w.Y0() + 4 * c.TextHeight("2")));
        // Activated again (back from an article, say): the chosen type stays.
        w.ReActivate();
        EXPECT_EQ(w.SelectedTag, 3);
        EXPECT_EQ(w.CurType, 3);
        w.Button4Click();
    });
}

// Whatever the screen and the size: the controls inside the window and apart,
// the question and the solution inside their images.
TEST_F(EquationsUiTest, EverythingFitsAtEverySizeAndScreen) {
    struct Screen { int w, h; };
    for (const Screen sc : {Screen{1280, 1024}, Screen{1024, 768}}) {
        SetScreenSize(sc.w, sc.h);
        for (int size : {6, 11, 20, 32}) {
            SCOPED_TRACE(testing::Message() << sc.w << "x" << sc.h << " size " << size);
            TFlineq l;
            RunModal(l, [&] {
                l.SpinEdit1->setValue(size);
                for (int type = 1; type <= kLineqTypes; ++type) {
                    l.RadioClick(type);
                    for (int i = 0; i < 3; ++i) {
                        l.Button1Click();
                        test::ExpectPictureWhole(*l.Image1, size, (testing::Message() << "question of type " << type).GetString());
                        l.Button3Click();
                        test::ExpectPictureWhole(*l.Image2, size, (testing::Message() << "solution of type " << type).GetString());
                    }
                }
                std::vector<QWidget*> controls{l.ST1, l.Button1, l.Image1, l.ST3, l.E1, l.E2, l.E3,
                                               l.Button2, l.Image2, l.Button3, l.ST4, l.SpinEdit1,
                                               l.Button4, l.Button5, l.ST5, l.Image3, l.Image4};
                controls.insert(controls.end(), l.RB.begin(), l.RB.end());
                ExpectApartAndInside(l, controls);
            });
            TFquadr q;
            RunModal(q, [&] {
                q.SpinEdit1->setValue(size);
                for (int type = 1; type <= kQuadrTypes; ++type) {
                    q.RadioClick(type);
                    for (int i = 0; i < 3; ++i) {
                        q.Button1Click();
                        test::ExpectPictureWhole(*q.Image1, size, (testing::Message() << "question of type " << type).GetString());
                        q.Button3Click();
                        test::ExpectPictureWhole(*q.Image2, size, (testing::Message() << "solution of type " << type).GetString());
                    }
                }
                ClickCount(q, 2);
                std::vector<QWidget*> controls{q.ST1, q.Button1, q.Image1, q.Button2, q.Image2, q.Button3,
                                               q.ST4, q.SpinEdit1, q.Button4, q.Button5, q.ST5, q.Image3,
                                               q.Image4, q.CB};
                controls.insert(controls.end(), q.RB.begin(), q.RB.end());
                for (const auto& aw : q.AnswerWidgets()) controls.push_back(aw.widget);
                ExpectApartAndInside(q, controls);
            });
        }
    }
    SetScreenSize(1280, 1024);
    test::ExpectWholeOnEveryScreen(test::TrainerCaseNamed("Ulineq"));
    test::ExpectWholeOnEveryScreen(test::TrainerCaseNamed("Uquadr"));
}

TEST_F(EquationsUiTest, TrainingMenuOpensBoth) {
    int seen = 0;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(FmenuP, nullptr);
        TFmenuP& m = *FmenuP;
        QTimer::singleShot(0, [&] {
            auto* t = qobject_cast<TFlineq*>(QApplication::activeModalWidget());
            ASSERT_NE(t, nullptr);
            if (t->isVisible() && t->CurVariant >= 1) ++seen;
            t->Button4Click();
        });
        QTest::mouseClick(m.Blin, Qt::LeftButton);
        QTimer::singleShot(0, [&] {
            auto* t = qobject_cast<TFquadr*>(QApplication::activeModalWidget());
            ASSERT_NE(t, nullptr);
            if (t->isVisible() && t->CurVariant >= 1) ++seen;
            t->Button4Click();
        });
        QTest::mouseClick(m.Bquadr, Qt::LeftButton);
        m.done(mrCancel);
    });
    OpenTrainingMenu();
    EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace trv
