// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a private folder in memory (tmpfs) where one is
// mounted, so the targets that must go through files do not wait on a disk;
// it is removed when the target ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace trv::fuzz {

inline const std::filesystem::path& WorkDir(const char* name) {
    static const std::filesystem::path dir = [name] {
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
        auto d = base / (std::string(name) + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d, ec);
        return d;
    }();
    // Gone when the target ends its runs (libFuzzer exits normally then).
    struct RemovedAtExit {
        const std::filesystem::path& dir;
        ~RemovedAtExit() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    };
    static const RemovedAtExit removed{dir};
    return dir;
}

}  // namespace trv::fuzz
