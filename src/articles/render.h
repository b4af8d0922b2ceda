// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of a laid-out article and of the objects it embeds: formulas (mark-up
// with "/" separating fraction fields and a trailing "." or "," set apart),
// button labels (raised faces, optionally coloured by a "@" prefix) and figures.
// Everything goes to CurCanvas; W2 and H are DigitW and DigitH as the layout
// left them.
#pragma once

#include "articles/layout.h"
#include "platform/canvas.h"
#include "platform/short_string.h"

namespace trv {

// Extent of an embedded object at a font size, in pixels: width to the right of
// x, rise above the reference y, depth below it.
struct ObjectExtent {
    int width = 0;
    int depth = 0;
    int rise = 0;
};

// True when text holds none of "~", "/", "$", "^", "@", "#", "&".
bool IsPlainFormula(const ShortString& text);
void DrawFormula(int x, int y, int size, const ShortString& text);
ObjectExtent MeasureFormula(const ShortString& text, int size);

// Background of a button label by its prefix "@" + letter + one character
// ("Ж" FFFF99, "М" FF99FF, "С" 99FF99, else button face); the prefix is removed
// from label whenever the label starts with "@".
Color LabelColour(ShortString& label);
inline constexpr Color kLabelYellow = 0xFFFF99;
inline constexpr Color kLabelPink = 0xFF99FF;
inline constexpr Color kLabelGreen = 0x99FF99;
// Raised face with the label in bold "MS Sans Serif"; the canvas font name,
// style and colour, brush colour and pen colour are restored afterwards.
void DrawButtonLabel(int x, int y, int size, const ShortString& label);
ObjectExtent MeasureButtonLabel(const ShortString& label, int size);

// Clears the canvas and paints the view moved down by offset (<= 0 when scrolled).
void PaintArticle(const ArticleView& view, int offset);
// Repaints every link word and underline: link number hovered in red, the rest
// blue; hovered = 0 paints every link blue.
void HighlightLinks(const ArticleView& view, int offset, int hovered);

}  // namespace trv
