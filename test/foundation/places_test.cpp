// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/places.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/system.h"
#include "support/list_fixture.h"

namespace trv {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteBytes;

TEST(Places, PortableOrInstalled) {
    TempDir dir;
    const fs::path root = dir.Path();
    fs::create_directories(root / "share/torvinka");
    fs::create_directories(root / "other/torvinka");  // a data folder without articles
    WriteBytes((root / "share/torvinka/TRV.F00").string(), "x");
    const std::vector<fs::path> data = {root / "missing", root / "other", root / "share"};
    const fs::path config = root / "config";

    struct Case {
        const char* name;
        std::vector<const char*> cwdFiles;
        std::vector<fs::path> dataDirs;
        bool installed;
    };
    const Case cases[] = {
        {"ZR.PRM beside", {"ZR.PRM"}, data, false},
        {"TRV.F00 beside", {"TRV.F00"}, data, false},
        {"empty folder, installed data", {}, data, true},
        {"only a language file beside", {"TRK.L01"}, data, true},
        {"neither", {}, {root / "missing", root / "other"}, false},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path cwd = root / ("cwd" + std::to_string(k++));
        fs::create_directories(cwd);
        for (const char* f : c.cwdFiles) WriteBytes((cwd / f).string(), "x");
        const FilePlaces p = DecidePlaces(cwd, c.dataDirs, config, root / "data-home");
        EXPECT_EQ(p.installed, c.installed);
        SetPlaces(p);
        if (c.installed) {
            EXPECT_EQ(p.dataDir, root / "share/torvinka");
            EXPECT_EQ(p.settingsFile, config / "torvinka/ZR.PRM");
            EXPECT_EQ(ResultsFilePath(), root / "data-home/torvinka/results.csv");
        } else {
            EXPECT_EQ(p.dataDir, cwd);
            EXPECT_EQ(p.settingsFile, cwd / "ZR.PRM");
            EXPECT_EQ(ResultsFilePath(), cwd / "results.csv");  // beside ZR.PRM when portable
        }
        SetPlaces({});
    }
}

TEST(Places, InstalledProgramReadsSharedDataAndSavesIntoItsConfigFolder) {
    TempDir dir;
    const fs::path share = dir.Path() / "share/torvinka";
    fs::create_directories(share);
    test::WriteListSource((share / "TRV.F00").string(), "## 1\nСтатья\n");
    test::WriteListSource((share / "TRK.L01").string(), "## 1\nEnglish\n");
    fs::create_directory("home");
    fs::current_path("home");
    SetPlaces(DecidePlaces(fs::current_path(), {dir.Path() / "share"}, dir.Path() / "config"));

    EXPECT_EQ(LangCount(), 1);
    EXPECT_EQ(LangName(1), "English");
    LangSelect(0);
    EXPECT_TRUE(ArticlesLoaded);

    const int w = ScreenWidth(), h = ScreenHeight();
    SetScreenSize(1024, 768);
    OpenSettings();
    SaveFontSize(19, "Umain");
    EXPECT_TRUE(StarFileValid((dir.Path() / "config/torvinka/ZR.PRM").string()));
    EXPECT_TRUE(fs::is_empty(fs::current_path()));  // nothing loose in the home folder

    SetPlaces({});
    LangSelect(0);
    StarFree(SettingsList);
    SetScreenSize(w, h);
    fs::current_path(dir.Path());
}

}  // namespace
}  // namespace trv
