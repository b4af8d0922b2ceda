// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/see_reference.h"

#include "answers/answers.h"
#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "platform/qt/image_box.h"

namespace trv {

// The handlers keep a reference to fontSize, so it must outlive the image's events.
void WireSeeReference(ImageBox* image, const int& fontSize) {
    image->OnMouseMove = [image, &fontSize](int x, int y) {
        if (RefArticle == 0) return;
        Canvas* old = CurCanvas;
        CurCanvas = &image->Canvas();
        RedrawRefLink(fontSize, OverRefLink(x, y) ? clRed : clBlack);
        CurCanvas = old;
    };
    // It captures nothing: the article and anchor are read at the click, so the link follows the
    // latest check, and 0 opens nothing.
    auto open = [](int x, int y) {
        if (RefArticle > 0 && OverRefLink(x, y)) ShowArticle(RefArticle, RefAnchor);
    };
    image->OnClick = open;
    image->OnDblClick = open;
}

}  // namespace trv
