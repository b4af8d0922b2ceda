// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the article viewer, as the core and every window see it. The viewer
// installs the real opener when it is created; until then, and whenever no
// article file is loaded, ShowArticle returns at once.
#pragma once

#include <functional>

namespace trv {

using ArticleOpener = std::function<void(int article, int anchor)>;

void ShowArticle(int article, int anchor);
ArticleOpener SetArticleOpener(ArticleOpener opener);

}  // namespace trv
