// SPDX-License-Identifier: GPL-3.0-or-later
// Driving modal windows in window tests: a step run once the next modal loop is
// running, and the closing of whatever modal window a failing test left open.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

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

}  // namespace trv::test
