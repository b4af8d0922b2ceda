// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and judging the integer and fraction answers a pupil types, shared by
// the trainers (checks with coloured verdicts on the answer image) and the test
// sheet (reading and grading from an EntryItem list); the small writers used
// around a question; and the worked reduction of a product of fractions.
// A pupil's input is never an error: every malformed text ends in a verdict.
#pragma once

#include <cstdint>
#include <vector>

#include "answers/entry_item.h"
#include "numbers/frac.h"
#include "platform/canvas.h"
#include "platform/short_string.h"

namespace trv {

struct PlacedControl;

// Text of the last verdict of CheckFracAnswer (and of ReadIntField/RejectPlus).
extern ShortString VerdictText;
// The reference link last written on the answer image: x from 0 to RefLinkW,
// y below RefLinkY. RefArticle = 0: no link shown (windows reset it on a new
// example).
extern std::int32_t RefLinkY;
extern std::int32_t RefLinkW;
extern std::int32_t RefArticle;
extern std::int32_t RefAnchor;

// Left by ReadFracEntries for GradeFracEntries.
struct ParsedFracAnswer {
    std::int32_t Whole = 0;
    std::int32_t Num = 0;
    std::int32_t Den = 1;
    ShortString WholeText;
};
extern ParsedFracAnswer ParsedAnswer;

// Writers used around a question ---------------------------------------------

// WriteText of TxtCompute at (x, y).
void WritePrompt(int x, int y, int size);
// At PenX: n >= 0 as it is, a negative n in parentheses.
void WriteIntParen(int y, int size, int n);
void PutIntParen(int y, int size, bool draw, int n);
// Red canvas, MsgWrong in yellow at (x, y), font colour back to black.
void ShowWrong(int x, int y, int size);
// The italic underlined link to the reference materials at the bottom left of
// the answer image (width x height); sets RefLinkY/W and RefArticle/Anchor.
void WriteSeeReference(int width, int height, int size, int article, int anchor);
// The width of the widest verdict CheckFracAnswer writes (and of the link) on
// CurCanvas at the size, so an answer image can be made wide enough.
int LongestFracVerdictWidth(int size);
// Is (x, y) of the answer image over the link on show?
bool OverRefLink(int x, int y);
// Writes the link again at (0, RefLinkY) in colour (red while the pointer is over it).
void RedrawRefLink(int size, Color colour);

// Trainer-side checks ---------------------------------------------------------

// Check of a (mixed) fraction typed into the whole, numerator and denominator
// fields against correct. Sets VerdictText; answered := a value could be read;
// status: 0 right, 1 right but not reduced, -1 otherwise. With draw, the image
// is cleared (or coloured) and the verdict written at (x, y). A null field reads
// as empty.
void CheckFracAnswer(const AnswerControl* wholeEdit, const AnswerControl* numEdit,
                     const AnswerControl* denEdit, Canvas* image, const TFrac& correct, int x,
                     int y, int size, bool draw, bool& answered, int& status);
// The same on the field texts, for windows that read their widgets themselves.
void CheckFracTexts(const ShortString& wholeText, const ShortString& numText,
                    const ShortString& denText, Canvas* image, const TFrac& correct, int x, int y,
                    int size, bool draw, bool& answered, int& status);

// Every verdict CheckFracAnswer can write (windows size their answer image for them).
std::vector<ShortString> FracVerdictTexts();

// Reads an integer from a field. Returns true on error: then message (and
// VerdictText) say what is wrong ("Ошибочно записан " + what + "!" or
// what + " должен быть > 0"), written at (x, y) when drawing.
bool ReadIntField(const AnswerControl* edit, int x, int y, int size, bool mustBePositive,
                  bool draw, const ShortString& what, ShortString& message, int& value);
bool ReadIntText(const ShortString& text, int x, int y, int size, bool mustBePositive, bool draw,
                 const ShortString& what, ShortString& message, int& value);

// True when the field's trimmed text begins with "+"; then VerdictText :=
// MsgNoPlus, written at (x, y) when drawing.
bool RejectPlus(const AnswerControl* edit, bool draw, int x, int y, int size);
bool RejectPlusText(const ShortString& text, bool draw, int x, int y, int size);

// Test-side reading and grading -----------------------------------------------

// Adds the whole-part, numerator and denominator fields of a fraction answer
// (whole at wholeX on e1's row, the other two at e2 and e3) and the bar between
// the last two, as on the prototype controls.
void AddFracEntries(EntryItem*& entries, int wholeX, const PlacedControl& e1, const PlacedControl& e2,
                    const PlacedControl& e3);
// Reads the fraction answer from the Text of the list's first three edit-field
// items (denominator, numerator, whole part): -1 nothing typed, 0 readable,
// 1 badly written. Fills ParsedAnswer.
int ReadFracEntries(const EntryItem* entries);
// 0 right, 1 right value not in the expected form, -1 wrong or unreadable.
int GradeFracEntries(const EntryItem* entries, const TFrac& correct);

// Worked reduction of a product of fractions ------------------------------------

// a1 . c1 . a2 . c2 with c1 and c2 struck through in blue (cancelled factors).
void PutCancelProduct(int x, int y, int size, int a1, int c1, int a2, int c2, bool draw);
// Width PutCancelProduct would take; PenX is left unchanged.
int CancelProductWidth(int size, int a1, int c1, int a2, int c2);
// At PenX: a fraction whose numerator and denominator are cancel products.
void WriteCancelFrac(int size, int y, int topA1, int topC1, int topA2, int topC2, int botA1,
                     int botC1, int botA2, int botC2);
// Continues a line that shows (num1/den1)·(num2/den2): the cancellation, the
// reduced result and the mixed form, wrapping below when RightEdge is reached.
// Returns the y of the line it ended on, so a caller's next line goes below it.
int WriteReduceSteps(int y, int size, int num1, int den1, int num2, int den2);
// Continues a line that shows p·q/r; returns as WriteReduceSteps.
int WriteProductSteps(int y, int size, int p, int q, int r);

// FreeEntries (entry_item.h) frees an EntryItem list and its controls.

}  // namespace trv
