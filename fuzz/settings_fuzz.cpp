// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as ZR.PRM: opening, loading and saving sizes never crash, a
// saved size reads back at once and after reopening, and what a save writes is
// a sound list.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "foundation/dialogs.h"
#include "foundation/settings.h"
#include "foundation/star.h"
#include "fuzz_support.h"
#include "platform/system.h"

using namespace trv;

namespace {

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool once = [] {
        SetStopHandler([](const ShortString&) {});
        SetIoErrorHandler([](const std::string&, const std::string&) {});
        std::filesystem::current_path(fuzz::WorkDir("settings_fuzz"));
        return true;
    }();
    (void)once;
    if (size < 2) return 0;
    // The first byte picks the screen (often the one the file was written on),
    // the second the key and the size.
    const int screens[][2] = {{1024, 768}, {1280, 1024}, {800, 600}, {1920, 1080}};
    const auto& screen = screens[data[0] % 4];
    SetScreenSize(screen[0], screen[1]);
    const ShortString key = DefaultSettingsEntries()[data[1] % 20].substr(3);
    const int wanted = 6 + data[1] % 27;
    if (std::FILE* f = std::fopen("ZR.PRM", "wb")) {
        std::fwrite(data + 2, 1, size - 2, f);
        std::fclose(f);
    }
    ForgetReportedFiles();
    OpenSettings();
    // A lookup walks its section item by item; three keys reach every path.
    for (int k : {0, 7, 19}) {
        int s = 0;
        LoadFontSize(DefaultSettingsEntries()[static_cast<std::size_t>(k)].substr(3), s);
    }
    // Room for the entry in the section, or it is refused as the list is full.
    const bool room = std::uint32_t(SettingsList.Used) + 4 + key.size() <= SettingsList.BufferSize &&
                      SettingsSection <= kSettingsSlotCount;
    SaveFontSize(wanted, key);
    int got = 0;
    LoadFontSize(key, got);
    if (room) Require(got == wanted);
    if (SettingsWritable) {
        STAR saved;
        StarLoadFromFile(saved, "ZR.PRM");
        Require(saved.State != kStarReady || StarSound(saved));
        OpenSettings();
        int again = 0;
        LoadFontSize(key, again);
        if (room) Require(again == wanted);
    }
    StarFree(SettingsList);
    return 0;
}
