// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The article viewer is made by the first ShowArticle, not at start-up: the main
// menu's language change only makes it available.
#include <gtest/gtest.h>

#include <QTimer>

#include "articles/forms/Uask.h"
#include "articles/show_article.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "shell/forms/Umain.h"
#include "support/list_fixture.h"

namespace trv {
namespace {

TEST(ViewerOnFirstUse, MadeByTheFirstShowArticleAndKept) {
    const test::TempDir dir;
    test::WriteListSource("TRV.F00", "## 1\nПервая статья.\n## 2\nВторая.\n");
    OpenSettings();
    LangSelect(0);
    ASSERT_TRUE(ArticlesLoaded);
    delete Fask;  // another test may have made it
    ASSERT_EQ(Fask, nullptr);
    WireMainMenu();
    MenuHooks().EnsureArticleViewer();
    EXPECT_EQ(Fask, nullptr);

    int shown = 0;
    for (int article : {2, 1}) {
        QTimer::singleShot(0, [&] {
            ASSERT_NE(Fask, nullptr);
            EXPECT_TRUE(Fask->isVisible());
            shown = Fask->ViewArticle();
            Fask->BexClick();
        });
        ShowArticle(article, 0);
        EXPECT_EQ(shown, article);
    }
    TFask* const made = Fask;
    MenuHooks().EnsureArticleViewer();
    EXPECT_EQ(Fask, made);
}

}  // namespace
}  // namespace trv
