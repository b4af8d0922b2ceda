// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a language file, and arbitrary text split into items of a
// well-formed one (so redirections are met often): every lookup must end.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "foundation/dialogs.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "fuzz_support.h"

namespace {

void WriteRaw(const std::uint8_t* data, std::size_t size) {
    if (std::FILE* f = std::fopen("TRK.L01", "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
}

// Lines become items; a line "#N" starts section N (mod 40).
void WriteItems(const std::uint8_t* data, std::size_t size) {
    std::vector<trv::ListSection> sections;
    std::string line;
    // Only the byte after '#' counts, by its code: "#5" gives 53 % 40 + 1 = section 14. A lone "#"
    // is an ordinary item.
    auto flush = [&] {
        if (line.size() > 1 && line[0] == '#') {
            const auto n = static_cast<std::uint16_t>(1 + static_cast<unsigned char>(line[1]) % 40);
            // A repeated number opens nothing: the lines after it go on into the last section
            // opened, so numbers stay unique.
            bool seen = false;
            for (auto& s : sections) seen = seen || s.number == n;
            if (!seen) sections.push_back({n, {}});
        } else {
            if (sections.empty()) sections.push_back({1, {}});
            sections.back().items.push_back(line.substr(0, 255));
        }
        line.clear();
    };
    for (std::size_t k = 0; k < size; ++k) {
        if (data[k] == '\n') flush();
        else line += static_cast<char>(data[k]);
    }
    // The last line has no '\n' to end it; even empty data leaves section 1 with one empty item
    // here.
    flush();
    // Two headers in a row leave the first section without items; it gets an empty one.
    for (auto& s : sections)
        if (s.items.empty()) s.items.push_back("");
    std::string error;
    trv::WriteListFile(sections, "TRK.L01", error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Runs on the first input only; the folder change must come before any write, since "TRK.L01"
    // is a relative name.
    static bool once = [] {
        trv::SetStopHandler([](const trv::ShortString&) {});
        trv::SetIoErrorHandler([](const std::string&, const std::string&) {});
        std::filesystem::current_path(trv::fuzz::WorkDir("lang_fuzz"));
        return true;
    }();
    (void)once;
    if (size == 0) return 0;
    if (data[0] & 1)
        WriteRaw(data + 1, size - 1);
    else
        WriteItems(data + 1, size - 1);
    const int count = trv::LangCount();
    (void)trv::LangName(1);
    trv::LangSelect(count > 0 ? 1 : 0);
    // WriteItems numbers sections 1 to 40, so 0 and 41 probe just outside that range.
    for (int s = 0; s <= 41; ++s)
        for (int i = 0; i <= 12; ++i) (void)trv::LangLookup("d", s, i);
    (void)trv::LangLookup("d", 65535, 65535);
    trv::RefillSharedTexts();
    // The selection outlasts this call, so it is put back before the next input replaces the file.
    trv::LangSelect(0);
    return 0;
}
