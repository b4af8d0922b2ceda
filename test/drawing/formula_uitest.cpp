// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula engine on real fonts: extents are positive and consistent,
// measuring leaves the image untouched, and the Symbol signs really paint.
#include <gtest/gtest.h>

#include "common/gallery_items.h"
#include "drawing/draw_state.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "platform/qt/qt_canvas.h"

namespace trv {
namespace {

class QtFormula : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas;
        OrgX = OrgY = 0;
        LineW = 1;
    }
    void TearDown() override { CurCanvas = nullptr; }
    int DarkPixels(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                if (canvas.Pixel(x, y) != clWhite) ++n;
        return n;
    }
    QtCanvas canvas{900, 200};
};

TEST_F(QtFormula, DigitMetricsAt96Dpi) {
    int w = 0, h = 0;
    TextSize(11, "2", w, h);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 16);
}

TEST_F(QtFormula, GalleryMeasuresAsItDraws) {
    const auto items = gallery::Load(TRV_SOURCE_DIR "/test/fixtures/gallery_formulas.txt");
    ASSERT_GT(items.size(), 40u);
    for (int size : {11, 32}) {
        for (const auto& it : items) {
            canvas.Resize(900, 200);
            const QImage before = canvas.Image().copy();
            gallery::Put(it, 10, 80, size, false);
            const int pen = PenX, w = LastW, h = LastH;
            EXPECT_TRUE(canvas.Image() == before) << gallery::Label(it);
            gallery::Put(it, 10, 80, size, true);
            EXPECT_EQ(PenX, pen) << gallery::Label(it) << " size " << size;
            EXPECT_EQ(LastW, w) << gallery::Label(it);
            EXPECT_EQ(LastH, h) << gallery::Label(it);
            EXPECT_GT(PenX, 10) << gallery::Label(it);
            EXPECT_GT(LastH, 0) << gallery::Label(it);
        }
    }
}

TEST_F(QtFormula, RootBarCoversRadicandAndSymbolSignsPaint) {
    int g = 0, k = 0;
    RootUnits(g, k);
    PutMarkup(0, 0, 20, false, "16");
    const int w = LastW;
    const int w1 = TextW(20, "1");
    WriteMarkup(20, 80, 20, "~16~");
    // The radicand starts at 20 + 3g/2 + w1; the bar runs along the top above all of it.
    const int xc = 20 + 3 * g / 2 + w1;
    const int top = 80 - k / 3;
    int covered = 0;
    for (int x = xc; x < xc + w; ++x)
        if (canvas.Pixel(x, top) != clWhite) ++covered;
    EXPECT_EQ(covered, w);

    canvas.Resize(900, 200);
    PutSymbolChar(20, 80, 20, false, 45);
    const int minusW = LastW;
    EXPECT_GT(minusW, TextW(20, "-") - 1);  // a true minus, not narrower than a hyphen
    canvas.SetFontName("Times New Roman");
    WriteSymbolChar(20, 80, 20, 45);
    EXPECT_GT(DarkPixels(20, 80, 20 + minusW, 80 + LastH), 0);
    EXPECT_EQ(canvas.FontName(), "Times New Roman");
}

}  // namespace
}  // namespace trv
