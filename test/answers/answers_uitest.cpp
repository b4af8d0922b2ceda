// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The verdicts and the worked reduction on a real canvas with real fonts.
// Set TRV_SHOTS_DIR to keep the images as PNG files for looking at.
#include <gtest/gtest.h>

#include <QString>

#include "answers/answers.h"
#include "drawing/composite.h"
#include "drawing/draw_state.h"
#include "drawing/markup.h"
#include "platform/qt/qt_canvas.h"

namespace trv {
namespace {

void Keep(QtCanvas& c, const char* name) {
    const QString dir = qEnvironmentVariable("TRV_SHOTS_DIR");
    if (!dir.isEmpty()) c.Image().save(dir + QStringLiteral("/") + QString::fromLatin1(name));
}

int CountPixels(const QtCanvas& c, int x1, int y1, int x2, int y2, bool (*pred)(Color)) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (pred(c.Pixel(x, y))) ++n;
    return n;
}

bool Dark(Color c) { return ((c >> 16) & 0xFF) < 80 && ((c >> 8) & 0xFF) < 80 && (c & 0xFF) < 80; }
bool Blue(Color c) { return (c & 0xFF) > 180 && ((c >> 16) & 0xFF) < 100 && ((c >> 8) & 0xFF) < 100; }

TEST(AnswersOnQtCanvas, VerdictsOnColouredImages) {
    QtCanvas image(640, 160);
    bool answered = false;
    int status = 0;
    CheckFracTexts("", "2", "6", &image, TFrac{1, 3}, 20, 20, 14, true, answered, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(image.Pixel(639, 159), clFuchsia);
    EXPECT_GT(CountPixels(image, 20, 20, 300, 50, Dark), 50);  // the verdict is legible
    Keep(image, "answers_not_reduced.png");

    CheckFracTexts("1", "5", "3", &image, TFrac{8, 3}, 20, 20, 14, true, answered, status);
    EXPECT_EQ(image.Pixel(639, 0), clYellow);
    EXPECT_GT(CountPixels(image, 0, RefLinkY, RefLinkW, 160, Dark), 50);  // the link
    EXPECT_GT(RefLinkW, 100);
    Keep(image, "answers_bad_mixed.png");

    CurCanvas = &image;
    ClearCanvas();
    ShowWrong(20, 20, 14);
    EXPECT_EQ(image.Pixel(639, 159), clRed);
    Keep(image, "answers_wrong.png");
}

TEST(AnswersOnQtCanvas, ReductionStrikesTheCancelledFactors) {
    QtCanvas image(900, 200);
    CurCanvas = &image;
    OrgX = OrgY = 0;
    LineW = 1;
    RightEdge = image.Width();
    ClearCanvas();
    image.SetFontName("Times New Roman");
    const int y = 60, size = 14;
    WriteFrac(20, y, size, 12, 5);
    WriteDot(PenX, y, size);
    WriteFrac(PenX, y, size, 3, 8);
    const int start = PenX;
    WriteReduceSteps(y, size, 12, 5, 3, 8);
    EXPECT_GT(PenX, start);
    EXPECT_GT(CountPixels(image, start, 0, PenX, 200, Blue), 10);
    Keep(image, "answers_reduce.png");

    // A product whose result is improper goes on with "или" and the mixed form,
    // on a new line when the right edge is near.
    ClearCanvas();
    RightEdge = 300;
    WriteFrac(20, y, size, 14, 3);
    WriteDot(PenX, y, size);
    WriteFrac(PenX, y, size, 9, 4);
    WriteReduceSteps(y, size, 14, 3, 9, 4);
    EXPECT_GT(CountPixels(image, 0, y + 50, 300, 200, Dark), 50);
    Keep(image, "answers_reduce_wrapped.png");
}

}  // namespace
}  // namespace trv
