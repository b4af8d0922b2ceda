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

TFmenuP* FmenuP = nullptr;

TFmenuP::TFmenuP(QWidget* parent) : Form(parent) {
    SetColor(clLime);
    auto button = [this](const ShortString& caption) { return NewMenuButton(this, caption, MenuFontSize); };
    Bint = button("Операции с целыми числами"_cp);
    Bfrc = button("Операции с дробными числами"_cp);
    Bproc = button("Действия с процентами"_cp);
    Bpot = button("Действия со степенями чисел"_cp);
    Blin = button("Линейные уравнения"_cp);
    Bquadr = button("Квадратные уравнения"_cp);
    Balg = button("Алгебраические преобразования"_cp);
    Bgeom = button("Геометрические параметры фигур"_cp);
    Btrig = button("Основные свойства функций sin x, cos x"_cp);
    Bex = button("Выход"_cp);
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
    MenuFontSize = LoadFontSpin(SpinEdit1, "UmenuP");
    TextsAndLayout();
}

void TFmenuP::TextsAndLayout() {
    PlaceMenu(this,
              {{Bint, "Операции с целыми числами"_cp, 2, 0.09},
               {Bfrc, "Операции с дробными числами"_cp, 3, 0.17},
               {Bproc, "Действия с процентами"_cp, 4, 0.25},
               {Bpot, "Действия со степенями чисел"_cp, 5, 0.33},
               {Blin, "Линейные уравнения"_cp, 6, 0.41},
               {Bquadr, "Квадратные уравнения"_cp, 7, 0.49},
               {Balg, "Алгебраические преобразования"_cp, 8, 0.57},
               {Bgeom, "Геометрические параметры фигур"_cp, 9, 0.65},
               {Btrig, "Основные свойства функций sin x, cos x"_cp, 10, 0.73},
               {Bex, "Выход"_cp, 11, 0.81}},
              14, MenuFontSize, ST1, SpinEdit1, 0.8, 0.86);
}

void TFmenuP::SpinEdit1Change(int value) {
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
    SaveFontSpin(SpinEdit1, "UmenuP");
    SetModalResult(mrCancel);
}

void OpenTrainingMenu() {
    LineW = 1;
    if (!FmenuP) FmenuP = new TFmenuP();
    EnsureArticleViewer();
    FmenuP->ShowModal();
}

}  // namespace trv
