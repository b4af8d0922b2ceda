// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/list_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/dialogs.h"
#include "support/list_fixture.h"

namespace trv {
namespace {

using test::TempDir;

// Repeats a whole string, which std::string(n, c) cannot do for a Cyrillic letter, since that
// takes two bytes in UTF-8. A count of zero or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

TEST(ListSource, PackThenUnpackGivesTheSourceBackByteForByte) {
    TempDir dir;
    StopRecorder stops;
    // The headings run 3, 1, 65535, 2, so the byte comparison below also fails if packing or
    // unpacking sorts the sections.
    const std::string source =
        "## 3\n  leading and trailing blanks  \n\n## 1\nВычислить:  ё Ё № «»\n" + std::string(255, 'x') +
        "\n## 65535\n##no blank: an item\n#\n## 2\n" + Repeat("Я", 255) + "\n";
    std::string error;
    ASSERT_TRUE(PackListSource(source, "src.txt", "OUT", error)) << error;
    std::vector<ListSection> sections;
    ASSERT_TRUE(ReadListFile("OUT", sections, error)) << error;
    std::string back;
    ASSERT_TRUE(ListSource(sections, back, error)) << error;
    EXPECT_EQ(back, source);

    // The store reads the same items.
    STAR l;
    StarLoadFromFile(l, "OUT");
    // The blank line before "## 1" counts as an empty second item of section 3.
    EXPECT_EQ(StarItemCount(l, 3), 2);
    EXPECT_EQ(StarGetItem(l, 3, 1), "  leading and trailing blanks  ");
    EXPECT_EQ(StarGetItem(l, 1, 1), "Вычислить:  ё Ё № «»"_cp);
    // 255 letters are 510 bytes in the UTF-8 source but 255 in the store, one byte per letter.
    EXPECT_EQ(StarGetItem(l, 2, 1).size(), 255u);
    EXPECT_EQ(StarGetItem(l, 65535, 2), "#");
    EXPECT_TRUE(stops.Messages().empty());
}

TEST(ListSource, FaultySourcesAreRefusedWithLineAndNoFileIsWritten) {
    TempDir dir;
    struct Case { std::string source; const char* where; const char* reason; };
    const Case cases[] = {
        {"## 1\nok\nα\n", "s.txt:3:", "code page 1251"},
        {"## 1\n\xff\xfe\n", "s.txt:2:", "UTF-8"},
        {"## 1\n" + std::string(256, 'x') + "\n", "s.txt:2:", "256 characters"},
        {"## 1\n" + Repeat("Ж", 128) + std::string(128, 'x') + "\n", "s.txt:2:", "256 characters"},
        {"## 0\nx\n", "s.txt:1:", "1..65535"},
        {"## 1\nx\n## 65536\nx\n", "s.txt:3:", "1..65535"},
        {"## 1x\nx\n", "s.txt:1:", "1..65535"},
        {"## 007\nx\n", "s.txt:1:", "leading zeros"},
        {"## 1\n## 2\nx\n", "s.txt:1:", "no item"},
        {"## 1\nx\n## 2\n", "s.txt:3:", "no item"},
        {"## 4\nx\n## 4\ny\n", "s.txt:3:", "twice"},
        {"stray\n## 1\nx\n", "s.txt:1:", "before the first"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(PackListSource(c.source, "s.txt", "OUT", error)) << c.source;
        // rfind with position 0 can match just at the start, so the message must begin with the
        // file name and line.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // All cases share one folder, so a file left by one refusal would fail the later cases
        // too.
        EXPECT_FALSE(std::filesystem::exists("OUT"));
    }
    // More than 65535 bytes of items.
    std::string big;
    // 300 sections of one 255-byte item make 76500 bytes of text, over the total limit while each
    // item stays within its own.
    for (int s = 1; s <= 300; ++s) big += "## " + std::to_string(s) + "\n" + std::string(255, 'a') + "\n";
    std::string error;
    EXPECT_FALSE(PackListSource(big, "s.txt", "OUT", error));
    EXPECT_NE(error.find("65535 bytes"), std::string::npos) << error;
}

TEST(ListSource, CheckReportsDamage) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(PackListSource("## 1\nabc\n## 2\nde\n", "s", "L", error));
    std::string bytes = test::ReadBytes("L");
    std::vector<ListSection> sections;
    test::WriteBytes("M", bytes + "x");
    EXPECT_FALSE(ReadListFile("M", sections, error));
    EXPECT_NE(error.find("header says"), std::string::npos) << error;
    // Corrupt the first length byte so item 1 crosses into section 2.
    bytes[4] ^= 0x07;
    // The length of "abc" goes from 3 to 4 (3 XOR 7), so item 1 reaches one byte into section 2.
    // The file size is unchanged, so the size check exercised above cannot catch this.
    test::WriteBytes("M", bytes);
    EXPECT_FALSE(ReadListFile("M", sections, error));
    EXPECT_NE(error.find("crosses"), std::string::npos) << error;
}

}  // namespace
}  // namespace trv

namespace trv {
namespace {

// The tool itself: pack, unpack to standard output, check, and a refusal.
TEST(Trvtool, PackUnpackCheckAndRefuse) {
    const std::filesystem::path tool = std::filesystem::path(TRV_RUN_DIR).parent_path() / "trvtool";
    // Without the built tool the test is skipped, not failed.
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "trvtool not built";
    test::TempDir dir;
    const std::string source = "## 2\nпривет  \n\n## 1\nEnglish\n";
    test::WriteBytes("a.txt", source);
    const std::string t = tool.string();
    // The command inherits the current directory, so the bare names refer to the files written
    // here. Later steps read a.lst, hence ASSERT.
    ASSERT_EQ(std::system((t + " pack a.txt a.lst").c_str()), 0);
    ASSERT_EQ(std::system((t + " unpack a.lst > back.txt").c_str()), 0);
    EXPECT_EQ(test::ReadBytes("back.txt"), source);
    ASSERT_EQ(std::system((t + " check a.lst > check.txt").c_str()), 0);
    const std::string report = test::ReadBytes("check.txt");
    EXPECT_NE(report.find("consistent"), std::string::npos) << report;
    // Six letters plus two trailing blanks make 8, which beats the 7 of "English"; counting UTF-8
    // bytes would give 14.
    EXPECT_NE(report.find("longest item: 8 characters (section 2, item 1)"), std::string::npos) << report;

    test::WriteBytes("bad.txt", "## 1\nx\n## 1\ny\n");
    EXPECT_NE(std::system((t + " pack bad.txt bad.lst 2> err.txt").c_str()), 0);
    EXPECT_NE(test::ReadBytes("err.txt").find("bad.txt:3:"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("bad.lst"));
    test::WriteBytes("j.lst", "junk");
    EXPECT_NE(std::system((t + " check j.lst > /dev/null").c_str()), 0);
}

}  // namespace
}  // namespace trv
