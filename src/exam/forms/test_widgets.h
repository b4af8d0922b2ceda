// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls the three test windows (and the main menu) share: bold captions,
// buttons and edits in "MS Sans Serif", font spins, and keeping a control inside
// its window at the largest font sizes.
#pragma once

#include "platform/short_string.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace trv {

QLabel* MakeBoldLabel(QWidget* parent, const ShortString& caption);
QPushButton* MakeBoldButton(QWidget* parent, const ShortString& caption);
QLineEdit* MakeBoldEdit(QWidget* parent);
QSpinBox* MakeFontSpin(QWidget* parent, int minimum, int maximum, int value);

// Moves the control left so its right edge stays inside its window (the
// fractions of the layout put wide captions past the edge at large sizes).
void KeepInsideWindow(QWidget* w);

// The window's font size as its spin shows it: a saved size beyond the spin's
// limits becomes the nearest limit.
int ShownFontSize(QSpinBox* spin, int size);

}  // namespace trv
