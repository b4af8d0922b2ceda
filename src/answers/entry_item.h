// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// One answer line of the test sheet as a list of items: edit fields, choice boxes,
// static texts, black bars and click regions. Built by a trainer, turned into
// controls by the test window, read and graded by the trainer again.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/short_string.h"

namespace trv {

// What the core sees of a control the test window (or a trainer window) created:
// no Qt here. Windows wrap their widgets in it; tests use plain objects.
class AnswerControl {
public:
    virtual ~AnswerControl() = default;
    virtual ShortString Text() const = 0;
    virtual void SetText(const ShortString& s) = 0;
    virtual bool ReadOnly() const = 0;
    virtual void SetReadOnly(bool on) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool on) = 0;
    virtual int Top() const = 0;
    virtual void SetTop(int y) = 0;
};

// Kinds of item.
enum : std::uint8_t {
    ekEdit = 1,    // edit field
    ekChoice = 2,  // lettered choice box
    ekStatic = 3,  // static text
    ekBar = 4,     // black bar (filled rectangle)
    ekClick = 5    // click region writing its Text into the Link's edit
};

struct EntryItem {
    std::uint8_t Kind = 0;
    // Kinds 1, 3, 4: shown when the example's chosen value shares a bit with it;
    // kinds 2, 5: the value the box stands for.
    std::uint8_t Group = 0;
    std::int32_t Top = 0;  // sheet y of the created control (1, 3, 4) or of the item (2, 5)
    std::int32_t X = 0;    // relative to the answer line
    std::int32_t Y = 0;
    std::int32_t W = 0;    // 1: width in characters; 4: pixels; 2, 5: right edge x
    std::int32_t H = 0;    // 3: added to the sheet font size; 4: pixels; 2, 5: bottom edge y
    std::int32_t Max = 0;  // 1: maximum characters, 0 = no limit
    std::int32_t Aux = 0;  // 2: base y of the box's letter
    ShortString Key;       // 1: the answer text GradeAnswer accepts (letter/number trainers)
    ShortString Text;      // 3: caption; 1: the pupil's text, copied in before reading; 2, 5: letter
    char RightLetter = 0;  // 1: letter of the right answer box (powers, algebra)
    EntryItem* Next = nullptr;
    // Kinds 1, 3, 4: the control created for the item, owned by it (FreeEntries
    // destroys it). Kinds 2 and 5 use Selected instead.
    std::unique_ptr<AnswerControl> Control;
    bool Selected = false;
    EntryItem* Link = nullptr;  // 5: the edit-field item a click writes into
};

// Puts a new item of the given kind at the head of the list and returns it, so a
// list holds its items in the reverse order of creation (readers rely on that).
EntryItem* AddEntry(EntryItem*& entries, std::uint8_t kind);

// Destroys every item's control, frees every node, leaves the list empty.
void FreeEntries(EntryItem*& entries);

}  // namespace trv
