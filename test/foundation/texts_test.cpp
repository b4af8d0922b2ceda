// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The registry of interface texts is the whole truth: the program fetches no
// pair past it, and every registered text is shown somewhere. (Order, room and
// the defaults' code page are checked when texts.cpp compiles.)
#include "foundation/texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/dialogs.h"
#include "foundation/lang.h"
#include "support/list_fixture.h"

namespace trv {
namespace {

std::string SourcesOf(const std::filesystem::path& dir, const std::string& skip) {
    std::string all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string rel = std::filesystem::relative(e.path(), dir).generic_string();
        std::ifstream in(e.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (rel.rfind(skip, 0) != 0 && text.find("LangLookup(") != std::string::npos)
            ADD_FAILURE() << rel << " fetches a pair past the registry: use LangText(Txt::...)";
        all += text;
    }
    return all;
}

TEST(Texts, EveryPairThroughTheRegistryAndEveryTextShown) {
    const std::string src = SourcesOf(std::filesystem::path(TRV_SOURCE_DIR) / "src", "foundation/lang.");
    for (const TextPair& p : RegisteredTexts()) {
        if (p.section == 1 && p.item == 1) continue;  // the name, read with LangName
        EXPECT_NE(src.find("Txt::" + std::string(p.name)), std::string::npos)
            << p.name << " (" << p.section << "," << p.item << ") is registered but never shown";
    }
    EXPECT_EQ(FindText(1, 7), &TextOf(Txt::MainExit));
    EXPECT_EQ(FindText(2, 1), nullptr);
    EXPECT_EQ(FindText(24, 99), nullptr);
}

TEST(Texts, LangTextGivesTheDefaultOrTheLanguagesItem) {
    test::TempDir dir;
    StopRecorder stops;
    EXPECT_EQ(LangText(Txt::MainExit), "выход"_cp);
    EXPECT_EQ(LangText(Txt::CheckSeeReference), "Cмотри \"Справочные материалы\""_cp);
    test::WriteListSource("TRK.L01", "## 1\nEnglish\n-\n-\n-\n-\n-\nExit\n## 24\n-\n-\n-\n@ 1 7\n");
    LangSelect(1);
    EXPECT_EQ(LangText(Txt::MainExit), "Exit");
    EXPECT_EQ(LangText(Txt::FigKTimes), "Exit");
    EXPECT_EQ(LangText(Txt::FigKilometres), "");  // missing: blank, not the Russian
    LangSelect(0);
    EXPECT_EQ(LangText(Txt::FigKilometres), "км"_cp);
    EXPECT_TRUE(stops.Messages().empty());
}

}  // namespace
}  // namespace trv
