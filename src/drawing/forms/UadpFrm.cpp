// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/forms/UadpFrm.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "drawing/forms/place.h"
#include "drawing/placement.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"

namespace trv {

// Builds the single form of prototype controls and gives the adaptation model a measuring canvas
// together with the screen's size. EnsureAdpForm creates it on demand, and the constructor
// finishes by calling FormCreate.
TFadpFrm* FadpFrm = nullptr;

TFadpFrm::TFadpFrm(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("FadpFrm"));
    ST1 = new QLabel(ToQt("Для адаптирований"_cp), this);
    ST2 = new QLabel(this);
    ST3 = new QLabel(this);
    ST4 = new QLabel(this);
    E1 = new QLineEdit(this);
    E2 = new QLineEdit(this);
    E3 = new QLineEdit(this);
    Shape1 = new QFrame(this);
    Shape1->setGeometry(0, 0, 65, 2);
    SetWidgetColor(Shape1, clBlack);
    FormCreate();
}

void TFadpFrm::FormCreate() {
    // The whole screen, not 0.95 of it: placements here use the screen's proportions.
    setGeometry(0, 0, ScreenWidth(), ScreenHeight());
    // PlaceCanvas returns a function-local static, so the pointer stays valid after this form is
    // gone.
    SetAdpCanvas(&PlaceCanvas(), ScreenWidth(), ScreenHeight());
}

TFadpFrm* EnsureAdpForm() {
    // FadpFrm is still null while the constructor runs, so code called from there must not rely on
    // it. The form has no parent that would delete it.
    if (!FadpFrm) FadpFrm = new TFadpFrm();
    return FadpFrm;
}

}  // namespace trv
