// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TFmenuP: the training menu (window key "UmenuP"), from which the pupil opens
// one of the nine trainers. Created on first use and kept to the end of the run.
#pragma once

#include "platform/qt/form.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace trv {

// Opens the window of a trainer number from the table of trainer windows
// (trainer_windows.cpp): a fresh window shown modally and destroyed when it
// closes. False when the trainer has no window yet.
bool OpenTrainerWindow(int trainer);

class TFmenuP : public Form {
    Q_OBJECT
public:
    explicit TFmenuP(QWidget* parent = nullptr);

    QPushButton* Bint;
    QPushButton* Bfrc;
    QPushButton* Bproc;
    QPushButton* Bpot;
    QPushButton* Blin;
    QPushButton* Bquadr;
    QPushButton* Balg;
    QPushButton* Bgeom;
    QPushButton* Btrig;
    QPushButton* Bex;
    QLabel* ST1;
    QSpinBox* SpinEdit1;

    // The menu's own font size.
    int MenuFontSize = 11;

    void SpinEdit1Change(int value);
    void BintClick();
    void BfrcClick();
    void BprocClick();
    void BpotClick();
    void BlinClick();
    void BquadrClick();
    void BalgClick();
    void BgeomClick();
    void BtrigClick();
    void BexClick();

    // Captions from the language file and the placement at MenuFontSize.
    void TextsAndLayout();

protected:
    void FormActivate() override;
};

extern TFmenuP* FmenuP;

// The main menu's "освоение отдельных заданий": LineW := 1, the training menu
// (and the article viewer) created on first use, the menu shown modally and
// kept for later use.
void OpenTrainingMenu();

}  // namespace trv
