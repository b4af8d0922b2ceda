// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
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

const ShortString kLanguageKey = "Ulang";

// The section holding the language choice, or 0. Its key is one word, never a
// screen's "width height", so the screens' sections are never taken for it.
std::uint16_t LanguageSection() {
    for (std::uint32_t s = 1; s <= SettingsList.Top; ++s)
        if (StarFirstItem(SettingsList, static_cast<std::uint16_t>(s)) == kLanguageKey)
            return static_cast<std::uint16_t>(s);
    return 0;
}


void TellNotSaved(const std::string& why) {
    ReportIoErrorOnce(SettingsPath.empty() ? std::string("ZR.PRM") : SettingsPath.string(),
                      why + ": размеры шрифта запомнятся только до конца работы программы");
}

// ZR.PRM was a symbolic link when it was read, and its target a sound settings list.
bool SoundLinkRead = false;
// The path whose sizes are kept in memory (SettingsWritable false), if any.
std::optional<std::filesystem::path> KeptFor;

bool IsLink(const std::string& name) {
    struct stat st {};
    return ::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Reads a list file into the fresh settings list; the stop window is shown only
// when show allows it, once per file. False when the file is damaged (the list is
// then fresh again).
bool ReadList(const std::string& name, bool show) {
    bool damaged = false;
    {
        // The main menu reopens the settings at every activation: a damaged file
        // that cannot be replaced would otherwise show its window every time.
        StopHandler outer = SetStopHandler({});
        SetStopHandler([&](const ShortString& m) {
            damaged = true;
            if (show && FirstReport(name, "stop " + m.str()) && outer) outer(m);
        });
        StarLoadInto(SettingsList, name);
        SetStopHandler(std::move(outer));
    }
    if (!damaged && StarSound(SettingsList)) return true;
    if (!damaged && show) ShowStopOnce(name, "Дефект списка!"_cp);
    StarFree(SettingsList);
    StarCreate(SettingsList, kSettingsBufferSize, kSettingsSlotCount);
    return false;
}

// The pupil has no ZR.PRM: the first starting file that exists (a teacher's
// defaults) gives the sizes. It is only read; the first save makes the pupil's
// own file. A damaged one is said once and the built-in defaults apply.
void LoadStartingSettings() {
    for (const std::filesystem::path& p : Places().startingSettings) {
        const std::string name = p.string();
        struct stat st {};
        if (::stat(name.c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode) || ::access(name.c_str(), R_OK) != 0 || !ReadList(name, false))
            ReportIoErrorOnce(name, "файл настроек для всех учеников повреждён или не читается: взяты обычные размеры шрифта");
        return;
    }
}

// Reads ZR.PRM into the fresh settings list and decides whether it may be
// replaced. A file the program cannot read is never overwritten, and neither is
// a FIFO or a device (they count as missing). A file locked against writing is
// a teacher's lock: its sizes are used without a word and changes last until
// the program ends. A symbolic link is written through only when its target
// reads as a sound settings list, so a link to anything else (a pupil's notes)
// is never overwritten. Damage inside a regular file is shown once and the
// session goes on from fresh defaults, so the next save writes a sound file.
void LoadSettingsFile() {
    SettingsWritable = true;
    SoundLinkRead = false;
    if (SettingsPath.empty()) {
        SettingsWritable = false;
        TellNotSaved("нет папки для настроек (не задана папка пользователя HOME)");
        LoadStartingSettings();
        return;
    }
    const std::string name = SettingsPath.string();
    struct stat lst {};
    if (::lstat(name.c_str(), &lst) != 0) {  // absent: created by the first save
        LoadStartingSettings();
        return;
    }
    const bool link = S_ISLNK(lst.st_mode);
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) {  // a link to nothing
        SettingsWritable = false;
        TellNotSaved("ссылка не на файл настроек, в неё ничего не записывается");
        LoadStartingSettings();
        return;
    }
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
    if ((st.st_mode & 0222) == 0 || ::access(name.c_str(), W_OK) != 0) SettingsWritable = false;
    if (!link) {
        ReadList(name, true);
        return;
    }
    if (StarFileValid(name) && ReadList(name, false)) {
        SoundLinkRead = true;
        return;
    }
    SettingsWritable = false;
    TellNotSaved("ссылка не на файл настроек, в неё ничего не записывается");
}

// A save may write through a link only to the sound list that was read through
// it; a link put in the file's place since then is never followed.
bool MayWrite() {
    const std::string name = SettingsPath.string();
    if (!IsLink(name)) return true;
    if (SoundLinkRead && StarFileValid(name)) return true;
    TellNotSaved("ссылка не на файл настроек, в неё ничего не записывается");
    return false;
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
    std::error_code ec;
    std::filesystem::path path;  // stays empty when there is no folder for the settings
    if (Places().settingsInMemory) {
    } else if (!Places().settingsFile.empty()) {
        path = Places().settingsFile;
    } else {
        const std::filesystem::path dir = std::filesystem::current_path(ec);
        path = ec ? std::filesystem::path("ZR.PRM") : dir / "ZR.PRM";
    }
    // Sizes that cannot be saved stay as the pupil set them until the program
    // ends, though the main menu reopens the settings at every activation.
    const bool keep = !SettingsWritable && KeptFor == path && SettingsList.State == kStarReady &&
                      !SettingsList.Data.empty();
    SettingsPath = path;
    if (!keep) {
        StarFree(SettingsList);
        StarCreate(SettingsList, kSettingsBufferSize, kSettingsSlotCount);
        LoadSettingsFile();
        KeptFor.reset();
        if (!SettingsWritable) KeptFor = path;
    }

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

namespace {

void WriteSettings() {
    if (!SettingsWritable || !MayWrite()) return;
    // The configuration folder of an installed program is made when first needed.
    if (SettingsPath.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(SettingsPath.parent_path(), ec);
        if (ec) {
            ReportIoErrorOnce(SettingsPath.string(),
                              "cannot create the folder " + SettingsPath.parent_path().string() + ": " + ec.message());
            return;
        }
    }
    StarSaveToFile(SettingsList, SettingsPath.string());
}

}  // namespace

void SaveFontSize(int size, const ShortString& key) {
    const ShortString entry = IntToStr(size) + " " + key;
    const std::uint16_t i = FindKey(key);
    if (i != 0)
        StarReplaceItem(SettingsList, entry, Section(), i);
    else
        StarAppendItem(SettingsList, Section(), entry);
    WriteSettings();
}

ShortString LoadLanguageChoice() {
    const std::uint16_t s = LanguageSection();
    return s != 0 && StarItemCount(SettingsList, s) >= 2 ? StarGetItem(SettingsList, s, 2) : ShortString();
}

void SaveLanguageChoice(const ShortString& languageFile) {
    std::uint16_t s = LanguageSection();
    if (s == 0) {
        // Behind every section, and behind the current screen's even while that
        // one is still only planned (a full list refused it).
        const int next = std::max<int>(SettingsList.Top, SettingsSection) + 1;
        if (next > 0xFFFF || !StarAddSection(SettingsList, kLanguageKey, static_cast<std::uint16_t>(next))) return;
        s = static_cast<std::uint16_t>(next);
    }
    if (StarItemCount(SettingsList, s) >= 2) StarReplaceItem(SettingsList, languageFile, s, 2);
    else StarAppendItem(SettingsList, s, languageFile);
    WriteSettings();
}

}  // namespace trv
