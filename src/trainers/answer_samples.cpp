// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/answer_samples.h"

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

// One sample at (x, y): the whole part between blanks, then the two boxes.
void PutSample(int x, int y, int size, const Sample& s) {
    const int w = TextW(size, "2");
    WriteText(x + w, y, size, ShortString(" ") + s.whole + " ");
    const int c = PenX + w;
    const int h = LastH;
    const int numTop = y - RoundHalfEven(0.55 * h);
    const int denTop = y + RoundHalfEven(0.74 * h);
    const Color brush = CurCanvas->BrushColor();
    FillBox(c, numTop, c + 3 * w, y + RoundHalfEven(0.5 * h), clWhite);
    FillBox(c, denTop, c + 3 * w, y + RoundHalfEven(1.75 * h), clWhite);
    CurCanvas->SetBrushColor(clWhite);
    WriteText(c + w, numTop, size, s.num);
    WriteText(c + w, denTop, size, s.den);
    CurCanvas->SetBrushColor(brush);
    HLineW(c, y + RoundHalfEven(0.65 * h), c + 3 * w, 2 * LineW);
    PenX = c + 3 * w;
}

}  // namespace

void DrawAnswerSamples(const ShortString& heading, int size) {
    static const Sample rows[2][3] = {
        {{"-2", "1", "4"}, {" -", "9", "4"}, {" -6", "", ""}},
        {{"  ", "7", "3"}, {" 2", "1", "3"}, {" 3", "", ""}},
    };
    PaintCanvas(clLime);
    WriteText(0, 0, size, heading);
    const int w = TextW(size, "2");
    const int H = CurCanvas->Height();
    const int ys[2] = {RoundHalfEven(0.24 * H), RoundHalfEven(0.7 * H)};
    for (int r = 0; r < 2; ++r) {
        int x = TextW(size, "22");
        for (const Sample& s : rows[r]) {
            PutSample(x, ys[r], size, s);
            x = PenX + 3 * w;
        }
    }
}

}  // namespace trv
