// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Composite writers built on the primitives: fractions of integers and texts,
// mixed numbers, coefficients, fractional exponents, and the text builders of
// small polynomials. Same conventions as the primitives (draw flag, PenX,
// LastW, LastH).
//
// Polynomial texts here use the one-character exponent form read by PutPowers:
// "x^2" (no closing "^"); they are not formula mark-up.
#pragma once

#include "platform/short_string.h"

namespace trv {

// Every "^c" is written as c in superscript; a "^" at the very end writes nothing.
void PutPowers(int x, int y, int size, bool draw, const ShortString& s);
void WritePowers(int x, int y, int size, const ShortString& s);
// Two plain texts centred over each other with a bar.
void PutTextFrac(int x, int y, int size, const ShortString& num, const ShortString& den, bool draw);
void WriteTextFrac(int x, int y, int size, const ShortString& num, const ShortString& den);
// Two PutPowers texts as a fraction.
void PutPowersFrac(int x, int y, int size, bool draw, const ShortString& num, const ShortString& den);
void WritePowersFrac(int x, int y, int size, const ShortString& num, const ShortString& den);
// num/den reduced, "- " in front of a negative one; a whole result as an integer.
void PutFrac(int x, int y, int size, bool draw, int num, int den);
void WriteFrac(int x, int y, int size, int num, int den);
// As PutFrac, but an improper fraction as a whole part and a proper fraction.
void PutMixed(int x, int y, int size, bool draw, int num, int den);
void WriteMixed(int x, int y, int size, int num, int den);
void PutFracOrMixed(int x, int y, int size, bool mixed, bool draw, int num, int den);
void WriteFracOrMixed(int x, int y, int size, bool mixed, int num, int den);
// A fraction as the coefficient of a letter: leading ones write "-" for -1 and
// nothing for 1; others a spaced sign, then the absolute value unless it is 1.
void PutCoef(int x, int y, int size, bool draw, bool leading, int num, int den);
void WriteCoef(int x, int y, int size, bool leading, int num, int den);
// An exponent after a base already written: a fraction at two thirds of the
// size raised by half a line, an integer as a superscript, 1 as nothing.
void PutFracExp(int x, int y, int size, bool draw, int num, int den);
void WriteFracExp(int x, int y, int size, int num, int den);

// " + ", " - " or "" by the sign of v.
void SignText(int v, ShortString& s);
// k*letter + m, e.g. (3, -5) "3x - 5", (-1, 4) "4 - x".
void BinomText(int k, int m, const ShortString& letter, ShortString& s);
// a*letter^2 + b*letter + c, e.g. (2, -3, 5) "2x^2 + 5 - 3x".
void TrinomText(int a, int b, int c, const ShortString& letter, ShortString& s);
// t := "( " + s + " )".
void Parens(const ShortString& s, ShortString& t);
void BinomInParens(int k, int m, const ShortString& letter, ShortString& s);
// Positions of a text fraction's parts around the line y; LastW := the wider width.
void FracPlaces(int x, int y, int size, const ShortString& num, const ShortString& den,
                int& numX, int& numY, int& denX, int& denY);

}  // namespace trv
