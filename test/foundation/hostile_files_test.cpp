// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Files beside the program that are damaged, locked, linked or not files at all:
// the program must neither hang, nor lose or overwrite what it must not, nor
// answer every lookup with another window.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>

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
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("ZR.PRM.tmp")));  // neither used nor removed
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 3) << "no temporary file is left";
    EXPECT_TRUE(ioErrors_.empty());
}

TEST_F(Hostile, LockedSettingsStayAsTheTeacherLeftThem) {
    for (const mode_t mode : {mode_t(0444), mode_t(0000)}) {
        SCOPED_TRACE(mode);
        ForgetReportedFiles();
        ioErrors_.clear();
        StarFree(SettingsList);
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
        OpenSettings();  // the main menu reopens it: the sizes last until the program ends
        EXPECT_EQ(Load("Umain"), 20);
        EXPECT_EQ(Load("Uask"), 21);
        EXPECT_TRUE(ioErrors_.empty()) << "a teacher's lock is no error";
        EXPECT_TRUE(stops_.Messages().empty());
        StarFree(SettingsList);  // a new start reads the file again
        OpenSettings();
        EXPECT_EQ(Load("Umain"), 10);
        ::chmod("ZR.PRM", 0644);
    }
}

// A shared portable folder: the group keeps its write access after a save.
TEST_F(Hostile, LinkedSettingsAreSavedThroughTheLinkKeepingModeAndGroup) {
    fs::create_directory("real");
    test::WriteList("real/settings.prm", SettingsSections());
    ASSERT_EQ(::chmod("real/settings.prm", 0660), 0);
    ASSERT_EQ(::chown("real/settings.prm", static_cast<uid_t>(-1), 4321), 0);
    fs::create_symlink("real/settings.prm", "ZR.PRM");
    OpenSettings();
    SaveFontSize(18, "Umain");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("ZR.PRM")));
    struct stat st {};
    ASSERT_EQ(::stat("real/settings.prm", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
    EXPECT_EQ(st.st_gid, 4321u);
    OpenSettings();
    EXPECT_EQ(Load("Umain"), 18);
    EXPECT_TRUE(ioErrors_.empty());
}

// A link to anything but a sound settings list (a pupil's notes, an empty file,
// a damaged list, nothing at all) is never written through, and that is said once.
TEST_F(Hostile, LinkToSomethingElseIsNeverWrittenThrough) {
    struct Case {
        const char* name;
        bool exists;  // false: the link leads nowhere
        std::string content;
    };
    const Case cases[] = {{"notes", true, "my notes"},
                          {"empty", true, ""},
                          {"damaged", true, std::string("\x10\x00\x01\x00garbage", 11)},
                          {"nothing", false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetReportedFiles();
        ioErrors_.clear();
        stops_.Clear();
        StarFree(SettingsList);
        fs::remove("ZR.PRM");
        fs::remove(c.name);
        if (c.exists) WriteBytes(c.name, c.content);
        fs::create_symlink(c.name, "ZR.PRM");
        OpenSettings();
        EXPECT_FALSE(SettingsWritable);
        SaveFontSize(15, "Umain");
        OpenSettings();
        SaveFontSize(16, "Umain");
        EXPECT_EQ(Load("Umain"), 16);  // kept for the session
        EXPECT_EQ(fs::exists(c.name), c.exists);
        if (c.exists) {
            EXPECT_EQ(ReadBytes(c.name), c.content);
        }
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status("ZR.PRM")));
        EXPECT_EQ(ioErrors_.size(), 1u);
        EXPECT_TRUE(stops_.Messages().empty());
    }
}

// The link was sound when read, and re-pointed at a pupil's notes before the save.
TEST_F(Hostile, LinkRepointedAfterReadingIsNotFollowed) {
    test::WriteList("settings.prm", SettingsSections());
    WriteBytes("notes", "my notes");
    fs::create_symlink("settings.prm", "ZR.PRM");
    OpenSettings();
    SaveFontSize(14, "Umain");
    fs::remove("ZR.PRM");
    fs::create_symlink("notes", "ZR.PRM");
    SaveFontSize(15, "Umain");
    EXPECT_EQ(ReadBytes("notes"), "my notes");
    EXPECT_EQ(ioErrors_.size(), 1u);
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
    {
        const test::FileSizeLimit full(16);
        for (int k = 0; k < 5; ++k) SaveFontSize(12 + k, "Umain");
    }
    EXPECT_EQ(ioErrors_.size(), 1u);
    EXPECT_EQ(Load("Umain"), 16);
}

TEST_F(Hostile, DamagedLanguageFileRaisesOneWindowForManyLookups) {
    WriteListWithSlots("TRK.L01", {{1, {"English", "a", "b"}}, {5, {"x", "y"}}}, {1, 0, 0, 0, 3});
    ASSERT_EQ(LangCount(), 1);
    LangSelect(1);
    for (int k = 0; k < 30; ++k) LangLookup("d", 1, 3);
    EXPECT_EQ(stops_.Messages(), std::vector<ShortString>{"Дефект списка!"_cp});
    LangSelect(0);
}

}  // namespace
}  // namespace trv
