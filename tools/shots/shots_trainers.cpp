// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes of the training menu and the integer trainer: every task type after a
// new example, after a right, a wrong and a "+" check, with the solution and
// with the measurement display, at font sizes 6, 11, 20 and 32 (and 32 on a
// 1024 x 768 screen); and the focused button on the aqua and the lime window.
#include <QApplication>
#include <QPushButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"
#include "shell/forms/UmenuP.h"
#include "shots.h"
#include "trainer_shots.h"
#include "trainers/aritm_int.h"
#include "trainers/forms/UaritmInt.h"

namespace {

using namespace trv;

void MenuAt(shots::Context& ctx, int size) {
    shots::WorkDir dir;
    shots::SetScreen(1280, 1024);
    OpenSettings();
    TFmenuP m;
    m.show();
    m.SpinEdit1->setValue(size);
    shots::Settle();
    shots::SavePng(ctx, &m, "training_menu_" + std::to_string(size));
    m.hide();
}

void TypeIt(TFaritmInt& w, const ShortString& text) {
    w.Edit1->setText(ToQt(text));
}

void IntegerTrainerAt(shots::Context& ctx, int size, int screenW = 1280, int screenH = 1024) {
    shots::WorkDir dir;
    shots::SetScreen(screenW, screenH);
    RandSeed(7);
    OpenSettings();
    TFaritmInt w;
    w.show();
    w.SpinEdit1->setValue(size);
    for (int type = 1; type <= kAritmIntTypes; ++type) {
        const std::string screen = screenW == 1280 ? "" : std::to_string(screenW) + "_";
        const std::string base = "aritm_int_" + screen + std::to_string(size) + "_t" + std::to_string(type);
        const int& r = AritmCur.R;
        shots::ShootType(ctx, w, type, base,
                         {{"_right", [&] { TypeIt(w, IntToStr(r)); }},
                          {"_wrong", [&] { TypeIt(w, IntToStr(r + 3)); }},
                          {"_plus", [&] { TypeIt(w, "+" + IntToStr(std::abs(r))); }}});
        TypeIt(w, "kim tur");
        QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::ShiftModifier);
        QApplication::sendEvent(w.Edit1, &f5);
        shots::Settle();
        shots::SavePng(ctx, &w, base + "_measure");
    }
    w.hide();
}

}  // namespace

SHOT_SCENE(training_menu) {
    for (int size : {8, 11, 20}) MenuAt(ctx, size);
}

SHOT_SCENE(aritm_int) {
    for (int size : {6, 11, 20, 32}) IntegerTrainerAt(ctx, size);
}

SHOT_SCENE(aritm_int_1024) { IntegerTrainerAt(ctx, 32, 1024, 768); }

// The focused button must show on the aqua trainer and the lime menu.
SHOT_SCENE(focus) {
    shots::WorkDir dir;
    shots::SetScreen(1280, 1024);
    RandSeed(7);
    OpenSettings();
    TFaritmInt w;
    w.show();
    w.activateWindow();
    w.Button2->setFocus(Qt::TabFocusReason);
    shots::Settle();
    shots::SavePng(ctx, &w, "focus_aritm_int_check");
    shots::SavePng(ctx, w.Button2, "focus_aritm_int_check_button");
    shots::SavePng(ctx, w.Button3, "focus_aritm_int_solution_button");
    std::fprintf(stderr, "focus on Button2: %d\n", w.Button2->hasFocus());
    w.hide();
    TFmenuP m;
    m.show();
    m.activateWindow();
    m.Bfrc->setFocus(Qt::TabFocusReason);
    shots::Settle();
    shots::SavePng(ctx, &m, "focus_training_menu");
    shots::SavePng(ctx, m.Bfrc, "focus_training_menu_button");
    shots::SavePng(ctx, m.Bint, "focus_training_menu_other_button");
    m.hide();
}
