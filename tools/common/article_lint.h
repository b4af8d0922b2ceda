// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks an article source (the UTF-8 text that trvtool packs into TRV.Fnn)
// against what the program relies on: the articles and anchors it opens, links
// that lead somewhere, every figure used, the size of the list file, and the
// syntax slips that lay out wrongly without any error (a figure after text on
// its line, a formula holding two fractions, an unclosed link).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trv {

// The list file holds at most 65535 bytes of items; the articles keep 1.5 KB free.
inline constexpr std::size_t kArticleItemBudget = 64000;

// One message per problem: "NAME:LINE: article N: problem" (without LINE for a
// problem of the whole file). An empty result means the source is sound.
std::vector<std::string> LintArticles(std::string_view utf8Source, const std::string& sourceName,
                                      std::size_t itemBudget = kArticleItemBudget);

// A translation against the reference source (the Russian TRV.F00): the same
// articles, each with the same anchors, so that every link and every "?" of the
// program lands where it does in Russian. One message per difference.
std::vector<std::string> CompareArticles(std::string_view utf8Source, const std::string& sourceName,
                                         std::string_view utf8Reference, const std::string& referenceName);

// Totals of a sound source, for trvtool's summary.
struct ArticleTotals {
    int articles = 0;
    int lines = 0;          // items
    std::size_t bytes = 0;  // sum of item length + 1, as the list file counts them
};
ArticleTotals CountArticles(std::string_view utf8Source);

}  // namespace trv
