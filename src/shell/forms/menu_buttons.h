// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The column of bold, centred buttons the menu windows are made of.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "foundation/texts.h"
#include "platform/short_string.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

namespace trv {

// A bold "MS Sans Serif" button with the caption, at the size.
QPushButton* NewMenuButton(QWidget* parent, const ShortString& caption, int size);

// One button of the column: its caption and the height it is centred at (a
// fraction of the window).
struct MenuButtonRow {
    QPushButton* b;
    Txt caption;
    double fy;
};

// Captions in the active language, each button centred across the window.
void PlaceMenuButtons(std::initializer_list<MenuButtonRow> rows, int size);

// The whole menu: its buttons as PlaceMenuButtons places them, "font" at
// (0.03, captionY) with its spin edit at (0.03, spinY) below it, and whatever
// `more` places at the size (and returns), at the window's size or, where the
// buttons outgrow their fractions of a small screen, at the largest size at
// which everything fits.
void PlaceMenu(QWidget* window, std::initializer_list<MenuButtonRow> rows, int size,
               QLabel* fontCaption, QSpinBox* spin, double captionY, double spinY,
               const std::function<std::vector<QWidget*>(int size)>& more = {});

}  // namespace trv
