// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/draw_state.h"

#include <algorithm>

namespace trv {

// Keeps the globals through which drawing routines share canvas, origin, pen and last extent, with
// helpers that fill, measure and set fonts. CurCanvas starts as null and must be assigned before
// any helper is called. The measuring helpers leave their font size on the canvas, so callers that
// need the old one bracket them with SaveFont and RestoreFont.
Canvas* CurCanvas = nullptr;
int OrgX = 0;
int OrgY = 0;
int PenX = 0;
int LastW = 0;
int LastH = 0;
int LineW = 1;

int DigitW = 0;
int DigitH = 0;
int RightEdge = 0;
int QuestionLeft = 0;

namespace {
// RestoreFont without an earlier SaveFont applies these starting values.
int SavedStyle = fsNone;
int SavedSize = 10;
}  // namespace

void FillBox(int x1, int y1, int x2, int y2, Color colour) {
    const Color old = CurCanvas->BrushColor();
    CurCanvas->SetBrushColor(colour);
    CurCanvas->SetBrushStyle(BrushStyle::Solid);
    // Corners are sorted before use: (5, 9) and (2, 3) with OrgX 10 and OrgY 0 fill from (12, 3)
    // to (15, 9).
    CurCanvas->FillRect(std::min(x1, x2) + OrgX, std::min(y1, y2) + OrgY, std::max(x1, x2) + OrgX,
                        std::max(y1, y2) + OrgY);
    // Only the colour goes back; the brush style stays solid.
    CurCanvas->SetBrushColor(old);
}

void PaintCanvas(Color colour) {
    CurCanvas->SetBrushColor(colour);
    CurCanvas->SetBrushStyle(BrushStyle::Solid);
    const CanvasRect r = CurCanvas->ClipRect();
    CurCanvas->FillRect(r.left, r.top, r.right, r.bottom);
}

void ClearCanvas() { PaintCanvas(clWhite); }

void TextSize(int size, const ShortString& s, int& w, int& h) {
    CurCanvas->SetFontSize(size);
    w = CurCanvas->TextWidth(s);
    h = CurCanvas->TextHeight(s);
}

int TextW(int size, const ShortString& s) {
    CurCanvas->SetFontSize(size);
    return CurCanvas->TextWidth(s);
}

int TextH(int size, const ShortString& s) {
    CurCanvas->SetFontSize(size);
    return CurCanvas->TextHeight(s);
}

void SaveFont() {
    SavedStyle = CurCanvas->FontStyle();
    SavedSize = CurCanvas->FontSize();
}

void RestoreFont() {
    CurCanvas->SetFontStyle(SavedStyle);
    CurCanvas->SetFontSize(SavedSize);
}

void SetBold() { CurCanvas->SetFontStyle(fsBold); }

}  // namespace trv
