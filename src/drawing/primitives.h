// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Formula primitives on CurCanvas. Each Put form takes a draw flag: with
// draw = false nothing is painted but PenX, LastW and LastH change exactly as
// when drawing, which is how formulas are measured. Write forms always draw.
// Every operation taking a size sets the canvas font size to it and leaves it.
#pragma once

#include "platform/canvas.h"
#include "platform/short_string.h"

namespace trv {

// Text ---------------------------------------------------------------------

// s at (x, y) + origin; LastW, LastH := its extent, PenX := x + LastW.
void PutText(int x, int y, int size, bool draw, const ShortString& s);
void WriteText(int x, int y, int size, const ShortString& s);
// Bold, and the bold style stays for later text.
void PutBoldText(int x, int y, int size, bool draw, const ShortString& s);
void WriteBoldText(int x, int y, int size, const ShortString& s);
// "@c" writes c in the Symbol font raised by h/8 (h = height of "2"); widths
// are summed character by character. A "@" at the very end writes nothing.
void PutGreekText(int x, int y, int size, bool draw, const ShortString& s);
void WriteGreekText(int x, int y, int size, const ShortString& s);
void PutInt(int x, int y, int size, bool draw, int n);
void WriteInt(int x, int y, int size, int n);
// One character in the Symbol font; the font name is restored afterwards.
void PutSymbolChar(int x, int y, int size, bool draw, unsigned char code);
void WriteSymbolChar(int x, int y, int size, unsigned char code);

// Lines (end points get the origin offset) -----------------------------------

// Solid pen of that width; the pen keeps this style and width.
void DrawLine(int x1, int y1, int x2, int y2, int width);
void Line(int x1, int y1, int x2, int y2);
void HLineW(int x1, int y, int x2, int width);
void HLine(int x1, int y, int x2);
void VLineW(int x, int y1, int y2, int width);
void VLine(int x, int y1, int y2);
// Width 1 in the given style; pen width and style are restored afterwards.
void StyledLine(int x1, int y1, int x2, int y2, PenStyle style);
void DashLine(int x1, int y1, int x2, int y2);

// Signs and marks ------------------------------------------------------------

// Blanks, Symbol minus (value < 0) or plus (otherwise) raised by h/8, blanks.
void PutSign(int x, int y, int size, bool draw, int spaces, int value);
void WriteSign(int x, int y, int size, int spaces, int value);
// Nothing at all for 0; otherwise the sign, then |value|.
void PutSignedInt(int x, int y, int size, bool draw, int spaces, int value);
void WriteSignedInt(int x, int y, int size, int spaces, int value);
void PutPlusMinus(int x, int y, int size, bool draw);
void WritePlusMinus(int x, int y, int size);
void PutNotEqual(int x, int y, int size, bool draw, int spaces);
void WriteNotEqual(int x, int y, int size, int spaces);
void PutOverlined(int x, int y, int size, bool draw, const ShortString& s);
void WriteOverlined(int x, int y, int size, const ShortString& s);
// One prime stroke; PenX moves, LastW and LastH stay.
void PutPrime(int x, int y, int size, bool draw);
void WritePrime(int x, int y, int size);
void PutPrimes(int x, int y, int size, bool draw, int count);
void WritePrimes(int x, int y, int size, int count);

// Roots and braces -----------------------------------------------------------

// Stroke units of roots and braces, the same at every formula size.
void RootUnits(int& g, int& k);
// Square-root sign around an inner box w x h with top-left (x, y); the hook
// lies left of x.
void PutRootSign(int x, int y, int w, int h, int lineW, bool draw);
void WriteRootSign(int x, int y, int w, int h, int lineW);
// s under a square-root sign, the whole starting at x.
void PutRootText(int x, int y, int size, bool draw, const ShortString& s);
void WriteRootText(int x, int y, int size, const ShortString& s);
// Root sign with a degree text written at size, for an inner box w x h.
void PutIndexRoot(int x, int y, int size, int w, int h, int lineW, const ShortString& index,
                  bool draw);
void WriteIndexRoot(int x, int y, int size, int w, int h, int lineW, const ShortString& index);
// Degree n; n = 2 gives an index of two blanks (no visible degree).
void PutRootN(int x, int y, int size, int n, int w, int h, int lineW, bool draw);
void WriteRootN(int x, int y, int size, int n, int w, int h, int lineW);
// Index root over a plain text written at size.
void PutRootOfText(int x, int y, int size, int indexSize, int lineW, const ShortString& inner,
                   const ShortString& index, bool draw);
void WriteRootOfText(int x, int y, int size, int indexSize, int lineW, const ShortString& inner,
                     const ShortString& index);
// Brace of straight strokes spanning height from y: "{" when opening, else "}".
void PutBrace(int x, int y, int height, int lineW, bool opening, bool draw);
void WriteBrace(int x, int y, int height, int lineW, bool opening);

// Superscripts, subscripts, powers ------------------------------------------

void SupPlace(int x, int y, int size, int& supSize, int& supY, int& supX);
// s (Greek text) as a superscript after x; LastW := PenX - x.
void PutSup(int x, int y, int size, bool draw, const ShortString& s);
void WriteSup(int x, int y, int size, const ShortString& s);
void PutSupInt(int x, int y, int size, bool draw, int n);
void WriteSupInt(int x, int y, int size, int n);
void PutPower(int x, int y, int size, bool draw, const ShortString& base, const ShortString& exp);
void WritePower(int x, int y, int size, const ShortString& base, const ShortString& exp);
void PutPowerInt(int x, int y, int size, bool draw, const ShortString& base, int n);
void WritePowerInt(int x, int y, int size, const ShortString& base, int n);
void SubPlace(int x, int y, int size, int& subSize, int& subY, int& subX);

}  // namespace trv
