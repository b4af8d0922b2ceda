// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/entry_item.h"

namespace trv {

// Builds, searches and frees a linked list of entries that starts with the newest, so NthEdit
// counts back from the last one added.
EntryItem* AddEntry(EntryItem*& entries, std::uint8_t kind) {
    auto* e = new EntryItem;
    e->Kind = kind;
    e->Next = entries;
    entries = e;
    return e;
}

const EntryItem* NthEdit(const EntryItem* entries, int n) {
    // n counts from 1; zero, negative or too large gives nullptr.
    for (const EntryItem* e = entries; e; e = e->Next)
        if (e->Kind == ekEdit && --n == 0) return e;
    return nullptr;
}

EntryItem* NthEdit(EntryItem* entries, int n) {
    return const_cast<EntryItem*>(NthEdit(static_cast<const EntryItem*>(entries), n));
}

void FreeEntries(EntryItem*& entries) {
    EntryItem* e = entries;
    entries = nullptr;
    while (e) {
        // Read while e still exists.
        EntryItem* next = e->Next;
        delete e;  // the owned control goes with it
        e = next;
    }
}

}  // namespace trv
