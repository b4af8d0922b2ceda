// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/places.h"

#include <system_error>

namespace trv {

namespace {

FilePlaces& Current() {
    static FilePlaces places;
    return places;
}

bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

FilePlaces DecidePlaces(const std::filesystem::path& cwd, const std::vector<std::filesystem::path>& dataDirs,
                        const std::filesystem::path& configHome, const std::filesystem::path& dataHome) {
    FilePlaces portable;
    portable.dataDir = cwd;
    portable.settingsFile = cwd / "ZR.PRM";
    if (IsFile(cwd / "ZR.PRM") || IsFile(cwd / "TRV.F00")) return portable;
    for (const auto& dir : dataDirs) {
        if (dir.empty() || !IsFile(dir / "torvinka" / "TRV.F00")) continue;
        FilePlaces installed;
        installed.dataDir = dir / "torvinka";
        installed.settingsFile = configHome.empty() ? portable.settingsFile : configHome / "torvinka" / "ZR.PRM";
        if (!dataHome.empty()) installed.resultsFile = dataHome / "torvinka" / "results.csv";
        installed.installed = true;
        return installed;
    }
    return portable;
}

const FilePlaces& Places() { return Current(); }

void SetPlaces(FilePlaces places) { Current() = std::move(places); }

std::string DataFilePath(const std::string& name) {
    const auto& dir = Current().dataDir;
    return dir.empty() ? name : (dir / name).string();
}

std::filesystem::path ResultsFilePath() {
    const FilePlaces& p = Current();
    if (!p.resultsFile.empty()) return p.resultsFile;
    const std::filesystem::path settings = p.settingsFile.empty() ? std::filesystem::path("ZR.PRM") : p.settingsFile;
    return settings.parent_path() / "results.csv";
}

}  // namespace trv
