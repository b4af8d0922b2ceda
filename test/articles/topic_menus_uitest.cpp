// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference topic menus: captions, the shared size of the powers and algebra
// sub-menus, and buttons that open sub-menus or articles.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "articles/forms/UalgM.h"
#include "articles/forms/UaritmM.h"
#include "articles/forms/Uask.h"
#include "articles/forms/UmenuH.h"
#include "articles/forms/UpotenM.h"
#include "articles/forms/UtrigM.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"
#include "support/list_fixture.h"
#include "support/ui_modal.h"

namespace trv {
namespace {

using test::CloseStrayModals;
using test::InModal;

// Null comes back both when no modal window is up and when the active one is of another class, so
// callers check the result before they use it. With nested modals only the innermost is seen.
template <class M>
M* ActiveMenu() {
    return qobject_cast<M*>(QApplication::activeModalWidget());
}

class TopicMenuTest : public ::testing::Test {
protected:
    void SetUp() override { OpenSettings(); }
    // Modal windows a failed test left open go first; then language 0 is selected again, so the
    // language one test chose does not carry over into the next.
    void TearDown() override {
        CloseStrayModals();
        LangSelect(0);
    }
    // As a member it exists before SetUp and is destroyed only after TearDown, so the directory
    // outlasts both the settings opened and the language reset.
    test::TempDir dir;
};

TEST_F(TopicMenuTest, PowersAndAlgebraShareOneSavedSize) {
    {
        // The inner block destroys the algebra window before the powers window is built, so the 14
        // has to outlive the window in which it was set.
        TFalgM alg;
        InModal([&] {
            EXPECT_EQ(alg.FontSize(), 10);  // a new settings section says 10
            EXPECT_EQ(alg.width(), 1280);
            EXPECT_EQ(alg.height(), 973);
            alg.SpinEdit1->setValue(14);
            EXPECT_EQ(alg.FontSize(), 14);
            QTest::mouseClick(alg.Bex, Qt::LeftButton);
        });
        // The checks are handed to InModal beforehand because this call returns only once the
        // window has closed.
        alg.ShowModal();
    }
    TFpotenM poten;
    InModal([&] {
        EXPECT_EQ(poten.FontSize(), 14);
        EXPECT_EQ(poten.SpinEdit1->value(), 14);
        // Buttons are centred on the window's vertical middle line.
        const int mid = poten.Bmain->x() + poten.Bmain->width() / 2;
        // The middle is 640, half of the width of 1280; the tolerance of 1 covers the half pixel
        // that integer division drops from an odd width.
        EXPECT_NEAR(mid, 640, 1);
        poten.SpinEdit1->setValue(20);  // changed but not saved
        poten.close();
    });
    poten.ShowModal();
    // Starting from 0, a variable that was never filled in cannot pass for the expected 14.
    int saved = 0;
    OpenSettings();
    // The name is that of the powers window although the algebra menu did the saving, which shows
    // that both use one entry.
    LoadFontSize("UpotenM", saved);
    EXPECT_EQ(saved, 14);
}

TEST_F(TopicMenuTest, CaptionsComeFromTheLanguageFile) {
    test::WriteListSource("TRK.L01",
                          "## 1\nEnglish\n## 6\n-\n-\n-\n-\n-\n-\nsize\n"
                          "## 13\nTopics\nmenu-2\nmenu-3\nmenu-4\nmenu-5\nmenu-6\nmenu-7\nExit\n"
                          "## 18\n-\npowers-2\n## 19\n-\narithmetic-2\n## 20\n-\nalgebra-2\n## 21\n-\ntrig-2\n");
    LangSelect(1);
    ASSERT_TRUE(LangActive);
    // The menu is made inside the loop, after the language is chosen. The casts in "first" are
    // unchecked, so both lambdas of a row must name the same class.
    struct Case {
        std::function<std::unique_ptr<TopicMenu>()> make;
        std::function<QPushButton*(TopicMenu&)> first;
        const char* caption;
        ShortString font;
    };
    // The main and arithmetic menus expect the fixed word "font"; the other three expect "size"
    // from the file above.
    const Case cases[] = {
        {[] { return std::make_unique<TFmenuH>(); }, [](TopicMenu& m) { return static_cast<TFmenuH&>(m).Baritm; },
         "menu-2", "font"},
        {[] { return std::make_unique<TFpotenM>(); }, [](TopicMenu& m) { return static_cast<TFpotenM&>(m).Bmain; },
         "powers-2", "size"},
        {[] { return std::make_unique<TFaritmM>(); }, [](TopicMenu& m) { return static_cast<TFaritmM&>(m).Bnatur; },
         "arithmetic-2", "font"},
        {[] { return std::make_unique<TFalgM>(); }, [](TopicMenu& m) { return static_cast<TFalgM&>(m).Bbase; },
         "algebra-2", "size"},
        {[] { return std::make_unique<TFtrigM>(); }, [](TopicMenu& m) { return static_cast<TFtrigM&>(m).B1; },
         "trig-2", "size"},
    };
    for (const Case& c : cases) {
        auto m = c.make();
        InModal([&] {
            EXPECT_EQ(c.first(*m)->text(), QString::fromLatin1(c.caption));
            // The plain "font" is never translated; the Russian "фонт" is (6, 7).
            EXPECT_EQ(m->ST1->text(), ToQt(c.font));
            m->close();
        });
        m->ShowModal();
    }
}

TEST_F(TopicMenuTest, ButtonsOpenSubMenusAndArticles) {
    test::WriteListSource("TRV.F00", "## 16\nПроценты.\n## 12\nФормулы.\n");
    LangSelect(0);
    ASSERT_TRUE(ArticlesLoaded);
    // Values unlike the expected 1 and 0, so the checks inside the menu prove that opening the
    // reference materials resets the drawing state.
    LineW = 3;
    OrgX = 7;
    // Filled in by the callbacks and compared after all windows have closed; a callback that never
    // ran would leave 0 and fail.
    int opened = 0, inSub = 0;
    InModal([&] {
        EXPECT_EQ(LineW, 1);
        EXPECT_EQ(OrgX, 0);
        auto* menu = ActiveMenu<TFmenuH>();
        ASSERT_NE(menu, nullptr);
        // Queued before the click, because the click opens a nested modal window and does not
        // return until that window closes.
        InModal([&] {
            ASSERT_NE(Fask, nullptr);
            EXPECT_TRUE(Fask->isVisible());
            opened = Fask->ViewArticle();
            Fask->BexClick();
        });
        QTest::mouseClick(menu->Bproc, Qt::LeftButton);
        InModal([&] {
            auto* alg = ActiveMenu<TFalgM>();
            ASSERT_NE(alg, nullptr);
            // Third level: the viewer stands over the algebra menu, which stands over the main
            // one. They must close in reverse order, or an outer call would not return.
            InModal([&] {
                inSub = Fask->ViewArticle();
                Fask->BexClick();
            });
            QTest::mouseClick(alg->Bbase, Qt::LeftButton);
            alg->BexClick();
        });
        QTest::mouseClick(menu->Balg, Qt::LeftButton);
        menu->BexClick();
    });
    OpenReferenceMaterials();
    EXPECT_EQ(opened, 16);
    EXPECT_EQ(inSub, 12);
}

TEST_F(TopicMenuTest, WithoutArticlesSubMenusStillOpen) {
    LangSelect(0);
    // No article file was written in this test; were articles loaded, the geometry button could
    // open a viewer that nothing here closes.
    ASSERT_FALSE(ArticlesLoaded);
    bool subOpened = false;
    InModal([&] {
        auto* menu = ActiveMenu<TFmenuH>();
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(menu->Bgeom, Qt::LeftButton);  // returns at once
        // The main menu is still the active modal window, so the click opened nothing over it.
        EXPECT_EQ(QApplication::activeModalWidget(), menu);
        InModal([&] {
            auto* trig = ActiveMenu<TFtrigM>();
            // Recorded instead of asserted, so that a missing sub-menu does not end the callback
            // before the main menu is closed.
            subOpened = trig != nullptr;
            if (trig) trig->BexClick();
        });
        QTest::mouseClick(menu->Btrig, Qt::LeftButton);
        menu->BexClick();
    });
    OpenReferenceMaterials();
    EXPECT_TRUE(subOpened);
}

}  // namespace
}  // namespace trv
