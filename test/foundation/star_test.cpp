// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/star.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>

#include "foundation/dialogs.h"
#include "platform/system.h"
#include "support/list_fixture.h"

namespace trv {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Checks the STAR list: numbered sections of short strings packed into one byte buffer, with a
// slot table giving the place of each section. An item takes a length byte plus its text, and a
// slot holds the section's position counted from 1, or 0 when it is absent. The tests build lists
// with StarCreate, StarAddSection and StarAppendItem, edit them, and pass them through files with
// StarSaveToFile and the two loaders. StopRecorder collects the messages, so a test can tell a
// silent refusal from a reported one.
const ShortString kNotInit = "Объект типа STAR не инициализирован!"_cp;
const ShortString kNotFound = "Файл не найден!"_cp;
// Reported when a file's size disagrees with its header. kBadList is for a file of the right size
// whose slots and item lengths contradict each other.
const ShortString kBadFile = "Дефект файла!"_cp;
const ShortString kBadList = "Дефект списка!"_cp;
const ShortString kTooSmall = "Мал объем памяти для списка!"_cp;

using Model = std::map<int, std::vector<std::string>>;

// Sections missing from the model are not looked at. A failed ASSERT leaves only this helper, not
// the test that called it.
void ExpectMatches(STAR& l, const Model& m) {
    for (const auto& [s, items] : m) {
        ASSERT_EQ(StarItemCount(l, s), items.size()) << "section " << s;
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(StarGetItem(l, s, i + 1).str(), items[i]) << "section " << s << " item " << i + 1;
        // Reads items[0], so a section in the model must hold at least one item.
        EXPECT_EQ(StarFirstItem(l, s).str(), items[0]);
    }
}

// Raw list file bytes with the blocks scrambled as the store does.
std::string RawFile(std::vector<std::uint8_t> data, std::vector<std::uint16_t> slots) {
    // The header stays plain: data size, then slot count, each as two bytes with the low one
    // first. Both must therefore be below 65536.
    std::string f;
    f += char(data.size() & 0xFF);
    f += char(data.size() >> 8);
    f += char(slots.size() & 0xFF);
    f += char(slots.size() >> 8);
    StarScramble(data.data(), data.size());
    f.append(data.begin(), data.end());
    std::vector<std::uint8_t> raw;
    for (auto v : slots) {
        raw.push_back(v & 0xFF);
        raw.push_back(v >> 8);
    }
    // The slot table is scrambled in a call of its own, not as a continuation of the data.
    StarScramble(raw.data(), raw.size());
    f.append(raw.begin(), raw.end());
    return f;
}

TEST(Star, AbsentSectionsReadEmptyWithoutMessages) {
    StopRecorder stops;
    STAR l;
    StarCreate(l, 100, 10);
    // Adding section 3 to an empty list leaves 1 and 2 absent below it.
    ASSERT_TRUE(StarAddSection(l, "a", 3));
    // Covers number 0, the gaps below section 3, unused slots up to 10, and numbers past the slot
    // table.
    for (int s : {0, 1, 2, 4, 9, 11, 65535}) {
        EXPECT_EQ(StarFirstItem(l, s), "") << s;
        EXPECT_EQ(StarGetItem(l, s, 1), "") << s;
        EXPECT_EQ(StarItemCount(l, s), 0) << s;
    }
    EXPECT_EQ(StarGetItem(l, 3, 0), "");
    EXPECT_EQ(StarGetItem(l, 3, 2), "");
    EXPECT_TRUE(stops.Messages().empty());
}

TEST(Star, UninitialisedListRefusesEverythingWithTheMessage) {
    StopRecorder stops;
    STAR l;
    EXPECT_EQ(StarFirstItem(l, 1), "");
    EXPECT_EQ(StarGetItem(l, 1, 1), "");
    EXPECT_EQ(StarItemCount(l, 1), 0);
    EXPECT_FALSE(StarAddSection(l, "x", 1));
    EXPECT_EQ(StarAppendItem(l, 1, "x"), 0);
    EXPECT_FALSE(StarReplaceItem(l, "x", 1, 1));
    // One message for each of the six calls above. Using the list after StarFree below adds the
    // seventh, so creating, filling and freeing it add none.
    ASSERT_EQ(stops.Messages().size(), 6u);
    for (const auto& m : stops.Messages()) EXPECT_EQ(m, kNotInit);

    StarCreate(l, 10, 2);
    StarAppendItem(l, 1, "x");
    StarFree(l);
    EXPECT_EQ(l.State, 0);
    EXPECT_EQ(StarItemCount(l, 1), 0);
    EXPECT_EQ(stops.Messages().size(), 7u);
}

TEST(Star, AddAndAppendSemantics) {
    StopRecorder stops;
    STAR l;
    StarCreate(l, 200, 10);
    EXPECT_EQ(StarAppendItem(l, 4, "first"), 1);  // absent: created
    EXPECT_EQ(l.Top, 4);
    const auto before = l.Data;
    const auto used = l.Used;
    EXPECT_FALSE(StarAddSection(l, "again", 4));  // exists: unchanged
    EXPECT_EQ(l.Used, used);
    EXPECT_EQ(l.Data, before);
    EXPECT_EQ(StarAppendItem(l, 4, "second"), 2);
    EXPECT_EQ(StarGetItem(l, 4, 2), "second");
    EXPECT_TRUE(stops.Messages().empty());
}

// Sections appended to while others lie behind them in the buffer, and items
// replaced by longer, shorter and equal texts, checked against a plain model.
TEST(Star, RandomEditsKeepEverySectionIntact) {
    StopRecorder stops;
    RandSeed(1234);
    STAR l;
    // Texts have at most 19 characters, so an item takes at most 20 bytes and 3000 steps need at
    // most 60000. No edit can be refused for lack of room.
    StarCreate(l, 60000, 40);
    Model m;
    for (int step = 0; step < 3000; ++step) {
        const int s = 1 + Random(12);
        std::string text(Random(20), char('a' + Random(26)));
        const int op = Random(3);
        // An empty section has nothing to replace, so it gets an item whatever op says.
        if (op == 0 || m[s].empty()) {
            const auto n = StarAppendItem(l, s, ShortString(text));
            m[s].push_back(text);
            ASSERT_EQ(n, m[s].size());
        } else {
            const int i = 1 + Random(int(m[s].size()));
            ASSERT_TRUE(StarReplaceItem(l, ShortString(text), s, i));
            m[s][i - 1] = text;
        }
        // Comparing now and then ties a fault to the last 97 edits instead of all 3000.
        if (step % 97 == 0) ExpectMatches(l, m);
        for (auto it = m.begin(); it != m.end();) it = it->second.empty() ? m.erase(it) : std::next(it);
    }
    ExpectMatches(l, m);
    EXPECT_TRUE(stops.Messages().empty());
}

TEST(Star, AppendToASectionLyingBeforeAnother) {
    STAR l;
    StarCreate(l, 100, 5);
    StarAppendItem(l, 2, "b1");
    StarAppendItem(l, 1, "a1");  // placed behind section 2
    StarAppendItem(l, 2, "b2");  // moves section 1 up
    StarAppendItem(l, 1, "a2");
    ExpectMatches(l, {{1, {"a1", "a2"}}, {2, {"b1", "b2"}}});
    EXPECT_EQ(l.Slots[1], 1);
    // "b1" takes positions 1 to 3 and "a1" 4 to 6. Inserting the 3 bytes of "b2" at 4 moves
    // section 1 to 7, and its slot must follow.
    EXPECT_EQ(l.Slots[0], 7);
}

TEST(Star, RefusalsLeaveTheListUnchanged) {
    StopRecorder stops;
    STAR l;
    StarCreate(l, 10, 3);
    ASSERT_EQ(StarAppendItem(l, 1, "abcd"), 1);  // 5 of 10 bytes
    ASSERT_EQ(StarAppendItem(l, 1, "abc"), 2);   // 9 of 10
    const STAR before = l;
    EXPECT_EQ(StarAppendItem(l, 1, "a"), 0);  // 11 > 10
    EXPECT_FALSE(StarAddSection(l, "a", 2));
    EXPECT_EQ(StarAppendItem(l, 0, ""), 0);
    EXPECT_EQ(StarAppendItem(l, 4, ""), 0);  // above the slot table
    EXPECT_FALSE(StarAddSection(l, "", 0));
    // "abc" to "abcdef" adds 3 bytes, and 9 + 3 = 12 is more than 10.
    EXPECT_FALSE(StarReplaceItem(l, "abcdef", 1, 2));  // grows past the buffer
    EXPECT_FALSE(StarReplaceItem(l, "x", 1, 0));
    EXPECT_FALSE(StarReplaceItem(l, "x", 1, 3));
    EXPECT_FALSE(StarReplaceItem(l, "x", 2, 1));
    EXPECT_EQ(l.Used, before.Used);
    EXPECT_EQ(l.Top, before.Top);
    EXPECT_EQ(l.Data, before.Data);
    // An empty item still costs its length byte: 9 + 1 = 10.
    EXPECT_EQ(StarAppendItem(l, 1, ""), 3);  // exactly fills the buffer
    EXPECT_EQ(l.Used, 10);
    // In a full buffer even one more byte is refused. Shrinking to "ab" frees one, which the
    // return to "abc" then uses up.
    EXPECT_FALSE(StarReplaceItem(l, "abcd", 1, 2));
    EXPECT_TRUE(StarReplaceItem(l, "ab", 1, 2));
    EXPECT_TRUE(StarReplaceItem(l, "abc", 1, 2));
    ExpectMatches(l, {{1, {"abcd", "abc", ""}}});
    EXPECT_TRUE(stops.Messages().empty());
}

TEST(Star, SaveDropsTrailingAbsentSectionsAndReloads) {
    TempDir dir;
    StopRecorder stops;
    STAR l;
    StarCreate(l, 1000, 20);
    StarAppendItem(l, 2, "two");
    StarAppendItem(l, 5, "five");
    StarAppendItem(l, 5, ShortString(255, 'z'));
    for (int k = 6; k <= 12; ++k) l.Slots[k - 1] = 0;  // sections 6..12 in use but absent
    l.Top = 12;
    ASSERT_TRUE(StarSaveToFile(l, "L"));
    EXPECT_EQ(l.Top, 5);
    // Used is 4 + 5 + 256 = 265, so the file has 4 + 265 + 10 = 279 bytes. The seven absent
    // sections at the end cost nothing.
    EXPECT_EQ(std::filesystem::file_size("L"), 4u + l.Used + 2u * 5);
    EXPECT_TRUE(StarFileValid("L"));
    EXPECT_EQ(StarGetItem(l, 5, 1), "five");  // the list is not left scrambled

    STAR r;
    StarLoadFromFile(r, "L");
    EXPECT_EQ(r.State, kStarReady);
    EXPECT_EQ(r.Top, 5);
    ExpectMatches(r, {{2, {"two"}}, {5, {"five", std::string(255, 'z')}}});
    EXPECT_EQ(StarGetItem(r, 5, 2).size(), 255u);
    EXPECT_TRUE(stops.Messages().empty());

    // The body is scrambled: no item text appears in the file.
    EXPECT_EQ(ReadBytes("L").find("five"), std::string::npos);
}

TEST(Star, FileSizeRule) {
    TempDir dir;
    StopRecorder stops;
    STAR l;
    StarCreate(l, 100, 5);
    StarAppendItem(l, 1, "hello");
    ASSERT_TRUE(StarSaveToFile(l, "L"));
    // 4 header bytes, 6 for "hello" and 2 for one slot make 12; a file of 13 or 11 bytes must be
    // rejected.
    const std::string good = ReadBytes("L");

    struct Case { const char* what; std::string bytes; };
    const Case cases[] = {{"one more", good + 'x'}, {"one less", good.substr(0, good.size() - 1)},
                          {"three bytes", good.substr(0, 3)}, {"empty", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("B", c.bytes);
        stops.Clear();
        EXPECT_FALSE(StarFileValid("B"));
        STAR a;
        StarLoadFromFile(a, "B");
        // Loading into a fresh list leaves it uninitialised on failure, while StarLoadInto empties
        // a list that is already in use.
        EXPECT_EQ(a.State, 0);  // unchanged
        STAR b;
        StarCreate(b, 100, 5);
        StarAppendItem(b, 3, "old");
        StarLoadInto(b, "B");
        EXPECT_EQ(b.Top, 0);  // no sections
        EXPECT_EQ(StarItemCount(b, 3), 0);
        EXPECT_EQ(stops.Messages(), (std::vector<ShortString>{kBadFile, kBadFile}));
        EXPECT_EQ(stops.Files(), (std::vector<std::string>{"B", "B"}));  // the window names the file
    }

    stops.Clear();
    EXPECT_FALSE(StarFileValid("missing"));
    STAR a;
    StarLoadFromFile(a, "missing");
    EXPECT_EQ(stops.Messages(), std::vector<ShortString>{kNotFound});
    EXPECT_EQ(stops.Files(), std::vector<std::string>{"missing"});

    // The header says no data and no slots, and 4 + 0 + 0 matches the size. The file is valid, yet
    // loading it creates no list.
    WriteBytes("Z", std::string(4, '\0'));
    stops.Clear();
    EXPECT_TRUE(StarFileValid("Z"));
    STAR z;
    StarLoadFromFile(z, "Z");
    EXPECT_EQ(z.State, 0);  // nothing to load
    EXPECT_TRUE(stops.Messages().empty());
}

TEST(Star, LoadIntoKeepsCapacitiesAndRefusesTooLargeFiles) {
    TempDir dir;
    StopRecorder stops;
    STAR l;
    StarCreate(l, 100, 10);
    StarAppendItem(l, 7, "seven");
    StarAppendItem(l, 2, "two");
    ASSERT_TRUE(StarSaveToFile(l, "L"));

    STAR fits;
    StarCreate(fits, 500, 50);
    StarLoadInto(fits, "L");
    EXPECT_EQ(fits.BufferSize, 500);
    EXPECT_EQ(fits.SlotCount, 50);
    ExpectMatches(fits, {{2, {"two"}}, {7, {"seven"}}});
    EXPECT_EQ(StarAppendItem(fits, 2, "more"), 2);  // room beyond the file's data

    // The file holds 6 + 4 = 10 data bytes and 7 slots, so each pair falls short by exactly one,
    // first in bytes, then in slots.
    for (auto [buf, slots] : {std::pair{9, 50}, std::pair{500, 6}}) {
        STAR small;
        StarCreate(small, buf, slots);
        StarAppendItem(small, 1, "x");
        stops.Clear();
        StarLoadInto(small, "L");
        EXPECT_EQ(stops.Messages(), std::vector<ShortString>{kTooSmall});
        EXPECT_EQ(small.Top, 0);
        EXPECT_EQ(small.Used, 0);
        // The refusal empties the list but keeps it initialised, so it takes new items at once.
        EXPECT_EQ(StarAppendItem(small, 1, "y"), 1);  // still usable
    }
}

TEST(Star, FullSixtyFiveKilobyteList) {
    STAR l;
    StarCreate(l, 65535, 3);
    // 255 items of 256 bytes take 65280. The 254 letters below with their length byte add 255,
    // which gives exactly 65535.
    for (int i = 0; i < 255; ++i) ASSERT_EQ(StarAppendItem(l, 2, ShortString(255, char('a' + i % 26))), i + 1);
    ASSERT_EQ(StarAppendItem(l, 1, ShortString(254, 'q')), 1);  // before 2 in number, behind it in data
    EXPECT_EQ(l.Used, 65535);
    // Even the single length byte of an empty item no longer fits.
    EXPECT_EQ(StarAppendItem(l, 3, ""), 0);
    EXPECT_EQ(StarItemCount(l, 2), 255);
    EXPECT_EQ(StarItemCount(l, 1), 1);
    EXPECT_EQ(StarGetItem(l, 1, 1), std::string(254, 'q'));
    EXPECT_EQ(StarGetItem(l, 2, 255), std::string(255, 'a' + 254 % 26));
    TempDir dir;
    ASSERT_TRUE(StarSaveToFile(l, "BIG"));
    STAR r;
    StarLoadFromFile(r, "BIG");
    EXPECT_EQ(StarGetItem(r, 1, 1), std::string(254, 'q'));
    EXPECT_EQ(StarItemCount(r, 2), 255);
}

TEST(Star, DamagedListsAreReportedAndNeverReadOutside) {
    TempDir dir;
    StopRecorder stops;
    // Section 1 starts with an item of length 5 but section 2 starts at position 3.
    WriteBytes("X", RawFile({5, 'a', 'b', 1, 'c', 'd'}, {1, 4}));
    STAR l;
    StarLoadFromFile(l, "X");
    // The size matches the header, so the file loads; the contradiction only comes out when
    // section 1 is walked.
    ASSERT_EQ(l.State, kStarReady);
    EXPECT_EQ(StarItemCount(l, 1), 1);
    EXPECT_EQ(stops.Messages(), std::vector<ShortString>{kBadList});
    // Slot 4 counts from 1, so this section starts at the length byte 1. The 'd' after "c" is the
    // last byte and counts as a second item.
    EXPECT_EQ(StarItemCount(l, 2), 2);  // "c", then a length byte 'd' crossing the end
    // Slots far beyond the data and an item running past the data.
    WriteBytes("Y", RawFile({200, 'a'}, {1, 60000, 2}));
    STAR y;
    StarLoadFromFile(y, "Y");
    EXPECT_EQ(StarFirstItem(y, 2), "");
    EXPECT_EQ(StarItemCount(y, 2), 0);
    // The length byte says 200 but one data byte follows, so the text must stop there.
    EXPECT_EQ(StarGetItem(y, 1, 1), "a");  // cut at the end of the data
    EXPECT_EQ(StarAppendItem(y, 2, "z"), 0);
    EXPECT_FALSE(StarReplaceItem(y, "zz", 3, 1));
}

TEST(Star, SaveFailureKeepsTheListAndTheOldFile) {
    TempDir dir;
    std::vector<std::string> errors;
    IoErrorHandler old = SetIoErrorHandler([&](const std::string& f, const std::string&) { errors.push_back(f); });
    STAR l;
    StarCreate(l, 100, 5);
    StarAppendItem(l, 1, "one");
    EXPECT_FALSE(StarSaveToFile(l, "no/such/dir/L"));
    ASSERT_TRUE(StarSaveToFile(l, "L"));
    const std::string saved = ReadBytes("L");
    StarAppendItem(l, 1, "two");
    {
        // The list now needs 4 + 8 + 2 = 14 bytes, more than the 8 allowed.
        const test::FileSizeLimit full(8);  // the temporary file cannot be written whole
        EXPECT_FALSE(StarSaveToFile(l, "L"));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1) << "no temporary file is left";
    SetIoErrorHandler(std::move(old));
    // One report for the missing folder and one for the short write; the good save between them
    // reports nothing.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(ReadBytes("L"), saved);
    EXPECT_EQ(StarGetItem(l, 1, 2), "two");
}

}  // namespace
}  // namespace trv
