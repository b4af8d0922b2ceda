// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/places.h"

#include <string_view>
#include <system_error>

namespace trv {

namespace {

namespace fs = std::filesystem;

// Works out where the program's files are and keeps the answer for the rest of the program.
// SystemFoldersFrom turns the environment into folders, DecidePlaces chooses among them by looking
// at which files exist, and SetPlaces stores the result in the single object returned here.
// Places, DataFilePath and ResultsFilePath read that object at each call, so SetPlaces has to come
// before the first path is asked for; until then paths are relative to the current directory.
FilePlaces& Current() {
    static FilePlaces places;
    return places;
}

// Follows symbolic links, so a link to a regular file counts. With the error code, a missing or
// unreachable path gives false instead of an exception.
bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Compares the folders themselves, not their spelling, so a home folder reached through a link
// still matches. An unknown home matches nothing.
bool SameFolder(const fs::path& a, const fs::path& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    const bool same = fs::equivalent(a, b, ec);
    return !ec && same;
}

// An absolute value of the variable, else empty: the XDG rules ignore relative ones.
fs::path AbsoluteVar(const EnvLookup& env, const char* name) {
    const char* v = env(name);
    if (!v || !*v) return {};
    fs::path p(v);
    return p.is_absolute() ? p : fs::path();
}

// The absolute entries of a colon-separated list.
std::vector<fs::path> AbsoluteEntries(std::string_view s) {
    std::vector<fs::path> out;
    // The <= lets an empty list or a trailing colon give one last empty entry, which is dropped as
    // not absolute. "share:/opt/share" yields only /opt/share.
    for (std::size_t b = 0; b <= s.size();) {
        std::size_t e = s.find(':', b);
        if (e == std::string_view::npos) e = s.size();
        const fs::path p(std::string(s.substr(b, e - b)));
        if (p.is_absolute()) out.push_back(p);
        b = e + 1;
    }
    return out;
}

// The variable's folders, or the fallback's when it names none.
std::vector<fs::path> FolderList(const EnvLookup& env, const char* name, std::string_view fallback) {
    const char* v = env(name);
    std::vector<fs::path> out = AbsoluteEntries(v ? std::string_view(v) : std::string_view());
    // The fallback also applies when the variable is set but holds only relative entries.
    return out.empty() ? AbsoluteEntries(fallback) : out;
}

}  // namespace

FilePlaces DecidePlaces(const SystemFolders& f) {
    const bool articlesHere = IsFile(f.cwd / "TRV.F00");
    const bool inHome = SameFolder(f.cwd, f.home);
    const bool settingsHere = IsFile(f.cwd / "ZR.PRM");
    // TRV.F00 makes a folder portable even if it is the home folder; a ZR.PRM alone does so only
    // elsewhere.
    const bool portable = articlesHere || (settingsHere && !inHome);

    FilePlaces p;
    p.dataDir = f.cwd;
    if (!articlesHere) {
        for (const auto& dir : f.dataDirs) {
            if (dir.empty() || !IsFile(dir / "torvinka" / "TRV.F00")) continue;
            p.dataDir = dir / "torvinka";
            break;
        }
    }
    // Goes in before the system's folders because the first existing file wins.
    if (settingsHere && inHome && !articlesHere) p.startingSettings.push_back(f.cwd / "ZR.PRM");
    for (const auto& dir : f.configDirs)
        if (!dir.empty()) p.startingSettings.push_back(dir / "torvinka" / "ZR.PRM");
    // resultsFile stays empty here, so ResultsFilePath puts results.csv beside this ZR.PRM. The
    // starting settings are already filled in and serve a portable folder that has no ZR.PRM yet.
    if (portable) {
        p.settingsFile = f.cwd / "ZR.PRM";
        return p;
    }
    p.installed = true;
    if (f.configHome.empty())
        p.settingsInMemory = true;
    else
        p.settingsFile = f.configHome / "torvinka" / "ZR.PRM";
    if (!f.dataHome.empty()) p.resultsFile = f.dataHome / "torvinka" / "results.csv";
    return p;
}

FilePlaces DecidePlaces(const fs::path& cwd, const std::vector<fs::path>& dataDirs, const fs::path& configHome,
                        const fs::path& dataHome) {
    // With home left empty, a ZR.PRM in cwd always counts as portable.
    SystemFolders f;
    f.cwd = cwd;
    f.dataDirs = dataDirs;
    f.configHome = configHome;
    f.dataHome = dataHome;
    return DecidePlaces(f);
}

SystemFolders SystemFoldersFrom(const EnvLookup& env, const fs::path& cwd, const fs::path& ownData) {
    SystemFolders f;
    f.cwd = cwd;
    f.home = AbsoluteVar(env, "HOME");
    f.configHome = AbsoluteVar(env, "XDG_CONFIG_HOME");
    if (f.configHome.empty() && !f.home.empty()) f.configHome = f.home / ".config";
    f.dataHome = AbsoluteVar(env, "XDG_DATA_HOME");
    // Must be settled before the list below is built, which takes dataHome as a search folder.
    // HOME=/home/u gives /home/u/.local/share.
    if (f.dataHome.empty() && !f.home.empty()) f.dataHome = f.home / ".local" / "share";
    // An installation under any prefix finds its own share folder first.
    if (!ownData.empty()) f.dataDirs.push_back(ownData);
    if (!f.dataHome.empty()) f.dataDirs.push_back(f.dataHome);
    for (auto& d : FolderList(env, "XDG_DATA_DIRS", "/usr/local/share/:/usr/share/")) f.dataDirs.push_back(d);
    f.configDirs = FolderList(env, "XDG_CONFIG_DIRS", "/etc/xdg");
    return f;
}

const FilePlaces& Places() { return Current(); }

void SetPlaces(FilePlaces places) { Current() = std::move(places); }

// Without a data folder the bare name is returned, so it is resolved against the current directory
// at the time of use.
std::string DataFilePath(const std::string& name) {
    const auto& dir = Current().dataDir;
    return dir.empty() ? name : (dir / name).string();
}

fs::path ResultsFilePath() {
    const FilePlaces& p = Current();
    // Tested before settingsInMemory: a data folder may be known although there is no
    // configuration folder.
    if (!p.resultsFile.empty()) return p.resultsFile;
    if (p.settingsInMemory) return {};
    const fs::path settings = p.settingsFile.empty() ? fs::path("ZR.PRM") : p.settingsFile;
    // A bare "ZR.PRM" has an empty parent, which leaves the relative path "results.csv".
    return settings.parent_path() / "results.csv";
}

}  // namespace trv
