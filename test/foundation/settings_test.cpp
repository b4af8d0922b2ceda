// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/settings.h"

#include <gtest/gtest.h>

#include "foundation/dialogs.h"
#include "platform/system.h"
#include "support/list_fixture.h"

namespace trv {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        w_ = ScreenWidth();
        h_ = ScreenHeight();
        old_ = SetIoErrorHandler([this](const std::string& f, const std::string& what) { ioErrors_.push_back(f + what); });
    }
    void TearDown() override {
        SetScreenSize(w_, h_);
        SetIoErrorHandler(std::move(old_));
        StarFree(SettingsList);
    }
    void Open(int w, int h) {
        SetScreenSize(w, h);
        OpenSettings();
    }
    int Load(const char* key, int initial = 11) {
        int size = initial;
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
    const char* entries[] = {"abc Umain", "10 x Umain", "Umain", "99999999999 Umain", "  12   Umain"};
    const int expected[] = {11, 11, 11, 11, 12};
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(StarReplaceItem(SettingsList, entries[k], 1, 2));
        EXPECT_EQ(Load("Umain"), expected[k]) << entries[k];
    }
    ASSERT_TRUE(StarReplaceItem(SettingsList, "abc Umain", 1, 2));
    SaveFontSize(13, "Umain");
    EXPECT_EQ(StarGetItem(SettingsList, 1, 2), "13 Umain");
    // A key the section lacks is appended at its end.
    SaveFontSize(9, "Unew");
    EXPECT_EQ(StarGetItem(SettingsList, 1, 22), "9 Unew");
    EXPECT_EQ(Load("Unew"), 9);
}

TEST_F(Settings, DamagedFileFallsBackToDefaultsAndIsReplaced) {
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
    std::filesystem::create_directory("ZR.PRM.tmp");  // blocks the temporary file
    SaveFontSize(22, "Umain");
    EXPECT_EQ(ioErrors_.size(), 1u);
    EXPECT_EQ(ReadBytes("ZR.PRM"), before);
    EXPECT_EQ(Load("Umain"), 22);
    std::filesystem::remove("ZR.PRM.tmp");
    Open(1024, 768);
    EXPECT_EQ(Load("Umain"), 14);
}

}  // namespace
}  // namespace trv
