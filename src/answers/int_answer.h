// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Integer answers, shared by every trainer whose answer is one whole number
// (integers, percent, geometry, sin/cos): the trainer-side check with its
// verdicts, and the test-side reading and grading of an edit item; and finding
// the n-th edit field of an answer line.
#pragma once

#include "answers/entry_item.h"
#include "platform/short_string.h"

namespace trv {

// The verdict of a typed integer.
enum class IntVerdict {
    Empty,       // nothing typed: MsgEnterAnswer
    Plus,        // "+" before the right value, where "+" is refused: MsgNoPlus
    InputError,  // not a number (or beyond 32 bits): the trainer's input-error text
    Right,       // MsgRight
    Wrong        // red canvas, MsgWrong
};

// Judges a field's text (trimmed here) against the right value. refusePlus:
// "+" before the right value is MsgNoPlus (a "+" before a wrong value is just
// wrong); without it a leading "+" is read as the conversion reads it.
IntVerdict CheckIntAnswer(const ShortString& text, int right, bool refusePlus = true);
// The verdict's text; inputError is the trainer's own "Ошибка ввода!".
ShortString IntVerdictText(IntVerdict v, const ShortString& inputError);
// Sets VerdictText and writes it on CurCanvas at (x, y) (red canvas for Wrong);
// an input error has the hint of what to type on the line below it.
void WriteIntVerdict(IntVerdict v, const ShortString& inputError, int x, int y, int size,
                     const ShortString& hint = ShortString(), int right = 0);
// An answer that is not an answer at all: VerdictText := message, written at
// (x, y), and the hint ("Ответ – целое число") half a line below the next line,
// both a size smaller where they would pass right (0: the canvas's width).
void WriteInputError(const ShortString& message, const ShortString& hint, int x, int y, int size, int right = 0);

// The n-th edit-field item (n from 1) in list order, or nullptr. Lists hold their
// items in the reverse order of creation, so the last edit created is the first.
EntryItem* NthEdit(EntryItem* entries, int n = 1);
const EntryItem* NthEdit(const EntryItem* entries, int n = 1);

// Test side: the n-th edit's Text, trimmed: -1 nothing typed, 1 not a whole
// number in 32 bits (a leading "+" is read), 0 read into value.
int ReadIntEntry(const EntryItem* entries, int& value, int n = 1);
// 0 when ReadIntEntry reads right, else -1.
int GradeIntEntry(const EntryItem* entries, int right, int n = 1);
// The answer line of one whole number on the test sheet: the static text "  = "
// and, right of it at the sheet's size, an edit of 3 characters (returned).
EntryItem* AddIntAnswerLine(EntryItem*& entries, int size);

}  // namespace trv
