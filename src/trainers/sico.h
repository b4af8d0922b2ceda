// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The sin/cos trainer's core: values of sine and cosine at multiples of π/2
// (in radians and in degrees) and the value of A sin(k2 t) + B cos(k3 t) at
// t = ±π/n. Every answer is an integer. Angles with π draw the Symbol "p" with
// its lowest inked row on that of the digit "2", found on a scratch canvas. The
// task family registers as trainer 3.
#pragma once

#include "platform/short_string.h"
#include "trainers/tally.h"

namespace trv {

class Canvas;
struct TrainerInfo;
struct EntryItem;

inline constexpr int kSicoTrainer = 3;
inline constexpr int kSicoTypes = 3;

// The current example.
struct SicoExample {
    int type = 0;
    int variant = 0;
    int A = 0, B = 0;           // types 1, 2: the angle A·π/2 (A·90°), 1 sine / 2 cosine
    int k1 = 0, k2 = 0, k3 = 0; // type 3: A sin(k2 L) + B cos(k3 L) at L = π/k1
    char L = 0;                 // type 3: the letter of the variable
    int R = 0;                  // the right value
};
extern SicoExample SicoCur;

// Variants of a type: 18, 18, 2772; 0 otherwise.
int SicoVariants(int type);
const SicoExample& SicoMake(int type, int variant);
SicoExample SicoExampleOf(int type, int variant);

// The scratch canvas π is placed with (the scratch picture window's image in the
// program); nullptr gives back the core's own. The canvas must outlive its use.
void SetPiScratch(Canvas* canvas);
Canvas& PiScratch();
// The lowest row (from the top) holding ink when glyph is drawn alone at (0, 0)
// on the cleared canvas in that font; -1 when none does.
int LowestInkRow(Canvas& c, const std::string& fontName, int style, int size, const ShortString& glyph);
// π at (PenX, y + row of "2" at digitSize in CurCanvas's font - row of the Symbol
// "p" at piSize).
void PutPi(int y, int digitSize, int piSize, bool draw);
// The angle c·π/d at PenX on the line y; a negative angle in parentheses when
// parens is set.
void PutAngle(int y, int size, int c, int d, bool parens, bool draw);

void SicoDrawQuestion(int x, int y, int size, int type, int variant);
void SicoDrawSolution(int x, int y, int size, int type, int variant);
// Never smaller than what SicoDrawQuestion draws.
void SicoMeasureQuestion(int type, int variant, int size, int& height, int& width, int& top);
void SicoMeasureAnswer(int type, int variant, int size, int& height, int& width, int& top);

// The window's check verdict texts: "Ошибка ввода!" is this trainer's own, with its hint.
ShortString SicoInputErrorText();
ShortString SicoHint();
// The window's check of the typed text against the current example, on
// CurCanvas at (x, y); an input error's texts stay left of right (0: the canvas's width).
CheckOutcome SicoCheck(const ShortString& text, int x, int y, int size, int right = 0);

// The test sheet's answer line ("  = " and one edit of 3 characters), and the
// reading and grading of it.
void SicoBuildAnswerEntry(int x, int y, int size, int type, int variant, EntryItem*& entries);
int SicoReadAnswer(EntryItem* entries);
int SicoGradeAnswer(int type, int variant, EntryItem* entries);

// The trainer's description: types, labels, article, captions, flags, and the
// core functions of trainer 3.
const TrainerInfo& SicoInfo();

}  // namespace trv
