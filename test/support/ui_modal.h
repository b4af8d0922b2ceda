// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Driving modal windows in window tests: a step run once the next modal loop is
// running, and the closing of whatever modal window a failing test left open;
// counting the pixels of a colour on a window's image.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/qt/qt_canvas.h"

namespace trv::test {

inline void InModal(std::function<void()> body) {
    QTimer::singleShot(0, [b = std::move(body)] { b(); });
}

inline void CloseStrayModals() {
    while (QWidget* w = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "a modal window was left open";
        w->close();
        QApplication::processEvents();
    }
}

// Pixels of exactly that colour.
inline int CountPixels(QtCanvas& c, Color colour) {
    const QImage& img = c.Image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == colour) ++n;
    return n;
}

}  // namespace trv::test
