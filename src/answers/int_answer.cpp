// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/int_answer.h"

#include <algorithm>

#include "answers/answers.h"
#include "drawing/draw_state.h"
#include "drawing/placement.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"

namespace trv {

// An empty text returns before s[0] is looked at. With right = 5 and refusePlus set, "+5" gives
// Plus but "+6" gives Wrong.
IntVerdict CheckIntAnswer(const ShortString& text, int right, bool refusePlus) {
    const ShortString s = Trim(text);
    if (s.empty()) return IntVerdict::Empty;
    int err = 0;
    const int value = Val(s, err);
    if (err != 0) return IntVerdict::InputError;
    if (refusePlus && s[0] == '+' && value == right) return IntVerdict::Plus;
    return value == right ? IntVerdict::Right : IntVerdict::Wrong;
}

ShortString IntVerdictText(IntVerdict v, const ShortString& inputError) {
    switch (v) {
        case IntVerdict::Empty: return MsgEnterAnswer;
        case IntVerdict::Plus: return MsgNoPlus;
        case IntVerdict::InputError: return inputError;
        case IntVerdict::Right: return MsgRight;
        case IntVerdict::Wrong: return MsgWrong;
    }
    return ShortString();
}

void WriteIntVerdict(IntVerdict v, const ShortString& inputError, int x, int y, int size,
                     const ShortString& hint, int right) {
    // An input error branches off first because it alone uses hint and right; WriteInputError sets
    // VerdictText itself.
    if (v == IntVerdict::InputError) {
        WriteInputError(inputError, hint, x, y, size, right);
        return;
    }
    VerdictText = IntVerdictText(v, inputError);
    if (v == IntVerdict::Wrong) ShowWrong(x, y, size);
    else WriteText(x, y, size, VerdictText);
}

void WriteInputError(const ShortString& message, const ShortString& hint, int x, int y, int size, int right) {
    VerdictText = message;
    if (right <= 0) right = CurCanvas->Width();
    // Shrinks one size at a time until the wider of the two lines ends by right. It stops at 6
    // even if the text still does not fit, and a starting size of 6 or less is kept.
    int s = size;
    while (s > 6 && x + std::max(TextW(s, message), TextW(s, hint)) > right) --s;
    WriteText(x, y, s, message);
    // At a digit height of 20 the hint starts 30 pixels below y.
    if (!hint.empty()) WriteText(x, y + 3 * TextH(s, "2") / 2, s, hint);
}

// Only edit items decrement n, so other kinds may stand anywhere in the list.
const EntryItem* NthEdit(const EntryItem* entries, int n) {
    for (const EntryItem* e = entries; e; e = e->Next)
        if (e->Kind == ekEdit && --n == 0) return e;
    return nullptr;
}

EntryItem* NthEdit(EntryItem* entries, int n) {
    // The cast to const selects the other overload; without it this function would call itself.
    return const_cast<EntryItem*>(NthEdit(static_cast<const EntryItem*>(entries), n));
}

int ReadIntEntry(const EntryItem* entries, int& value, int n) {
    const EntryItem* e = NthEdit(entries, n);
    // A list without an n-th edit reads as nothing typed.
    const ShortString s = e ? Trim(e->Text) : ShortString();
    if (s.empty()) return -1;
    return TryStrToInt(s, value) ? 0 : 1;
}

int GradeIntEntry(const EntryItem* entries, int right, int n) {
    int value = 0;
    // Empty and malformed texts grade the same as a wrong number.
    if (ReadIntEntry(entries, value, n) != 0) return -1;
    return value == right ? 0 : -1;
}

EntryItem* AddIntAnswerLine(EntryItem*& entries, int size) {
    const ShortString caption = "  = ";
    EntryItem* st = AddEntry(entries, ekStatic);
    st->Text = caption;
    EntryItem* ed = AddEntry(entries, ekEdit);
    // The test sheet sizes its controls as the adaptation form's prototypes are sized.
    PlacedControl& proto = AdpFrm().ST1;
    proto.Caption = caption;
    // Placed at x 0, where st->X also stays by default, so the prototype's right edge is directly
    // the edit's offset in the line.
    PlaceStaticAt(proto, size, 0, 0);
    ed->X = proto.Right();
    ed->W = 3;
    return ed;
}

}  // namespace trv
