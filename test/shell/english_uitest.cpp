// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English as a pupil meets it: the shipped English interface and
// a small English article file beside the Russian one; the main menu's combo
// switches every window and the articles, and the choice holds at the next start.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <functional>
#include <memory>
#include <set>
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
#include "articles/forms/UalgM.h"
#include "articles/forms/UaritmM.h"
#include "articles/forms/UmenuH.h"
#include "articles/forms/UpotenM.h"
#include "articles/forms/UtrigM.h"
#include "exam/forms/UresEx.h"
#include "platform/system.h"
#include "shell/forms/Uabout.h"
#include "shell/forms/UmenuP.h"
#include "trainers/forms/Ualg.h"
#include "trainers/forms/UaritmInt.h"
#include "trainers/forms/UfrcInt.h"
#include "trainers/forms/Ugeom.h"
#include "trainers/forms/Ulineq.h"
#include "trainers/forms/Upoten.h"
#include "trainers/forms/Uprocent.h"
#include "trainers/forms/Uquadr.h"
#include "trainers/forms/Usico.h"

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

// English captions are often longer than the Russian ones: on every screen and
// at every size each caption of every window is whole and inside its window
// wherever the Russian one is (what the Russian layout itself lacks is the
// window-fit tests' concern).
TEST_F(English, EveryCaptionIsWholeOnEveryScreenAtEverySizeAsInRussian) {
    using Make = std::function<std::unique_ptr<Form>()>;
    const std::pair<const char*, Make> windows[] = {
        {"training menu", [] { return std::make_unique<TFmenuP>(); }},
        {"about", [] { return std::make_unique<TFabout>(); }},
        {"topics", [] { return std::make_unique<TFmenuH>(); }},
        {"arithmetic", [] { return std::make_unique<TFaritmM>(); }},
        {"powers", [] { return std::make_unique<TFpotenM>(); }},
        {"algebra", [] { return std::make_unique<TFalgM>(); }},
        {"trigonometry", [] { return std::make_unique<TFtrigM>(); }},
        {"integers", [] { return std::make_unique<TFaritmInt>(); }},
        {"fractions", [] { return std::make_unique<TFfrcInt>(); }},
        {"percent", [] { return std::make_unique<TFprocent>(); }},
        {"powers trainer", [] { return std::make_unique<TFpoten>(); }},
        {"linear", [] { return std::make_unique<TFlineq>(); }},
        {"quadratic", [] { return std::make_unique<TFquadr>(); }},
        {"algebra trainer", [] { return std::make_unique<TFalg>(); }},
        {"geometry", [] { return std::make_unique<TFgeom>(); }},
        {"sin/cos", [] { return std::make_unique<TFsico>(); }},
        {"test", [] { return std::make_unique<TFtestMan>(); }},
        {"results", [] { return std::make_unique<TFresEx>(std::vector<int>{1, 2}, std::vector<int>{3}); }},
    };
    // "window #child: problem" for each caption cut or outside its window; the
    // test sheet's answer lines scroll with it and are left out.
    auto problems = [](QWidget& window, const std::string& name, std::set<std::string>& out) {
        QList<QWidget*> children = window.findChildren<QWidget*>();
        if (auto* test = dynamic_cast<TFtestMan*>(&window))
            children = {test->B1, test->B2, test->B3, test->ST1, test->ST2, test->ST3};
        for (int k = 0; k < children.size(); ++k) {
            QWidget* c = children[k];
            if (!c->isVisible()) continue;
            QString text;
            int extra = 0;
            if (auto* b = qobject_cast<QAbstractButton*>(c)) {
                text = b->text();
                // A radio button's or check box's indicator stands before its caption.
                if (qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c)) extra = c->height() / 2;
            } else if (auto* l = qobject_cast<QLabel*>(c)) {
                text = l->text();
            }
            if (text.isEmpty() || text.contains(QLatin1Char('\n'))) continue;
            const std::string at = name + " #" + std::to_string(k) + ": ";
            if (!window.rect().contains(QRect(c->mapTo(&window, QPoint(0, 0)), c->size())))
                out.insert(at + "outside");
            if (c->width() < QFontMetrics(c->font()).horizontalAdvance(text) + extra) out.insert(at + "cut");
        }
    };
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1280, 1024}, std::pair{1920, 1080}}) {
        SetScreenSize(w, h);
        for (int size : {6, 11, 20, 32}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " size " << size);
            std::set<std::string> found[2];
            for (int language : {0, 1}) {
                {
                    TFZR menu;
                    menu.show();
                    menu.CMB->setCurrentIndex(language);
                    menu.SpinEdit1->setValue(size);
                    problems(menu, "main menu", found[language]);
                }
                ASSERT_EQ(LangActive, language == 1);
                for (const auto& [name, make] : windows) {
                    std::unique_ptr<Form> f = make();
                    test::RunModal(*f, [&] {
                        if (auto* spin = f->findChild<QSpinBox*>()) spin->setValue(size);
                        problems(*f, name, found[language]);
                    });
                }
            }
            for (const std::string& p : found[1]) EXPECT_TRUE(found[0].count(p)) << "in English only: " << p;
        }
    }
    SetScreenSize(1280, 1024);
}

}  // namespace
}  // namespace trv
