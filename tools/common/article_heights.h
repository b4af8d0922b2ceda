// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The loaded articles by the height of their page: where the screenshots and the
// window-fit sweep find the longest article to show.
#pragma once

#include <vector>

namespace trv {

class Canvas;

// The numbers of the articles 1..255 of the loaded article file, tallest page
// first, laid out on `canvas` (the fonts it measures with) at the page width
// and size.
std::vector<int> ArticlesTallestFirst(Canvas& canvas, int pageWidth, int size);

}  // namespace trv
