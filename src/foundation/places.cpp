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
                        const std::filesystem::path& configHome) {
    FilePlaces portable;
    portable.dataDir = cwd;
    portable.settingsFile = cwd / "ZR.PRM";
    if (IsFile(cwd / "ZR.PRM") || IsFile(cwd / "TRV.F00")) return portable;
    for (const auto& dir : dataDirs) {
        if (dir.empty() || !IsFile(dir / "torvinka" / "TRV.F00")) continue;
        FilePlaces installed;
        installed.dataDir = dir / "torvinka";
        installed.settingsFile = configHome.empty() ? portable.settingsFile : configHome / "torvinka" / "ZR.PRM";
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

}  // namespace trv
