// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The nine trainers at the sizes where windows are hardest to fit: 32 on
// 1024 x 768 and 24 on 1280 x 1024. Every task type after a new example, after
// a wrong check and with its solution. And the pictures a high-density screen
// shows (`make shots` takes them at QT_SCALE_FACTOR 1, 1.5 and 2): a powers
// solution, an angle with π and a geometry figure, each window whole and its
// question and answer images alone.
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>
#include <string>

#include "answers/entry_item.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "shots.h"
#include "trainer_shots.h"
#include "trainers/forms/Ualg.h"
#include "trainers/forms/UaritmInt.h"
#include "trainers/forms/UfrcInt.h"
#include "trainers/forms/Ugeom.h"
#include "trainers/forms/Ulineq.h"
#include "trainers/forms/Upoten.h"
#include "trainers/forms/Uprocent.h"
#include "trainers/forms/Uquadr.h"
#include "trainers/forms/Usico.h"
#include "trainers/trainer_info.h"

namespace {

using namespace trv;

struct Screen {
    int w, h, size;
};
const Screen kFitScreens[] = {{1024, 768, 32}, {1280, 1024, 24}};

// W: a trainer window; wrong(w) types a wrong answer into its fields.
template <class W>
void FitShots(shots::Context& ctx, const char* name, const std::function<void(W&)>& wrong) {
    for (const Screen& s : kFitScreens) {
        shots::WorkDir dir;
        shots::SetScreen(s.w, s.h);
        RandSeed(5);
        OpenSettings();
        W w;
        w.show();
        w.SpinEdit1->setValue(s.size);
        for (int type = 1; type <= w.TypeCount(); ++type) {
            const std::string base = std::string("fit_") + name + "_" + std::to_string(s.w) + "_" +
                                     std::to_string(s.size) + "_t" + std::to_string(type);
            shots::ShootType(ctx, w, type, base, {{"_wrong", [&] { wrong(w); }}});
        }
        w.hide();
    }
}

// Two roots chosen, every field of them a wrong number.
void QuadrWrong(TFquadr& w) {
    for (EntryItem* e = w.Entries(); e; e = e->Next)
        if (e->Kind == ekChoice && e->Group == (1 << 2)) {
            w.Image1MouseDown(e->X + 1, e->Y + 1);
            w.Image1Click();
        }
    for (const auto& aw : w.AnswerWidgets())
        if (auto* edit = qobject_cast<QLineEdit*>(aw.widget); edit && edit->isVisible()) edit->setText(QStringLiteral("7"));
}

}  // namespace

namespace {

template <class W>
void SharpShots(shots::Context& ctx, const char* name, int type) {
    shots::WorkDir dir;
    shots::SetScreen(1280, 1024);
    RandSeed(5);
    OpenSettings();
    W w;
    w.show();
    w.SpinEdit1->setValue(14);
    w.RB[static_cast<std::size_t>(type - 1)]->click();
    w.SolutionClick();
    shots::Settle();
    const std::string base = std::string("hidpi_") + name;
    shots::SavePng(ctx, &w, base);
    shots::SavePng(ctx, w.Image1, base + "_question");
    shots::SavePng(ctx, w.Image2, base + "_solution");
    w.hide();
}

}  // namespace

SHOT_SCENE(hidpi) {
    SharpShots<TFpoten>(ctx, "poten", 6);
    SharpShots<TFsico>(ctx, "sico", 1);
    SharpShots<TFgeom>(ctx, "geom", 4);
}

SHOT_SCENE(fit_trainers) {
    FitShots<TFaritmInt>(ctx, "aritm_int", [](TFaritmInt& w) { w.Edit1->setText(QStringLiteral("-999")); });
    FitShots<TFfrcInt>(ctx, "frc_int", [](TFfrcInt& w) {
        w.E1->setText(QStringLiteral("1"));
        w.E2->setText(QStringLiteral("99"));
        w.E3->setText(QStringLiteral("7"));
    });
    FitShots<TFprocent>(ctx, "procent", [](TFprocent& w) { w.Edit1->setText(QStringLiteral("999")); });
    FitShots<TFpoten>(ctx, "poten", [](TFpoten& w) { w.Edit1->setText(QStringLiteral("E")); });
    FitShots<TFlineq>(ctx, "lineq", [](TFlineq& w) {
        w.E1->setText(QStringLiteral("1"));
        w.E2->setText(QStringLiteral("5"));
        w.E3->setText(QStringLiteral("3"));
    });
    FitShots<TFquadr>(ctx, "quadr", QuadrWrong);
    FitShots<TFalg>(ctx, "alg", [](TFalg& w) { w.Edit1->setText(QStringLiteral("E")); });
    FitShots<TFgeom>(ctx, "geom", [](TFgeom& w) { w.Edit1->setText(QStringLiteral("9999")); });
    FitShots<TFsico>(ctx, "sico", [](TFsico& w) { w.Edit1->setText(QStringLiteral("7")); });
}
