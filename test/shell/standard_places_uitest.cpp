// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The places the program decides at start, from the real current folder and
// environment: folder names that are not UTF-8 (a folder named in cp1251, as an
// archive made on another system unpacks) are kept as the system's bytes, so
// the settings are read and saved there and nothing is made beside them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

#include "foundation/places.h"
#include "foundation/settings.h"
#include "foundation/star.h"
#include "platform/system.h"
#include "shell/standard_places.h"
#include "support/list_fixture.h"

namespace trv {
namespace {

namespace fs = std::filesystem;

// Sets environment variables for a scope and puts the old values back.
class Env {
public:
    ~Env() {
        for (auto& [name, value] : old_) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }
    void Set(const char* name, const char* value) {
        const char* v = std::getenv(name);
        old_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> old_;
};

std::size_t Entries(const fs::path& dir) { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {})); }

TEST(StandardPlaces, FolderNamesThatAreNotUtf8AreKeptAsTheyAre) {
    test::TempDir dir;
    const int w = ScreenWidth(), h = ScreenHeight();
    SetScreenSize(1024, 768);
    Env env;

    // Portable: the unpacked folder holds the articles.
    const fs::path portable = dir.Path() / "\xcf\xe0\xef\xea\xe0";  // "Папка" in cp1251
    fs::create_directories(portable);
    test::WriteBytes((portable / "TRV.F00").string(), "x");
    fs::current_path(portable);
    UseStandardPlaces();
    EXPECT_EQ(Places().dataDir, portable);
    EXPECT_EQ(Places().settingsFile, portable / "ZR.PRM");
    OpenSettings();
    SaveFontSize(14, "Umain");
    EXPECT_TRUE(StarFileValid((portable / "ZR.PRM").string()));
    EXPECT_EQ(Entries(dir.Path()), 1u) << "no folder of replacement characters beside it";

    // Installed, for a pupil whose home folder is named so.
    const fs::path home = dir.Path() / "\xc4\xee\xec";  // "Дом"
    fs::create_directories(home);
    fs::create_directories(dir.Path() / "share/torvinka");
    test::WriteBytes((dir.Path() / "share/torvinka/TRV.F00").string(), "x");
    env.Set("HOME", home.c_str());
    env.Set("XDG_CONFIG_HOME", nullptr);
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("XDG_DATA_DIRS", (dir.Path() / "share").c_str());
    fs::current_path(home);
    UseStandardPlaces();
    EXPECT_EQ(Places().dataDir, dir.Path() / "share/torvinka");
    EXPECT_EQ(Places().settingsFile, home / ".config/torvinka/ZR.PRM");
    EXPECT_EQ(ResultsFilePath(), home / ".local/share/torvinka/results.csv");
    OpenSettings();
    SaveFontSize(15, "Umain");
    EXPECT_TRUE(StarFileValid((home / ".config/torvinka/ZR.PRM").string()));
    EXPECT_EQ(Entries(dir.Path()), 3u);

    SetPlaces({});
    StarFree(SettingsList);
    SetScreenSize(w, h);
    fs::current_path(dir.Path());
}

}  // namespace
}  // namespace trv
