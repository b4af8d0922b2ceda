// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/forms/menu_buttons.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <vector>

#include "drawing/forms/place.h"
#include "drawing/placement.h"
#include "foundation/lang.h"
#include "platform/canvas.h"
#include "platform/qt/cp1251.h"

namespace trv {

// Makes the bold buttons of the menus and lays a whole menu out. PlaceMenu hands PlaceFitting a
// routine that places everything at a trial size and returns the widgets it placed;
// PlaceMenuButtons does the button part of each trial.
QPushButton* NewMenuButton(QWidget* parent, const ShortString& caption, int size) {
    auto* b = new QPushButton(ToQt(caption), parent);
    SetControlFont(b, kPlaceFontName, size, fsBold);
    return b;
}

void PlaceMenuButtons(std::initializer_list<MenuButtonRow> rows, int size) {
    for (const MenuButtonRow& r : rows) {
        // The text goes in first, so that the centring works on the caption of the active
        // language.
        r.b->setText(ToQt(LangText(r.caption)));
        PlaceButtonCentred(r.b, size, 0.5, r.fy);
    }
}

void PlaceMenu(QWidget* window, std::initializer_list<MenuButtonRow> rows, int size,
               QLabel* fontCaption, QSpinBox* spin, double captionY, double spinY,
               const std::function<std::vector<QWidget*>(int size)>& more) {
    PlaceFitting(window, size, [&](int s) {
        // Place by s, not by size: on a small screen the fitting can settle on a smaller one.
        PlaceMenuButtons(rows, s);
        PlaceStaticAt(fontCaption, s, 0.03, captionY);
        PlaceSpinAt(spin, s, 0.03, spinY);
        KeepBelow(spin, fontCaption);
        std::vector<QWidget*> placed{fontCaption, spin};
        for (const MenuButtonRow& r : rows) placed.push_back(r.b);
        if (more)
            for (QWidget* w : more(s)) placed.push_back(w);
        return placed;
    });
}

}  // namespace trv
