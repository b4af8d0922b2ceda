// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a list file: both loads, the validity test, every item read
// back and a few edits must stay inside the buffers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "foundation/dialogs.h"
#include "foundation/star.h"
#include "fuzz_support.h"

namespace {

const std::string& FileName() {
    static const std::string name = (trv::fuzz::WorkDir("star_fuzz") / "list.lst").string();
    return name;
}

void ReadAll(trv::STAR& l) {
    for (std::uint32_t s = 0; s <= std::uint32_t(l.Top) + 1 && s <= 0xFFFF; ++s) {
        const auto sec = static_cast<std::uint16_t>(s);
        (void)trv::StarFirstItem(l, sec);
        const std::uint16_t n = trv::StarItemCount(l, sec);
        // Reading is quadratic in a section's length; the first items and the last suffice.
        for (std::uint32_t i = 0; i <= n + 1u && i <= 300; ++i) (void)trv::StarGetItem(l, sec, static_cast<std::uint16_t>(i));
        (void)trv::StarGetItem(l, sec, n);
    }
}

void Edit(trv::STAR& l, const std::uint8_t* data, std::size_t size) {
    for (std::size_t k = 0; k + 3 < size && k < 32; k += 4) {
        const auto s = static_cast<std::uint16_t>(data[k] % (l.Top + 2u));
        const auto i = static_cast<std::uint16_t>(data[k + 1] % 8);
        const std::string text(data[k + 2], char('a' + data[k + 3] % 26));
        if (data[k + 3] & 1)
            trv::StarAppendItem(l, s, trv::ShortString(text));
        else
            trv::StarReplaceItem(l, trv::ShortString(text), s, i);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool once = [] {
        trv::SetStopHandler([](const trv::ShortString&) {});
        trv::SetIoErrorHandler([](const std::string&, const std::string&) {});
        return true;
    }();
    (void)once;
    if (std::FILE* f = std::fopen(FileName().c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    (void)trv::StarFileValid(FileName());

    trv::STAR a;
    trv::StarLoadFromFile(a, FileName());
    if (a.State == trv::kStarReady) {
        ReadAll(a);
        Edit(a, data, size);
        ReadAll(a);
    }

    trv::STAR b;
    trv::StarCreate(b, 40000, 2000);
    trv::StarLoadInto(b, FileName());
    // What the program keeps is a sound list: damage is found at load.
    if (trv::StarSound(b)) {
        trv::StopRecorder stops;
        ReadAll(b);
        if (!stops.Messages().empty()) __builtin_trap();
    }
    ReadAll(b);
    Edit(b, data, size);
    ReadAll(b);
    return 0;
}
