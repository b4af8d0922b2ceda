// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The sample article laid out and painted with real fonts at the viewer's width
// on a 1280 x 1024 screen: no element of a line may overlap the next one, and
// lines stay inside the page. With TRV_ARTICLE_PNG set to a directory the pages
// are also written there as PNGs for looking.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "articles/layout.h"
#include "articles/render.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "foundation/star.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/qt_canvas.h"

namespace trv {
namespace {

constexpr int kPageWidth = 960;    // 75 % of the 1280-pixel form
constexpr int kPageHeight = 954;   // 98 % of round(0.95 * 1024)

class SampleArticle : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(std::string(TRV_SOURCE_DIR) + "/test/fixtures/sample_article.txt", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::vector<ListSection> sections;
        std::string error;
        ASSERT_TRUE(ParseListSource(ss.str(), "sample_article.txt", sections, error)) << error;
        StarFree(ArticleList);
        ArticleList = STAR();
        ASSERT_TRUE(BuildList(sections, ArticleList, error)) << error;
        ArticlesLoaded = true;
        canvas_.SetFontName("Times New Roman");
        CurCanvas = &canvas_;
        LineW = 1;
        PageWidth = kPageWidth;
    }
    void TearDown() override {
        StarFree(ArticleList);
        ArticleList = STAR();
        ArticlesLoaded = false;
        CurCanvas = nullptr;
    }
    QtCanvas canvas_{kPageWidth, kPageHeight};
};

TEST_F(SampleArticle, LinesDoNotOverlapAndStayOnThePage) {
    const QString pngDir = qEnvironmentVariable("TRV_ARTICLE_PNG");
    for (int article = 1; article <= 4; ++article) {
        for (int size : {8, 12, 20, 32}) {
            ArticleView v;
            v.article = article;
            v.size = size;
            LayoutArticle(v);
            ASSERT_FALSE(v.words.empty());
            // Extents of every element, by line (all elements of a line share its y).
            std::map<int, std::vector<std::pair<int, int>>> lines;
            for (const auto& w : v.words) {
                canvas_.SetFontStyle(w.style);
                ShortString t = w.text;
                if (!t.empty() && t.back() == ' ') t.pop_back();
                lines[w.y].push_back({w.x, w.x + TextW(w.size, t)});
            }
            for (const auto& o : v.objects) {
                const ObjectExtent e = o.kind == kObjButtonLabel ? MeasureButtonLabel(o.text, o.size)
                                                                  : MeasureFormula(o.text, o.size);
                lines[o.y].push_back({o.x, o.x + e.width});
            }
            for (auto& [y, spans] : lines) {
                std::sort(spans.begin(), spans.end());
                for (std::size_t i = 0; i + 1 < spans.size(); ++i)
                    EXPECT_LE(spans[i].second, spans[i + 1].first)
                        << "article " << article << " size " << size << " line y " << y
                        << " element at x " << spans[i].first;
                EXPECT_LE(spans.back().second, kPageWidth) << "article " << article << " size " << size;
            }
            EXPECT_EQ(v.links.empty(), false);
            PaintArticle(v, 0);
            HighlightLinks(v, 0, 2);
            if (!pngDir.isEmpty())
                canvas_.Image().save(QDir(pngDir).filePath(
                    QStringLiteral("article%1_size%2.png").arg(article).arg(size)));
        }
    }
}

}  // namespace
}  // namespace trv

