// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/solution_fit.h"

#include <QImage>

#include "drawing/draw_state.h"
#include "foundation/forms/font_spin.h"
#include "platform/qt/qt_canvas.h"

namespace trv {

namespace {

// The lowest row holding ink, or -1.
int LowestInk(const QImage& img) {
    // From the bottom up, so the first hit is the lowest row; the mask drops alpha, and anything
    // but pure white is ink.
    for (int y = img.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF) return y;
    }
    return -1;
}

}  // namespace

int SolutionSizeThatFits(const std::function<void(int size)>& draw, int width, int height, int size) {
    Canvas* old = CurCanvas;
    // The doubled height catches what runs past the image: for height 300, ink on row 300 or lower
    // means too large.
    QtCanvas scratch(width, 2 * height);
    scratch.SetFontName("Times New Roman");
    // kFontMin is returned untried when each larger size fails.
    for (; size > kFontMin; --size) {
        CurCanvas = &scratch;
        ClearCanvas();
        draw(size);
        if (LowestInk(scratch.Image()) < height) break;
    }
    CurCanvas = old;
    return size;
}

}  // namespace trv
