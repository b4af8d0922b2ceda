// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/forms/test_widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "drawing/forms/place.h"
#include "platform/qt/cp1251.h"

namespace trv {

// Creates the small controls shared by several windows, each owned by the parent passed in, and
// adjusts position and font size to what the window and spin box allow.
QLabel* MakeBoldLabel(QWidget* parent, const ShortString& caption) {
    auto* l = new QLabel(ToQt(caption), parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetControlFont(l, kPlaceFontName, 8, fsBold);
    return l;
}

QPushButton* MakeBoldButton(QWidget* parent, const ShortString& caption) {
    auto* b = new QPushButton(ToQt(caption), parent);
    SetControlFont(b, kPlaceFontName, 8, fsBold);
    // In a dialog, an auto-default button could be pressed by the Enter key.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* MakeBoldEdit(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    SetControlFont(e, kPlaceFontName, 8, fsBold);
    return e;
}

QSpinBox* MakeFontSpin(QWidget* parent, int minimum, int maximum, int value) {
    auto* s = new QSpinBox(parent);
    s->setRange(minimum, maximum);
    s->setValue(value);
    return s;
}

void KeepInsideWindow(QWidget* w) {
    const QWidget* top = w->window();
    const int room = top->width() - 2;
    // With room 398, a control 100 wide at x = 350 moves to 298; one wider than the room stops at
    // 0.
    if (w->x() + w->width() > room) w->move(std::max(0, room - w->width()), w->y());
}

int ShownFontSize(QSpinBox* spin, int size) {
    // Keeps valueChanged from firing while the size is set.
    const QSignalBlocker block(spin);
    spin->setValue(size);
    return spin->value();
}

}  // namespace trv
