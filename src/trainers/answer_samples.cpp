// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/answer_samples.h"

#include <algorithm>

#include "drawing/draw_state.h"
#include "drawing/primitives.h"
#include "platform/canvas.h"
#include "platform/system.h"

namespace trv {

namespace {

struct Sample {
    const char* whole;
    const char* num;
    const char* den;
};

const Sample kRows[2][3] = {
    {{"-2", "1", "4"}, {" -", "9", "4"}, {" -6", "", ""}},
    {{"", "7", "3"}, {" 2", "1", "3"}, {" 3", "", ""}},
};

// One filled-in answer: the whole-part field, then the numerator and
// denominator fields with the bar between them. PenX ends at the fields' right;
// returns the bottom of the denominator field.
int PutSample(int x, int y, int size, bool draw, const Sample& s) {
    const int w = TextW(size, "2");
    const ShortString whole = ShortString(" ") + s.whole + " ";
    // The whole-part field behind its text.
    if (draw) FillBox(x + w, y, x + w + TextW(size, whole), y + TextH(size, whole), clWhite);
    PutText(x + w, y, size, draw, whole);
    const int c = PenX + w;
    const int h = LastH;
    const int numTop = y - RoundHalfEven(0.55 * h);
    const int denTop = y + RoundHalfEven(0.74 * h);
    const int bottom = y + RoundHalfEven(1.75 * h);
    if (draw) {
        FillBox(c, numTop, c + 3 * w, y + RoundHalfEven(0.5 * h), clWhite);
        if (*s.num) WriteText(c + w, numTop, size, s.num);
        FillBox(c, denTop, c + 3 * w, bottom, clWhite);
        if (*s.den) WriteText(c + w, denTop, size, s.den);
        HLineW(c, y + RoundHalfEven(0.65 * h), c + 3 * w, 2 * LineW);
    }
    PenX = c + 3 * w;
    return bottom;
}

// The two rows at 0.24 and 0.7 of the height; the right and bottom they reach.
void PutRows(int height, int size, bool draw, int& right, int& bottom) {
    const double at[2] = {0.24, 0.7};
    const int w = TextW(size, "2");
    right = bottom = 0;
    for (int r = 0; r < 2; ++r) {
        const int y = RoundHalfEven(at[r] * height);
        int x = TextW(size, "22");
        for (const Sample& s : kRows[r]) {
            bottom = std::max(bottom, PutSample(x, y, size, draw, s));
            right = std::max(right, PenX);
            x = PenX + 3 * w;
        }
    }
}

}  // namespace

void DrawAnswerSamples(const ShortString& heading, int width, int height, int size) {
    (void)width;
    SaveFont();
    PaintCanvas(clLime);
    CurCanvas->SetFontStyle(fsNone);
    WriteText(0, 0, size, heading);
    CurCanvas->SetBrushColor(clWhite);
    SetBold();
    int right = 0, bottom = 0;
    PutRows(height, size, true, right, bottom);
    RestoreFont();
}

int AnswerSamplesSize(const ShortString& heading, int width, int height, int size) {
    SaveFont();
    for (; size > 6; --size) {
        CurCanvas->SetFontStyle(fsNone);
        const int headingWidth = TextW(size, heading);
        SetBold();
        int right = 0, bottom = 0;
        PutRows(height, size, false, right, bottom);
        if (right <= width && bottom <= height && headingWidth <= width) break;
    }
    RestoreFont();
    return size;
}

}  // namespace trv
