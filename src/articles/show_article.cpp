// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "articles/show_article.h"

namespace trv {
namespace {
ArticleOpener& Opener() {
    static ArticleOpener o;
    return o;
}
}  // namespace

void ShowArticle(int article, int anchor) {
    // A copy: the opener may install another one (the viewer made on first use).
    const ArticleOpener o = Opener();
    if (o) o(article, anchor);
}

ArticleOpener SetArticleOpener(ArticleOpener opener) {
    ArticleOpener old = std::move(Opener());
    Opener() = std::move(opener);
    return old;
}

}  // namespace trv
