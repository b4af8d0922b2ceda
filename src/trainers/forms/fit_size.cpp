// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/fit_size.h"

#include <QImage>

#include "drawing/draw_state.h"
#include "platform/qt_canvas.h"

namespace trv {

namespace {

constexpr int kSmallest = 6;

// Ink right of width or below height on a canvas with room beyond both.
bool InkOutside(const QImage& img, int width, int height) {
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = y < height ? width : 0; x < img.width(); ++x)
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF) return true;
    }
    return false;
}

}  // namespace

int FittingSize(int size, int width, int height, const std::function<void(int size)>& draw) {
    if (width <= 0 || height <= 0) return size;
    QtCanvas scratch(width + width / 2 + 1, height + height / 2 + 1);
    scratch.SetFontName("Times New Roman");
    Canvas* old = CurCanvas;
    if (old) scratch.SetFontStyle(old->FontStyle());  // e.g. the labels' bold
    CurCanvas = &scratch;
    int s = size;
    for (; s > kSmallest; --s) {
        ClearCanvas();
        draw(s);
        if (!InkOutside(scratch.Image(), width, height)) break;
    }
    CurCanvas = old;
    return s;
}

}  // namespace trv
