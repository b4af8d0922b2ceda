// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula mark-up interpreter and its small companions.
//
//   ^text^   superscript          &text&   subscript
//   ~text~   square root          #d text#d  root of degree d (one character;
//                                             the repeated d after the closing # is skipped)
//   $c       special sign         @c       Greek letter c in the Symbol font
//
// Signs after "$": "." dot, "1" and "2" primes, "<" and ">" less/greater-or-equal,
// "=" not-equal, "I" bar, "J" two bars, "|" thin space, "_" overlines the next
// character, "d" partial, "x" cross; any other code is written as "$" and the
// code; a "$" at the very end is written as "$".
// A construct whose closing character is missing runs to the end; an empty one
// writes nothing. Any byte string is safe.
#pragma once

#include "platform/short_string.h"

namespace trv {

// Formula s with the top-left of its base line at (x, y). Afterwards PenX is the
// end, LastW = PenX - x, LastH the formula's height (grown by superscripts,
// subscripts and roots).
void PutMarkup(int x, int y, int size, bool draw, const ShortString& s);
void WriteMarkup(int x, int y, int size, const ShortString& s);
// Fraction of two formulas sitting on the line y; a denominator of "1" or ""
// writes the numerator alone, one point larger.
void PutMarkupFrac(int x, int y, int size, bool draw, const ShortString& num, const ShortString& den);
void WriteMarkupFrac(int x, int y, int size, const ShortString& num, const ShortString& den);
// The multiplication dot between factors: "$|$.$|".
void PutDot(int x, int y, int size, bool draw);
void WriteDot(int x, int y, int size);
// Appends the signed term coef * letter^power to the mark-up polynomial s
// (a coefficient of 0 appends nothing, +-1 is not written).
void AddTerm(int coef, int power, const ShortString& letter, ShortString& s);
// Angle of (dx, dy) in radians, atan2 convention; (0, 0) gives -pi/2.
double DirAngle(double dx, double dy);
// Line to (x2, y2) with a two-stroke head there: each stroke ends at the tip and
// starts `along` back along the shaft and `across` to the side.
void DrawArrow(int x1, int y1, int x2, int y2, int along, int across, int width);

}  // namespace trv
