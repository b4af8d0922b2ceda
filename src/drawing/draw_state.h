// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one drawing state every formula primitive shares: the canvas, the origin
// offset, the pen position after the last item and that item's extent; plus the
// layout values the windows set, fills, text measurement and the font save slot.
#pragma once

#include "platform/canvas.h"
#include "platform/short_string.h"

namespace trv {

// The canvas every primitive paints on and measures with; windows assign it.
extern Canvas* CurCanvas;
// Added to every painted x and y, never to measurements.
extern int OrgX;
extern int OrgY;
// x just right of the last written item.
extern int PenX;
// Extent of the last written item (or of the whole composite).
extern int LastW;
extern int LastH;
// Width of fraction bars, root signs and the lines that use the current width.
extern int LineW;

// Set by the windows: size of "2" at their font size, width of their main image,
// and the x at which they draw questions.
extern int DigitW;
extern int DigitH;
extern int RightEdge;
extern int QuestionLeft;

// Fills the rectangle between two corners given in any order (origin offset
// added) with a solid brush; the brush colour is restored afterwards.
void FillBox(int x1, int y1, int x2, int y2, Color colour);
// White solid brush over the whole canvas; the brush stays white.
void ClearCanvas();
// Solid brush of colour over the whole canvas; the brush stays so.
void PaintCanvas(Color colour);

// Set the font size, then measure s.
void TextSize(int size, const ShortString& s, int& w, int& h);
int TextW(int size, const ShortString& s);
int TextH(int size, const ShortString& s);

// Remembers the drawing state a trial or measuring run of drawing code changes
// (CurCanvas, OrgX, OrgY, PenX, LastW, LastH, DigitW, DigitH) and gives it
// back when it ends.
class KeepDrawingState {
public:
    KeepDrawingState()
        : canvas_(CurCanvas), orgX_(OrgX), orgY_(OrgY), penX_(PenX), lastW_(LastW), lastH_(LastH),
          digitW_(DigitW), digitH_(DigitH) {}
    ~KeepDrawingState() {
        CurCanvas = canvas_;
        OrgX = orgX_;
        OrgY = orgY_;
        PenX = penX_;
        LastW = lastW_;
        LastH = lastH_;
        DigitW = digitW_;
        DigitH = digitH_;
    }
    KeepDrawingState(const KeepDrawingState&) = delete;
    KeepDrawingState& operator=(const KeepDrawingState&) = delete;
    // The canvas that was current.
    Canvas* Kept() const { return canvas_; }

private:
    Canvas* canvas_;
    int orgX_, orgY_, penX_, lastW_, lastH_, digitW_, digitH_;
};

// One save slot (not nested) for the font style and size.
void SaveFont();
void RestoreFont();
// Font style := bold only.
void SetBold();

}  // namespace trv
