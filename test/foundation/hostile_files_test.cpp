// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Files beside the program that are damaged, locked, linked or not files at all:
// the program must neither hang, nor lose or overwrite what it must not, nor
// answer every lookup with another window.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/dialogs.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "foundation/settings.h"
#include "foundation/star.h"
#include "platform/system.h"
#include "support/list_fixture.h"

namespace trv {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// A list file whose slots are set by hand after the sections are built.
void WriteListWithSlots(const std::string& file, const std::vector<ListSection>& sections,
                        const std::vector<std::uint16_t>& slots) {
    STAR l;
    std::string error;
    ASSERT_TRUE(BuildList(sections, l, error)) << error;
    l.Slots.assign(slots.begin(), slots.end());
    l.SlotCount = l.Top = static_cast<std::uint16_t>(slots.size());
    ASSERT_TRUE(StarSaveToFile(l, file));
}

std::vector<ListSection> SettingsSections() {
    ListSection s{1, {"1024 768"}};
    for (const ShortString& e : DefaultSettingsEntries()) s.items.push_back(e.str());
    return {s};
}

class Hostile : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetReportedFiles();
        w_ = ScreenWidth();
        h_ = ScreenHeight();
        SetScreenSize(1024, 768);
        old_ = SetIoErrorHandler([this](const std::string& f, const std::string& what) { ioErrors_.push_back(f + ": " + what); });
    }
    void TearDown() override {
        SetScreenSize(w_, h_);
        SetIoErrorHandler(std::move(old_));
        StarFree(SettingsList);
        ForgetReportedFiles();
    }
    int Load(const char* key) {
        int size = 11;
        LoadFontSize(key, size);
        return size;
    }

    TempDir dir_;
    StopRecorder stops_;
    std::vector<std::string> ioErrors_;

private:
    int w_ = 0, h_ = 0;
    IoErrorHandler old_;
};

TEST_F(Hostile, SectionEndingBeyondTheDataIsDamagedBeforeAnyItemIsRead) {
    // 9 bytes: one data byte and two slots, the second far beyond the data. The
    // first section's end is the second's start, so reading it would run 64 KB on.
    std::string bytes("\x01\x00\x02\x00\x00\x01\x00\x40\x9c", 9);
    std::uint8_t* b = reinterpret_cast<std::uint8_t*>(bytes.data());
    StarScramble(b + 4, 1);
    StarScramble(b + 5, 4);
    WriteBytes("NINE", bytes);
    std::vector<ListSection> sections;
    std::string error;
    EXPECT_FALSE(ReadListFile("NINE", sections, error));
    EXPECT_NE(error.find("beyond the data"), std::string::npos) << error;
    EXPECT_TRUE(sections.empty());
}

TEST_F(Hostile, FifoIsTreatedAsMissingAndNeverReplaced) {
    ASSERT_EQ(::mkfifo("ZR.PRM", 0644), 0);
    OpenSettings();  // would block for ever if the FIFO were opened
    EXPECT_FALSE(SettingsWritable);
    EXPECT_EQ(Load("Umain"), 10);
    SaveFontSize(15, "Umain");
    SaveFontSize(16, "Umain");
    EXPECT_EQ(Load("Umain"), 16);
    EXPECT_TRUE(fs::is_fifo("ZR.PRM"));
    EXPECT_EQ(ioErrors_.size(), 1u);  // told once

    ASSERT_EQ(::mkfifo("TRV.F00", 0644), 0);
    EXPECT_FALSE(StarFileValid("TRV.F00"));
    STAR l;
    StarLoadFromFile(l, "TRV.F00");
    EXPECT_EQ(l.State, 0);
}

TEST_F(Hostile, PlantedTemporaryLinkIsNotFollowed) {
    WriteBytes("victim", "precious");
    fs::create_symlink("victim", "ZR.PRM.tmp");
    OpenSettings();
    SaveFontSize(14, "Umain");
    EXPECT_EQ(ReadBytes("victim"), "precious");
    EXPECT_TRUE(StarFileValid("ZR.PRM"));
    EXPECT_FALSE(fs::exists(fs::symlink_status("ZR.PRM.tmp")));
    EXPECT_TRUE(ioErrors_.empty());
}

TEST_F(Hostile, LockedSettingsStayAsTheTeacherLeftThem) {
    for (const mode_t mode : {mode_t(0444), mode_t(0000)}) {
        SCOPED_TRACE(mode);
        ForgetReportedFiles();
        ioErrors_.clear();
        fs::remove("ZR.PRM");
        test::WriteList("ZR.PRM", SettingsSections());
        ASSERT_EQ(::chmod("ZR.PRM", mode), 0);
        const std::string before = ReadBytes("ZR.PRM");  // root reads it whatever the mode
        OpenSettings();
        EXPECT_FALSE(SettingsWritable);
        SaveFontSize(20, "Umain");
        SaveFontSize(21, "Uask");
        EXPECT_EQ(Load("Umain"), 20);  // the session keeps its sizes
        EXPECT_EQ(ReadBytes("ZR.PRM"), before);
        EXPECT_EQ((fs::status("ZR.PRM").permissions() & fs::perms::all), fs::perms(mode));
        EXPECT_EQ(ioErrors_.size(), 1u);
        OpenSettings();  // the main menu reopens it: no second message
        EXPECT_EQ(ioErrors_.size(), 1u);
        ::chmod("ZR.PRM", 0644);
    }
}

TEST_F(Hostile, LinkedSettingsAreSavedThroughTheLink) {
    fs::create_directory("real");
    test::WriteList("real/settings.prm", SettingsSections());
    ::chmod("real/settings.prm", 0600);
    fs::create_symlink("real/settings.prm", "ZR.PRM");
    OpenSettings();
    SaveFontSize(18, "Umain");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("ZR.PRM")));
    EXPECT_EQ((fs::status("real/settings.prm").permissions() & fs::perms::all), fs::perms(0600));
    OpenSettings();
    EXPECT_EQ(Load("Umain"), 18);
    EXPECT_TRUE(ioErrors_.empty());
}

TEST_F(Hostile, DamagedSettingsAreReportedOnceAndReplacedBySoundOnes) {
    // Section 2 starts inside the first item of section 1, so that item crosses
    // its section's end; every lookup walks section 1.
    WriteListWithSlots("ZR.PRM", SettingsSections(), {1, 4});
    OpenSettings();
    for (int k = 0; k < 20; ++k) Load("Umain");
    OpenSettings();
    EXPECT_EQ(stops_.Messages(), std::vector<ShortString>{"Дефект списка!"_cp});
    EXPECT_EQ(Load("Umain"), 10);  // fresh defaults
    SaveFontSize(17, "Umain");
    STAR saved;
    StarLoadFromFile(saved, "ZR.PRM");
    EXPECT_TRUE(StarSound(saved));
    OpenSettings();
    EXPECT_EQ(Load("Umain"), 17);
    EXPECT_EQ(stops_.Messages().size(), 1u);
}

TEST_F(Hostile, SlotsBeyondTheDataAreDamageNotAPhantomSection) {
    // Appends would shift a slot beyond the data with 16-bit wrap-around until it
    // pointed at position 1: a phantom "1024 768" section that won the next start.
    WriteListWithSlots("ZR.PRM", SettingsSections(), {1, 0xFFF0});
    OpenSettings();
    EXPECT_EQ(stops_.Messages(), std::vector<ShortString>{"Дефект списка!"_cp});
    SaveFontSize(23, "Umain");
    for (int k = 0; k < 30; ++k) SaveFontSize(12, "Ukey" + IntToStr(k));
    OpenSettings();
    EXPECT_EQ(SettingsSection, 1);
    EXPECT_EQ(Load("Umain"), 23);
    EXPECT_EQ(SettingsList.Top, 1);
}

TEST_F(Hostile, UnwritableFolderIsReportedOnce) {
    OpenSettings();
    fs::create_directory("ZR.PRM.tmp");  // neither removable nor creatable as a file
    for (int k = 0; k < 5; ++k) SaveFontSize(12 + k, "Umain");
    EXPECT_EQ(ioErrors_.size(), 1u);
    EXPECT_EQ(Load("Umain"), 16);
}

TEST_F(Hostile, DamagedLanguageFileRaisesOneWindowForManyLookups) {
    WriteListWithSlots("TRK.L01", {{1, {"English", "a", "b"}}, {5, {"x", "y"}}}, {1, 0, 0, 0, 3});
    ASSERT_EQ(LangCount(), 1);
    LangSelect(1);
    for (int k = 0; k < 30; ++k) LangText("d", 1, 3);
    EXPECT_EQ(stops_.Messages(), std::vector<ShortString>{"Дефект списка!"_cp});
    LangSelect(0);
}

}  // namespace
}  // namespace trv
