// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for window tests: running a modal window around a test body,
// and finding ink on an image canvas.
#pragma once

#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "drawing/draw_state.h"
#include "platform/qt/form.h"
#include "platform/qt/qt_canvas.h"
#include "trainers/task_family.h"

namespace trv::test {

// Shows the form modally and runs act inside its loop; the form is closed
// afterwards even when act stopped at a failed assertion.
inline void RunModal(Form& form, const std::function<void()>& act) {
    QTimer::singleShot(0, &form, [&] {
        act();
        if (form.isVisible()) form.done(mrCancel);
    });
    form.ShowModal();
}

// Any pixel other than the background colour.
inline bool HasInk(QtCanvas& c, Color background = clWhite) {
    const QImage& img = c.Image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != background) return true;
    return false;
}

// The helpers take and give logical pixels, whatever the canvas's device pixel
// ratio (QT_SCALE_FACTOR): a logical coordinate as a device one.
inline int Device(const QImage& img, long long v) {
    const long long d = static_cast<long long>(v * img.devicePixelRatio());
    return static_cast<int>(std::clamp<long long>(d, -(1LL << 30), 1LL << 30));
}

// Ink right of width or below height: what a widget of that size cuts off.
inline bool InkOutside(QtCanvas& c, int width, int height, Color background = clWhite) {
    const QImage& img = c.Image();
    const int w = Device(img, width), h = Device(img, height);
    for (int y = 0; y < img.height(); ++y)
        for (int x = y < h ? w : 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != background) return true;
    return false;
}

// Any pixel of the colour in the rows y0 .. y1 - 1.
inline bool ColourInRows(QtCanvas& c, Color colour, int y0, int y1) {
    const QImage& img = c.Image();
    for (int y = std::max(0, Device(img, y0)); y < std::min(img.height(), Device(img, y1)); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == colour) return true;
    return false;
}

// Any pixel other than the background in the columns [x1, x2) and rows [y1, y2)
// (to the canvas's edges by default).
inline bool InkIn(QtCanvas& c, int x1 = 0, int y1 = 0, int x2 = 1 << 30, int y2 = 1 << 30,
                  Color background = clWhite) {
    const QImage& img = c.Image();
    const int dx2 = std::min(Device(img, x2), img.width()), dy2 = std::min(Device(img, y2), img.height());
    for (int y = std::max(Device(img, y1), 0); y < dy2; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = std::max(Device(img, x1), 0); x < dx2; ++x)
            if ((line[x] & 0xFFFFFF) != background) return true;
    }
    return false;
}

// The lowest row of [y1, y2) holding a pixel darker than `below` (grey level;
// 128: half covered) in the columns [x1, x2); -1 when none does.
inline int LowestDarkRow(QtCanvas& c, int x1, int x2, int y1, int y2, int below = 128) {
    const QImage& img = c.Image();
    const int dx1 = std::max(Device(img, x1), 0), dx2 = std::min(Device(img, x2), img.width());
    for (int y = std::min(Device(img, y2), img.height()) - 1; y >= std::max(Device(img, y1), 0); --y)
        for (int x = dx1; x < dx2; ++x)
            if (qGray(img.pixel(x, y)) < below) return static_cast<int>(y / img.devicePixelRatio());
    return -1;
}

// Draws the trainer's question on c (CurCanvas), cleared, with its box's corner
// at (x, y) and tells whether ink lies outside the box MeasureQuestion reports
// (the test sheet reserves exactly that box).
inline bool QuestionOutsideItsBox(QtCanvas& c, int trainer, int t, int v, int size, int x, int y) {
    int h = 0, w = 0, top = 0;
    c.SetBrushColor(clWhite);
    c.SetBrushStyle(BrushStyle::Solid);
    c.FillRect(0, 0, c.Width(), c.Height());
    c.SetFontStyle(fsNone);
    MeasureQuestion(trainer, t, v, size, h, w, top);
    DrawQuestion(trainer, x, y + top, size, t, v);
    return InkIn(c, 0, 0, c.Width(), y) || InkIn(c, 0, y + h, c.Width(), c.Height()) || InkIn(c, 0, y, x, y + h) ||
           InkIn(c, x + w, y, c.Width(), y + h);
}

// The reading keys and where each leaves a page that scrolls from offset 0 to
// end (negative): a page, a line, back, the ends.
struct ReadingStep {
    Qt::Key key;
    int offset;
};
inline std::vector<ReadingStep> ReadingSteps(int page, int line, int end) {
    return {{Qt::Key_PageDown, -page}, {Qt::Key_Down, -page - line}, {Qt::Key_Up, -page},
            {Qt::Key_PageUp, 0},       {Qt::Key_End, end},           {Qt::Key_Home, 0}};
}

// A click with the left button on a vertical scroll bar's track just below its
// thumb (where a click moves the page down a page).
inline void ClickTrackBelowThumb(QScrollBar* bar) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.subControls = QStyle::SC_All;
    const QRect page = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddPage, bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(page.center().x(), page.top() + 2));
}

}  // namespace trv::test
