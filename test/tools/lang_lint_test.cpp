// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The translator's tools: the template holds exactly the registered texts, the
// shipped languages pass the language lint, and each of its rules fires on a
// small file that breaks just that rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/lang_lint.h"
#include "foundation/lang.h"
#include "foundation/texts.h"
#include "support/list_fixture.h"

namespace trv {
namespace {

using Pair = std::pair<int, int>;

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& m : v) s += m + "\n";
    return s;
}

std::string ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << file;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every registered pair translated ("t5.3" for (5,3)), with the changes asked
// for; an empty text in changes removes the pair's item and all after it.
LanguageFile Sound(const std::map<Pair, std::string>& changes = {}) {
    std::map<int, std::vector<std::string>> items;
    for (const TextPair& p : RegisteredTexts()) {
        auto& v = items[p.section];
        v.resize(p.item);
        v[p.item - 1] = p.section == 1 && p.item == 1 ? "Test" : "t" + std::to_string(p.section) + "." + std::to_string(p.item);
    }
    for (const auto& [at, text] : changes) {
        auto& v = items[at.first];
        if (text.empty()) v.resize(static_cast<std::size_t>(at.second - 1));
        else {
            if (v.size() < static_cast<std::size_t>(at.second)) v.resize(at.second);
            v[at.second - 1] = text;
        }
    }
    LanguageFile f;
    for (auto& [s, v] : items)
        if (!v.empty()) f.sections.push_back({static_cast<std::uint16_t>(s), v});
    return f;
}

TEST(LangTemplate, HoldsEveryRegisteredPairInOrderAndNothingElse) {
    LanguageFile blank;
    std::string error;
    ASSERT_TRUE(ParseLanguageSource(LanguageTemplate(), "template", blank, error)) << error;
    // Each pair stands where the program looks for it, under a note naming it
    // with its Russian text; the positions between are empty.
    std::size_t registered = 0;
    for (const ListSection& s : blank.sections)
        for (std::size_t k = 1; k <= s.items.size(); ++k) {
            const Pair at{s.number, static_cast<int>(k)};
            EXPECT_EQ(s.items[k - 1], "") << at.first << "," << at.second;
            if (FindText(at.first, at.second)) {
                ++registered;
                EXPECT_EQ(blank.noted.at(at), at);
            }
        }
    EXPECT_EQ(registered, RegisteredTexts().size());
    const std::string text = LanguageTemplate();
    EXPECT_NE(text.find("#| 1,8 main menu: the red line ST3 (room 44): "
                        "\"Следует освоить решение всех примеров без калькулятора !\"\n\n"),
              std::string::npos);
    EXPECT_NE(text.find("#| 2,1 not used: leave the line empty\n\n"), std::string::npos);
    // Blank, it is a file of missing translations and nothing worse.
    for (const std::string& m : LintLanguage(blank, "template"))
        EXPECT_TRUE(m.find("empty") != std::string::npos || m.find("name is empty") != std::string::npos) << m;
}

TEST(LangTemplate, KeepsTranslations) {
    const LanguageFile sound = Sound();
    LanguageFile again;
    std::string error;
    ASSERT_TRUE(ParseLanguageSource(LanguageTemplate(&sound), "again", again, error)) << error;
    EXPECT_EQ(Join(LintLanguage(again, "again")), "");
}

// Each shipped language is its own template (notes and order follow the
// registry: after a change there, `trvtool lang-template FILE` writes it anew)
// and passes the lint with every pair translated.
std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(std::string(TRV_SOURCE_DIR) + "/data"))
        if (e.path().filename().string().rfind("TRK.L", 0) == 0) files.push_back(e.path().string());
    return files;
}

TEST(LangLint, TheShippedLanguagesPassAndAreTheirOwnTemplates) {
    for (const std::string& file : ShippedLanguages()) {
        EXPECT_EQ(Join(LintLanguageFile(file)), "") << file;
        LanguageFile f;
        std::string error;
        ASSERT_TRUE(ReadLanguageFile(file, f, error)) << error;
        EXPECT_EQ(CountLanguage(f).pairs, static_cast<int>(RegisteredTexts().size()));
        EXPECT_TRUE(LanguageTemplate(&f) == ReadText(file))
            << file << " is not its own template: `trvtool lang-template " << file << "` writes it anew";
    }
}

TEST(LangLint, EachRuleFiresNamingSectionItemAndProblem) {
    EXPECT_EQ(Join(LintLanguage(Sound(), "t")), "");
    struct Case {
        const char* what;
        std::map<Pair, std::string> changes;
        const char* expected;  // the start of the one message
    };
    const std::string longName(255, 'N');
    const Case cases[] = {
        {"missing", {{{22, 13}, ""}}, "t: section 22, item 13: missing (the Russian: \"Ошибка ввода!\")"},
        {"unknown pair", {{{9, 25}, "x"}}, "t: section 9, item 25: the program does not use this pair"},
        {"past the end", {{{24, 30}, "x"}}, "t: section 24, item 9: the program does not use this pair"},
        {"unknown section", {{{23, 1}, "x"}}, "t: section 23: the program uses no text of this section"},
        {"loop", {{{5, 3}, "@ 5 3"}}, "t: section 5, item 3: the redirections go round in a loop: 5,3 -> 5,3"},
        {"to a missing pair", {{{5, 3}, "@ 22 13"}, {{22, 13}, ""}},
         "t: section 5, item 3: redirects to section 22, item 13, which the file lacks"},
        {"to an unused pair", {{{5, 3}, "@ 5 1"}},
         "t: section 5, item 3: redirects to section 5, item 1, which the program does not use"},
        {"not numbers", {{{5, 3}, "@ five 3"}}, "t: section 5, item 3: the redirection \"@ five 3\" does not name"},
        {"too short", {{{5, 3}, "@ 13"}}, "t: section 5, item 3: \"@ 13\" begins with \"@\" but is too short"},
        {"empty", {{{5, 3}, " "}}, ""},  // a blank is a text: no message
        {"long name", {{{1, 1}, longName}}, "t: section 1, item 1: the language's name has 255 characters"},
        {"name redirects", {{{1, 1}, "@ 1 2"}}, "t: section 1, item 1: the language's name cannot be a redirection"},
        {"no room", {{{1, 7}, "Leave the program now"}},
         "t: section 1, item 7: 21 characters, but the caption has room for 12"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> m = LintLanguage(Sound(c.changes), "t");
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(Join(m), "") << c.what;
            continue;
        }
        ASSERT_FALSE(m.empty()) << c.what;
        EXPECT_EQ(m[0].rfind(c.expected, 0), 0u) << c.what << ": " << Join(m);
    }
    // A redirection to a pair that is itself untranslated leaves it blank too.
    LanguageFile f = Sound({{{5, 3}, "@ 1 2"}});
    f.sections[0].items[1].clear();
    EXPECT_NE(Join(LintLanguage(f, "t")).find("section 5, item 3: empty: not translated"), std::string::npos);
    // A chain longer than the program follows never ends for the pupil.
    std::map<Pair, std::string> chain;
    const auto texts = RegisteredTexts();
    for (std::size_t k = 1; k <= 1 + kMaxRedirections; ++k)
        chain[{texts[k].section, texts[k].item}] =
            "@ " + std::to_string(texts[k + 1].section) + " " + std::to_string(texts[k + 1].item);
    EXPECT_NE(Join(LintLanguage(Sound(chain), "t")).find(": more than 32 redirections in a row"), std::string::npos);
}

TEST(LangLint, SourcesAndPackedFilesCarryLinesAndDamage) {
    test::TempDir dir;
    std::string text = LanguageTemplate(&static_cast<const LanguageFile&>(Sound()));
    // A line lost before the quadratic trainer's title shifts the pairs under
    // their notes: the lint says so at the line.
    const std::size_t at = text.find("\nt5.2\n");
    ASSERT_NE(at, std::string::npos);
    text.erase(at + 1, std::string("t5.2\n").size());
    std::ofstream("shifted.txt", std::ios::binary) << text;
    const std::string shifted = Join(LintLanguageFile("shifted.txt"));
    EXPECT_NE(shifted.find("shifted.txt:"), std::string::npos) << shifted;
    EXPECT_NE(shifted.find(": section 5, item 2: the note above the line names 5,3"), std::string::npos) << shifted;

    std::ofstream("bad.txt", std::ios::binary) << "## 1\nEnglish\n## 2\n\xE2\x9C\x93 tick\n";
    EXPECT_EQ(Join(LintLanguageFile("bad.txt")),
              "bad.txt:4: character at byte 1 is not valid UTF-8 or lies outside code page 1251\n");
    test::WriteBytes("TRK.L02", std::string("\x05\x00\x00\x00\x01", 5));
    EXPECT_EQ(Join(LintLanguageFile("TRK.L02")), "TRK.L02: 5 bytes, but its header says 9\n");
    EXPECT_EQ(Join(LintLanguageFile("gone.txt")), "gone.txt: cannot open\n");
}

}  // namespace
}  // namespace trv
