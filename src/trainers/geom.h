// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry trainer's core: six task types on plane figures (rectangle, the
// rectangle with a cut-out corner, the right triangle, the ratio of its sides,
// the trapezoid, the circle), each statement drawn with its labelled figure to
// the right. Types 1, 2, 3 and 5 are answered with a whole number, types 4 and 6
// by the letter of one of five framed boxes. Every example follows from (type,
// variant) by fixed arithmetic; the task family registers as trainer 2.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/short_string.h"
#include "trainers/tally.h"

namespace trv {

struct TrainerInfo;
struct ChoiceList;
struct EntryItem;

inline constexpr int kGeomTrainer = 2;
inline constexpr int kGeomTypes = 6;

// The two parameter tables. GeomBuildTables fills them (the main menu calls it
// at start-up); the accessors fill them on first use when it has not run.
struct RectPair {
    std::uint8_t w, h;
};
struct CutEntry {
    std::uint8_t w, h, cw, ch;  // the rectangle and its cut-out corner
};
void GeomBuildTables();
const std::vector<RectPair>& GeomPairs();  // 19 pairs
const std::vector<CutEntry>& GeomCuts();   // 58 entries

// The current example.
struct GeomExample {
    int type = 0;
    int variant = 0;
    int m0 = 0, m1 = 0, m2 = 0, m3 = 0, m5 = 0;
    int k = 0;  // question kind 1..3 (area, perimeter or squared side, diagonal or perimeter)
    int s = 0;  // orientation or shape
    int q = 0;  // asked side (type 3) or function 1 sin, 2 cos, 3 tg (type 4)
    int A = 0;  // the number answer (types 1, 2, 3, 5)
    // Types 4 and 6: the candidate each box A..E shows, and the right letter.
    std::array<int, 5> order{};
    char letter = 0;
    // Type 4: the Greek letter (Symbol font key), the angle flag, the side names
    // (two legs and the hypotenuse).
    char g = 0;
    int f = 0;
    ShortString N1, N2, N3;
};
extern GeomExample GeomCur;

// Variants of a type: 53, 116, 50, 192, 315, and 52 for any other type.
int GeomVariants(int type);
// Makes (type, variant) current and derives its numbers.
const GeomExample& GeomMake(int type, int variant);
// The numbers of (type, variant) without touching the current example.
GeomExample GeomExampleOf(int type, int variant);
// Types 4 and 6 are answered with a letter.
bool GeomLetterAnswer(int type);
// The right answer as typed: the letter, or A in decimal.
ShortString GeomRightText(const GeomExample& e);

// Drawing on CurCanvas with the drawing state; each makes (type, variant) current.
// While the trainer window is open (GeomChoices.windowClosed false) the answer
// line of the question on display stays in GeomChoices: the answer entry, then
// the boxes of a letter question as click regions (E first, A last).
extern ChoiceList GeomChoices;
void GeomDrawQuestion(int x, int y, int size, int type, int variant);
void GeomDrawSolution(int x, int y, int size, int type, int variant);
// Never smaller than what GeomDrawQuestion draws at x = QuestionLeft.
void GeomMeasureQuestion(int type, int variant, int size, int& height, int& width, int& top);
void GeomMeasureAnswer(int type, int variant, int size, int& height, int& width, int& top);
// The answer line: the answer entry (carrying the right text in Key) at the
// head, then the click regions of the boxes; the question is drawn at (x, y).
void GeomBuildAnswerEntry(int x, int y, int size, int type, int variant, EntryItem*& entries);

// The window's own check of the typed text against an example. A letter is
// read as the test reads it (upper case; the Cyrillic look-alikes А, В, С, Е
// are the Latin letters); a number by its value ("+" refused, as the other
// trainers refuse it). Not a letter of the boxes, or not a whole number: an
// input error.
enum class GeomVerdict { Empty, Right, Wrong, InputError, Plus };
GeomVerdict GeomCheck(const ShortString& text, const GeomExample& e);
// The check of the current example with its verdict on CurCanvas at (x, y):
// the input error with its hint below it, a wrong answer in the red box.
CheckOutcome GeomCheckAnswer(const ShortString& text, int x, int y, int size, int right = 0);

int GeomReadAnswer(EntryItem* entries);
int GeomGradeAnswer(int type, int variant, EntryItem* entries);

// The trainer's description: types, articles, captions, and the core functions
// of trainer 2.
const TrainerInfo& GeomInfo();

}  // namespace trv
