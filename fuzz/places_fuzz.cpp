// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A hostile file tree and environment: the current folder, the home folder, two
// data folders and the configuration folders, each of their files absent, a
// sound list, arbitrary bytes, empty, a directory, a FIFO, a link to another of
// them, a dangling link or a loop. The places decision must keep its promises,
// the language lookup must end, and opening and saving the settings must never
// write anything but the settings file (through a link only into a sound list),
// and never leave a ZR.PRM in the current folder of an installed program.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "foundation/dialogs.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "foundation/places.h"
#include "foundation/settings.h"
#include "foundation/star.h"
#include "fuzz_support.h"
#include "platform/system.h"

using namespace trv;
namespace fs = std::filesystem;

namespace {

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

// Reads the input a byte at a time; zeros past its end.
struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    std::string Bytes(std::size_t n) {
        std::string s;
        while (n-- > 0 && at < size) s += static_cast<char>(data[at++]);
        return s;
    }
};

const char* const kSlots[] = {
    "cwd/TRV.F00",  "cwd/ZR.PRM",   "cwd/TRK.L01", "cwd/TRK.L02", "share1/torvinka/TRV.F00", "share1/torvinka/TRK.L01",
    "share2/torvinka/TRV.F00", "share2/torvinka/TRK.L03", "home/ZR.PRM", "config/torvinka/ZR.PRM",
    "xdg/torvinka/ZR.PRM", "home/.config/torvinka/ZR.PRM",
};
constexpr int kSlotCount = static_cast<int>(std::size(kSlots));

std::string SoundList(int slot) {
    static std::map<int, std::string> made;
    auto it = made.find(slot);
    if (it != made.end()) return it->second;
    std::vector<ListSection> sections;
    const std::string name = kSlots[slot];
    if (name.find("ZR.PRM") != std::string::npos) {
        ListSection s{1, {"1024 768"}};
        for (const ShortString& e : DefaultSettingsEntries()) s.items.push_back(e.str());
        sections.push_back(s);
    } else {
        sections.push_back({1, {"Lang" + std::to_string(slot), "a", "@ 1 2"}});
        sections.push_back({7, {"x", "y", "z"}});
    }
    const fs::path tmp = fs::temp_directory_path() / ("places_fuzz_list_" + std::to_string(::getpid()));
    std::string error;
    WriteListFile(sections, tmp.string(), error);
    std::ifstream f(tmp, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    fs::remove(tmp);
    return made[slot] = bytes;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

bool IsRegular(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// What the settings may write through a link into.
bool ReadsAsSoundList(const fs::path& p) {
    if (!StarFileValid(p.string())) return false;
    bool damaged = false;
    StopHandler old = SetStopHandler([&](const ShortString&) { damaged = true; });
    STAR l;
    StarLoadFromFile(l, p.string());
    SetStopHandler(std::move(old));
    return !damaged && (l.State != kStarReady || StarSound(l));  // an empty list is sound
}

bool Exists(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

}  // namespace

// A smaller quarantine and shorter allocation stacks: most of an input's time
// would otherwise go to the sanitizer's bookkeeping.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16:malloc_context_size=4"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root = fuzz::WorkDir("places_fuzz") / "t";
    static bool once = [] {
        SetStopHandler([](const ShortString&) {});
        SetIoErrorHandler([](const std::string&, const std::string&) {});
        SetScreenSize(1024, 768);
        return true;
    }();
    (void)once;
    Input in{data, size};
    std::error_code ec;
    fs::current_path(root.parent_path(), ec);
    fs::remove_all(root, ec);
    for (const char* d : {"cwd", "home", "share1/torvinka", "share2/torvinka", "config/torvinka", "xdg/torvinka"})
        fs::create_directories(root / d, ec);
    if (in.Byte() & 1) fs::create_directories(root / "home/.config/torvinka", ec);

    // Each slot: what is there, and what a regular file holds.
    std::map<std::string, std::string> regular;  // path -> content, for regular files made
    std::map<std::string, bool> soundList;
    for (int s = 0; s < kSlotCount; ++s) {
        const fs::path p = root / kSlots[s];
        const int kind = in.Byte() % 9;
        switch (kind) {
            case 0: break;
            case 1:
            case 2:
            case 3: {
                const std::string content = kind == 1 ? SoundList(s) : kind == 2 ? in.Bytes(in.Byte() % 40) : "";
                if (std::FILE* f = std::fopen(p.c_str(), "wb")) {
                    std::fwrite(content.data(), 1, content.size(), f);
                    std::fclose(f);
                    regular[p.string()] = content;
                    soundList[p.string()] = ReadsAsSoundList(p);
                }
                break;
            }
            case 4: fs::create_directory(p, ec); break;
            case 5: ::mkfifo(p.c_str(), 0644); break;
            case 6: fs::create_symlink(root / kSlots[in.Byte() % kSlotCount], p, ec); break;
            case 7: fs::create_symlink("nowhere", p, ec); break;
            default: fs::create_symlink(p.filename(), p, ec); break;  // a loop
        }
    }

    // The environment as the program would meet it.
    const std::uint8_t e = in.Byte();
    const std::string home = (root / "home").string(), config = (root / "config").string();
    const std::string dataDirs = (e & 4 ? std::string("share1") : (root / "share1").string()) + ":" + (root / "share2").string();
    const std::string configDirs = e & 8 ? std::string("xdg") : (root / "xdg").string();
    std::map<std::string, std::string> env = {{"XDG_DATA_DIRS", dataDirs}, {"XDG_CONFIG_DIRS", configDirs}};
    if ((e & 3) == 1) env["HOME"] = home;
    if ((e & 3) == 2) env["HOME"] = "home";
    if (e & 16) env["XDG_CONFIG_HOME"] = e & 32 ? std::string("config") : config;
    const fs::path cwd = root / (e & 64 ? "home" : "cwd");
    fs::current_path(cwd, ec);
    const auto lookup = [&](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    };
    const SystemFolders folders = SystemFoldersFrom(lookup, cwd, {});
    const FilePlaces p = DecidePlaces(folders);

    // The decision's promises.
    const bool cwdIsHome = (e & 64) && (e & 3) == 1;
    if (!p.installed) {
        Require(p.settingsFile == cwd / "ZR.PRM");
        Require(IsRegular(cwd / "TRV.F00") || (IsRegular(cwd / "ZR.PRM") && !cwdIsHome));
    } else {
        Require(p.settingsInMemory == p.settingsFile.empty());
        Require(p.settingsInMemory || (p.settingsFile.is_absolute() && p.settingsFile.string().rfind(root.string(), 0) == 0));
    }
    Require(p.dataDir == cwd || IsRegular(p.dataDir / "TRV.F00"));
    for (const fs::path& s : p.startingSettings) Require(s != p.settingsFile);
    const bool zrHereBefore = Exists(cwd / "ZR.PRM");

    SetPlaces(p);
    ForgetReportedFiles();
    const int count = LangCount();
    Require(count >= 0 && count <= 3);
    for (int n = 1; n <= count; ++n) (void)LangName(n);
    LangSelect(count > 0 ? 1 + in.Byte() % count : 0);
    for (int s = 1; s <= 8; ++s) (void)LangLookup("d", s, 1 + s % 3);
    LangSelect(0);

    OpenSettings();
    SaveFontSize(6 + in.Byte() % 27, "Umain");
    OpenSettings();
    SaveFontSize(6 + in.Byte() % 27, "Uask");

    // Nothing but the settings file changed: a regular one in its place, or through
    // a link the sound list it led to.
    fs::path written;
    if (!p.settingsFile.empty()) {
        written = p.settingsFile;
        struct stat st {};
        if (::lstat(written.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) written = fs::canonical(written, ec);
    }
    for (const auto& [path, content] : regular) {
        if (fs::path(path) == written && (soundList[path] || written == p.settingsFile)) continue;
        Require(ReadAll(path) == content);
    }
    if (p.installed) Require(Exists(cwd / "ZR.PRM") == zrHereBefore || cwd / "ZR.PRM" == p.settingsFile);
    StarFree(SettingsList);
    SetPlaces({});
    fs::current_path(root.parent_path(), ec);
    return 0;
}
