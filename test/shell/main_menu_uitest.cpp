// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: full screen, its font size kept across starts, its language combo.
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "drawing/forms/place.h"
#include "foundation/settings.h"

#include "foundation/lang.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"
#include "shell/forms/Umain.h"
#include "shell/forms/Uwait.h"
#include "support/list_fixture.h"

namespace trv {
namespace {

// Drives real TFZR windows through their geometry, font size, language combo, hooks and
// re-activation. A test sets up files, screen or hooks first, then makes and shows the window,
// acts on its controls and reads back both the controls and shared texts such as TxtYes. Screen
// size, language, FZR, Fwait and the hooks are global, so the tests and TearDown put them back for
// whatever runs next. In kEnglish, section 1 feeds the menu captions and section 6 the shared Yes
// and No.
const char* const kEnglish =
    "## 1\nEnglish\n Torvinka \nreference materials\npractice of separate tasks\n"
    "test without a time limit\ntest with a time limit\nexit\n"
    "Learn to solve every example without a calculator !\nabout the program\n"
    "## 6\n-\nCompute:  \nThe whole part is wrong!\nNo plus!\nYes\nNo\n";

struct MainMenu : ::testing::Test {
    test::TempDir dir;
    // RefillSharedTexts comes after the switch to language 0, so that TxtYes and TxtNo do not stay
    // English for the next test.
    void TearDown() override {
        LangSelect(0);
        LangActive = false;
        RefillSharedTexts();
        SetScreenSize(1280, 1024);
    }
};

TEST_F(MainMenu, FillsTheScreenWidthAnd95PercentOfItsHeightWithBuiltInTexts) {
    TFZR w;
    w.show();
    // The height is 95% of 1024: 972.8, rounded to 973.
    EXPECT_EQ(w.geometry(), QRect(0, 0, 1280, 973));
    EXPECT_TRUE(w.CMB->isHidden());  // no language files here
    EXPECT_EQ(w.B5->text(), ToQt("выход"_cp));
    EXPECT_EQ(w.ST3->text(), ToQt("Следует освоить решение всех примеров без калькулятора !"_cp));
    EXPECT_EQ(TxtYes, "Да"_cp);
    EXPECT_EQ(w.SpinEdit1->value(), 10);  // a new settings section's entry for the main menu
    // The spin edit follows its "font" label.
    EXPECT_EQ(w.SpinEdit1->x(), w.ST2->x() + w.ST2->width());
    EXPECT_EQ(w.SpinEdit1->y(), w.ST2->y());
    QTest::keyClick(&w, Qt::Key_Escape);  // only "выход" ends the program
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MainMenu, ASavedSizeBeyondTheSpinLimitsIsUsedAsShown) {
    // ZR.PRM is data from outside: a size of 200 or 1 must not wreck the layout.
    for (const auto& [saved, used] : {std::pair{200, 32}, std::pair{1, 6}}) {
        // The size must be in the settings before the window is made, as the window takes its font
        // size from there. 200 is then used as 32 and 1 as 6.
        OpenSettings();
        SaveFontSize(saved, "Umain");
        TFZR w;
        w.show();
        EXPECT_EQ(w.SpinEdit1->value(), used);
        EXPECT_EQ(w.FontSize, used);
        EXPECT_GE(w.B5->x(), 0);
        EXPECT_LE(w.B5->x() + w.B5->width(), 1280);
    }
}

// The inner scope destroys the first window before the second is made, so the 17 can only come
// back through the settings.
TEST_F(MainMenu, AFontSizeLeftThroughExitComesBackAtTheNextStart) {
    {
        TFZR first;
        first.show();
        first.SpinEdit1->setValue(17);
        EXPECT_EQ(first.FontSize, 17);
        QTest::mouseClick(first.B5, Qt::LeftButton);
        EXPECT_FALSE(first.isVisible());
    }
    EXPECT_TRUE(std::filesystem::exists("ZR.PRM"));
    TFZR second;
    second.show();
    EXPECT_EQ(second.SpinEdit1->value(), 17);
    EXPECT_EQ(second.FontSize, 17);
    // 17 * 96 / 72 = 22.67, which rounds to 23 pixels.
    EXPECT_EQ(second.B1->font().pixelSize(), 23);  // 17 pt at 96 dpi

    // Another resolution has its own size; a size not saved is gone at the next activation.
    second.SpinEdit1->setValue(9);
    second.ReActivate();
    EXPECT_EQ(second.SpinEdit1->value(), 17);
    second.hide();
    SetScreenSize(1920, 1080);
    second.show();
    // Nothing was saved for 1920x1080, so the default 10 appears instead of the 17 kept for
    // 1280x1024.
    EXPECT_EQ(second.SpinEdit1->value(), 10);
    EXPECT_EQ(second.geometry(), QRect(0, 0, 1920, 1026));
}

TEST_F(MainMenu, AfterTheWaitCoverClosesTheMenuActivatesAgain) {
    // The globals point at local windows during this test. They are put back at the end, or they
    // would dangle once the locals are destroyed.
    TFZR* saved = FZR;
    TFwait cover;
    TFwait* savedCover = Fwait;
    TFZR w;
    FZR = &w;
    Fwait = &cover;
    cover.OnHidden = [] { FZR->ReActivate(); };
    w.show();
    EXPECT_EQ(cover.geometry(), QRect(0, 0, 1280, 973));
    w.SpinEdit1->setValue(20);  // not saved
    cover.show();
    cover.hide();
    // Hiding the cover runs ReActivate, which drops the unsaved 20 and returns to the default 10.
    EXPECT_EQ(w.SpinEdit1->value(), 10);
    FZR = saved;
    Fwait = savedCover;
}

TEST_F(MainMenu, ChoosingALanguageChangesEveryCaptionAndReCentresTheButtons) {
    // The language file has to exist before the menu is made; without one the combo stays hidden.
    test::WriteListSource("TRK.L01", kEnglish);
    TFZR w;
    w.show();
    ASSERT_FALSE(w.CMB->isHidden());
    ASSERT_EQ(w.CMB->count(), 2);
    EXPECT_EQ(w.CMB->itemText(0), ToQt("рус"_cp));
    EXPECT_EQ(w.CMB->itemText(1), QStringLiteral("English"));
    const int russianWidth = w.B2->width();

    w.CMB->setCurrentIndex(1);
    EXPECT_EQ(w.B2->text(), QStringLiteral("practice of separate tasks"));
    EXPECT_EQ(w.B5->text(), QStringLiteral("exit"));
    EXPECT_EQ(w.ST1->text(), QStringLiteral(" Torvinka "));
    EXPECT_EQ(TxtYes, "Yes");
    EXPECT_EQ(TxtNo, "No");
    EXPECT_NE(w.B2->width(), russianWidth);
    for (QPushButton* b : {w.B1, w.B2, w.B3, w.B4, w.B5, w.B6}) {
        EXPECT_EQ(b->width(), QFontMetrics(b->font()).horizontalAdvance(b->text() + QStringLiteral("888")));
        // 640 is the middle of the 1280 screen. An odd width cannot be centred exactly: 301 wide
        // at x = 489 has its middle at 639.5, hence the half-pixel tolerance.
        EXPECT_LE(std::abs(b->x() + b->width() / 2.0 - 640), 0.5);
    }
    // The combo is as wide as its longest name plus "2222", beside its arrow.
    EXPECT_EQ(w.CMB->width(),
              QFontMetrics(w.CMB->font()).horizontalAdvance(QStringLiteral("English2222")) + ComboArrowWidth(w.CMB));

    w.CMB->setCurrentIndex(0);
    EXPECT_EQ(w.B5->text(), ToQt("выход"_cp));
    EXPECT_EQ(TxtYes, "Да"_cp);
}

TEST_F(MainMenu, TheActivityButtonsCallTheirHooks) {
    // The hooks are shared and the lambdas below capture locals by reference, so the saved copy
    // must be put back before the test returns.
    MainMenuHooks saved = MenuHooks();
    std::vector<int> calls;
    MenuHooks().OnReference = [&] { calls.push_back(1); };
    MenuHooks().OnTraining = [&] { calls.push_back(2); };
    // One hook serves both test buttons: B3 passes false and records 3, B4 passes true and records
    // 4. There is no 5, as B5 is the exit button.
    MenuHooks().OnTest = [&](bool limited) { calls.push_back(limited ? 4 : 3); };
    MenuHooks().OnAbout = [&] { calls.push_back(6); };
    int viewer = 0, tables = 0;
    MenuHooks().EnsureArticleViewer = [&] { ++viewer; };
    MenuHooks().PrepareGeometryTables = [&] { ++tables; };
    TFZR w;
    EXPECT_EQ(tables, 1);
    w.show();
    EXPECT_GE(viewer, 1);
    for (QPushButton* b : {w.B1, w.B2, w.B3, w.B4, w.B6}) QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4, 6}));
    MenuHooks() = saved;
}

}  // namespace
}  // namespace trv
