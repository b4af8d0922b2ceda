// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/fit_size.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "platform/qt/qt_canvas.h"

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

namespace {

bool Clean(const std::vector<QRect>& parts, const QRect& inside) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!inside.contains(parts[i])) return false;
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            if (parts[i].intersects(parts[j])) return false;
    }
    return true;
}

}  // namespace

int FittingLayoutSize(int size, const QWidget* window, const std::function<std::vector<QRect>(int size)>& place) {
    const QRect inside(QPoint(0, 0), PlacementArea(window));
    int s = size;
    while (!Clean(place(s), inside) && s > kSmallest) --s;
    return s;
}

QRect Loose(const QRect& r) { return r.adjusted(1, 1, -1, -1); }

}  // namespace trv
