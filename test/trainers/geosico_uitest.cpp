// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry and sin/cos trainers as the pupil uses them, offscreen on a
// 1280 x 1024 screen; π on the digits' line and the geometry figures inside
// their measured boxes on the real canvas.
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

#include "answers/answers.h"
#include "answers/entry_item.h"
#include "drawing/draw_state.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"
#include "shell/forms/UmenuP.h"
#include "shell/forms/UpiSZ.h"
#include "support/list_fixture.h"
#include "support/ui_helpers.h"
#include "support/ui_trainer_cases.h"
#include "support/ui_trainer_fit.h"
#include "trainers/choice.h"
#include "trainers/forms/Ugeom.h"
#include "trainers/forms/Usico.h"
#include "trainers/geom.h"
#include "trainers/sico.h"
#include "trainers/task_family.h"

namespace trv {
namespace {

using test::InkIn;
using test::RunModal;

class GeoSicoUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        RandSeed(4321);
        OpenSettings();
    }
    test::TempDir dir;
    TFpiSZ pi;  // the scratch picture, as the program has it
};

TEST_F(GeoSicoUiTest, PiSitsOnTheLineOfTheDigits) {
    QtCanvas scratch(137, 129);
    SetPiScratch(&scratch);
    QtCanvas c(500, 200);
    CurCanvas = &c;
    for (int style : {fsNone, fsBold})
        for (int size : {6, 7, 8, 11, 20, 32})
            for (int piSize : {size, size + 2}) {
                SCOPED_TRACE(testing::Message() << "size " << size << " pi " << piSize << " style " << style);
                ClearCanvas();
                c.SetFontStyle(style);
                WriteText(10, 60, size, "2");
                const int w2 = LastW;
                PenX = 10 + w2 + size;
                const int xPi = PenX;
                PutPi(60, size, piSize, true);
                // Ink a quarter covered counts: the legs of π are that faint at 6.
                const int two = test::LowestDarkRow(c, 10, 10 + w2, 0, 200, 192);
                ASSERT_GT(two, 60);
                EXPECT_EQ(test::LowestDarkRow(c, xPi, PenX, 0, 200, 192), two);
            }
    CurCanvas = nullptr;
    SetPiScratch(&pi.Image4->Canvas());
}

// Whatever the screen and the size: the controls inside the window, apart and
// with their captions whole, the type names beside their radio buttons, and
// every question, verdict and solution inside its image at a size that reads.
TEST_F(GeoSicoUiTest, EverythingFitsAtEverySizeAndScreen) {
    test::ExpectWholeOnEveryScreen(test::TrainerCaseNamed("Ugeom"));
    test::ExpectWholeOnEveryScreen(test::TrainerCaseNamed("Usico"));
}

// No ink of a question outside the box MeasureQuestion reports (the test sheet
// reserves exactly that box), on the real canvas.
TEST_F(GeoSicoUiTest, QuestionsInsideTheirMeasuredBoxOnTheRealCanvas) {
    QtCanvas c(1000, 420);
    CurCanvas = &c;
    RightEdge = 550;
    QuestionLeft = 12;
    for (int trainer : {kGeomTrainer, kSicoTrainer})
        for (int size : {11, 20})
            for (int t = 1; t <= (trainer == kGeomTrainer ? kGeomTypes : kSicoTypes); ++t)
                for (int v = 1; v <= TaskVariants(trainer, t); v += (t == 3 && trainer == kSicoTrainer ? 11 : 1)) {
                    int h = 0, w = 0, top = 0;
                    MeasureQuestion(trainer, t, v, size, h, w, top);
                    ClearCanvas();
                    c.SetFontStyle(fsNone);
                    const int x = QuestionLeft, y = 20;
                    DrawQuestion(trainer, x, y + top, size, t, v);
                    const bool outside = InkIn(c, 0, 0, c.Width(), y) || InkIn(c, 0, y + h, c.Width(), c.Height()) ||
                                         InkIn(c, 0, y, x, y + h) || InkIn(c, x + w, y, c.Width(), y + h);
                    ASSERT_FALSE(outside) << trainer << ": " << size << " " << t << "/" << v;
                }
    CurCanvas = nullptr;
}

TEST_F(GeoSicoUiTest, TrainingMenuOpensBothTrainers) {
    bool geomSeen = false, sicoSeen = false;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(FmenuP, nullptr);
        QTimer::singleShot(0, [&] {
            auto* g = qobject_cast<TFgeom*>(QApplication::activeModalWidget());
            ASSERT_NE(g, nullptr);
            geomSeen = g->CurVariant >= 1 && g->ST1->text() == ToQt("Геометрические параметры фигур"_cp);
            g->BexitClick();
        });
        QTest::mouseClick(FmenuP->Bgeom, Qt::LeftButton);
        QTimer::singleShot(0, [&] {
            auto* s = qobject_cast<TFsico*>(QApplication::activeModalWidget());
            ASSERT_NE(s, nullptr);
            sicoSeen = s->CurVariant >= 1 && s->ST1->text() == ToQt("Основные свойства функций sin x, cos x"_cp);
            s->Button4Click();
        });
        QTest::mouseClick(FmenuP->Btrig, Qt::LeftButton);
        FmenuP->done(mrCancel);
    });
    OpenTrainingMenu();
    EXPECT_TRUE(geomSeen);
    EXPECT_TRUE(sicoSeen);
}

bool Red(ImageBox* img) { return img->Canvas().Pixel(1, 1) == clRed; }

TEST_F(GeoSicoUiTest, GeometryNumberAnswerAndBoxClicks) {
    {
    TFgeom w;
    RunModal(w, [&] {
        EXPECT_EQ(w.geometry(), QRect(0, 0, 1280, 973));
        EXPECT_TRUE(w.RB[0]->isChecked());
        EXPECT_EQ(w.CurType, 1);
        EXPECT_FALSE(w.ST4->isVisible());
        EXPECT_FALSE(w.Image4->isVisible());
        QTest::mouseClick(w.CB, Qt::LeftButton);
        EXPECT_TRUE(w.Image4->isVisible());

        // A number typed and Enter.
        w.Edit1->setFocus();
        QTest::keyClicks(w.Edit1, ToQt(IntToStr(GeomCur.A)));
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        EXPECT_TRUE(InkIn(w.Image2->Canvas()));
        EXPECT_FALSE(Red(w.Image2));
        QTest::keyClicks(w.Edit1, QStringLiteral("7"));
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        EXPECT_TRUE(Red(w.Image2));

        // The boxes: a click writes the box's letter, Enter checks it.
        for (int type : {4, 6}) {
            SCOPED_TRACE(type);
            QTest::mouseClick(w.RB[static_cast<std::size_t>(type - 1)], Qt::LeftButton);
            ASSERT_EQ(w.CurType, type);
            EXPECT_TRUE(w.ST4->isVisible());
            EXPECT_EQ(w.Edit1->maxLength(), 1);
            const char right = GeomCur.letter;
            for (const EntryItem* b = GeomChoices.entries; b; b = b->Next) {
                if (b->Kind != ekClick) continue;
                QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint((b->X + b->W) / 2, (b->Y + b->H) / 2));
                EXPECT_EQ(w.Edit1->text(), ToQt(b->Text));
                w.Edit1->setFocus();
                QTest::keyClick(w.Edit1, Qt::Key_Return);
                EXPECT_EQ(Red(w.Image2), b->Text[0] != right) << b->Text.str();
            }
            // Between boxes nothing changes.
            w.Edit1->setText(QStringLiteral("Q"));
            QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint(1, 1));
            EXPECT_EQ(w.Edit1->text(), QStringLiteral("Q"));
            // Typed in lower case it shows in upper case; the Cyrillic look-alike
            // (a Russian keyboard layout) is the letter too.
            w.Edit1->clear();
            QTest::keyClicks(w.Edit1, ToQt(ShortString(1, right)).toLower());
            EXPECT_EQ(w.Edit1->text(), ToQt(ShortString(1, right)));
            w.BtestClick();
            EXPECT_FALSE(Red(w.Image2));
            if (right == 'A' || right == 'B' || right == 'C' || right == 'E') {
                const QChar cyr[] = {QChar(0x0410), QChar(0x0412), QChar(0x0421), QChar(0), QChar(0x0415)};
                w.Edit1->setText(QString(cyr[right - 'A']));
                w.BtestClick();
                EXPECT_FALSE(Red(w.Image2));
                EXPECT_EQ(VerdictText, MsgRight);
            }
        }
        w.BresClick();
        EXPECT_TRUE(InkIn(w.Image2->Canvas()));
        EXPECT_FALSE(Red(w.Image2));
        w.SpinEdit1->setValue(14);
        w.BexitClick();
    });
    }
    int size = 0;
    LoadFontSize("Ugeom", size);
    EXPECT_EQ(size, 14);
    EXPECT_EQ(GeomChoices.entries, nullptr);  // freed with the window
}

TEST_F(GeoSicoUiTest, SicoCheckMeasurementDisplayAndSize) {
    TFsico w;
    RunModal(w, [&] {
        EXPECT_EQ(w.CurType, 1);
        while (SicoCur.R != 1) w.Button1Click();
        w.Edit1->setFocus();
        QTest::keyClicks(w.Edit1, QStringLiteral("+1"));
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        EXPECT_EQ(VerdictText, MsgNoPlus);
        w.Edit1->setText(QStringLiteral("1"));
        w.Button2Click();
        EXPECT_EQ(VerdictText, MsgRight);
        w.Edit1->setText(QStringLiteral("x"));
        w.Button2Click();
        EXPECT_EQ(VerdictText, SicoInputErrorText());
        w.Edit1->setText(QStringLiteral("-1"));
        w.Button2Click();
        EXPECT_TRUE(Red(w.Image2));

        // "kim tur" and Shift+F5: the question and its box, the answer and its box.
        w.Edit1->setText(QStringLiteral("kim tur"));
        EXPECT_FALSE(InkIn(w.Image2->Canvas()));
        QTest::keyClick(w.Edit1, Qt::Key_F5, Qt::ShiftModifier);
        int h = 0, wd = 0, top = 0;
        MeasureQuestion(kSicoTrainer, w.CurType, w.CurVariant, w.WinFontSize, h, wd, top);
        EXPECT_TRUE(InkIn(w.Image2->Canvas(), wd, 0, wd + 1, h));  // the box's right edge
        EXPECT_FALSE(InkIn(w.Image2->Canvas(), wd + 2, 0, w.Image2->width(), h));
        // F5 alone does nothing.
        w.Edit1->clear();
        w.Edit1->setText(QStringLiteral("kim tur"));
        QTest::keyClick(w.Edit1, Qt::Key_F5);
        EXPECT_FALSE(InkIn(w.Image2->Canvas()));

        w.SpinEdit1->setValue(20);
        w.Button4Click();
    });
    int size = 0;
    LoadFontSize("Usico", size);
    EXPECT_EQ(size, 20);
}

// Every type's question and solution stay inside their images, at every size
// on both screens (the largest sizes draw an example as large as fits).
TEST_F(GeoSicoUiTest, ExamplesStayInsideTheirImages) {
    struct Screen {
        int w, h;
    };
    for (const Screen sc : {Screen{1280, 1024}, Screen{1024, 768}}) {
        SetScreenSize(sc.w, sc.h);
        for (int size : {6, 11, 20, 32}) {
            SCOPED_TRACE(testing::Message() << sc.w << "x" << sc.h << " size " << size);
            auto sweep = [&](TrainerFrame& w, ImageBox* q, ImageBox* a, int types) {
                RunModal(w, [&] {
                    QSpinBox* spin = w.findChild<QSpinBox*>();
                    ASSERT_NE(spin, nullptr);
                    spin->setValue(size);
                    EXPECT_TRUE(w.rect().contains(q->geometry()));
                    EXPECT_TRUE(w.rect().contains(a->geometry()));
                    for (int type = 1; type <= types; ++type)
                        for (int i = 0; i < 4; ++i) {
                            w.RadioClick(type);
                            EXPECT_FALSE(InkIn(q->Canvas(), q->width(), 0) || InkIn(q->Canvas(), 0, q->height()))
                                << "question of type " << type;
                            w.SolutionClick();
                            EXPECT_FALSE(InkIn(a->Canvas(), a->width(), 0) || InkIn(a->Canvas(), 0, a->height()))
                                << "solution of type " << type;
                        }
                });
            };
            {
                TFgeom g;
                sweep(g, g.Image1, g.Image2, kGeomTypes);
                // The hints stay clear of the radio buttons and "Выход".
                for (QWidget* hint : std::initializer_list<QWidget*>{g.ST4, g.Label1, g.Label2}) {
                    EXPECT_TRUE(g.rect().contains(hint->geometry()));
                    EXPECT_FALSE(hint->geometry().intersects(g.Bexit->geometry()));
                    for (QRadioButton* r : g.RB) EXPECT_FALSE(hint->geometry().intersects(r->geometry()));
                }
                EXPECT_FALSE(g.ST2->geometry().intersects(g.SpinEdit1->geometry()));
            }
            {
                TFsico s;
                sweep(s, s.Image1, s.Image2, kSicoTypes);
            }
        }
    }
    SetScreenSize(1280, 1024);
}

}  // namespace
}  // namespace trv
