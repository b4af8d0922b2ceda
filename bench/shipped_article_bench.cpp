// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out and painting the longest of the shipped articles (data/TRV.F00.txt)
// at the viewer's width on a 1280 x 1024 screen: what a pupil waits for when an
// article opens or the font size changes.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "articles/layout.h"
#include "articles/render.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "foundation/star.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"

using namespace trv;

namespace {

constexpr int kPageWidth = 960;    // 75 % of the form width
// round(0.95 * 1024) is 973, and 98 % of that is 953.54, which rounds up to 954.
constexpr int kPageHeight = 954;   // 98 % of round(0.95 * 1024)

// Section number of the article to time; Load sets it before the benchmarks run.
int g_longest = 0;

// Fills the global ArticleList, then lays out every section once at size 11 and keeps the tallest.
// A list that fails to parse or build ends the process with code 1.
void Load() {
    std::ifstream in(std::string(TRV_SOURCE_DIR) + "/data/TRV.F00.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<ListSection> sections;
    std::string error;
    if (!ParseListSource(ss.str(), "TRV.F00.txt", sections, error) || !BuildList(sections, ArticleList, error)) {
        std::fprintf(stderr, "shipped_article_bench: %s\n", error.c_str());
        std::exit(1);
    }
    ArticlesLoaded = true;
    QtCanvas canvas(kPageWidth, kPageHeight);
    canvas.SetFontName("Times New Roman");
    CurCanvas = &canvas;
    PageWidth = kPageWidth;
    int highest = 0;
    for (const auto& s : sections) {
        ArticleView v;
        v.article = s.number;
        v.size = 11;
        LayoutArticle(v);
        // DocHeight holds the height from the layout just done. The strict comparison keeps the
        // earlier article on a tie.
        if (DocHeight > highest) {
            highest = DocHeight;
            g_longest = s.number;
        }
    }
    // The canvas is local, so the global pointer must not outlive this function.
    CurCanvas = nullptr;
    std::fprintf(stderr, "longest article: %d (%d px at size 11)\n", g_longest, highest);
}

// Both sizes time the article that was tallest at size 11, even if another is taller at 32.
void BM_LongestArticleLayoutAndPaint(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    QtCanvas canvas(kPageWidth, kPageHeight);
    canvas.SetFontName("Times New Roman");
    CurCanvas = &canvas;
    LineW = 1;
    PageWidth = kPageWidth;
    RightEdge = kPageWidth;
    ArticleView v;
    v.article = g_longest;
    v.size = size;
    for (auto _ : state) {
        // Layout is repeated inside the loop, so each iteration pays for it as well as for the
        // paint.
        LayoutArticle(v);
        PaintArticle(v, 0);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
    state.counters["page_px"] = DocHeight;
    CurCanvas = nullptr;
}

BENCHMARK(BM_LongestArticleLayoutAndPaint)->Arg(11)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SetScreenSize(1280, 1024);
    Load();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
