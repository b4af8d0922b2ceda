// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Multiple-choice answers: a row of framed boxes lettered A, B, C ... (any count
// up to kMaxChoiceBoxes); the pupil types the letter or clicks the box.
//
// How a trainer uses it:
//  1. Keep a SlotOrder for the example (box i shows option order[i]) and swap
//     slots as the trainer's arithmetic says; LetterOfOption gives the right letter.
//  2. For each box, left to right: WriteChoiceLetter at the kind's letter place
//     (it returns the separator x), draw the content, then DrawChoiceFrame with the
//     kind's right and bottom edges, and AddChoiceRegion to the entry list.
//  3. AddChoiceAnswer last: the answer entry goes to the head of the list and
//     every click region is linked to it.
//  4. ReadChoice / GradeChoice read the answer entry (its control's text, else
//     its Text); ChoiceRegionAt finds the clicked box.
//  5. A trainer window keeps the list DrawQuestion builds in a ChoiceList, so
//     its check and its clicks see the boxes on display.
#pragma once

#include <array>
#include <memory>

#include "platform/short_string.h"
#include "trainers/tally.h"
#include "answers/entry_item.h"

namespace trv {

inline constexpr int kMaxChoiceBoxes = 5;
// Stands for "no alternative answer": no typed text can equal it.
inline constexpr char kNoAlternative = '\x07';

// Box i (1..count) shows option number order[i].
class SlotOrder {
public:
    explicit SlotOrder(int count = 4);
    static SlotOrder Reversed(int count);

    int Count() const { return count_; }
    int operator[](int box) const { return at_[static_cast<std::size_t>(box - 1)]; }
    void Swap(int box1, int box2);
    // The box that shows the option (0 when none does).
    int BoxOf(int option) const;

private:
    int count_;
    std::array<int, kMaxChoiceBoxes> at_{};
};

// 'A' for box 1, 'B' for box 2 ...
char BoxLetter(int box);
// The letter of the box showing the option.
char LetterOfOption(const SlotOrder& order, int option);

// One drawn box: its rectangle (edges included), separator and letter.
struct ChoiceBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int separator = 0;
    char letter = 'A';
};

// Writes the letter at (x, y) and returns the separator's x: as far right of the
// letter's end as the letter stands right of the box's left edge.
int WriteChoiceLetter(int left, int x, int y, int size, char letter);
// The separator from top to bottom and the rectangle around the box.
void DrawChoiceFrame(const ChoiceBox& box);

// A click region (Kind 5, Group 1) for the box, at the head of the list.
EntryItem* AddChoiceRegion(EntryItem*& entries, const ChoiceBox& box);
// The answer entry (Kind 1, Group 1, X = 4 DigitW, Y = DigitH, 3 characters, no
// limit) holding the right letter and the alternative answer (Key; empty or
// kNoAlternative for none), put at the head; links every click region to it.
EntryItem* AddChoiceAnswer(EntryItem*& entries, char rightLetter, const ShortString& alternative);
// The answer entry of a list (its first edit item), or nullptr.
EntryItem* ChoiceAnswerEntry(EntryItem* entries);
const EntryItem* ChoiceAnswerEntry(const EntryItem* entries);
// The pupil's text: the entry's control when it has one, else its Text.
ShortString ChoiceAnswerText(const EntryItem* answer);

// Trimmed, upper-cased (cp1251), a single Cyrillic А, В or С read as Latin.
ShortString NormalizeChoice(const ShortString& text);
// -1 nothing typed, 0 readable (sorts byte-wise from "A" to the last letter, or
// equals the alternative answer in either case), 1 badly written.
int ReadChoiceText(const ShortString& text, char lastLetter, const ShortString& alternative);
// 0 when readable and equal to the right letter or the alternative; else -1.
int GradeChoiceText(const ShortString& text, char lastLetter, char rightLetter,
                    const ShortString& alternative);
// The same over an entry list's answer entry (right letter and Key from it).
int ReadChoice(const EntryItem* entries, char lastLetter);
int GradeChoice(const EntryItem* entries, char lastLetter);

// The task-family operations of a trainer with four boxes A-D whose answer is
// only the letter (or its alternative answer): the typed text as it stands,
// ReadChoice and GradeChoice with 'D' as the last letter.
void DrawChoiceGivenAnswer(int y, int size, EntryItem* entries);
int ReadFourChoice(EntryItem* entries);
int GradeFourChoice(int type, int variant, EntryItem* entries);

// The first click region of the list containing (x, y), edges included.
const EntryItem* ChoiceRegionAt(const EntryItem* entries, int x, int y);

// A holder of the typed text that no window shows: what DrawQuestion attaches to
// the answer entry so the trainer window can copy its answer field into it.
std::unique_ptr<AnswerControl> MakeTextHolder();

// What a multiple-choice trainer keeps for its window: the list its
// DrawQuestion builds, and whether the window is closed (then the list is freed
// again at once, since only the open window reads it).
struct ChoiceList {
    EntryItem* entries = nullptr;
    bool windowClosed = true;
};
// After BuildAnswerEntry into list.entries: attaches a text holder to the answer
// entry, or frees the list when the window is closed.
void KeepChoiceList(ChoiceList& list);
// The window is closed: the list goes, and later DrawQuestion calls free theirs.
void CloseChoiceList(ChoiceList& list);

// The window's check: the answer field's text goes into the answer entry; then
// on CurCanvas (the answer image, cleared) in black: nothing typed
// MsgEnterAnswer at (x, y), the right letter or the alternative MsgRight; a
// text that is no box's letter (and, where a number is also accepted, no
// number) the input error with its hint; anything else a red canvas with
// MsgWrong in yellow.
CheckOutcome CheckChoiceAnswer(ChoiceList& list, const ShortString& typed, int x, int y, int size,
                               const ShortString& inputError, const ShortString& hint, int right = 0,
                               char lastLetter = 'D');

}  // namespace trv
