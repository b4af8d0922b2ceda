// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as article sources: the bytes, cut into lines at '\n', become
// section 1 of an in-memory article list (and section 2, the second half, so
// links have somewhere to point); both are laid out at sizes 6 and 32 and painted
// scrolled and hovered on a FakeCanvas.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "articles/layout.h"
#include "articles/render.h"
#include "drawing/draw_state.h"
#include "foundation/dialogs.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "foundation/star.h"
#include "platform/fake_canvas.h"

using namespace trv;

namespace {

std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n' || cur.size() == 255) {
            lines.push_back(cur);
            cur.clear();
            if (data[i] == '\n') continue;
        }
        cur.push_back(static_cast<char>(data[i]));
    }
    lines.push_back(cur);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 60000) return 0;
    SetStopHandler([](const ShortString&) {});
    std::vector<std::string> lines = Lines(data, size);
    std::vector<ListSection> sections(2);
    sections[0].number = 1;
    sections[1].number = 2;
    const std::size_t half = lines.size() / 2;
    sections[0].items = lines;
    sections[1].items.assign(lines.begin() + static_cast<std::ptrdiff_t>(half), lines.end());
    std::string error;
    StarFree(ArticleList);
    ArticleList = STAR();
    if (!BuildList(sections, ArticleList, error)) {
        sections.pop_back();
        ArticleList = STAR();
        if (!BuildList(sections, ArticleList, error)) return 0;
    }
    ArticlesLoaded = true;

    static FakeCanvas canvas(300, 400, FakeCanvas::Pixels::None);
    canvas.ClearRecords();
    CurCanvas = &canvas;
    LineW = 1;
    PageWidth = 300;
    for (int article : {1, 2}) {
        for (int size : {6, 32}) {
            ArticleView view;
            view.article = article;
            view.anchor = size == 6 ? 0 : 2;
            view.size = size;
            LayoutArticle(view);
            PaintArticle(view, 0);
            PaintArticle(view, -view.scroll);
            HighlightLinks(view, -view.scroll, 1);
            HighlightLinks(view, 0, 0);
            canvas.ClearRecords();
        }
    }
    CurCanvas = nullptr;
    return 0;
}
