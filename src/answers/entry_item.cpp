// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/entry_item.h"

namespace trv {

EntryItem* AddEntry(EntryItem*& entries, std::uint8_t kind) {
    auto* e = new EntryItem;
    e->Kind = kind;
    e->Next = entries;
    entries = e;
    return e;
}

void FreeEntries(EntryItem*& entries) {
    EntryItem* e = entries;
    entries = nullptr;
    while (e) {
        EntryItem* next = e->Next;
        delete e;  // the owned control goes with it
        e = next;
    }
}

}  // namespace trv
