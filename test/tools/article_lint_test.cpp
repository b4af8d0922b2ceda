// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The article lint of trvtool: the shipped articles pass it, and each rule fires
// on a small source that breaks just that rule.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/article_lint.h"

namespace trv {
namespace {

// Checks the article lint on strings: LintArticles returns a list of messages, Join turns it into
// one string, and a test expects that string to be empty or to contain part of a message. Sound
// builds a small source that passes, and most other tests spoil one spot of it by an added line, a
// replaced anchor or an erased piece, so its line numbers, articles and anchors are relied on
// below. CompareArticles is checked the same way on two such sources.
std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& m : v) s += m + "\n";
    return s;
}

TEST(ArticleLint, TheShippedArticlesPass) {
    const std::string file = std::string(TRV_SOURCE_DIR) + "/data/TRV.F00.txt";
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    const std::string src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Join(LintArticles(src, "TRV.F00.txt")), "");
    const ArticleTotals t = CountArticles(src);
    EXPECT_EQ(t.articles, 28);
    EXPECT_LE(t.bytes, kArticleItemBudget);
}

// Every article the program opens, with its required anchors, and all 82
// figures in article 1: a sound source. "{3}" marks where a case adds a line.
std::string Sound(const std::string& extraIn3 = "", const std::string& anchor35 = "~M5 Смешанная дробь ~h") {
    std::string s;
    // These are 28 numbers, the count the shipped file is held to. 17, 60 and 61 are absent, and
    // later cases need that: a link to 17 must fail, and 60 and 61 are added by hand.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 23, 24, 31, 32, 33, 34, 51, 52, 53,
                  54, 55}) {
        s += "## " + std::to_string(n) + "\n";
        s += "Статья " + std::to_string(n) + ". #1 Ссылка# ~h\n";
        if (n == 1)
            for (int f = 1; f <= 82; ++f) s += "~F" + std::to_string(f) + ",C\n";
        // Anchors 2, 3, 4 and 6 are the ones the integer trainer's types name in article 2. Anchor
        // 9 stays out for the case of the link to 2,9.
        if (n == 2) s += "~M2 a ~h ~M3 b ~h ~M4 c ~h ~M6 d ~h\n";
        if (n == 3) s += anchor35 + "\n" + extraIn3 + (extraIn3.empty() ? "" : "\n");
        if (n == 14) s += "~M1 a ~h ~M2 b ~h ~M3 c ~h\n";
        if (n == 15) s += "~M2 a ~h ~M3 b ~h\n";
        if (n == 18) s += "~M1 a ~h ~M2 b ~h ~M5 c ~h ~M6 d ~h ~M7 e ~h\n";
    }
    return s;
}

// The baseline for the cases below: they search the output for one part, so a complaint about the
// unspoilt source would go unnoticed there.
TEST(ArticleLint, ASoundSourcePasses) {
    EXPECT_EQ(Join(LintArticles(Sound(), "t.txt")), "");
}

TEST(ArticleLint, EachRuleFiresWithArticleLineAndProblem) {
    struct Case {
        const char* what;
        std::string source;
        std::string expected;  // a part of one message
    };
    // Article 3 starts on line 88 of the sound source: its "## 3", its first
    // line, the anchor line; the added line is line 91.
    const std::vector<Case> cases = {
        {"a required anchor missing", Sound("", "Без якоря ~h"), "t.txt:88: article 3: anchor 5 is missing"},
        {"a link to a missing article", Sound("#17 в никуда#"), "t.txt:91: article 3: link to 17: there is no article 17"},
        {"a link to a missing anchor", Sound("#2,9 к девятому#"), "article 3: link to 2,9: article 2 has no anchor 9"},
        {"anchor 0", Sound("~M0 верх"), "t.txt:91: article 3: \"~M0\""},
        {"an anchor twice", Sound("~M5 снова"), "article 3: anchor 5 appears twice (first on line 90)"},
        {"a character outside cp1251", Sound("a ≠ b"), "t.txt:91: article 3: a character outside code page 1251"},
        {"a line over 255 characters", Sound(std::string(256, 'x')), "t.txt:91: article 3: the line has 256 characters"},
        {"a figure after text on its line", Sound("текст ~F1,C"), "\"~F1,C\" follows text on its line"},
        {"a figure that does not exist", Sound("~h ~F83,C"), "figure 83 does not exist"},
        {"two fractions in one formula", Sound("`1/2 + /1/3`"), "holds more than two \"/\""},
        {"an equation after a fraction", Sound("`1/8 = 0,125`"), "the denominator holds a relation"},
        {"a prefix without its leading slash", Sound("`x = 3/4`"), "the numerator holds a relation"},
        {"punctuation after a fraction", Sound("`1/8;`"), "text after the fraction"},
        {"a fraction inside brackets", Sound("`(1/2)^3^`"), "unbalanced brackets in the numerator"},
        {"an unclosed link", Sound("#2,2 без конца"), "t.txt:91: article 3: a link is not closed on its line"},
        {"an unclosed formula", Sound("`x + 1"), "a formula is not closed on its line"},
        {"an unknown colour", Sound("~(Pink) текст"), "unknown colour \"Pink\""},
        {"an unknown command", Sound("~n текст"), "unknown command \"~n\""},
    };
    for (const Case& c : cases) {
        const std::string out = Join(LintArticles(c.source, "t.txt"));
        EXPECT_NE(out.find(c.expected), std::string::npos) << c.what << ":\n" << out;
    }
}

TEST(ArticleLint, WholeFileRules) {
    std::string noArticle = Sound();
    // With one argument erase cuts to the end of the string; 55 is the last article, so no other
    // goes with it.
    noArticle.erase(noArticle.find("## 55\n"));
    EXPECT_NE(Join(LintArticles(noArticle, "t.txt")).find("t.txt: article 55 is missing"), std::string::npos);

    std::string noFigure = Sound();
    // 7 is the length of "~F82,C\n", so the whole line goes and no blank one stays.
    noFigure.erase(noFigure.find("~F82,C\n"), 7);
    EXPECT_NE(Join(LintArticles(noFigure, "t.txt")).find("figures never used: 82"), std::string::npos);

    const std::string sound = Sound();
    const std::size_t bytes = CountArticles(sound).bytes;
    // The budget is inclusive: a total of exactly bytes passes, and a budget one byte smaller is
    // exceeded.
    EXPECT_EQ(Join(LintArticles(sound, "t.txt", bytes)), "");
    EXPECT_NE(Join(LintArticles(sound, "t.txt", bytes - 1)).find("bytes of items, over the budget of"),
              std::string::npos);
}

// Another language's articles keep the Russian articles and anchors, so every
// link and every "?" lands where it does in Russian; notes are not articles.
TEST(ArticleLint, ATranslationHasTheArticlesAndAnchorsOfTheReference) {
    const std::string russian = Sound() + "## 60\nЛишняя статья.\n";
    EXPECT_EQ(Join(CompareArticles("#| a translator's note\n" + russian, "F01", russian, "F00")), "");
    std::string english = Sound("~M7 extra ~h", "");  // article 3: anchor 5 gone, 7 added
    english += "## 61\nAn article of its own.\n";
    const std::string out = Join(CompareArticles(english, "F01", russian, "F00"));
    EXPECT_NE(out.find("F01:88: article 3: anchors missing that F00 has: 5\n"), std::string::npos) << out;
    EXPECT_NE(out.find("F01:88: article 3: anchors that F00 lacks: 7\n"), std::string::npos) << out;
    EXPECT_NE(out.find("F01: article 60 is missing (F00 has it)\n"), std::string::npos) << out;
    EXPECT_NE(out.find(": article 61: F00 has no such article\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace trv
