// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The article figures with real fonts: every pixel a figure inks lies inside the
// box its measure reports, the edges of the drawn answer fields stay whole
// round their digits, and hostile sizes and units neither crash nor hang.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>

#include "articles/figures.h"
#include "drawing/draw_state.h"
#include "drawing/primitives.h"
#include "platform/qt/qt_canvas.h"

namespace trv {
namespace {

struct Inked {
    bool any = false;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right, bottom exclusive
};

Inked NonWhite(const QImage& image) {
    Inked b;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF) continue;
            b.any = true;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x + 1);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y + 1);
        }
    }
    return b;
}

TEST(FiguresOnQtCanvas, InkStaysInsideTheMeasuredBox) {
    QtCanvas canvas(1100, 900);
    CurCanvas = &canvas;
    canvas.SetFontName("Times New Roman");
    LineW = 1;
    const int x = 100, y = 300;
    // The last pair draws at 24 on a page whose units are those of size 10.
    for (auto [size, units] : {std::pair{10, 10}, {24, 24}, {24, 10}}) {
        TextSize(units, "2", DigitW, DigitH);
        for (int n = 1; n <= FigureCount; ++n) {
            SCOPED_TRACE("figure " + std::to_string(n) + " at size " + std::to_string(size) + ", units of " +
                         std::to_string(units));
            ClearCanvas();
            const ObjectExtent e = MeasureFigure(n, size);
            DrawFigure(n, x, y, size);
            const Inked ink = NonWhite(canvas.Image());
            ASSERT_TRUE(ink.any);
            // One pixel of smoothing round lines, arcs and glyph edges; wide pens
            // on the figure's own left edge reach a pixel further (2, 47 to 54).
            EXPECT_GE(ink.left, x - 2);
            EXPECT_LE(ink.right, x + e.width + 1);
            EXPECT_GE(ink.top, y - e.rise - 1);
            EXPECT_LE(ink.bottom, y + e.depth + 1);
        }
    }
    CurCanvas = nullptr;
}

// Figure 81: three answer fields with a digit in each. The inner (black) top
// edge of every field runs unbroken above its digit at the sizes of the page.
TEST(FiguresOnQtCanvas, AnswerFieldEdgesStayWholeAboveTheirDigits) {
    QtCanvas canvas(600, 200);
    CurCanvas = &canvas;
    canvas.SetFontName("Times New Roman");
    for (int size : {8, 10, 11}) {
        SCOPED_TRACE(size);
        ClearCanvas();
        TextSize(size, "2", DigitW, DigitH);
        const int x = 20, y = 80;
        DrawFigure(81, x, y, size);
        int w = 0, h = 0;
        TextSize(size, "2", w, h);
        for (int i = 0; i < 3; ++i) {
            const int left = x + 7 * i * w, top = y - h / 8, right = left + 5 * w - 1;
            for (int px = left + 1; px < right - 1; ++px)
                ASSERT_EQ(canvas.Pixel(px, top + 1), clBlack) << "field " << i << " broken at " << px;
        }
    }
    CurCanvas = nullptr;
}

TEST(FiguresOnQtCanvas, HostileSizesAndUnits) {
    QtCanvas canvas(300, 200);
    CurCanvas = &canvas;
    canvas.SetFontName("Times New Roman");
    for (int size : {1, 1000}) {
        for (bool zeroUnits : {true, false}) {
            if (zeroUnits) DigitW = DigitH = 0;
            else TextSize(size, "2", DigitW, DigitH);
            for (int n = 1; n <= FigureCount; ++n) {
                const ObjectExtent e = MeasureFigure(n, size);
                EXPECT_GE(std::min({e.width, e.depth, e.rise}), 0) << n;
                DrawFigure(n, 10, 10, size);
            }
        }
    }
    CurCanvas = nullptr;
}

}  // namespace
}  // namespace trv
