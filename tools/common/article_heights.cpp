// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/article_heights.h"

#include <algorithm>
#include <utility>

#include "articles/layout.h"
#include "drawing/draw_state.h"

namespace trv {

// Lays out the articles 1..255 one by one and sorts them by the DocHeight that each layout leaves
// behind. The layout works through the globals CurCanvas and PageWidth, so both are set before the
// loop and put back after it. Equal heights stay in number order; heights of zero or less are
// dropped.
std::vector<int> ArticlesTallestFirst(Canvas& canvas, int pageWidth, int size) {
    Canvas* const keep = CurCanvas;
    const int keepWidth = PageWidth;
    CurCanvas = &canvas;
    PageWidth = pageWidth;
    std::vector<std::pair<int, int>> heights;
    for (int a = 1; a <= 255; ++a) {
        ArticleView v;
        v.article = a;
        v.size = size;
        LayoutArticle(v);
        heights.push_back({DocHeight, a});
    }
    CurCanvas = keep;
    PageWidth = keepWidth;
    std::stable_sort(heights.begin(), heights.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::vector<int> r;
    for (const auto& h : heights)
        if (h.first > 0) r.push_back(h.second);
    return r;
}

}  // namespace trv
