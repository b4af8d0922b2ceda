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
    {{"  ", "7", "3"}, {" 2", "1", "3"}, {" 3", "", ""}},
};

// One sample at (x, y): the whole part between blanks, then the two boxes.
// Returns the bottom of the denominator box; PenX ends at the boxes' right.
int PutSample(int x, int y, int size, bool draw, const Sample& s) {
    const int w = TextW(size, "2");
    PutText(x + w, y, size, draw, ShortString(" ") + s.whole + " ");
    const int c = PenX + w;
    const int h = LastH;
    const int numTop = y - RoundHalfEven(0.55 * h);
    const int denTop = y + RoundHalfEven(0.74 * h);
    const int bottom = y + RoundHalfEven(1.75 * h);
    if (draw) {
        const Color brush = CurCanvas->BrushColor();
        FillBox(c, numTop, c + 3 * w, y + RoundHalfEven(0.5 * h), clWhite);
        FillBox(c, denTop, c + 3 * w, bottom, clWhite);
        CurCanvas->SetBrushColor(clWhite);
        WriteText(c + w, numTop, size, s.num);
        WriteText(c + w, denTop, size, s.den);
        CurCanvas->SetBrushColor(brush);
        HLineW(c, y + RoundHalfEven(0.65 * h), c + 3 * w, 2 * LineW);
    }
    PenX = c + 3 * w;
    return bottom;
}

// The two rows; returns the right and bottom edges they reach.
void PutRows(int size, int height, bool draw, int& right, int& bottom) {
    const int w = TextW(size, "2");
    const int ys[2] = {RoundHalfEven(0.24 * height), RoundHalfEven(0.7 * height)};
    right = bottom = 0;
    for (int r = 0; r < 2; ++r) {
        int x = TextW(size, "22");
        for (const Sample& s : kRows[r]) {
            bottom = std::max(bottom, PutSample(x, ys[r], size, draw, s));
            right = std::max(right, PenX);
            x = PenX + 3 * w;
        }
    }
}

}  // namespace

void DrawAnswerSamples(const ShortString& heading, int size, int width, int height) {
    PaintCanvas(clLime);
    // At large sizes on a small image the samples take a size that keeps them whole.
    int right = 0, bottom = 0;
    int s = size;
    for (; s > 6; --s) {
        PutRows(s, height, false, right, bottom);
        if (right <= width && bottom <= height && TextW(s, heading) <= width) break;
    }
    WriteText(0, 0, s, heading);
    PutRows(s, height, true, right, bottom);
}

}  // namespace trv
