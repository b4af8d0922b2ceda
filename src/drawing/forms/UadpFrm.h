// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden adaptation form: full-screen, never shown. Its prototype controls
// are placed by the trainers to learn how large the test sheet's answer controls
// will be. Creating it gives the core's adaptation model (AdpFrm() in
// drawing/placement.h) a canvas that measures in the real fonts.
#pragma once

#include "platform/qt/form.h"

class QLabel;
class QLineEdit;
class QFrame;

namespace trv {

class TFadpFrm : public Form {
    Q_OBJECT
public:
    explicit TFadpFrm(QWidget* parent = nullptr);

    QLabel* ST1;  // "Для адаптирований"
    QLabel* ST2;
    QLabel* ST3;
    QLabel* ST4;
    QLineEdit* E1;
    QLineEdit* E2;
    QLineEdit* E3;
    QFrame* Shape1;  // 65 x 2 black bar

    void FormCreate();
};

extern TFadpFrm* FadpFrm;

// Creates FadpFrm on first need and returns it.
TFadpFrm* EnsureAdpForm();

}  // namespace trv
