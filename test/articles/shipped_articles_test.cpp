// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The "?" of every trainer type leads into the shipped articles: the article
// exists and, for an anchored type, marks that anchor.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "articles/layout.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "trainers/trainer_info.h"

namespace trv {
namespace {

TEST(ShippedArticlesForTrainers, EveryTypesArticleAndAnchorExists) {
    std::ifstream in(std::string(TRV_SOURCE_DIR) + "/data/TRV.F00.txt", std::ios::binary);
    const std::string src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<ListSection> sections;
    std::string error;
    ASSERT_TRUE(ParseListSource(src, "TRV.F00.txt", sections, error)) << error;
    ASSERT_TRUE(BuildList(sections, ArticleList, error)) << error;
    ArticlesLoaded = true;
    std::set<std::pair<int, int>> places;  // (article, 0) and (article, anchor) that exist
    for (const ListSection& s : sections) {
        places.insert({s.number, 0});
        for (const ArticleToken& t : TokenizeArticle(s.number)) {
            int n = 0;
            if (t.text.size() > 2 && t.text[0] == '~' && t.text[1] == 'M' && (ReadNumber(t.text, 3, n), n > 0))
                places.insert({s.number, n});
        }
    }
    ASSERT_FALSE(AllTrainers().empty());
    int checked = 0;
    for (const TrainerInfo* info : AllTrainers())
        for (int t = 1; t <= info->TypeCount(); ++t) {
            const TrainerType& type = info->Type(t);
            if (type.article == 0) continue;  // opened by what the example holds
            ++checked;
            EXPECT_TRUE(places.count({type.article, type.anchor}))
                << "trainer " << info->number << ", type " << t << ": article " << type.article << ", anchor "
                << type.anchor;
        }
    EXPECT_GE(checked, 8) << "the integer trainer alone has eight types";
    EXPECT_TRUE(places.count({3, 5})) << "the mixed-number verdict link";
}

}  // namespace
}  // namespace trv
