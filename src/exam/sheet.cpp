// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/sheet.h"

#include <algorithm>

#include "drawing/draw_state.h"
#include "drawing/placement.h"
#include "drawing/primitives.h"
#include "platform/system.h"
#include "trainers/task_family.h"

namespace trv {

// Lays the questions of a test out as one tall sheet, scrolls and draws it, takes clicks and
// grades the answers. Build must come first: it measures each question, chooses its size, creates
// the answer controls and stores unscrolled positions in Items and Entries. Paint works out
// SheetOffset and adds it to those positions, and Click uses the offset the last Paint left.
// CollectAnswers copies the typed text from the controls into the entries, whose lists ReadAnswers
// and Grade pass on to be judged. AnswerOpen holds the locks, which survive a rebuild.
bool TimeLimited = false;

// Half points keep the score a whole number: 17 right and one half right give 34 + 1 = 35, which
// HalfPointsText writes as 17.5.
int GradeHalfPoints(int grade) {
    if (grade == kGradeRight) return 2;
    if (grade == kGradeHalf) return 1;
    return 0;
}

Color GradeColor(int grade) {
    if (grade == kGradeRight) return 0x99FF99;
    if (grade == kGradeHalf) return 0xFFFF99;
    return 0xFF99FF;
}

ShortString GradeMark(int grade) {
    if (grade == kGradeRight) return "+";
    if (grade == kGradeHalf) return "+/-";
    return "-";
}

// 1 means the answer may still be changed; LockAnswer sets 0.
TestSheet::TestSheet() { AnswerOpen.fill(1); }

TestSheet::~TestSheet() { FreeAll(); }

void TestSheet::FreeAll() {
    for (EntryItem*& e : Entries) FreeEntries(e);
}

namespace {

// Items of these kinds hold a control, and W is a width where it is used. For the box kinds below,
// W and H are instead the right and bottom edges, so a box is H - Y high.
bool IsControlKind(std::uint8_t k) { return k == ekEdit || k == ekStatic || k == ekBar; }
bool IsBoxKind(std::uint8_t k) { return k == ekChoice || k == ekClick; }

// The items of a list of the given kinds, in list order.
std::vector<EntryItem*> ItemsOf(EntryItem* list, bool (*pick)(std::uint8_t)) {
    std::vector<EntryItem*> r;
    for (EntryItem* e = list; e; e = e->Next)
        if (pick(e->Kind)) r.push_back(e);
    return r;
}

bool IsEdit(std::uint8_t k) { return k == ekEdit; }

// Where an answer line's controls reach: top and bottom relative to the top of
// its question, right relative to the image's right edge. The controls are
// sized as the window sizes them, on the adaptation form's canvas.
struct LineReach {
    int top = 0, bottom = 0, right = 0;
};

LineReach ReachOf(const EntryItem* list, int size) {
    Canvas& c = *AdpFrm().Owner.canvas;
    // The fields start at 0, so top is never positive: an edit at Y = -20 that is 30 high gives
    // top -20 and bottom 10.
    LineReach r;
    for (const EntryItem* e = list; e; e = e->Next) {
        Bounds b;
        if (e->Kind == ekEdit) b = EditSize(c, size, fsBold, e->W);
        else if (e->Kind == ekStatic) b = LabelSize(c, size + e->H, fsBold, e->Text);
        else if (e->Kind == ekBar) b = {0, 0, e->W, e->H};
        else continue;
        r.top = std::min(r.top, e->Y);
        r.bottom = std::max(r.bottom, e->Y + b.Height);
        r.right = std::max(r.right, e->X + b.Width);
    }
    return r;
}

// The lettered boxes reach no further right than this.
int BoxesRight(const EntryItem* list) {
    int right = 0;
    for (const EntryItem* e = list; e; e = e->Next)
        if (IsBoxKind(e->Kind)) right = std::max(right, e->W);
    return right;
}

}  // namespace

void TestSheet::Build(bool rebuild, int size, int imageRight, int winW, int winH,
                      SheetControlMaker& maker, int answerRight) {
    // Both are divisors below, so a window without a size must not leave them at 0.
    if (winW <= 0) winW = 1;
    if (winH <= 0) winH = 1;
    FontSize = size;
    ClearCanvas();
    CurCanvas->SetFontStyle(fsNone);
    TextSize(size, "2", DigitW, DigitH);
    digitH_ = DigitH;
    BlankWidth = TextW(size, " ");
    SheetOffset = 0;
    // Text width depends on the font style, and Paint writes the question numbers in bold, so
    // their column is measured in bold too.
    CurCanvas->SetFontStyle(fsBold);
    QuestionLeft = TextW(size, " 24. ");
    const int h = TextH(size, "2");
    SheetGap = 2 * h;
    // During the loop SheetHeight is the running top of the next question; after it, the height of
    // the whole sheet.
    SheetHeight = 2 * h;
    const double rightFraction = static_cast<double>(imageRight) / winW;
    int lastTop = 0;

    for (int i = 0; i < kTestQuestions; ++i) {
        SheetItem& item = Items[static_cast<std::size_t>(i)];
        // A rebuild keeps the questions already in Items and only lays them out anew; a first
        // build takes them from ComposedTest.
        if (!rebuild) {
            const TestItem& t = ComposedTest[static_cast<std::size_t>(i)];
            item = SheetItem{t.Trainer, 0, 0, t.Type, t.Variant, 0, 0};
        }
        int height = 0, width = 0, top = 0;
        EntryItem* list = nullptr;
        LineReach reach;
        // A row of options or a long equation at a large size is wider than the
        // image: the largest size at which the question, its boxes and its answer
        // fields all fit is the one it is drawn at.
        for (int s = size;; --s) {
            CurCanvas->SetFontStyle(fsNone);
            MeasureQuestion(item.Trainer, item.Type, item.Variant, s, height, width, top);
            item.X = QuestionLeft;
            // Y is where the question is drawn and Top how far its area starts above that, so Y -
            // Top is the upper edge Paint works from.
            item.Y = SheetHeight + top;
            item.Top = top;
            item.Height = height;
            item.Size = s;
            BuildAnswerEntry(item.Trainer, item.X, item.Y, s, item.Type, item.Variant, list);
            reach = ReachOf(list, s);
            const bool fits = item.X + width <= CurCanvas->Width() && BoxesRight(list) < CurCanvas->Width() &&
                              imageRight + reach.right <= answerRight;
            // Size 6 is accepted even when the row does not fit, so the loop ends. Otherwise the
            // list made for this size is freed and the next smaller size is tried.
            if (fits || s <= 6) break;
            FreeEntries(list);
        }
        // Answer fields that reach above the question (a numerator) take room
        // above it, so they stay clear of the band over the row.
        item.Above = std::max(0, -reach.top);
        if (item.Above > 0) {
            // The list is built again because it was made for the old Y, and box items hold their
            // place on the sheet. With reach.top = -20 and SheetHeight = 100, Above is 20 and the
            // question starts at 120.
            FreeEntries(list);
            SheetHeight += item.Above;
            item.Y = SheetHeight + top;
            BuildAnswerEntry(item.Trainer, item.X, item.Y, item.Size, item.Type, item.Variant, list);
        }
        const int qsize = item.Size;

        EntryItem*& old = Entries[static_cast<std::size_t>(i)];
        // Old and new items are matched by their order in the list, so BuildAnswerEntry has to
        // keep that order at every size or answers would move to other fields.
        const std::vector<EntryItem*> oldEdits = rebuild ? ItemsOf(old, IsEdit) : std::vector<EntryItem*>();
        const std::vector<EntryItem*> oldBoxes = rebuild ? ItemsOf(old, IsBoxKind) : std::vector<EntryItem*>();
        const bool locked = AnswerOpen[static_cast<std::size_t>(i)] == 0;
        std::size_t editNo = 0, boxNo = 0;
        bool hasChoices = false;
        int selection = 0;

        for (EntryItem* e = list; e; e = e->Next) {
            // Controls are placed by fractions of the window: with winW 1000, imageRight 600 and X
            // 50, fx is 0.6 + 0.05 = 0.65. A control's Y counts from the top of its question, so
            // SheetHeight is added; a box's Y already includes it.
            const double fx = rightFraction + static_cast<double>(e->X) / winW;
            const double fy = static_cast<double>(e->Y + SheetHeight) / winH;
            switch (e->Kind) {
                case ekEdit: {
                    auto c = maker.MakeEdit(qsize, e->W, e->Max, fx, fy);
                    const EntryItem* o = editNo < oldEdits.size() ? oldEdits[editNo] : nullptr;
                    ++editNo;
                    // The text comes from the old control if there is one, else from the old
                    // entry, else from the new entry.
                    if (o && o->Control) maker.CarryText(*o->Control, *c);
                    else c->SetText(o ? o->Text : e->Text);
                    e->Text = c->Text();
                    // An answer whose solution was viewed stays locked through a rebuild.
                    c->SetReadOnly(locked);
                    e->Top = c->Top();
                    e->Control = std::move(c);
                    break;
                }
                case ekStatic: {
                    auto c = maker.MakeStatic(qsize + e->H, e->Text, fx, fy);
                    e->Top = c->Top();
                    e->Control = std::move(c);
                    break;
                }
                case ekBar: {
                    // A bar is placed in pixels, so the fractions are turned back: 0.65 * 1000 =
                    // 650.
                    auto c = maker.MakeBar(RoundHalfEven(fx * winW), RoundHalfEven(fy * winH), e->W, e->H);
                    e->Top = c->Top();
                    e->Control = std::move(c);
                    break;
                }
                case ekChoice:
                case ekClick:
                    // A box without an old counterpart, as on a first build, starts unselected.
                    e->Selected = boxNo < oldBoxes.size() && oldBoxes[boxNo]->Selected;
                    ++boxNo;
                    if (e->Kind == ekChoice) {
                        hasChoices = true;
                        if (e->Selected) selection = e->Group;
                    }
                    e->Top = e->Y;
                    break;
                default:
                    break;
            }
        }
        // The old list can go only now, because its texts and selections were read in the loop
        // above.
        FreeEntries(old);
        old = list;
        // Group is tested as a set of bits: a field with Group 3 shows for choice 1 or 2 but not
        // for 4. With nothing chosen, selection is 0 and the row's controls are all hidden.
        if (hasChoices)
            for (EntryItem* e = list; e; e = e->Next)
                if (IsControlKind(e->Kind) && e->Control) e->Control->SetVisible((e->Group & selection) != 0);
        // The next question starts below whichever reaches lower, this question or its answer
        // fields.
        SheetHeight += std::max(height, reach.bottom) + SheetGap;
        lastTop = top;
    }
    SheetHeight += lastTop - SheetGap;
}

int TestSheet::OffsetFor(int position, int maximum, int winH) const {
    if (maximum <= 0) return 0;
    // Negative when the sheet is taller than 0.8 of the window. With winH 1000 and SheetHeight
    // 3000 room is -2200, and position 50 of 100 gives the offset -1100.
    const int room = RoundHalfEven(0.8 * winH) - SheetHeight;
    // A sheet that fits has nothing to scroll (it would move down instead).
    if (room >= 0) return 0;
    // Multiplied as long long, since the product could exceed an int before the division.
    return static_cast<int>(static_cast<long long>(room) * position / maximum);
}

void TestSheet::Paint(int position, int maximum, int winH) {
    // Kept for Click, which has to test against the boxes as they were last drawn.
    SheetOffset = OffsetFor(position, maximum, winH);
    ClearCanvas();
    const int canvasW = CurCanvas->Width();
    const int canvasH = CurCanvas->Height();
    const int band = SheetGap - digitH_;
    for (int i = 0; i < kTestQuestions; ++i) {
        const SheetItem& it = Items[static_cast<std::size_t>(i)];
        const int y = it.Y + SheetOffset;
        const int areaTop = y - it.Top;
        // Drawing what lies off the image would only cost time.
        if (areaTop + it.Height + SheetGap >= 0 && areaTop - it.Above - SheetGap <= canvasH) {
            // The number at the question's size, on its line.
            const int size = it.Size > 0 ? it.Size : FontSize;
            CurCanvas->SetFontStyle(fsBold);
            WriteText(BlankWidth, y, size, IntToStr(i + 1) + ".");
            CurCanvas->SetFontStyle(fsNone);
            DrawQuestion(it.Trainer, it.X, y, size, it.Type, it.Variant);
            // The band above the row, which starts above the question by the room
            // its answer fields take there.
            const int bandY = digitH_ / 5 + areaTop - it.Above - SheetGap / 2 - band / 2;
            FillBox(0, bandY, canvasW, bandY + band, clYellow);
            // The chosen box is framed, so the pupil sees the choice.
            for (EntryItem* e = Entries[static_cast<std::size_t>(i)]; e; e = e->Next)
                if (e->Kind == ekChoice && e->Selected) {
                    // The edges of the box on the canvas: Y = 100 and H = 130 at offset -40 give t
                    // = 60 and b = 90. The four bars are laid around these edges.
                    const int t = e->Top + SheetOffset;
                    const int b = t + (e->H - e->Y);
                    FillBox(e->X - 2, t - 2, e->W + 3, t, clBlue);
                    FillBox(e->X - 2, b + 1, e->W + 3, b + 3, clBlue);
                    FillBox(e->X - 2, t, e->X, b + 1, clBlue);
                    FillBox(e->W + 1, t, e->W + 3, b + 1, clBlue);
                }
        }
        // Done for rows off the image as well: controls are not part of the canvas, and one left
        // unmoved would stay over other questions.
        for (EntryItem* e = Entries[static_cast<std::size_t>(i)]; e; e = e->Next) {
            if (IsControlKind(e->Kind) && e->Control) e->Control->SetTop(e->Top + SheetOffset);
            if (e->Kind == ekClick && e->Link && e->Link->Control) e->Link->Control->SetTop(e->Top + SheetOffset);
        }
    }
    if (SheetHeight + SheetOffset < canvasH)
        FillBox(0, digitH_ / 3 + SheetHeight + SheetOffset, canvasW, canvasH, clYellow);
}

// Controls show when they share a bit with the selection, but a choice box is selected only on an
// exact match. Selection 0 hides the controls of the row.
void TestSheet::ApplyChoice(EntryItem* list, int selection) {
    for (EntryItem* e = list; e; e = e->Next) {
        if (IsControlKind(e->Kind) && e->Control) e->Control->SetVisible((selection & e->Group) != 0);
        if (e->Kind == ekChoice) e->Selected = e->Group == selection;
    }
}

bool TestSheet::Click(int x, int y) {
    for (int i = 0; i < kTestQuestions; ++i) {
        if (AnswerOpen[static_cast<std::size_t>(i)] != 1) continue;
        EntryItem* list = Entries[static_cast<std::size_t>(i)];
        for (EntryItem* hit = list; hit; hit = hit->Next) {
            // A box with Group 0 takes no clicks.
            if (!IsBoxKind(hit->Kind) || hit->Group == 0) continue;
            const int top = hit->Top + SheetOffset;
            if (x < hit->X || x > hit->W || y < top || y > top + (hit->H - hit->Y)) continue;
            // A click on the box already chosen takes the choice back.
            const int selection = hit->Selected ? 0 : hit->Group;
            ApplyChoice(list, selection);
            // The text of the clicked box goes to the linked control of each click item in the
            // row, except a read-only one.
            for (EntryItem* e = list; e; e = e->Next)
                if (e->Kind == ekClick && e->Link && e->Link->Control && !e->Link->Control->ReadOnly())
                    e->Link->Control->SetText(hit->Text);
            return true;
        }
    }
    return false;
}

void TestSheet::CollectAnswers() {
    for (EntryItem* list : Entries)
        for (EntryItem* e = list; e; e = e->Next)
            if (e->Kind == ekEdit && e->Control) e->Text = e->Control->Text();
}

void TestSheet::ReadAnswers(std::vector<int>& unanswered, std::vector<int>& badlyWritten) {
    unanswered.clear();
    badlyWritten.clear();
    for (int i = 0; i < kTestQuestions; ++i) {
        // -1 is listed as no answer and 1 as a badly written one; other results go into neither
        // list. The numbers count from 1, as on the sheet.
        const int r = ReadAnswer(Items[static_cast<std::size_t>(i)].Trainer, Entries[static_cast<std::size_t>(i)]);
        if (r == -1) unanswered.push_back(i + 1);
        if (r == 1) badlyWritten.push_back(i + 1);
    }
}

// Returns the sum in half points, at most 2 * kTestQuestions, and leaves one of the three known
// grades for each question.
int TestSheet::Grade(std::array<int, kTestQuestions>& grades) {
    int score = 0;
    for (int i = 0; i < kTestQuestions; ++i) {
        const SheetItem& it = Items[static_cast<std::size_t>(i)];
        int g = GradeAnswer(it.Trainer, it.Type, it.Variant, Entries[static_cast<std::size_t>(i)]);
        // Anything but right or half right counts as wrong.
        if (g != kGradeRight && g != kGradeHalf) g = kGradeWrong;
        grades[static_cast<std::size_t>(i)] = g;
        score += GradeHalfPoints(g);
    }
    return score;
}

// q counts from 0, and a number out of range is ignored. The flag stops Click and makes a later
// Build lock its new fields; the loop locks the fields that exist now.
void TestSheet::LockAnswer(int q) {
    if (q < 0 || q >= kTestQuestions) return;
    AnswerOpen[static_cast<std::size_t>(q)] = 0;
    for (EntryItem* e = Entries[static_cast<std::size_t>(q)]; e; e = e->Next)
        if (e->Kind == ekEdit && e->Control) e->Control->SetReadOnly(true);
}

void DrawQuestionAnalysis(const SheetItem& item, EntryItem* entries, int size, Color band,
                          const ShortString& yourAnswer, const ShortString& rightSolution) {
    ClearCanvas();
    CurCanvas->SetFontStyle(fsNone);
    int h1 = 0, width = 0, t1 = 0;
    MeasureQuestion(item.Trainer, item.Type, item.Variant, size, h1, width, t1);
    int w = 0, h = 0;
    TextSize(size, "2", w, h);
    DrawQuestion(item.Trainer, w, t1, size, item.Type, item.Variant);
    CurCanvas->SetFontStyle(fsNone);
    int h2 = 0, w2 = 0, t2 = 0;
    MeasureAnswer(item.Trainer, item.Type, item.Variant, size, h2, w2, t2);
    // With h1 = 60, h = 20, h2 = 30 and t2 = 10 the band runs from 80 to 120, the given answer
    // stands at 90, the solution text at 140 and the drawn solution at 180.
    int y = h1 + h;
    // Across the image (RightEdge): its canvas may be wider than the control.
    FillBox(0, y, RightEdge > 0 ? std::min(RightEdge, CurCanvas->Width()) : CurCanvas->Width(), y + h2 + t2, band);
    // The brush colour is the background of text on the band, so it is set to match and put back
    // to white before the solution.
    CurCanvas->SetBrushColor(band);
    CurCanvas->SetBrushStyle(BrushStyle::Solid);
    WriteText(w, y + t2, size, yourAnswer);
    // DrawGivenAnswer is passed no x, so the pen is moved on to leave a gap of four digit widths
    // after the label.
    PenX += 4 * w;
    DrawGivenAnswer(item.Trainer, y + t2, size, entries);
    CurCanvas->SetBrushColor(clWhite);
    CurCanvas->SetFontStyle(fsNone);
    y = y + h2 + t2 + h;
    WriteText(w, y, size, rightSolution);
    DrawSolution(item.Trainer, w, y + 2 * h, size, item.Type, item.Variant);
}

// Minutes are not turned into hours: 3675 seconds give 61:15. A negative time shows as 00:00.
ShortString MinutesSeconds(int seconds) {
    if (seconds < 0) seconds = 0;
    auto two = [](int n) { return n < 10 ? "0" + IntToStr(n) : IntToStr(n); };
    return two(seconds / 60) + ":" + two(seconds % 60);
}

}  // namespace trv
