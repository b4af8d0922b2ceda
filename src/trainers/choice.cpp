// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/choice.h"

#include <string_view>
#include <utility>

#include "answers/answers.h"
#include "drawing/draw_state.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"

namespace trv {

// Carries a lettered multiple-choice answer from the order of the options to the verdict. A
// SlotOrder settles which option each box shows; the boxes become ekClick entries of a linked
// list, and one ekEdit entry holds the right letter, the alternative and the pupil's text. Reading
// normalises that text and sorts it into missing, readable or badly written; grading builds on
// reading, and CheckChoiceAnswer turns both into a message and an outcome. The windowClosed flag
// decides whether KeepChoiceList keeps a freshly built list or frees it.
SlotOrder::SlotOrder(int count) : count_(count < 1 ? 1 : (count > kMaxChoiceBoxes ? kMaxChoiceBoxes : count)) {
    // The count has been clamped by now, so 0 gives one box and 9 gives kMaxChoiceBoxes. Slots
    // past count_ are filled too, but Swap and BoxOf never reach them.
    for (int i = 0; i < kMaxChoiceBoxes; ++i) at_[static_cast<std::size_t>(i)] = i + 1;
}

SlotOrder SlotOrder::Reversed(int count) {
    SlotOrder o(count);
    for (int i = 1; i <= o.count_; ++i) o.at_[static_cast<std::size_t>(i - 1)] = o.count_ + 1 - i;
    return o;
}

void SlotOrder::Swap(int box1, int box2) {
    if (box1 < 1 || box2 < 1 || box1 > count_ || box2 > count_) return;
    std::swap(at_[static_cast<std::size_t>(box1 - 1)], at_[static_cast<std::size_t>(box2 - 1)]);
}

int SlotOrder::BoxOf(int option) const {
    for (int i = 1; i <= count_; ++i)
        if ((*this)[i] == option) return i;
    return 0;
}

char BoxLetter(int box) { return static_cast<char>('A' + box - 1); }

char LetterOfOption(const SlotOrder& order, int option) {
    const int box = order.BoxOf(option);
    return box > 0 ? BoxLetter(box) : '\0';
}

int WriteChoiceLetter(int left, int x, int y, int size, char letter) {
    WriteText(x, y, size, ShortString(1, letter));
    // Repeats the gap left of the letter on its right: with left = 10, x = 14 and the letter
    // ending at 22, the separator stands at 26.
    return PenX + (x - left);
}

void DrawChoiceFrame(const ChoiceBox& b) {
    VLine(b.separator, b.top, b.bottom);
    HLine(b.left, b.top, b.right);
    HLine(b.left, b.bottom, b.right);
    VLine(b.left, b.top, b.bottom);
    VLine(b.right, b.top, b.bottom);
}

EntryItem* AddChoiceRegion(EntryItem*& entries, const ChoiceBox& b) {
    EntryItem* e = AddEntry(entries, ekClick);
    e->Group = 1;
    e->X = b.left;
    e->Y = b.top;
    // W and H hold the right and bottom edges, not a width and height; ChoiceRegionAt compares the
    // click with them directly.
    e->W = b.right;
    e->H = b.bottom;
    e->Text = ShortString(1, b.letter);
    return e;
}

EntryItem* AddChoiceAnswer(EntryItem*& entries, char rightLetter, const ShortString& alternative) {
    EntryItem* a = AddEntry(entries, ekEdit);
    a->Group = 1;
    // The place depends on DigitW and DigitH, so these must already be measured for the size in
    // use.
    a->X = 4 * DigitW;
    a->Y = DigitH;
    a->W = 3;
    a->Max = 0;
    a->RightLetter = rightLetter;
    a->Key = alternative;
    // Only entries already behind the new head are linked, so a region added after this call would
    // stay without its answer entry.
    for (EntryItem* e = a->Next; e; e = e->Next)
        if (e->Kind == ekClick) e->Link = a;
    return a;
}

EntryItem* ChoiceAnswerEntry(EntryItem* entries) {
    for (EntryItem* e = entries; e; e = e->Next)
        if (e->Kind == ekEdit) return e;
    return nullptr;
}

const EntryItem* ChoiceAnswerEntry(const EntryItem* entries) {
    return ChoiceAnswerEntry(const_cast<EntryItem*>(entries));
}

ShortString ChoiceAnswerText(const EntryItem* answer) {
    if (!answer) return ShortString();
    // Once a control is attached it takes precedence, and whatever Text holds is ignored.
    return answer->Control ? answer->Control->Text() : answer->Text;
}

ShortString NormalizeChoice(const ShortString& text) {
    // Upper-casing comes first, so the three codes below also catch the small Cyrillic letters.
    // Longer texts, such as a word as the alternative, are not converted.
    ShortString s = UpperCase(Trim(text));
    if (s.size() == 1) {
        // Cyrillic А, В, С look like the Latin letters on the boxes.
        switch (s.byte(0)) {
            case 0xC0: s = "A"; break;
            case 0xC2: s = "B"; break;
            case 0xD1: s = "C"; break;
            default: break;
        }
    }
    return s;
}

namespace {

// Byte-wise (unsigned) order, as the letters' codes compare.
int CompareBytes(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Plain char may be signed, which would sort Cyrillic codes below "A"; the cast keeps them
        // above the Latin letters.
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool IsAlternative(const ShortString& s, const ShortString& alternative) {
    if (alternative.empty()) return false;
    return s == alternative || s == UpperCase(alternative);
}

}  // namespace

int ReadChoiceText(const ShortString& text, char lastLetter, const ShortString& alternative) {
    const ShortString s = NormalizeChoice(text);
    if (s.empty()) return -1;
    const char last[2] = {lastLetter, '\0'};
    // This is a range test on the whole text, not a test for one letter: with D as the last
    // letter, "AB" counts as readable and "DA" does not. GradeChoiceText therefore checks the
    // length before comparing the letter.
    if (CompareBytes(s, "A") >= 0 && CompareBytes(s, last) <= 0) return 0;
    return IsAlternative(s, alternative) ? 0 : 1;
}

int GradeChoiceText(const ShortString& text, char lastLetter, char rightLetter,
                    const ShortString& alternative) {
    // The result -1 covers unreadable and wrong answers alike, so a caller that must tell them
    // apart has to read first, as CheckChoiceAnswer does.
    if (ReadChoiceText(text, lastLetter, alternative) != 0) return -1;
    const ShortString s = NormalizeChoice(text);
    if (s.size() == 1 && s[0] == rightLetter) return 0;
    return IsAlternative(s, alternative) ? 0 : -1;
}

int ReadChoice(const EntryItem* entries, char lastLetter) {
    const EntryItem* a = ChoiceAnswerEntry(entries);
    if (!a) return -1;
    return ReadChoiceText(ChoiceAnswerText(a), lastLetter, a->Key);
}

int GradeChoice(const EntryItem* entries, char lastLetter) {
    const EntryItem* a = ChoiceAnswerEntry(entries);
    if (!a) return -1;
    return GradeChoiceText(ChoiceAnswerText(a), lastLetter, a->RightLetter, a->Key);
}

void DrawChoiceGivenAnswer(int y, int size, EntryItem* entries) {
    WriteText(PenX, y, size, ChoiceAnswerText(ChoiceAnswerEntry(entries)));
}

int ReadFourChoice(EntryItem* entries) { return ReadChoice(entries, 'D'); }

int GradeFourChoice(int, int, EntryItem* entries) { return GradeChoice(entries, 'D'); }

const EntryItem* ChoiceRegionAt(const EntryItem* entries, int x, int y) {
    // Where two boxes share an edge, the region nearer the head of the list wins.
    for (const EntryItem* e = entries; e; e = e->Next)
        if (e->Kind == ekClick && x >= e->X && x <= e->W && y >= e->Y && y <= e->H) return e;
    return nullptr;
}

namespace {

class TextHolder final : public AnswerControl {
public:
    ShortString Text() const override { return text_; }
    void SetText(const ShortString& s) override { text_ = s; }
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool on) override { readOnly_ = on; }
    bool Visible() const override { return false; }
    void SetVisible(bool) override {}
    int Top() const override { return top_; }
    void SetTop(int y) override { top_ = y; }

private:
    ShortString text_;
    bool readOnly_ = false;
    int top_ = 0;
};

}  // namespace

std::unique_ptr<AnswerControl> MakeTextHolder() { return std::make_unique<TextHolder>(); }

void KeepChoiceList(ChoiceList& list) {
    if (list.windowClosed) {
        FreeEntries(list.entries);
        return;
    }
    // The fresh holder starts empty, so text typed for an earlier list does not carry over.
    if (EntryItem* a = ChoiceAnswerEntry(list.entries)) a->Control = MakeTextHolder();
}

void CloseChoiceList(ChoiceList& list) {
    list.windowClosed = true;
    FreeEntries(list.entries);
}

CheckOutcome CheckChoiceAnswer(ChoiceList& list, const ShortString& typed, int x, int y, int size,
                               const ShortString& inputError, const ShortString& hint, int right, char lastLetter) {
    CurCanvas->SetFontColor(clBlack);
    EntryItem* answer = ChoiceAnswerEntry(list.entries);
    if (answer) {
        if (answer->Control) answer->Control->SetText(typed);
        else answer->Text = typed;
    }
    // Before any example there is nothing to compare with: as if nothing were typed.
    const int read = answer ? ReadChoice(list.entries, lastLetter) : -1;
    // This return also covers a missing answer entry, so answer can be dereferenced further down.
    if (read == -1) {
        VerdictText = MsgEnterAnswer;
        WriteText(x, y, size, MsgEnterAnswer);
        return CheckOutcome::NotJudged;
    }
    if (GradeChoice(list.entries, lastLetter) == 0) {
        VerdictText = MsgRight;
        WriteText(x, y, size, MsgRight);
        return CheckOutcome::Right;
    }
    // A number where the example also takes a number is a wrong value, not a slip.
    const bool numberTaken = !answer->Key.empty() && answer->Key != ShortString(1, kNoAlternative);
    int value = 0;
    // The value itself is not used, only whether the text converts. With "12" as the alternative,
    // "15" goes on to be judged wrong, while "1x" gets the input error and is not judged.
    if (read == 1 && !(numberTaken && TryStrToInt(Trim(typed), value))) {
        WriteInputError(inputError, hint, x, y, size, right);
        return CheckOutcome::NotJudged;
    }
    // Besides such numbers, readable texts that failed grading end here, for example B when C is
    // right.
    VerdictText = MsgWrong;
    ShowWrong(x, y, size);
    return CheckOutcome::Wrong;
}

}  // namespace trv
