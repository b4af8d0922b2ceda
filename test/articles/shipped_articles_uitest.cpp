// SPDX-License-Identifier: GPL-3.0-or-later
// Every place the program opens an article, opened in the viewer with the
// shipped article file: the page is not empty, and an anchored opening shows the
// anchor's heading at the top of the image (or anywhere on it, when the whole
// page fits and there is nothing to scroll).
#include <gtest/gtest.h>

#include <QScrollBar>
#include <filesystem>
#include <utility>
#include <vector>

#include "articles/forms/Uask.h"
#include "articles/layout.h"
#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/image_box.h"
#include "support/list_fixture.h"
#include "support/ui_modal.h"

namespace trv {
namespace {

// The topic menus, the about window and the trainers' "?" at anchor 0, and the
// trainers' "?" and the mixed-number verdict link at their anchors.
const std::vector<std::pair<int, int>> kOpened = {
    {1, 0},  {2, 0},  {3, 0},  {4, 0},  {5, 0},  {6, 0},  {7, 0},  {8, 0},  {9, 0},  {10, 0},
    {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}, {18, 0}, {23, 0}, {24, 0}, {31, 0},
    {32, 0}, {33, 0}, {34, 0}, {51, 0}, {52, 0}, {53, 0}, {54, 0}, {55, 0}, {2, 2},  {2, 3},
    {2, 4},  {2, 6},  {3, 5},  {14, 1}, {14, 2}, {14, 3}, {15, 2}, {15, 3}, {18, 1}, {18, 2},
    {18, 5}, {18, 6}, {18, 7}};

TEST(ShippedArticles, EveryOpeningShowsTextAndAnAnchorAtTheTop) {
    test::TempDir dir;
    std::filesystem::copy_file(std::string(TRV_RUN_DIR) + "/TRV.F00", dir.Path() / "TRV.F00");
    OpenSettings();
    LangSelect(0);
    ASSERT_TRUE(ArticlesLoaded);
    TFask* viewer = EnsureArticleViewer();
    for (int size : {11, 20}) {
        SaveFontSize(size, "Uask");
        for (auto [article, anchor] : kOpened) {
            SCOPED_TRACE("article " + std::to_string(article) + ", anchor " + std::to_string(anchor) +
                         ", size " + std::to_string(size));
            bool shown = false;
            test::InModal([&, article = article, anchor = anchor] {
                shown = true;
                // Whatever fails below, the viewer closes so that the loop goes on.
                struct Close {
                    TFask* v;
                    ~Close() { v->BexClick(); }
                } close{viewer};
                ASSERT_NE(CurrentView, nullptr);
                EXPECT_EQ(CurrentView->size, size);
                EXPECT_GE(CurrentView->words.size() + CurrentView->objects.size(), 10u);
                const int image = viewer->Image1->height();
                if (anchor == 0) {
                    EXPECT_EQ(viewer->SB1->value(), 0);
                } else {
                    // Where the anchor's line lies on the page, and where it is shown.
                    ArticleView probe;
                    probe.article = article;
                    probe.anchor = anchor;
                    probe.size = size;
                    LayoutArticle(probe);
                    ASSERT_GT(probe.scroll, 0) << "the anchor is marked below the first line";
                    const int shownAt = probe.scroll + viewer->ScrollOffset();
                    if (DocHeight <= image) {
                        // The whole page is on show (no scroll bar): the heading is visible.
                        EXPECT_EQ(viewer->ScrollOffset(), 0);
                        EXPECT_LT(shownAt + 2 * DigitH, image);
                    } else {
                        EXPECT_GT(viewer->SB1->value(), 0);
                        const int step = (DocHeight - image / 4) / 100 + 1;  // one step of the scroll bar
                        EXPECT_GE(shownAt, 0);
                        EXPECT_LE(shownAt, DigitH + step) << "the heading stands about one line below the top";
                    }
                }
            });
            ShowArticle(article, anchor);
            EXPECT_TRUE(shown);
        }
    }
    test::CloseStrayModals();
}

}  // namespace
}  // namespace trv
