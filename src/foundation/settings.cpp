#include "foundation/settings.h"

#include <system_error>

#include "platform/system.h"

namespace trv {

STAR SettingsList;
std::filesystem::path SettingsPath;
int SettingsSection = 1;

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
    std::filesystem::path dir = std::filesystem::current_path(ec);
    SettingsPath = ec ? std::filesystem::path("ZR.PRM") : dir / "ZR.PRM";
    if (std::filesystem::exists(SettingsPath, ec)) StarLoadInto(SettingsList, SettingsPath.string());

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
    StarSaveToFile(SettingsList, SettingsPath.string());
}

}  // namespace trv
