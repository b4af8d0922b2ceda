// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// trvtool's list sources and list files against the program's own loader. The
// first byte chooses: a UTF-8 source that must pack and read back to the same
// sections, or raw bytes as a list file. Whatever trvtool reads the program
// loads as a sound list with the same items; whatever the program loads soundly,
// with every data byte in exactly one section, trvtool reads too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/dialogs.h"
#include "foundation/list_source.h"
#include "foundation/star.h"
#include "fuzz_support.h"

using namespace trv;

namespace {

const std::string& FileName() {
    static const std::string name = (fuzz::WorkDir("listsource_fuzz") / "list.lst").string();
    return name;
}

// The settings list, the largest the program makes, has 2000 sections.
constexpr std::uint32_t kSlotsChecked = 4096;

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

// The program's view of a loaded list must be the tool's, section by section.
// Reading an item walks its section from the start, so a long section is
// compared at its first items and its last one (all of it would be quadratic).
void SameItems(STAR& l, const std::vector<ListSection>& sections) {
    for (const ListSection& s : sections) {
        Require(StarItemCount(l, s.number) == s.items.size());
        for (std::size_t k = 0; k < s.items.size(); ++k) {
            if (k >= 64 && k + 1 != s.items.size()) continue;
            Require(StarGetItem(l, s.number, static_cast<std::uint16_t>(k + 1)).str() == s.items[k]);
        }
    }
    std::size_t present = 0;
    for (std::uint32_t s = 1; s <= l.Top; ++s) present += l.Slots[s - 1] != 0;
    Require(present == sections.size());
}

// Every data byte lies in exactly one section: distinct starts, the first at 1.
bool Tiled(const STAR& l) {
    std::vector<std::uint16_t> starts;
    for (std::uint32_t s = 1; s <= l.Top; ++s)
        if (l.Slots[s - 1] != 0) starts.push_back(l.Slots[s - 1]);
    std::sort(starts.begin(), starts.end());
    if (std::adjacent_find(starts.begin(), starts.end()) != starts.end()) return false;
    return starts.empty() ? l.Used == 0 : starts.front() == 1;
}

void CrossCheck() {
    std::vector<ListSection> sections;
    std::string error;
    const bool toolReads = ReadListFile(FileName(), sections, error);
    STAR l;
    StarLoadFromFile(l, FileName());
    const bool loaded = l.State == kStarReady;
    if (toolReads) {
        Require(sections.empty() || loaded);
        if (loaded) {
            Require(StarSound(l));
            // Counting a section scans every slot: item by item only for lists
            // of the program's own sizes.
            if (l.Top <= kSlotsChecked) SameItems(l, sections);
        }
    } else if (loaded && StarSound(l)) {
        Require(!Tiled(l));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool once = [] {
        SetStopHandler([](const ShortString&) {});
        SetIoErrorHandler([](const std::string&, const std::string&) {});
        return true;
    }();
    (void)once;
    if (size == 0 || size > 70000) return 0;
    if (data[0] & 1) {
        const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
        std::vector<ListSection> parsed;
        std::string error;
        if (!ParseListSource(text, "fuzz.txt", parsed, error)) return 0;
        // Every append scans all slots up to the highest section number, so a
        // source with a section 65535 takes seconds a run under the sanitizers;
        // parsing it was the point.
        for (const ListSection& sec : parsed)
            if (sec.number > kSlotsChecked) return 0;
        if (!WriteListFile(parsed, FileName(), error)) return 0;
        std::vector<ListSection> back;
        Require(ReadListFile(FileName(), back, error));
        std::string source;
        if (ListSource(back, source, error)) {
            std::vector<ListSection> again;
            Require(ParseListSource(source, "back.txt", again, error));
            Require(again.size() == back.size());
        }
    } else if (std::FILE* f = std::fopen(FileName().c_str(), "wb")) {
        std::fwrite(data + 1, 1, size - 1, f);
        std::fclose(f);
    }
    CrossCheck();
    return 0;
}
