// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English as a pupil meets it: the shipped English interface and
// a small English article file beside the Russian one; the main menu's combo
// switches every window and the articles, and the choice holds at the next start.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <filesystem>
#include <gtest/gtest.h>

#include "articles/forms/Uask.h"
#include "articles/layout.h"
#include "articles/show_article.h"
#include "exam/forms/UtestMan.h"
#include "answers/answers.h"
#include "exam/sheet.h"
#include "foundation/dialogs.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "shell/forms/Umain.h"
#include "support/list_fixture.h"
#include "support/ui_helpers.h"
#include "support/ui_modal.h"
#include "trainers/forms/UaritmInt.h"

namespace trv {
namespace {

struct English : ::testing::Test {
    void SetUp() override {
        std::filesystem::copy_file(std::string(TRV_RUN_DIR) + "/TRK.L01", "TRK.L01");
        test::WriteListSource("TRV.F00", "## 16\nПроценты. ~h\nПроцент - сотая часть числа.\n");
        test::WriteListSource("TRV.F01", "## 16\nPercentages. ~h\nA per cent is a hundredth part.\n");
    }
    void TearDown() override {
        test::CloseStrayModals();
        LangSelect(0);
        RefillSharedTexts();
        TimeLimited = false;
    }
    // What the viewer laid out, word by word.
    static std::string Words() {
        std::string s;
        if (CurrentView)
            for (const WordBox& w : CurrentView->words) s += w.text.str() + " ";
        return s;
    }
    test::TempDir dir;
    StopRecorder stops;
};

TEST_F(English, TheComboSwitchesEveryWindowAndTheArticlesAndTheChoiceIsKept) {
    {
        TFZR menu;
        menu.show();
        ASSERT_FALSE(menu.CMB->isHidden());
        ASSERT_EQ(menu.CMB->count(), 2);
        EXPECT_EQ(menu.CMB->itemText(0), ToQt("рус"_cp));
        EXPECT_EQ(menu.CMB->itemText(1), QStringLiteral("English"));
        EXPECT_EQ(menu.B1->text(), ToQt("справочные материалы"_cp));  // no choice saved yet

        menu.CMB->setCurrentIndex(1);
        EXPECT_EQ(menu.B1->text(), QStringLiteral("Reference materials"));
        EXPECT_EQ(menu.B5->text(), QStringLiteral("Exit"));
        EXPECT_EQ(TxtYes, "Yes");

        TFaritmInt trainer;
        test::RunModal(trainer, [&] {
            EXPECT_EQ(trainer.ST1->text(), QStringLiteral("Working with integers"));
            EXPECT_EQ(trainer.B1->text(), QStringLiteral("Next example"));
            EXPECT_EQ(trainer.Button4->text(), QStringLiteral("Exit"));
            trainer.Button2Click();  // no answer typed
            EXPECT_EQ(VerdictText, "Type your answer!");
        });

        TFtestMan test;
        test::RunModal(test, [&] {
            EXPECT_EQ(test.B2->text(), QStringLiteral("Mark"));
            EXPECT_EQ(test.B3->text(), QStringLiteral("Check entries"));
            EXPECT_EQ(test.ST2->text(), QStringLiteral("Time:"));
        });

        // The percent article in English, in an English viewer.
        TFask* viewer = EnsureArticleViewer();
        bool shown = false;
        test::InModal([&] {
            shown = viewer->isVisible();
            EXPECT_EQ(viewer->Bex->text(), QStringLiteral("Exit"));
            EXPECT_NE(Words().find("hundredth"), std::string::npos) << Words();
            viewer->close();
        });
        ShowArticle(16, 0);
        EXPECT_TRUE(shown);
    }
    // The next start: the menu comes up in English, the articles too.
    LangSelect(0);
    RefillSharedTexts();
    TFZR again;
    again.show();
    EXPECT_EQ(again.CMB->currentIndex(), 1);
    EXPECT_EQ(again.B3->text(), QStringLiteral("Test without a time limit"));
    ASSERT_TRUE(ArticlesLoaded);
    EXPECT_EQ(StarGetItem(ArticleList, 16, 1), "Percentages. ~h");
    // Back to Russian, and that is kept as well.
    again.CMB->setCurrentIndex(0);
    OpenSettings();
    EXPECT_EQ(LoadLanguageChoice(), "");
    EXPECT_TRUE(stops.Messages().empty());
}

TEST_F(English, AnOlderSettingsFileOrAVanishedLanguageStartsInRussian) {
    // ZR.PRM from before the choice was kept: font sizes only.
    OpenSettings();
    SaveFontSize(14, "Umain");
    {
        TFZR menu;
        menu.show();
        EXPECT_EQ(menu.CMB->currentIndex(), 0);
        EXPECT_EQ(menu.SpinEdit1->value(), 14);
        menu.CMB->setCurrentIndex(1);
    }
    // English chosen, then its file taken away: one window, Russian texts and
    // articles, and the combo says so.
    LangSelect(0);
    TFZR menu;
    std::filesystem::remove("TRK.L01");
    menu.show();
    EXPECT_EQ(menu.CMB->currentIndex(), 0);
    EXPECT_EQ(menu.B1->text(), ToQt("справочные материалы"_cp));
    EXPECT_FALSE(LangActive);
    EXPECT_EQ(StarGetItem(ArticleList, 16, 1), "Проценты. ~h"_cp);
    menu.ReActivate();
    EXPECT_EQ(stops.Messages(), std::vector<ShortString>{"Файл не найден!"_cp});
}

TEST_F(English, ALanguageNameOf255CharactersKeepsTheComboClearOfTheButtons) {
    test::WriteListSource("TRK.L02", "## 1\n" + std::string(255, 'W') + "\n");
    TFZR menu;
    menu.show();
    ASSERT_EQ(menu.CMB->count(), 3);
    for (int size : {6, 11, 32}) {
        menu.SpinEdit1->setValue(size);
        const QRect combo = menu.CMB->geometry();
        for (QPushButton* b : {menu.B1, menu.B2, menu.B3, menu.B4, menu.B5, menu.B6})
            EXPECT_FALSE(combo.intersects(b->geometry())) << size;
        EXPECT_LE(combo.right(), menu.width());
    }
    menu.CMB->setCurrentIndex(2);  // every text missing: blank captions, no window
    EXPECT_EQ(menu.B1->text(), QString());
    EXPECT_TRUE(stops.Messages().empty());
}

}  // namespace
}  // namespace trv
