// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/forms/UmenuP.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "articles/forms/Uask.h"
#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "foundation/lang.h"
#include "foundation/forms/font_spin.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "shell/forms/menu_buttons.h"
#include "trainers/alg.h"
#include "trainers/aritm_int.h"
#include "trainers/frc_int.h"
#include "trainers/geom.h"
#include "trainers/lineq.h"
#include "trainers/poten.h"
#include "trainers/procent.h"
#include "trainers/quadr.h"
#include "trainers/sico.h"

namespace trv {

// Shows the training menu, where nine buttons each open one trainer window and the tenth closes
// the menu. OpenTrainingMenu creates the window on first use and keeps it in this pointer, so
// later openings show the same object. Because it outlives each showing, FormActivate loads the
// font size and lays the menu out again instead of relying on what the constructor set. The spin
// box leads to the same layout, and the exit button saves the size for the next activation.
TFmenuP* FmenuP = nullptr;

TFmenuP::TFmenuP(QWidget* parent) : Form(parent) {
    SetColor(clLime);
    auto button = [this](const ShortString& caption) { return NewMenuButton(this, caption, MenuFontSize); };
    // These captions are only the first ones: TextsAndLayout names the same texts again at each
    // activation, which lets a kept window follow a change of language. A button added here needs
    // an entry there too, or it gets neither caption nor place.
    Bint = button(LangText(Txt::TrainIntegers));
    Bfrc = button(LangText(Txt::TrainFractions));
    Bproc = button(LangText(Txt::TrainPercent));
    Bpot = button(LangText(Txt::TrainPowers));
    Blin = button(LangText(Txt::TrainLinear));
    Bquadr = button(LangText(Txt::TrainQuadratic));
    Balg = button(LangText(Txt::TrainAlgebra));
    Bgeom = button(LangText(Txt::TrainGeometry));
    Btrig = button(LangText(Txt::TrainSinCos));
    Bex = button(LangText(Txt::TrainExit));
    SetEscapeButton(Bex);
    ST1 = new QLabel(ToQt(ShortString("font")), this);
    SpinEdit1 = new QSpinBox(this);
    SetupFontSpin(SpinEdit1);

    connect(Bint, &QPushButton::clicked, this, [this] { BintClick(); });
    connect(Bfrc, &QPushButton::clicked, this, [this] { BfrcClick(); });
    connect(Bproc, &QPushButton::clicked, this, [this] { BprocClick(); });
    connect(Bpot, &QPushButton::clicked, this, [this] { BpotClick(); });
    connect(Blin, &QPushButton::clicked, this, [this] { BlinClick(); });
    connect(Bquadr, &QPushButton::clicked, this, [this] { BquadrClick(); });
    connect(Balg, &QPushButton::clicked, this, [this] { BalgClick(); });
    connect(Bgeom, &QPushButton::clicked, this, [this] { BgeomClick(); });
    connect(Btrig, &QPushButton::clicked, this, [this] { BtrigClick(); });
    connect(Bex, &QPushButton::clicked, this, [this] { BexClick(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { SpinEdit1Change(v); });
}

void TFmenuP::FormActivate() {
    PlaceFullScreen();
    // The size has to be loaded before the layout, which reads MenuFontSize.
    MenuFontSize = LoadFontSpin(SpinEdit1, "UmenuP");
    TextsAndLayout();
}

void TFmenuP::TextsAndLayout() {
    // The buttons stand in equal steps of 0.08 from 0.09 to 0.81, for example 0.09 + 0.08 = 0.17
    // for Bfrc. One more trainer at this spacing would push the exit to 0.89, so the steps would
    // have to shrink.
    PlaceMenu(this,
              {{Bint, Txt::TrainIntegers, 0.09},
               {Bfrc, Txt::TrainFractions, 0.17},
               {Bproc, Txt::TrainPercent, 0.25},
               {Bpot, Txt::TrainPowers, 0.33},
               {Blin, Txt::TrainLinear, 0.41},
               {Bquadr, Txt::TrainQuadratic, 0.49},
               {Balg, Txt::TrainAlgebra, 0.57},
               {Bgeom, Txt::TrainGeometry, 0.65},
               {Btrig, Txt::TrainSinCos, 0.73},
               {Bex, Txt::TrainExit, 0.81}},
              MenuFontSize, ST1, SpinEdit1, 0.8, 0.86);
}

void TFmenuP::SpinEdit1Change(int value) {
    // Takes effect at once but is not stored; that waits for BexClick.
    MenuFontSize = value;
    TextsAndLayout();
}

// The buttons by trainer number (2 geometry ... 10 percent).
void TFmenuP::BintClick() { OpenTrainerWindow(kAritmIntTrainer); }
void TFmenuP::BfrcClick() { OpenTrainerWindow(kFrcIntTrainer); }
void TFmenuP::BprocClick() { OpenTrainerWindow(kProcentTrainer); }
void TFmenuP::BpotClick() { OpenTrainerWindow(kPotenTrainer); }
void TFmenuP::BlinClick() { OpenTrainerWindow(kLineqTrainer); }
void TFmenuP::BquadrClick() { OpenTrainerWindow(kQuadrTrainer); }
void TFmenuP::BalgClick() { OpenTrainerWindow(kAlgTrainer); }
void TFmenuP::BgeomClick() { OpenTrainerWindow(kGeomTrainer); }
void TFmenuP::BtrigClick() { OpenTrainerWindow(kSicoTrainer); }

void TFmenuP::BexClick() {
    // Uses the key that FormActivate loads from; with two different keys the chosen size would be
    // lost at the next activation.
    SaveFontSpin(SpinEdit1, "UmenuP");
    SetModalResult(mrCancel);
}

void OpenTrainingMenu() {
    // Shared drawing state, set back to 1 at each opening and not only when the window is created.
    LineW = 1;
    if (!FmenuP) FmenuP = new TFmenuP();
    // Has to come before ShowModal, which does not return until the menu is closed.
    EnsureArticleViewer();
    FmenuP->ShowModal();
}

}  // namespace trv
