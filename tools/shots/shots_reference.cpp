// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes of the shipped reference articles (data/TRV.F00.txt, and the English
// data/TRV.F01.txt in the scenes ending in _en): every article in the viewer at
// its top and at every anchor the program opens, at sizes 11 and 20 (the four
// longest also at 6 and 32), and each whole page cut into screens so that the
// text can be read through from top to bottom.
#include <QImage>
#include <QScrollBar>
#include <QSpinBox>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "articles/forms/Uask.h"
#include "common/article_heights.h"
#include "articles/layout.h"
#include "articles/render.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "foundation/settings.h"
#include "platform/qt/qt_canvas.h"
#include "shots.h"

namespace {

std::filesystem::path DataFile(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" / name;
}

std::string ReadSource(const std::string& name) {
    std::ifstream in(DataFile(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// (article, anchor) pairs the program opens with a non-zero anchor.
const std::vector<std::pair<int, int>> kAnchors = {{2, 2},  {2, 3},  {2, 4},  {2, 6},  {3, 5},
                                                   {14, 1}, {14, 2}, {14, 3}, {15, 2}, {15, 3},
                                                   {18, 1}, {18, 2}, {18, 5}, {18, 6}, {18, 7}};

std::vector<int> Articles(const std::string& src) {
    std::vector<trv::ListSection> sections;
    std::string error;
    std::vector<int> r;
    if (trv::ParseListSource(src, "TRV.F00.txt", sections, error))
        for (const auto& s : sections) r.push_back(s.number);
    return r;
}

// The articles with the tallest pages at the viewer's width and size 11.
std::vector<int> Longest(int count) {
    trv::QtCanvas canvas(960, 10);
    canvas.SetFontName("Times New Roman");
    std::vector<int> r = trv::ArticlesTallestFirst(canvas, 960, 11);
    if (static_cast<int>(r.size()) > count) r.resize(static_cast<std::size_t>(count));
    return r;
}

// The shipped articles packed into a fresh working directory with the settings:
// what the program has at start-up (Russian), or after choosing English. With
// the English interface file beside them the English articles come with English
// figure words; without it they stand in for the built-in article file.
struct Shipped {
    trv::shots::WorkDir dir;
    std::string src;
    bool ok = false;
    explicit Shipped(bool english = false) : src(ReadSource(english ? "TRV.F01.txt" : "TRV.F00.txt")) {
        trv::shots::SetScreen(1280, 1024);
        const bool withLanguage = english && std::filesystem::exists(DataFile("TRK.L01.txt"));
        ok = trv::shots::PackList(english && withLanguage ? "TRV.F01" : "TRV.F00", src) &&
             (!withLanguage || trv::shots::PackList("TRK.L01", ReadSource("TRK.L01.txt")));
        trv::OpenSettings();
        trv::LangSelect(withLanguage ? 1 : 0);
    }
    ~Shipped() { trv::LangSelect(0); }
};

// Opens the viewer as a trainer's "?" would, with the viewer's saved size.
void Open(trv::shots::Context& ctx, const std::string& prefix, int article, int anchor, int size) {
    trv::SaveFontSize(size, "Uask");
    trv::TFask* v = trv::EnsureArticleViewer();
    trv::shots::OnModal([&] {
        trv::shots::SavePng(ctx, v,
                            prefix + "ref_" + std::to_string(article) + "_a" + std::to_string(anchor) + "_s" +
                                std::to_string(size));
        v->BexClick();
    });
    v->ShowArticle(article, anchor);
}

void ViewerShots(trv::shots::Context& ctx, bool english) {
    Shipped shipped(english);
    if (!shipped.ok) return;
    const std::string prefix = english ? "en_" : "";
    const std::vector<int> articles = Articles(shipped.src);
    for (int a : articles)
        for (int size : {11, 20}) Open(ctx, prefix, a, 0, size);
    for (auto [a, anchor] : kAnchors)
        for (int size : {11, 20}) Open(ctx, prefix, a, anchor, size);
    for (int a : Longest(4))
        for (int size : {6, 32}) Open(ctx, prefix, a, 0, size);
}

// Whole pages at the viewer's width (3/4 of the screen's), cut into pieces of one screen.
void PageShots(trv::shots::Context& ctx, bool english, int width, std::initializer_list<int> sizes,
               const std::string& tag) {
    Shipped shipped(english);
    if (!shipped.ok) return;
    const std::string prefix = (english ? "en_" : "") + tag;
    trv::QtCanvas canvas(width, 10);
    canvas.SetFontName("Times New Roman");
    trv::Canvas* keep = trv::CurCanvas;
    trv::CurCanvas = &canvas;
    trv::PageWidth = width;
    trv::LineW = 1;
    trv::RightEdge = width;
    for (int a : Articles(shipped.src)) {
        for (int size : sizes) {
            trv::ArticleView v;
            v.article = a;
            v.size = size;
            trv::LayoutArticle(v);
            const int h = trv::DocHeight;
            canvas.Resize(width, h);
            trv::PaintArticle(v, 0);
            const QImage page = canvas.Image().copy();
            constexpr int kScreen = 1000;
            for (int y = 0, k = 1; y < h; y += kScreen, ++k)
                trv::shots::SaveImage(ctx, page.copy(0, y, width, std::min(kScreen, h - y)),
                                      prefix + "page_" + std::to_string(a) + "_s" + std::to_string(size) + "_" +
                                          std::to_string(k));
        }
    }
    trv::CurCanvas = keep;
}

}  // namespace

SHOT_SCENE(reference_viewer) { ViewerShots(ctx, false); }
SHOT_SCENE(reference_viewer_en) { ViewerShots(ctx, true); }
SHOT_SCENE(reference_pages) { PageShots(ctx, false, 960, {11, 20}, ""); }
SHOT_SCENE(reference_pages_en) { PageShots(ctx, true, 960, {11, 20}, ""); }
// The largest size on the smallest screen, where long worked examples are drawn smaller.
SHOT_SCENE(reference_pages_small) { PageShots(ctx, false, 768, {32}, "small_"); }
SHOT_SCENE(reference_pages_small_en) { PageShots(ctx, true, 768, {32}, "small_"); }
