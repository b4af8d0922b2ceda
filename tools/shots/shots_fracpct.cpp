// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes of the fraction and the percent trainers: every task type after a new
// example, after a right and a wrong check and with the solution, at font sizes
// 6, 11, 20 and 32 (and 20 and 32 on a 1024 x 768 screen); the fraction trainer also with a not-reduced answer and a
// badly written mixed number (the reference link).
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <string>

#include "answers/answers.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"
#include "shots.h"
#include "trainer_shots.h"
#include "common/fraction_texts.h"
#include "trainers/forms/UfrcInt.h"
#include "trainers/forms/Uprocent.h"
#include "trainers/frc_int.h"
#include "trainers/procent.h"

namespace {

using namespace trv;

std::string Screen(int width) { return width == 1280 ? "" : std::to_string(width) + "_"; }

void TypeFrac(TFfrcInt& w, const TFrac& f) {
    const FracFields t = TypedForm(f);
    w.E1->setText(ToQt(t.whole));
    w.E2->setText(ToQt(t.num));
    w.E3->setText(ToQt(t.den));
}

void FractionTrainerAt(shots::Context& ctx, int size, int screenW = 1280, int screenH = 1024) {
    shots::WorkDir dir;
    shots::SetScreen(screenW, screenH);
    RandSeed(11);
    OpenSettings();
    TFfrcInt w;
    w.show();
    w.SpinEdit1->setValue(size);
    for (int type = 1; type <= kFrcIntTypes; ++type) {
        const std::string base = "frc_int_" + Screen(screenW) + std::to_string(size) + "_t" + std::to_string(type);
        shots::ShootType(ctx, w, type, base,
                         {{"_right", [&] { TypeFrac(w, FrcCur.R); }},
                          {"_wrong", [&] { TypeFrac(w, TFrac{FrcCur.R.Num + FrcCur.R.Den, FrcCur.R.Den}); }}});
    }
    // Not reduced, and a badly written mixed number with its link hovered.
    w.E1->setText(QString());
    w.E2->setText(ToQt(IntToStr(2 * FrcCur.R.Num)));
    w.E3->setText(ToQt(IntToStr(2 * FrcCur.R.Den)));
    w.Button2Click();
    shots::Settle();
    shots::SavePng(ctx, &w, "frc_int_" + Screen(screenW) + std::to_string(size) + "_not_reduced");
    w.E1->setText(QStringLiteral("1"));
    w.E2->setText(QStringLiteral("5"));
    w.E3->setText(QStringLiteral("3"));
    w.Button2Click();
    w.Image2MouseMove(5, RefLinkY + 3);
    shots::Settle();
    shots::SavePng(ctx, &w, "frc_int_" + Screen(screenW) + std::to_string(size) + "_link");
    w.hide();
}

void PercentTrainerAt(shots::Context& ctx, int size, int screenW = 1280, int screenH = 1024) {
    shots::WorkDir dir;
    shots::SetScreen(screenW, screenH);
    RandSeed(13);
    OpenSettings();
    TFprocent w;
    w.show();
    w.SpinEdit1->setValue(size);
    for (int type = 1; type <= kProcentTypes; ++type) {
        const std::string base = "procent_" + Screen(screenW) + std::to_string(size) + "_t" + std::to_string(type);
        shots::ShootType(ctx, w, type, base,
                         {{"_right", [&] { w.Edit1->setText(ToQt(IntToStr(ProcentCur.Z))); }},
                          {"_wrong", [&] { w.Edit1->setText(ToQt(IntToStr(ProcentCur.Z + 1))); }}});
    }
    w.hide();
}

}  // namespace

SHOT_SCENE(frc_int) {
    for (int size : {6, 11, 20, 32}) FractionTrainerAt(ctx, size);
}

SHOT_SCENE(procent) {
    for (int size : {6, 11, 20, 32}) PercentTrainerAt(ctx, size);
}

SHOT_SCENE(fracpct_1024) {
    for (int size : {20, 32}) {
        FractionTrainerAt(ctx, size, 1024, 768);
        PercentTrainerAt(ctx, size, 1024, 768);
    }
}
