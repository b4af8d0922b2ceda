// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/forms/menu_buttons.h"

#include <QPushButton>

#include "drawing/forms/place.h"
#include "drawing/placement.h"
#include "foundation/lang.h"
#include "platform/canvas.h"
#include "platform/qt/cp1251.h"

namespace trv {

QPushButton* NewMenuButton(QWidget* parent, const ShortString& caption, int size) {
    auto* b = new QPushButton(ToQt(caption), parent);
    SetControlFont(b, kPlaceFontName, size, fsBold);
    return b;
}

void PlaceMenuButtons(std::initializer_list<MenuButtonRow> rows, int section, int size) {
    for (const MenuButtonRow& r : rows) {
        r.b->setText(ToQt(LangText(r.text, section, r.item)));
        PlaceButtonCentred(r.b, size, 0.5, r.fy);
    }
}

}  // namespace trv
