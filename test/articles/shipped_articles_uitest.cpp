// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every place the program opens an article, opened in the viewer with each
// shipped article file (Russian and English): the page is not empty, and an
// anchored opening shows the anchor's heading at the top of the image (or
// anywhere on it, when the whole page fits and there is nothing to scroll).
#include <gtest/gtest.h>

#include <QScrollBar>
#include <filesystem>
#include <utility>
#include <vector>

#include "articles/forms/Uask.h"
#include "articles/layout.h"
#include "articles/render.h"
#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "foundation/list_source.h"
#include "platform/qt/image_box.h"
#include "platform/qt/qt_canvas.h"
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

// The packed article file of each shipped language, in the build's run folder.
class ShippedArticles : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedArticles, EveryOpeningShowsTextAndAnAnchorAtTheTop) {
    test::TempDir dir;
    // Put in the place of the built-in file, the articles open without a language file.
    std::filesystem::copy_file(std::string(TRV_RUN_DIR) + "/" + GetParam(), dir.Path() / "TRV.F00");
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

// At every size a pupil can choose, on the viewer's image of every screen, every
// figure the source places is laid out (an inline figure wider than the line
// would silently vanish) and no formula or word reaches past the page's edge,
// where it would be cut off.
TEST_P(ShippedArticles, EveryFigureShownAndNothingPastThePageEdge) {
    std::vector<ListSection> sections;
    std::string error;
    ASSERT_TRUE(ReadListFile(std::string(TRV_RUN_DIR) + "/" + GetParam(), sections, error)) << error;
    ASSERT_TRUE(BuildList(sections, ArticleList, error)) << error;
    ArticlesLoaded = true;
    Canvas* const keep = CurCanvas;
    // The viewer's image is 3/4 of the screen's width: 1024, 1280 and 1920 pixels.
    for (const int page : {768, 960, 1440}) {
        QtCanvas canvas(page, 10);
        canvas.SetFontName("Times New Roman");
        CurCanvas = &canvas;
        PageWidth = page;
        for (const ListSection& s : sections) {
            std::size_t placed = 0;
            for (const ArticleToken& t : TokenizeArticle(s.number))
                placed += t.text.size() > 2 && t.text[0] == '~' && (t.text[1] == 'f' || t.text[1] == 'F');
            for (int size : {6, 11, 20, 32}) {
                SCOPED_TRACE("page " + std::to_string(page) + ", article " + std::to_string(s.number) + ", size " +
                             std::to_string(size));
                ArticleView v;
                v.article = s.number;
                v.size = size;
                LayoutArticle(v);
                std::size_t figures = 0;
                for (const ObjectBox& o : v.objects) {
                    if (o.kind > 0) {
                        ++figures;  // a figure's own width is the figure's business
                        continue;
                    }
                    CurCanvas->SetFontStyle(o.style);  // as the page paints it
                    const int width = o.kind == kObjFormula ? MeasureFormula(o.text, o.size).width
                                                            : MeasureButtonLabel(o.text, o.size).width;
                    EXPECT_LE(o.x + width, page) << "\"" << o.text.str() << "\"";
                }
                EXPECT_EQ(figures, placed);
                for (const WordBox& w : v.words) {
                    CurCanvas->SetFontStyle(w.style);
                    std::string word = w.text.str();
                    while (!word.empty() && word.back() == ' ') word.pop_back();
                    EXPECT_LE(w.x + TextW(w.size, ShortString(word)), page) << "\"" << word << "\"";
                }
            }
        }
    }
    CurCanvas = keep;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedArticles, ::testing::Values("TRV.F00", "TRV.F01"));

}  // namespace
}  // namespace trv
