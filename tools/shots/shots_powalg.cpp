// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes of the powers and the algebraic-transformations trainers: every task
// type after a new example, a right and a wrong check and the solution, with the
// table of powers shown, at font sizes 6, 11, 20 and 32 on 1280 x 1024 and at
// 11 and 32 on 1024 x 768.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <string>

#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"
#include "shots.h"
#include "trainer_shots.h"
#include "trainers/alg.h"
#include "trainers/forms/Ualg.h"
#include "trainers/forms/Upoten.h"
#include "trainers/poten.h"

namespace {

using namespace trv;

template <class Window, class Example>
void TrainerAt(shots::Context& ctx, const char* name, int types, const Example& current, int width,
               int height, int size) {
    shots::WorkDir dir;
    shots::SetScreen(width, height);
    RandSeed(11);
    OpenSettings();
    Window w;
    w.show();
    w.SpinEdit1->setValue(size);
    if constexpr (requires { w.CB; }) w.CB->click();
    for (int type = 1; type <= types; ++type) {
        const std::string base = std::string(name) + "_" + std::to_string(width) + "_" +
                                 std::to_string(size) + "_t" + std::to_string(type);
        shots::ShootType(ctx, w, type, base,
                         {{"_right", [&] { w.Edit1->setText(ToQt(ShortString(1, current.right))); }},
                          {"_wrong", [&] { w.Edit1->setText(ToQt(ShortString(1, current.right == 'A' ? 'C' : 'A'))); }}});
    }
    w.hide();
}

}  // namespace

SHOT_SCENE(poten) {
    for (int size : {6, 11, 20, 32}) TrainerAt<TFpoten>(ctx, "poten", kPotenTypes, PotenCur, 1280, 1024, size);
    for (int size : {11, 32}) TrainerAt<TFpoten>(ctx, "poten", kPotenTypes, PotenCur, 1024, 768, size);
}

SHOT_SCENE(alg) {
    for (int size : {6, 11, 20, 32}) TrainerAt<TFalg>(ctx, "alg", kAlgTypes, AlgCur, 1280, 1024, size);
    for (int size : {11, 32}) TrainerAt<TFalg>(ctx, "alg", kAlgTypes, AlgCur, 1024, 768, size);
}

// Close-ups (twice the size) of the question, the answer image and the type
// labels, to judge roots, exponents and box edges.
#include <QImage>
#include <QPixmap>

#include "platform/qt/image_box.h"

namespace {

void Zoom(shots::Context& ctx, QWidget* w, const std::string& name) {
    const QImage img = w->grab().toImage();
    shots::SaveImage(ctx, img.scaled(img.width() * 2, img.height() * 2), name);
}

template <class Window>
void ZoomAt(shots::Context& ctx, const char* name, int types, int size) {
    shots::WorkDir dir;
    shots::SetScreen(1280, 1024);
    RandSeed(11);
    OpenSettings();
    Window w;
    w.show();
    w.SpinEdit1->setValue(size);
    shots::Settle();
    const std::string base = std::string(name) + "_zoom_" + std::to_string(size);
    Zoom(ctx, w.Image3, base + "_labels");
    for (int type = 1; type <= types; ++type) {
        w.RB[static_cast<std::size_t>(type - 1)]->click();
        w.BresClick();
        shots::Settle();
        Zoom(ctx, w.Image1, base + "_t" + std::to_string(type) + "_question");
        Zoom(ctx, w.Image2, base + "_t" + std::to_string(type) + "_solution");
    }
    w.hide();
}

}  // namespace

SHOT_SCENE(powalg_zoom) {
    for (int size : {11, 32}) {
        ZoomAt<TFpoten>(ctx, "poten", kPotenTypes, size);
        ZoomAt<TFalg>(ctx, "alg", kAlgTypes, size);
    }
}
