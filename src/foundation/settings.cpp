// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "foundation/dialogs.h"
#include "foundation/places.h"
#include "platform/system.h"

namespace trv {

STAR SettingsList;
std::filesystem::path SettingsPath;
int SettingsSection = 1;
bool SettingsWritable = true;

namespace {

// Words separated by runs of blanks; leading blanks ignored.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        const std::size_t b = i;
        while (i < s.size() && s[i] != ' ') ++i;
        if (i > b) w.push_back(s.substr(b, i - b));
    }
    return w;
}

std::uint16_t Section() {
    return SettingsSection > 0 && SettingsSection <= 0xFFFF ? static_cast<std::uint16_t>(SettingsSection) : 0;
}

// The first item of the current section whose last word is the key, or 0.
std::uint16_t FindKey(const ShortString& key) {
    const std::uint16_t s = Section();
    const std::uint16_t n = StarItemCount(SettingsList, s);
    for (std::uint32_t i = 1; i <= n; ++i) {
        const ShortString item = StarGetItem(SettingsList, s, static_cast<std::uint16_t>(i));
        const auto w = Words(item.view());
        if (!w.empty() && w.back() == key.view()) return static_cast<std::uint16_t>(i);
    }
    return 0;
}

void TellNotSaved(const std::string& why) {
    ReportIoErrorOnce(SettingsPath.string(), why + ": размеры шрифта запомнятся только до конца работы программы");
}

// Reads ZR.PRM into the fresh settings list and decides whether it may be
// replaced. A file the program cannot read, or one locked against writing (a
// teacher's fixed settings), is never overwritten; a FIFO or a device counts as
// missing and is never replaced either. Damage inside the list (slots beyond the
// data, items crossing their section) is shown once and the session goes on
// from fresh defaults, so the next save writes a sound file.
void LoadSettingsFile() {
    SettingsWritable = true;
    const std::string name = SettingsPath.string();
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) return;  // absent: defaults, created by the first save
    if (!S_ISREG(st.st_mode)) {
        SettingsWritable = false;
        TellNotSaved("не обычный файл");
        return;
    }
    if (::access(name.c_str(), R_OK) != 0) {
        SettingsWritable = false;
        TellNotSaved("нет доступа для чтения");
        return;
    }
    // The permission bits count even for a user whom the system lets write anyway.
    if ((st.st_mode & 0222) == 0 || ::access(name.c_str(), W_OK) != 0) {
        SettingsWritable = false;
        TellNotSaved("файл защищён от записи");
    }
    {
        // The main menu reopens the settings at every activation: a damaged file
        // that cannot be replaced would otherwise show its window every time.
        StopHandler outer = SetStopHandler({});
        SetStopHandler([&](const ShortString& m) {
            if (FirstReport(name, "stop " + m.str()) && outer) outer(m);
        });
        StarLoadInto(SettingsList, name);
        SetStopHandler(std::move(outer));
    }
    if (!StarSound(SettingsList)) {
        ShowStopOnce(name, "Дефект списка!"_cp);
        StarFree(SettingsList);
        StarCreate(SettingsList, kSettingsBufferSize, kSettingsSlotCount);
    }
}

}  // namespace

const std::vector<ShortString>& DefaultSettingsEntries() {
    static const std::vector<ShortString> entries = {
        "10 Umain",   "10 UmenuP", "10 UaritmInt", "10 UfrcInt", "10 Uprocent", "10 UtestMan", "10 UresEx",
        "10 Uanalize", "10 Uquadr", "10 Usico",    "10 Upoten",  "10 Ugeom",     "10 Ualg",     "10 Ulineq",
        "10 Uask",    "10 UmenuH", "10 UaritmM",   "10 UtrigM",  "10 UpotenM",   "10 Uabout"};
    return entries;
}

void OpenSettings() {
    StarFree(SettingsList);
    StarCreate(SettingsList, kSettingsBufferSize, kSettingsSlotCount);
    std::error_code ec;
    if (!Places().settingsFile.empty()) {
        SettingsPath = Places().settingsFile;
    } else {
        const std::filesystem::path dir = std::filesystem::current_path(ec);
        SettingsPath = ec ? std::filesystem::path("ZR.PRM") : dir / "ZR.PRM";
    }
    LoadSettingsFile();

    const ShortString screenKey = IntToStr(ScreenWidth()) + " " + IntToStr(ScreenHeight());
    for (std::uint32_t s = 1; s <= SettingsList.Top; ++s) {
        if (StarFirstItem(SettingsList, static_cast<std::uint16_t>(s)) == screenKey) {
            SettingsSection = static_cast<int>(s);
            return;
        }
    }
    SettingsSection = SettingsList.Top + 1;
    // A full list refuses these silently; the windows keep their sizes for this run.
    if (StarAddSection(SettingsList, screenKey, Section()))
        for (const ShortString& e : DefaultSettingsEntries()) StarAppendItem(SettingsList, Section(), e);
}

void LoadFontSize(const ShortString& key, int& size) {
    const std::uint16_t i = FindKey(key);
    if (i == 0) return;
    const ShortString item = StarGetItem(SettingsList, Section(), i);
    const auto w = Words(item.view());
    if (w.size() != 2) return;
    int v = 0;
    if (TryStrToInt(ShortString(w[0]), v)) size = v;
}

void SaveFontSize(int size, const ShortString& key) {
    const ShortString entry = IntToStr(size) + " " + key;
    const std::uint16_t i = FindKey(key);
    if (i != 0)
        StarReplaceItem(SettingsList, entry, Section(), i);
    else
        StarAppendItem(SettingsList, Section(), entry);
    if (!SettingsWritable) return;
    // The configuration folder of an installed program is made when first needed.
    std::error_code ec;
    if (SettingsPath.has_parent_path()) std::filesystem::create_directories(SettingsPath.parent_path(), ec);
    StarSaveToFile(SettingsList, SettingsPath.string());
}

}  // namespace trv
