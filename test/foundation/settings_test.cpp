// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/settings.h"

#include <gtest/gtest.h>

#include "foundation/dialogs.h"
#include "foundation/places.h"
#include "platform/system.h"
#include "support/list_fixture.h"

namespace trv {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Checks how font sizes are kept per screen resolution in SettingsList and in ZR.PRM. A test opens
// the settings for a screen size with Open, changes sizes with SaveFontSize and reads them back
// with Load; where a file is in use, opening again shows what reached the disk. The list, the
// screen size, the I/O error handler and the places are global: the fixture puts the first three
// back, and tests that set places reset them themselves.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        w_ = ScreenWidth();
        h_ = ScreenHeight();
        // Path and message are joined into one entry, so a test can count the reports and search
        // one string for the file name or the cause.
        old_ = SetIoErrorHandler([this](const std::string& f, const std::string& what) { ioErrors_.push_back(f + what); });
    }
    void TearDown() override {
        SetScreenSize(w_, h_);
        SetIoErrorHandler(std::move(old_));
        // A freed list is uninitialised again, so no section or size carries over into the next
        // test.
        StarFree(SettingsList);
    }
    void Open(int w, int h) {
        SetScreenSize(w, h);
        OpenSettings();
    }
    int Load(const char* key, int initial = 11) {
        int size = initial;
        // LoadFontSize leaves size alone when the key is absent or its entry is unreadable. 11
        // differs from the default 10, so a result of 11 means nothing was read.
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

TEST_F(Settings, FirstRunGetsDefaultsAndTheFirstSaveWritesTheFile) {
    Open(1024, 768);
    EXPECT_EQ(SettingsPath, std::filesystem::current_path() / "ZR.PRM");
    EXPECT_FALSE(std::filesystem::exists("ZR.PRM"));
    EXPECT_EQ(SettingsSection, 1);
    // Item 1 names the resolution; items 2 to 21 are 20 entries, each a size and a key.
    ASSERT_EQ(StarItemCount(SettingsList, 1), 21);
    EXPECT_EQ(StarGetItem(SettingsList, 1, 1), "1024 768");
    EXPECT_EQ(StarGetItem(SettingsList, 1, 2), "10 Umain");
    EXPECT_EQ(StarGetItem(SettingsList, 1, 20), "10 UpotenM");
    EXPECT_EQ(StarGetItem(SettingsList, 1, 21), "10 Uabout");
    EXPECT_EQ(Load("Umain"), 10);
    EXPECT_EQ(Load("Unknown"), 11);

    SaveFontSize(14, "Umain");
    EXPECT_TRUE(StarFileValid("ZR.PRM"));
    Open(1024, 768);
    EXPECT_EQ(Load("Umain"), 14);
    EXPECT_EQ(StarItemCount(SettingsList, 1), 21);  // replaced, not appended
    EXPECT_TRUE(stops_.Messages().empty());
    EXPECT_TRUE(ioErrors_.empty());
}

TEST_F(Settings, EachScreenResolutionKeepsItsOwnSizes) {
    Open(1024, 768);
    SaveFontSize(14, "Umain");
    Open(1280, 1024);
    EXPECT_EQ(SettingsSection, 2);
    EXPECT_EQ(Load("Umain"), 10);
    SaveFontSize(20, "Umain");
    SaveFontSize(17, "UpotenM");  // the powers and the algebra sub-menus share this key
    Open(1024, 768);
    EXPECT_EQ(SettingsSection, 1);
    EXPECT_EQ(Load("Umain"), 14);
    EXPECT_EQ(Load("UpotenM"), 10);
    Open(1280, 1024);
    EXPECT_EQ(Load("Umain"), 20);
    EXPECT_EQ(Load("UpotenM"), 17);
}

TEST_F(Settings, MalformedEntriesAreIgnoredAndReplacedByTheNextSave) {
    Open(1024, 768);
    // The first four give no usable size: no number, a stray word before the key, no size at all,
    // a number beyond a 32-bit int. Extra blanks do no harm, so the last reads as 12.
    const char* entries[] = {"abc Umain", "10 x Umain", "Umain", "99999999999 Umain", "  12   Umain"};
    const int expected[] = {11, 11, 11, 11, 12};
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(StarReplaceItem(SettingsList, entries[k], 1, 2));
        EXPECT_EQ(Load("Umain"), expected[k]) << entries[k];
    }
    ASSERT_TRUE(StarReplaceItem(SettingsList, "abc Umain", 1, 2));
    SaveFontSize(13, "Umain");
    // Still item 2: the unreadable entry was overwritten in place, so the section keeps 21 items
    // and the next new key becomes number 22.
    EXPECT_EQ(StarGetItem(SettingsList, 1, 2), "13 Umain");
    // A key the section lacks is appended at its end.
    SaveFontSize(9, "Unew");
    EXPECT_EQ(StarGetItem(SettingsList, 1, 22), "9 Unew");
    EXPECT_EQ(Load("Unew"), 9);
}

TEST_F(Settings, DamagedFileFallsBackToDefaultsAndIsReplaced) {
    // The header promises 16 data bytes and 1 slot, so 4 + 16 + 2 = 22 bytes, but only 11 are
    // there. The length is passed because a C string would end at the first zero byte.
    WriteBytes("ZR.PRM", std::string("\x10\x00\x01\x00garbage", 11));
    Open(1024, 768);
    EXPECT_EQ(stops_.Messages(), std::vector<ShortString>{"Дефект файла!"_cp});
    EXPECT_EQ(SettingsSection, 1);
    EXPECT_EQ(Load("Umain"), 10);
    SaveFontSize(16, "Uask");
    EXPECT_TRUE(StarFileValid("ZR.PRM"));
    Open(1024, 768);
    EXPECT_EQ(Load("Uask"), 16);
}

TEST_F(Settings, FailedSaveKeepsTheOldFileAndTheSizesInMemory) {
    Open(1024, 768);
    SaveFontSize(14, "Umain");
    const std::string before = ReadBytes("ZR.PRM");
    {
        // The header and the first two items alone need 4 + 9 + 9 = 22 bytes, so this save must
        // fail. The limit ends with the block.
        const test::FileSizeLimit full(16);  // the disk is full
        SaveFontSize(22, "Umain");
    }
    EXPECT_EQ(ioErrors_.size(), 1u);
    EXPECT_EQ(ReadBytes("ZR.PRM"), before);
    EXPECT_EQ(Load("Umain"), 22);
    Open(1024, 768);
    EXPECT_EQ(Load("Umain"), 14);
}

// A teacher's defaults for all pupils: read when the pupil has none, never
// written; the pupil's own file is made from them by the first save.
TEST_F(Settings, SystemDefaultsStartAPupilWithoutSettings) {
    std::filesystem::create_directories("xdg1/torvinka");
    std::filesystem::create_directories("xdg2/torvinka");
    Open(1024, 768);
    SaveFontSize(17, "Umain");
    std::filesystem::rename("ZR.PRM", "xdg2/torvinka/ZR.PRM");
    const std::string system = ReadBytes("xdg2/torvinka/ZR.PRM");
    FilePlaces places;
    places.settingsFile = std::filesystem::current_path() / "pupil/ZR.PRM";
    // The folder xdg1/torvinka exists but holds no file, so the search has to go on to the second
    // path.
    places.startingSettings = {"xdg1/torvinka/ZR.PRM", "xdg2/torvinka/ZR.PRM"};  // the first that exists
    SetPlaces(places);

    Open(1024, 768);
    EXPECT_EQ(Load("Umain"), 17);
    EXPECT_FALSE(std::filesystem::exists("pupil/ZR.PRM"));
    // This save also has to make the folder pupil, and it writes the whole list, so the teacher's
    // 17 for Umain moves into the pupil's file.
    SaveFontSize(19, "Uask");
    Open(1024, 768);
    EXPECT_EQ(Load("Umain"), 17);
    EXPECT_EQ(Load("Uask"), 19);
    EXPECT_TRUE(StarFileValid("pupil/ZR.PRM"));
    EXPECT_EQ(ReadBytes("xdg2/torvinka/ZR.PRM"), system);
    EXPECT_TRUE(ioErrors_.empty());

    // A damaged system file: one clear message, the built-in sizes, no stop window.
    std::filesystem::remove("pupil/ZR.PRM");
    WriteBytes("xdg2/torvinka/ZR.PRM", std::string("\x10\x00\x01\x00garbage", 11));
    for (int k = 0; k < 3; ++k) Open(1024, 768);
    EXPECT_EQ(Load("Umain"), 10);
    EXPECT_EQ(ioErrors_.size(), 1u);
    EXPECT_NE(ioErrors_[0].find("xdg2/torvinka/ZR.PRM"), std::string::npos);
    EXPECT_TRUE(stops_.Messages().empty());
    SetPlaces({});
}

// HOME unset: no configuration folder; said once, sizes kept until the end.
TEST_F(Settings, NoSettingsFolderKeepsSizesInMemory) {
    FilePlaces places;
    places.installed = true;
    places.settingsInMemory = true;
    SetPlaces(places);
    Open(1024, 768);
    SaveFontSize(18, "Umain");
    // With no file to read, opening again must keep the list already in memory, or the 18 would
    // fall back to 10.
    Open(1024, 768);
    EXPECT_EQ(Load("Umain"), 18);
    EXPECT_TRUE(SettingsPath.empty());
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
    EXPECT_EQ(ioErrors_.size(), 1u);
    EXPECT_TRUE(ResultsFilePath().empty());
    SetPlaces({});
}

// The configuration folder cannot be made: the message names that, with its cause.
TEST_F(Settings, FolderThatCannotBeMadeIsReportedWithItsCause) {
    // A dangling link is neither a usable folder nor a free name, so config/torvinka cannot be
    // made beneath it.
    std::filesystem::create_symlink("nowhere", "config");  // in the way, and leads nowhere
    FilePlaces places;
    places.settingsFile = std::filesystem::current_path() / "config/torvinka/ZR.PRM";
    SetPlaces(places);
    Open(1024, 768);
    SaveFontSize(18, "Umain");
    SaveFontSize(19, "Umain");
    ASSERT_EQ(ioErrors_.size(), 1u);
    EXPECT_NE(ioErrors_[0].find("cannot create the folder"), std::string::npos) << ioErrors_[0];
    EXPECT_EQ(ioErrors_[0].find("No such file"), std::string::npos) << ioErrors_[0];
    SetPlaces({});
}

}  // namespace
}  // namespace trv
