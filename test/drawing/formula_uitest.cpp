// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula engine on real fonts: extents are positive and consistent,
// measuring leaves the image untouched, the Symbol signs really paint, a text's
// cell erases nothing beside its glyphs, and a picture drawn at a device pixel
// ratio measures as at 1 and is as sharp as the ratio allows.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "common/gallery_items.h"
#include "drawing/extent_canvas.h"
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

// Where a text's cell reaches over lines drawn before it (a field's top edge
// above a digit, the tails of the line above a raised dot), the lines stay:
// the brush fills behind the glyphs only.
TEST_F(QtFormula, TextKeepsWhatItsCellCoversBesideItsGlyphs) {
    for (int size : {8, 10, 11, 20}) {
        SCOPED_TRACE(size);
        canvas.Resize(900, 200);
        const int y = 60, top = y + 1;  // one row into the cell, above the digit's ink
        canvas.SetPenColor(clBlack);
        HLineW(10, top, 200, 1);
        canvas.SetBrushColor(clWhite);
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.SetFontStyle(fsBold);
        WriteText(20, y, size, "0");
        WriteMarkup(PenX, y + TextH(size, "1") / 3, size, "$.");  // a raised multiplication dot
        canvas.SetFontStyle(fsNone);
        for (int x = 10; x < 200; ++x) ASSERT_EQ(canvas.Pixel(x, top), clBlack) << "erased at " << x;
    }
}

// A text written again over itself in another colour (a link under the mouse)
// replaces it: no trace of the first colour is left.
TEST_F(QtFormula, TextWrittenAgainInAnotherColourReplacesItself) {
    canvas.SetBrushColor(clWhite);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetFontStyle(fsItalic | fsUnderline);
    for (Color c : {clBlack, clRed}) {
        canvas.SetFontColor(c);
        WriteText(10, 40, 14, ShortString("Смотри \"Справочные материалы\""_cp));
    }
    const QImage& img = canvas.Image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            // Red, white or a blend of the two: green and blue always equal and no higher than red.
            ASSERT_TRUE(p.green() == p.blue() && p.green() <= p.red()) << x << "," << y;
        }
}

// At a device pixel ratio the canvas keeps its logical size and every
// measurement, and paints each logical pixel with ratio x ratio device pixels:
// a line of width 1 two device rows thick at ratio 2, text at twice the detail.
TEST_F(QtFormula, PixelRatioKeepsTheMeasuresAndPaintsFiner) {
    for (qreal ratio : {1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        QtCanvas fine(300, 100);
        fine.SetPixelRatio(ratio);
        EXPECT_EQ(fine.Width(), 300);
        EXPECT_EQ(fine.Height(), 100);
        EXPECT_EQ(fine.Image().width(), static_cast<int>(std::ceil(300 * ratio)));
        EXPECT_EQ(fine.Image().devicePixelRatio(), ratio);
        for (const char* f : {"2 + x^2^ = #3a^k^#3", "~16~ $x 3$.@p"}) {
            CurCanvas = &canvas;
            canvas.Resize(300, 100);
            WriteMarkup(10, 30, 14, f);
            const int pen = PenX, w = LastW, h = LastH;
            const DrawnBox coarse = MeasureDrawn([&] { WriteMarkup(10, 30, 14, f); });
            CurCanvas = &fine;
            fine.Resize(300, 100);
            WriteMarkup(10, 30, 14, f);
            EXPECT_EQ(PenX, pen) << f;
            EXPECT_EQ(LastW, w) << f;
            EXPECT_EQ(LastH, h) << f;
            const DrawnBox box = MeasureDrawn([&] { WriteMarkup(10, 30, 14, f); });
            EXPECT_EQ(box.left, coarse.left);
            EXPECT_EQ(box.right, coarse.right);
            EXPECT_EQ(box.top, coarse.top);
            EXPECT_EQ(box.bottom, coarse.bottom);
        }
        if (ratio != 2.0) continue;
        // A line at logical row 50 covers device rows 100 and 101 and no others.
        fine.Resize(300, 100);
        CurCanvas = &fine;
        HLineW(10, 50, 100, 1);
        const QImage& img = fine.Image();
        for (int row : {98, 99, 100, 101, 102, 103})
            EXPECT_EQ(qGray(img.pixel(100, row)) < 128, row == 100 || row == 101) << row;
        EXPECT_EQ(fine.Pixel(50, 50), clBlack);
        EXPECT_EQ(fine.Pixel(50, 49), clWhite);
    }
    CurCanvas = &canvas;
}

}  // namespace
}  // namespace trv
