// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_task_family.h"

#include "drawing/draw_state.h"
#include "drawing/primitives.h"
#include "answers/entry_item.h"

namespace trv::test {

namespace {

// Stands in for a real trainer with predictable tasks of three kinds: a typed number, a choice
// between "no" and a number, and a letter picked from two regions. The operations are plain
// functions without an object, so they reach the variant counts and the draw counter through
// Active. ScopedFakeFamily sets Active and registers the operations, and its destructor undoes
// both; asking for variants or drawing a question needs such a scope alive. Grading reads the
// entries first and then compares the text with FakeRightAnswer.
FakeTaskFamily* Active = nullptr;

EntryItem* FirstEdit(EntryItem* entries) {
    for (EntryItem* e = entries; e; e = e->Next)
        if (e->Kind == ekEdit) return e;
    return nullptr;
}

EntryItem* ChosenBox(EntryItem* entries) {
    for (EntryItem* e = entries; e; e = e->Next)
        if (e->Kind == ekChoice && e->Selected) return e;
    return nullptr;
}

// An empty text does not count as digits, so a lone "!" is rejected once FakeReadAnswer has cut
// its mark off.
bool AllDigits(const ShortString& s) {
    if (s.empty()) return false;
    for (char c : s.str())
        if (c < '0' || c > '9') return false;
    return true;
}

// The two boxes of types 2 and 3 at (x, y): 3 characters wide, 2 lines high.
void BoxRect(int x, int y, int size, int k, int& left, int& top, int& right, int& bottom) {
    const int w = TextW(size, "2");
    const int h = TextH(size, "2");
    // With w = 10 and h = 20, box 0 spans x + 80 to x + 110 and box 1 x + 130 to x + 160, both 30
    // high.
    left = x + w * (8 + 5 * k);
    top = y;
    right = left + 3 * w;
    bottom = top + 3 * h / 2;
}

}  // namespace

// Types repeat the three kinds in a cycle: 1, 2, 3, then 4 is kind 1 again and 5 is kind 2.
// Anything below 1 gives 0.
int FakeAnswerKind(int type) { return type >= 1 ? (type - 1) % 3 + 1 : 0; }

namespace {

int FakeTaskVariants(int type) { return type >= 1 ? Active->Variants[FakeAnswerKind(type)] : 0; }

void FakeMeasureQuestion(int type, int, int size, int& height, int& width, int& top) {
    type = FakeAnswerKind(type);
    height = TextH(size, "2") * (type == 1 ? 1 : 2);
    // 20 digit widths leave room for the second box, which ends at 16.
    width = TextW(size, "2") * 20;
    top = type == 2 ? TextH(size, "2") / 2 : 0;
}

void FakeMeasureAnswer(int, int, int size, int& height, int& width, int& top) {
    height = TextH(size, "2");
    width = TextW(size, "2") * 6;
    top = 0;
}

void FakeDrawQuestion(int x, int y, int size, int type, int variant) {
    ++Active->Draws;
    // The label is written before the type is reduced to its kind, so type 5, variant 2 shows
    // "Q5.2" though it is drawn as kind 2.
    WriteText(x, y, size, "Q" + IntToStr(type) + "." + IntToStr(variant));
    type = FakeAnswerKind(type);
    if (type == 1) return;
    for (int k = 0; k < 2; ++k) {
        int l = 0, t = 0, r = 0, b = 0;
        BoxRect(x, y, size, k, l, t, r, b);
        HLine(l, t, r);
        HLine(l, b, r);
        VLine(l, t, b);
        VLine(r, t, b);
        WriteText(l + TextW(size, "2"), t + TextH(size, "2") / 4, size, k == 0 ? "A" : "B");
    }
}

void FakeBuildAnswerEntry(int x, int y, int size, int type, int variant, EntryItem*& entries) {
    // Building the entry draws the question too, so it also raises the Draws count.
    FakeDrawQuestion(x, y, size, type, variant);
    type = FakeAnswerKind(type);
    if (type == 1) {
        AddEntry(entries, ekStatic)->Text = "  = ";
        EntryItem* e = AddEntry(entries, ekEdit);
        e->X = 4 * TextW(size, "2");
        e->W = 3;
        return;
    }
    // Group 1 joins box A with the "no" text, group 2 joins box B with the edit field.
    if (type == 2) {
        EntryItem* no = AddEntry(entries, ekStatic);
        no->Text = "нет"_cp;
        no->Group = 1;
        EntryItem* e = AddEntry(entries, ekEdit);
        e->Group = 2;
        e->X = 4 * TextW(size, "2");
        e->W = 3;
        for (int k = 1; k >= 0; --k) {
            EntryItem* b = AddEntry(entries, ekChoice);
            // BoxRect returns right and bottom edges, so W and H of a box entry hold edges, not a
            // width and height.
            BoxRect(x, y, size, k, b->X, b->Y, b->W, b->H);
            b->Group = static_cast<std::uint8_t>(k + 1);
            b->Text = k == 0 ? "A" : "B";
        }
        return;
    }
    EntryItem* answer = nullptr;
    EntryItem* regions[2] = {};
    for (int k = 1; k >= 0; --k) {
        EntryItem* b = AddEntry(entries, ekClick);
        BoxRect(x, y, size, k, b->X, b->Y, b->W, b->H);
        b->Group = 1;
        b->Text = k == 0 ? "A" : "B";
        regions[k] = b;
    }
    answer = AddEntry(entries, ekEdit);
    answer->Group = 1;
    answer->X = 4 * TextW(size, "2");
    answer->Y = TextH(size, "2");
    answer->W = 3;
    answer->Max = 1;
    // The regions are added before the edit exists, so their pointers are kept and linked to it
    // here.
    for (EntryItem* r : regions) r->Link = answer;
}

void FakeDrawSolution(int x, int y, int size, int type, int variant) {
    WriteText(x, y, size, "S" + IntToStr(type) + "." + IntToStr(variant) + " = " + FakeRightAnswer(type, variant));
}

void FakeDrawGivenAnswer(int y, int size, EntryItem* entries) {
    if (EntryItem* b = ChosenBox(entries)) WriteText(PenX, y, size, b->Text + " ");
    if (EntryItem* e = FirstEdit(entries)) WriteText(PenX, y, size, e->Text);
}

// Gives 0 for a readable answer, -1 for a missing one and 1 for a malformed one. Choosing the "no"
// box is complete without text; otherwise "12" and "12!" give 0, "1a" gives 1 and blanks give -1.
int FakeReadAnswer(EntryItem* entries) {
    if (EntryItem* b = ChosenBox(entries); b && b->Group == 1) return 0;
    bool choices = false;
    for (EntryItem* e = entries; e; e = e->Next) choices = choices || e->Kind == ekChoice;
    if (choices && !ChosenBox(entries)) return -1;
    EntryItem* e = FirstEdit(entries);
    const ShortString s = e ? Trim(e->Text) : ShortString();
    if (s.empty()) return -1;
    if (s == "A" || s == "B") return 0;
    ShortString digits = s;
    if (digits.back() == '!') digits.resize(digits.size() - 1);
    return AllDigits(digits) ? 0 : 1;
}

int FakeGradeAnswer(int type, int variant, EntryItem* entries) {
    // This check must come first: past it a kind 2 answer has a chosen box and, unless that is
    // "no", the edit has text, so the pointers below are not null.
    if (FakeReadAnswer(entries) != 0) return -1;
    type = FakeAnswerKind(type);
    if (type == 2 && ChosenBox(entries)->Group == 1) return -1;
    const ShortString s = Trim(FirstEdit(entries)->Text);
    const ShortString right = FakeRightAnswer(type, variant);
    if (s == right) return 0;
    // For variant 5 of kind 1, "5" gives 0, "5!" gives 1 and "6" gives -1. Letter answers have no
    // such middle grade.
    if (type != 3 && s == right + "!") return 1;
    return -1;
}

}  // namespace

ShortString FakeRightAnswer(int type, int variant) {
    type = FakeAnswerKind(type);
    if (type == 3) return variant % 2 ? "A" : "B";
    return IntToStr(variant);
}

FakeTaskFamily::FakeTaskFamily() {
    ops.TaskVariants = FakeTaskVariants;
    ops.MeasureQuestion = FakeMeasureQuestion;
    ops.MeasureAnswer = FakeMeasureAnswer;
    ops.DrawQuestion = FakeDrawQuestion;
    ops.BuildAnswerEntry = FakeBuildAnswerEntry;
    ops.DrawSolution = FakeDrawSolution;
    ops.DrawGivenAnswer = FakeDrawGivenAnswer;
    ops.ReadAnswer = FakeReadAnswer;
    ops.GradeAnswer = FakeGradeAnswer;
}

// outer_ takes the old Active before the body replaces it, which lets scopes nest.
ScopedFakeFamily::ScopedFakeFamily(std::initializer_list<int> trainers) : outer_(Active) {
    Active = &family;
    for (int t : trainers) {
        previous_.emplace_back(t, FindTaskOps(t));
        RegisterTaskOps(t, &family.ops);
    }
}

ScopedFakeFamily::~ScopedFakeFamily() {
    // Undone in reverse, so a trainer listed twice ends with its first saved operations; the
    // second save holds this family's own.
    for (auto it = previous_.rbegin(); it != previous_.rend(); ++it) RegisterTaskOps(it->first, it->second);
    Active = outer_;
}

}  // namespace trv::test
