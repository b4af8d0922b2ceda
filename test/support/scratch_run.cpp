// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scratch_run.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace trv::test {

ScratchRun::ScratchRun() {
    // A test that saves through the standard places writes here, not into the
    // developer's own ~/.config or ~/.local/share.
    const auto config = dir_.Path() / ".scratch-config";
    const auto data = dir_.Path() / ".scratch-data";
    const auto system = dir_.Path() / ".scratch-system-config";  // no teacher's defaults
    std::filesystem::create_directories(config);
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(system);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", system.c_str(), 1);
}

std::optional<ScratchRun> ScratchRunUnlessDeathTest(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0) return std::nullopt;
    return std::make_optional<ScratchRun>();
}

}  // namespace trv::test
