// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The about window: its look, each button opening its article in the viewer with
// the shipped article file, and the font size kept through "выход".
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <filesystem>

#include "articles/forms/Uask.h"
#include "articles/layout.h"
#include "drawing/forms/place.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"
#include "shell/forms/Uabout.h"
#include "shell/forms/Umain.h"
#include "support/list_fixture.h"
#include "support/ui_modal.h"

namespace trv {
namespace {

class AboutWindow : public ::testing::Test {
protected:
    // The article file has to be in place before LangSelect, as the check after it expects the
    // articles to be loaded. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        std::filesystem::copy_file(std::string(TRV_RUN_DIR) + "/TRV.F00", dir.Path() / "TRV.F00");
        OpenSettings();
        LangSelect(0);
        ASSERT_TRUE(ArticlesLoaded);
    }
    void TearDown() override { test::CloseStrayModals(); }
    test::TempDir dir;
};

TEST_F(AboutWindow, GreenWithSevenBoldButtonsAndAWhiteFontCaption) {
    TFabout w;
    // The checks are handed over first because ShowModal returns only once the window is closed.
    // They run while it is open, so their last step has to close it.
    test::InModal([&] {
        EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0x00, 0x80, 0x00));
        EXPECT_EQ(w.width(), ScreenWidth());
        const std::vector<std::pair<QPushButton*, QString>> expected = {
            {w.B1, QStringLiteral("лицензия")},        {w.B2, QStringLiteral("адаптация")},
            {w.B3, QStringLiteral("цели программы")},  {w.B4, QStringLiteral("освоение теории")},
            {w.B5, QStringLiteral("тренировки")},      {w.B6, QStringLiteral("проверки")},
            {w.B7, QStringLiteral("выход")}};
        // Below any valid top, so a first button at y = 0 would still pass the order check.
        int lastTop = -1;
        for (const auto& [b, text] : expected) {
            EXPECT_EQ(b->text(), text);
            EXPECT_EQ(ControlFontName(b), "MS Sans Serif");
            EXPECT_TRUE(ControlFontStyle(b) & fsBold) << text.toStdString();
            EXPECT_TRUE(b->isVisible());
            EXPECT_GT(b->y(), lastTop) << "buttons run down the window in order";
            // Both halves are integer divisions, so an odd width can put a centred button one
            // pixel off.
            EXPECT_NEAR(b->x() + b->width() / 2, w.width() / 2, 1);
            lastTop = b->y();
        }
        EXPECT_EQ(w.ST1->text(), QStringLiteral("font"));
        EXPECT_TRUE(ControlFontStyle(w.ST1) & fsBold);
        EXPECT_EQ(w.ST1->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(w.SpinEdit1->value(), 10) << "a fresh settings file starts every window at 10";
        // The version the build gives, under "выход".
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Торвинка, версия \\d+\\.\\d+\\.\\d+$"))
                        .match(w.ST2->text())
                        .hasMatch())
            << w.ST2->text().toStdString();
        EXPECT_GT(w.ST2->y(), w.B7->y() + w.B7->height());
        EXPECT_TRUE(w.rect().contains(w.ST2->geometry()));
        w.B7Click();
    });
    w.ShowModal();
}

// Two modal levels are nested: the outer steps run in the about window, and before each click an
// inner set is queued for the viewer that the click opens. The click returns only when the inner
// steps have closed the viewer, so the articles are visited one at a time.
TEST_F(AboutWindow, EachButtonOpensItsArticleAtTheTop) {
    TFabout w;
    TFask* viewer = EnsureArticleViewer();
    const std::vector<std::pair<QPushButton*, int>> buttons = {{w.B1, 51}, {w.B2, 54}, {w.B3, 52},
                                                               {w.B4, 53}, {w.B5, 55}, {w.B6, 34}};
    test::InModal([&] {
        for (const auto& [b, article] : buttons) {
            // Stays false if the click opens no viewer, which the check after the click then
            // reports.
            bool shown = false;
            // The article number is captured by a copy of its own because C++17 does not let a
            // lambda capture a structured binding by name.
            test::InModal([&, article = article] {
                shown = viewer->isVisible();
                EXPECT_EQ(viewer->ViewArticle(), article);
                EXPECT_EQ(viewer->ViewAnchor(), 0);
                ASSERT_NE(CurrentView, nullptr);
                EXPECT_FALSE(CurrentView->words.empty()) << "article " << article << " shows text";
                EXPECT_EQ(viewer->SB1->value(), 0);
                viewer->BexClick();
            });
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_TRUE(shown) << "article " << article;
        }
        w.B7Click();
    });
    w.ShowModal();
}

// Three windows in turn share one settings file: the first leaves 17 through B7, the second finds
// 17, sets 9 and is closed directly, and the third has to find 17 again. Each of the first two is
// destroyed before the next is made, so the size can only come back from what was saved.
TEST_F(AboutWindow, ASizeLeftThroughExitComesBackAndAnUnsavedOneDoesNot) {
    {
        TFabout w;
        test::InModal([&] {
            w.SpinEdit1->setValue(17);
            EXPECT_EQ(w.FontSize, 17);
            QTest::mouseClick(w.B7, Qt::LeftButton);
        });
        w.ShowModal();
    }
    // Zero is not a size used here, so 17 has to come from the stored "Uabout" entry.
    int saved = 0;
    LoadFontSize("Uabout", saved);
    EXPECT_EQ(saved, 17);
    {
        TFabout w;
        test::InModal([&] {
            EXPECT_EQ(w.SpinEdit1->value(), 17);
            w.SpinEdit1->setValue(9);
            w.close();  // not through "выход": nothing is saved
        });
        w.ShowModal();
    }
    TFabout w;
    test::InModal([&] {
        EXPECT_EQ(w.SpinEdit1->value(), 17);
        w.B7Click();
    });
    w.ShowModal();
}

// Goes through the menu's hook instead of making the window itself, so WireMainMenu has to run
// first. The second pass shows that the hook still works after its first window is gone.
TEST_F(AboutWindow, TheMainMenuOpensAFreshWindowEachTime) {
    WireMainMenu();
    ASSERT_TRUE(MenuHooks().OnAbout);
    QPointer<TFabout> first;
    for (int i = 0; i < 2; ++i) {
        // A QPointer turns null when its object is destroyed, so it can be tested after the
        // window's end, where a plain pointer would dangle.
        QPointer<TFabout> seen;
        test::InModal([&] {
            // The hook makes the window itself, so the test can reach it only as the active modal
            // widget.
            seen = qobject_cast<TFabout*>(QApplication::activeModalWidget());
            ASSERT_FALSE(seen.isNull());
            seen->B7Click();
        });
        MenuHooks().OnAbout();
        // Lets events still queued after the close be handled before the pointer is checked.
        QApplication::processEvents();
        EXPECT_TRUE(seen.isNull()) << "the window is destroyed when it closes";
    }
}

}  // namespace
}  // namespace trv
