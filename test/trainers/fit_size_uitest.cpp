// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting a picture to its image on the real canvas: ink past any of the four
// edges makes it smaller, a background painted over the whole picture does
// not, the size found is the largest that fits, and below the readable size
// the image scrolls instead.
#include <gtest/gtest.h>

#include <QApplication>

#include "drawing/draw_state.h"
#include "drawing/primitives.h"
#include "platform/qt/image_box.h"
#include "platform/qt/qt_canvas.h"
#include "support/ui_helpers.h"
#include "trainers/forms/fit_size.h"
#include "trainers/poten.h"

namespace trv {
namespace {

class FitSizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas;
        canvas.SetFontName("Times New Roman");
        OrgX = OrgY = 0;
        LineW = 1;
    }
    void TearDown() override { CurCanvas = nullptr; }
    QtCanvas canvas{400, 200};
};

TEST_F(FitSizeTest, InkPastAnyEdgeMakesThePictureSmaller) {
    const int w = 300, h = 120;
    // A word that grows with the size, placed against each edge in turn.
    struct Case {
        const char* edge;
        std::function<void(int)> draw;
    } cases[] = {
        {"right", [](int s) { WriteText(200, 40, s, "WWWW"); }},
        {"bottom", [](int s) { WriteText(10, 80, s, "xy"); }},
        {"left", [](int s) { WriteText(30 - 2 * s, 40, s, "WW"); }},
        {"top", [](int s) { WriteText(10, 40 - 2 * s, s, "Xy"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        const SizeFit fit = FitSize(32, w, h, c.draw, 6);
        EXPECT_TRUE(fit.fits);
        EXPECT_LT(fit.size, 32);
        // Nothing of it past the picture at the size found, something at the
        // next (the last row and column kept free: finer pixels reach into them).
        for (int s : {fit.size, fit.size + 1}) {
            canvas.Resize(w + 200, h + 200);
            OrgX = OrgY = 100;
            c.draw(s);
            OrgX = OrgY = 0;
            const bool outside = test::InkIn(canvas, 0, 0, 1 << 30, 100) || test::InkIn(canvas, 0, 100 + h - 1) ||
                                 test::InkIn(canvas, 0, 0, 100, 1 << 30) || test::InkIn(canvas, 100 + w - 1, 0);
            EXPECT_EQ(outside, s != fit.size) << "at " << s;
        }
    }
}

// A verdict paints its colour over the whole picture: that is not ink past its edge.
TEST_F(FitSizeTest, ABackgroundOverTheWholePictureFits) {
    const auto verdict = [](int s) {
        PaintCanvas(clRed);
        CurCanvas->SetFontColor(clYellow);
        WriteText(10, 10, s, "Не верно !"_cp);
        CurCanvas->SetFontColor(clBlack);
    };
    EXPECT_EQ(FittingSize(24, 400, 200, verdict), 24);
}

// Halving from the suggested size finds what trying every size from the top finds.
TEST_F(FitSizeTest, TheLargestSizeThatFits) {
    for (auto [w, h] : {std::pair{512, 204}, {300, 120}, {420, 160}})
        for (int v = 1; v <= PotenVariants(6); v += 7) {
            const auto draw = [v](int s) { PotenDrawSolution(10, 10 + TextH(s, "2"), s, 6, v); };
            int linear = 11;
            for (int s = 32; s >= 11; --s)
                if (FitSize(s, w, h, draw, s).fits) {
                    linear = s;
                    break;
                }
            EXPECT_EQ(FittingSize(32, w, h, draw), linear) << w << "x" << h << " variant " << v;
        }
}

// Too large for its image even at the readable size: drawn at that size, and
// the image's scroll bars reach all of it.
TEST_F(FitSizeTest, BelowTheReadableSizeTheImageScrolls) {
    QWidget window;
    window.resize(600, 400);
    ImageBox image(&window);
    image.setGeometry(10, 10, 200, 60);
    image.SetCanvasSize(200, 60);
    window.show();
    QApplication::processEvents();
    const auto tall = [](int s) {
        for (int line = 0; line < 8; ++line)
            WriteText(4, 4 + line * TextH(s, "2"), s, "строка решения, длинная строка"_cp);
    };
    EXPECT_EQ(DrawFitting(image, 32, tall), 11);
    EXPECT_EQ(image.Canvas().LargestTextSize(), 11);
    EXPECT_GT(image.ScrollHeight(), image.height());
    EXPECT_GT(image.ScrollWidth(), image.width());
    const QRect drawn = image.Canvas().DrawnReach();
    EXPECT_LE(drawn.bottom(), image.ScrollHeight());
    EXPECT_LE(drawn.right(), image.ScrollWidth());
    // A picture that fits ends the scrolling and gives the canvas back its size.
    EXPECT_EQ(DrawFitting(image, 11, [](int s) { WriteText(4, 4, s, "да"_cp); }), 11);
    EXPECT_EQ(image.ScrollHeight(), 0);
    EXPECT_EQ(image.Canvas().Height(), 60);
}

}  // namespace
}  // namespace trv
