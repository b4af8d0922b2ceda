// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/places.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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
    const std::vector<fs::path> broken = {root / "missing", root / "other"};
    const fs::path config = root / "config";
    const fs::path installedData = root / "share/torvinka";

    struct Case {
        const char* name;
        std::vector<const char*> cwdFiles;
        std::vector<fs::path> dataDirs;
        bool portable;
        bool articlesHere;  // else the installed data folder, or the current one when none
    };
    const Case cases[] = {
        {"TRV.F00 beside", {"TRV.F00"}, data, true, true},
        {"ZR.PRM beside: portable settings, installed articles", {"ZR.PRM"}, data, true, false},
        {"ZR.PRM beside, no installation", {"ZR.PRM"}, broken, true, true},
        {"empty folder, installed data", {}, data, false, false},
        {"only a language file beside", {"TRK.L01"}, data, false, false},
        // A broken installation no longer makes the current folder (the home
        // folder, started from the menu) portable: the settings stay in the
        // configuration folder, so a later repair just works.
        {"neither", {}, broken, false, true},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path cwd = root / ("cwd" + std::to_string(k++));
        fs::create_directories(cwd);
        for (const char* f : c.cwdFiles) WriteBytes((cwd / f).string(), "x");
        const FilePlaces p = DecidePlaces(cwd, c.dataDirs, config, root / "data-home");
        EXPECT_EQ(p.installed, !c.portable);
        EXPECT_EQ(p.dataDir, c.articlesHere ? cwd : installedData);
        SetPlaces(p);
        if (c.portable) {
            EXPECT_EQ(p.settingsFile, cwd / "ZR.PRM");
            EXPECT_EQ(ResultsFilePath(), cwd / "results.csv");  // beside ZR.PRM when portable
        } else {
            EXPECT_EQ(p.settingsFile, config / "torvinka/ZR.PRM");
            EXPECT_EQ(ResultsFilePath(), root / "data-home/torvinka/results.csv");
        }
        SetPlaces({});
    }
}

// One start with TRV.F00 missing (or a folder, a FIFO, a dangling link in its
// place) made the home folder portable for good: the first save wrote ~/ZR.PRM,
// and every later start from the menu found it there and opened no article.
TEST(Places, BrokenInstallationLeavesNothingInTheHomeFolder) {
    TempDir dir;
    const fs::path root = dir.Path();
    const fs::path home = root / "home", share = root / "share", data = share / "torvinka";
    fs::create_directories(home);
    fs::create_directories(data);
    SystemFolders f;
    f.cwd = home;
    f.home = home;
    f.dataDirs = {share};
    f.configHome = home / ".config";
    f.configDirs = {root / "xdg"};
    for (const char* how : {"missing", "folder", "fifo", "dangling"}) {
        SCOPED_TRACE(how);
        fs::remove_all(data / "TRV.F00");
        if (std::string(how) == "folder") fs::create_directory(data / "TRV.F00");
        if (std::string(how) == "fifo") {
            ASSERT_EQ(::mkfifo((data / "TRV.F00").c_str(), 0644), 0);
        }
        if (std::string(how) == "dangling") fs::create_symlink("nowhere", data / "TRV.F00");
        const FilePlaces p = DecidePlaces(f);
        EXPECT_TRUE(p.installed);
        EXPECT_EQ(p.settingsFile, home / ".config/torvinka/ZR.PRM");
    }
    // A ZR.PRM that such a start left in the home folder does not decide the mode
    // either; it still gives the pupil's sizes until the first save.
    fs::remove_all(data / "TRV.F00");
    WriteBytes((data / "TRV.F00").string(), "x");
    WriteBytes((home / "ZR.PRM").string(), "x");
    const FilePlaces repaired = DecidePlaces(f);
    EXPECT_TRUE(repaired.installed);
    EXPECT_EQ(repaired.dataDir, data);
    EXPECT_EQ(repaired.settingsFile, home / ".config/torvinka/ZR.PRM");
    EXPECT_EQ(repaired.startingSettings, (std::vector<fs::path>{home / "ZR.PRM", root / "xdg/torvinka/ZR.PRM"}));
    // A folder the user made portable stays portable, in the home folder too.
    WriteBytes((home / "TRV.F00").string(), "x");
    const FilePlaces portable = DecidePlaces(f);
    EXPECT_FALSE(portable.installed);
    EXPECT_EQ(portable.dataDir, home);
    EXPECT_EQ(portable.settingsFile, home / "ZR.PRM");
}

// The XDG rules: a relative value is ignored; with HOME unset there is no user
// folder at all (never /.config at the root of the file system).
TEST(Places, SystemFoldersFromTheEnvironment) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> env;
        const char* configHome;
        const char* dataHome;
        std::vector<fs::path> configDirs;
        bool inMemory;
    };
    const Case cases[] = {
        {"defaults", {{"HOME", "/h"}}, "/h/.config", "/h/.local/share", {"/etc/xdg"}, false},
        {"absolute values", {{"HOME", "/h"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_DIRS", "/s1:/s2"}},
         "/c", "/d", {"/s1", "/s2"}, false},
        {"relative values ignored", {{"HOME", "/h"}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_DATA_HOME", "./d"}, {"XDG_CONFIG_DIRS", "rel:/s"}},
         "/h/.config", "/h/.local/share", {"/s"}, false},
        {"empty values", {{"HOME", "/h"}, {"XDG_CONFIG_HOME", ""}, {"XDG_CONFIG_DIRS", ""}}, "/h/.config", "/h/.local/share",
         {"/etc/xdg"}, false},
        {"HOME unset", {}, "", "", {"/etc/xdg"}, true},
        {"HOME relative", {{"HOME", "h"}}, "", "", {"/etc/xdg"}, true},
        {"HOME unset, configuration folder set", {{"XDG_CONFIG_HOME", "/c"}}, "/c", "", {"/etc/xdg"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto env = [&](const char* name) -> const char* {
            for (const auto& [k, v] : c.env)
                if (std::string(k) == name) return v;
            return nullptr;
        };
        const SystemFolders f = SystemFoldersFrom(env, "/nowhere/cwd", "/opt/torvinka/share");
        EXPECT_EQ(f.configHome, fs::path(c.configHome));
        EXPECT_EQ(f.dataHome, fs::path(c.dataHome));
        EXPECT_EQ(f.configDirs, c.configDirs);
        ASSERT_FALSE(f.dataDirs.empty());
        EXPECT_EQ(f.dataDirs.front(), "/opt/torvinka/share");
        EXPECT_EQ(DecidePlaces(f).settingsInMemory, c.inMemory);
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
