// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The "?" of every trainer type leads into the shipped articles of every
// language: the article exists and, for an anchored type, marks that anchor.
// The English articles are the Russian ones translated: the program opens both
// by the same numbers and anchors, so the two files must not drift apart.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "articles/layout.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "trainers/trainer_info.h"

namespace trv {
namespace {

// What the program relies on in one article: its anchors, its figures in the
// order the article places them, and its link targets (article, anchor).
struct ArticleShape {
    std::set<int> anchors;
    std::vector<int> figures;
    std::multiset<std::pair<int, int>> links;
};

// Loads data/NAME.txt as the article list and reads each article's shape with
// the program's own tokenizer.
std::map<int, ArticleShape> ShippedShapes(const std::string& name) {
    std::ifstream in(std::string(TRV_SOURCE_DIR) + "/data/" + name + ".txt", std::ios::binary);
    const std::string src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<ListSection> sections;
    std::string error;
    std::map<int, ArticleShape> shapes;
    EXPECT_TRUE(ParseListSource(src, name, sections, error)) << error;
    EXPECT_TRUE(BuildList(sections, ArticleList, error)) << error;
    ArticlesLoaded = true;
    for (const ListSection& s : sections) {
        ArticleShape& shape = shapes[s.number];
        for (const ArticleToken& t : TokenizeArticle(s.number)) {
            int n = 0;
            if (t.text.size() > 2 && t.text[0] == '~' && t.text[1] == 'M' && (ReadNumber(t.text, 3, n), n > 0))
                shape.anchors.insert(n);
            if (t.text.size() > 2 && t.text[0] == '~' && (t.text[1] == 'f' || t.text[1] == 'F'))
                shape.figures.push_back((ReadNumber(t.text, 3, n), n));
            if (t.text.size() > 1 && t.text[0] == '#') {
                int target = 0, anchor = 0;
                const int after = ReadNumber(t.text, 2, target);
                if (after <= static_cast<int>(t.text.size()) && t.text[after - 1] == ',')
                    ReadNumber(t.text, after + 1, anchor);
                shape.links.insert({target, anchor});
            }
        }
    }
    return shapes;
}

TEST(ShippedArticleFiles, EnglishHasTheRussianArticlesAnchorsFiguresAndLinks) {
    const std::map<int, ArticleShape> ru = ShippedShapes("TRV.F00");
    const std::map<int, ArticleShape> en = ShippedShapes("TRV.F01");
    ASSERT_GE(ru.size(), 28u);
    std::set<int> ruArticles, enArticles;
    for (const auto& [n, shape] : ru) ruArticles.insert(n);
    for (const auto& [n, shape] : en) enArticles.insert(n);
    EXPECT_EQ(enArticles, ruArticles);
    for (const auto& [n, shape] : ru) {
        auto it = en.find(n);
        if (it == en.end()) continue;
        SCOPED_TRACE("article " + std::to_string(n));
        EXPECT_EQ(it->second.anchors, shape.anchors);
        EXPECT_EQ(it->second.figures, shape.figures);
        EXPECT_EQ(it->second.links, shape.links);
    }
}

class ShippedArticlesForTrainers : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedArticlesForTrainers, EveryTypesArticleAndAnchorExists) {
    std::set<std::pair<int, int>> places;  // (article, 0) and (article, anchor) that exist
    for (const auto& [n, shape] : ShippedShapes(GetParam())) {
        places.insert({n, 0});
        for (int anchor : shape.anchors) places.insert({n, anchor});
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

INSTANTIATE_TEST_SUITE_P(Languages, ShippedArticlesForTrainers, ::testing::Values("TRV.F00", "TRV.F01"));

}  // namespace
}  // namespace trv
