// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/lang.h"

#include <gtest/gtest.h>

#include "foundation/dialogs.h"
#include "support/list_fixture.h"

namespace trv {
namespace {

using test::TempDir;
using test::WriteBytes;
using test::WriteListSource;

class Lang : public ::testing::Test {
protected:
    void TearDown() override {
        LangSelect(0);  // in the emptied directory: frees both lists
        RefillSharedTexts();
    }
    TempDir dir_;
    StopRecorder stops_;
};

std::string ChainSection() {
    // Item i of section 30 redirects to item i + 1; item 41 is the text.
    std::string s = "## 30\n";
    for (int i = 1; i <= 40; ++i) s += "@ 30 " + std::to_string(i + 1) + "\n";
    return s + "end of chain\n";
}

const std::string kEnglish =
    "## 1\nEnglish\nmain two\nmain three\n"
    "## 2\n@ 1 3\n@ 13\n@  1   3\n@ x 3\n@ 2 6\n@ 2 5\n@ 2 7\n@ 0000012 3\n@ 1 3 more words\n"
    "## 6\nyes-6-1\nCompute:  \nwhole\nno plus\nYes\nNo\n"
    "## 5\n\n\n@ 5 3\n" + std::string(5, '\n') + "Find real\nroots of\n" + ChainSection();

TEST_F(Lang, WithoutLanguageFilesEverythingIsBuiltIn) {
    EXPECT_EQ(LangCount(), 0);
    EXPECT_EQ(LangFileName(1), "");
    EXPECT_EQ(LangName(1), "");
    LangSelect(0);
    EXPECT_FALSE(LangActive);
    EXPECT_FALSE(ArticlesLoaded);
    EXPECT_EQ(LangLookup("выход"_cp, 1, 5), "выход"_cp);
    RefillSharedTexts();
    EXPECT_EQ(TxtYes, "Да"_cp);
    EXPECT_EQ(TxtNo, "Нет"_cp);
    EXPECT_EQ(TxtFindRoots, "Найти действительные корни уравнения"_cp);
    EXPECT_EQ(MsgNoPlus, "Знак \"+\" в записи чисел не ставят!"_cp);
    EXPECT_TRUE(stops_.Messages().empty());
}

TEST_F(Lang, ArticleFileNames) {
    EXPECT_EQ(ArticleFileName(0), "TRV.F00");
    EXPECT_EQ(ArticleFileName(7), "TRV.F07");
    EXPECT_EQ(ArticleFileName(10), "TRV.F10");
    EXPECT_EQ(ArticleFileName(12), "TRV.F12");
}

TEST_F(Lang, UnusableFilesAreSkippedByEveryWalk) {
    WriteListSource("TRK.L07", "## 1\nEnglish\n");
    WriteListSource("TRK.L03", "## 1\nDeutsch\n");
    WriteListSource("TRK.LAB", "## 1\nLetters\n");     // name ends in letters
    WriteListSource("TRK.L-1", "## 1\nNegative\n");    // a negative number
    WriteListSource("TRK.L 4", "## 1\nBlank\n");       // leading blank allowed: usable
    WriteBytes("TRK.L05", std::string("\x05\x00\x00\x00", 4));  // wrong size
    std::filesystem::create_directory("TRK.L09");
    WriteListSource("TRV.F02", "## 1\nArtikel\n");

    EXPECT_EQ(LangCount(), 3);
    EXPECT_EQ(LangFileName(1), "TRK.L 4");
    EXPECT_EQ(LangFileName(2), "TRK.L03");
    EXPECT_EQ(LangFileName(3), "TRK.L07");
    EXPECT_EQ(LangFileName(4), "");
    EXPECT_EQ(LangFileName(0), "");
    EXPECT_EQ(LangName(2), "Deutsch");
    EXPECT_EQ(LangName(3), "English");
    EXPECT_EQ(LangName(-1), "");

    // Language 2 reads TRV.F02 whatever digits end its language file's name.
    LangSelect(2);
    EXPECT_TRUE(LangActive);
    ASSERT_TRUE(ArticlesLoaded);
    EXPECT_EQ(StarGetItem(ArticleList, 1, 1), "Artikel");
    EXPECT_EQ(LangLookup("x", 1, 1), "Deutsch");
    LangSelect(3);
    EXPECT_FALSE(ArticlesLoaded);
    EXPECT_EQ(ArticleList.State, 0);
    EXPECT_EQ(LangLookup("x", 1, 1), "English");
    EXPECT_TRUE(stops_.Messages().empty());
}

TEST_F(Lang, LookupAndRedirections) {
    WriteListSource("TRK.L01", kEnglish);
    ASSERT_EQ(LangCount(), 1);
    LangSelect(1);
    ASSERT_TRUE(LangActive);
    struct Case { int section, item; const char* text; };
    const Case cases[] = {
        {1, 3, "main three"},
        {2, 1, "main three"},  // "@ 1 3"
        {2, 2, "@ 13"},        // four characters: not a redirection
        {2, 3, "main three"},  // runs of blanks
        {2, 4, ""},            // not a number: section 65535
        {2, 5, ""},            // (2,6) leads back to (2,5)
        {2, 7, ""},            // redirects to itself
        {5, 3, ""},            // "@ 5 3" at (5,3)
        {2, 8, "main three"},  // words cut to six characters: "000001"
        {2, 9, "main three"},
        {1, 9, ""},            // a pair the file lacks: not the default
        {40, 1, ""},
        {30, 41 - kMaxRedirections, "end of chain"},
        {30, 40 - kMaxRedirections, ""},  // one step too many
        {0, 1, ""},
        {70000, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LangLookup("default", c.section, c.item).str(), c.text) << c.section << "," << c.item;

    RefillSharedTexts();
    EXPECT_EQ(TxtYes, "Yes");
    EXPECT_EQ(TxtNo, "No");
    EXPECT_EQ(TxtCompute, "Compute:  ");
    EXPECT_EQ(TxtFindRoots, "Find real roots of");
    EXPECT_EQ(MsgRight, "");  // (7, 4) is missing
    EXPECT_TRUE(stops_.Messages().empty());

    LangSelect(0);
    EXPECT_FALSE(LangActive);
    EXPECT_EQ(LangList.State, 0);
    EXPECT_EQ(LangLookup("default", 1, 3), "default");
}

// A file gone since the combo was filled says so once and leaves the built-in
// texts and articles, rather than a stop window for every text fetched.
TEST_F(Lang, LanguageFileGoneBeforeSelection) {
    WriteListSource("TRK.L01", kEnglish);
    WriteListSource("TRV.F00", "## 3\nstatya\n");
    WriteListSource("TRV.F01", "## 3\narticle\n");
    ASSERT_EQ(LangCount(), 1);
    std::filesystem::remove("TRK.L01");
    LangSelect(1);
    EXPECT_FALSE(LangActive);
    ASSERT_TRUE(ArticlesLoaded);
    EXPECT_EQ(StarGetItem(ArticleList, 3, 1), "statya");
    RefillSharedTexts();
    EXPECT_EQ(LangLookup("default", 1, 1), "default");
    EXPECT_EQ(LangText(Txt::MainExit), "выход"_cp);
    EXPECT_EQ(stops_.Messages(), std::vector<ShortString>{"Файл не найден!"_cp});
}

}  // namespace
}  // namespace trv
