// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/texts.h"

#include <algorithm>
#include <iterator>

#include "platform/short_string.h"

namespace trv {

namespace {

// The defaults as cp1251 literals: a character outside the code page, or a text
// over 255 characters, stops the build.
#define TRV_TEXT(name, section, item, text, where, room) constexpr auto kDefault##name = text##_cp;
#include "foundation/texts.def"
#undef TRV_TEXT

constexpr TextPair kTexts[] = {
#define TRV_TEXT(name, section, item, text, where, room) \
    {section, item, kDefault##name.view(), where, room, #name},
#include "foundation/texts.def"
#undef TRV_TEXT
};

// One pair one text, listed in order: the template and the lint walk the list as
// it is, and a translator reads it in the order of the file.
consteval bool Ordered() {
    for (std::size_t k = 1; k < std::size(kTexts); ++k) {
        const TextPair& a = kTexts[k - 1];
        const TextPair& b = kTexts[k];
        if (a.section > b.section || (a.section == b.section && a.item >= b.item)) return false;
    }
    return true;
}
static_assert(Ordered(), "texts.def: pairs out of order or listed twice");

consteval bool ValidPairs() {
    for (const TextPair& p : kTexts)
        if (p.section == 0 || p.item == 0 || p.text.empty() || p.where.empty() || p.room < 0) return false;
    return true;
}
static_assert(ValidPairs(), "texts.def: sections and items count from 1; every text has a default and a place");

}  // namespace

std::span<const TextPair> RegisteredTexts() { return kTexts; }

const TextPair& TextOf(Txt t) { return kTexts[static_cast<std::size_t>(t)]; }

const TextPair* FindText(int section, int item) {
    const auto it = std::lower_bound(std::begin(kTexts), std::end(kTexts), std::pair{section, item},
                                     [](const TextPair& p, const std::pair<int, int>& k) {
                                         return p.section < k.first || (p.section == k.first && p.item < k.second);
                                     });
    return it != std::end(kTexts) && it->section == section && it->item == item ? &*it : nullptr;
}

}  // namespace trv
