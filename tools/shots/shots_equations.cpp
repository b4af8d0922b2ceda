// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes of the linear and quadratic equations trainers: every task type after a
// new example, after a right and a wrong check and with the solution, at font
// sizes 6, 11, 20 and 32 on 1280 x 1024 and at 11 and 32 on 1024 x 768.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <string>

#include "answers/entry_item.h"
#include "answers/int_answer.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"
#include "shots.h"
#include "trainer_shots.h"
#include "common/fraction_texts.h"
#include "trainers/forms/Ulineq.h"
#include "trainers/forms/Uquadr.h"
#include "numbers/frac.h"
#include "trainers/lineq.h"
#include "trainers/quadr.h"

namespace {

using namespace trv;

std::string Prefix(const char* name, int size, int screenW) {
    const std::string screen = screenW == 1280 ? "" : std::to_string(screenW) + "_";
    return std::string(name) + "_" + screen + std::to_string(size);
}

void LineqAt(shots::Context& ctx, int size, int screenW = 1280, int screenH = 1024) {
    shots::WorkDir dir;
    shots::SetScreen(screenW, screenH);
    RandSeed(7);
    OpenSettings();
    TFlineq w;
    w.show();
    w.SpinEdit1->setValue(size);
    for (int type = 1; type <= kLineqTypes; ++type) {
        const std::string base = Prefix("lineq", size, screenW) + "_t" + std::to_string(type);
        auto typeIn = [&](const FracFields& f) {
            w.E1->setText(ToQt(f.whole));
            w.E2->setText(ToQt(f.num));
            w.E3->setText(ToQt(f.den));
        };
        shots::ShootType(ctx, w, type, base,
                         {{"_right", [&] { typeIn(TypedForm(LineqCur.X)); }},
                          {"_wrong",
                           [&] {
                               TFrac more;
                               IntPlusFrac(1, LineqCur.X, more);
                               typeIn(TypedForm(more));
                           }},
                          // A badly written mixed number: the yellow verdict and its link.
                          {"_badmixed", [&] { typeIn({"1", "5", "3"}); }}});
    }
    w.hide();
}

// Clicks the choice box of the count on the question image.
void Choose(TFquadr& w, int count) {
    for (EntryItem* e = w.Entries(); e; e = e->Next)
        if (e->Kind == ekChoice && e->Group == (1 << count)) {
            w.Image1MouseDown(e->X + 1, e->Y + 1);
            w.Image1Click();
            return;
        }
}

void TypeLine(TFquadr& w, int line, const FracFields& t) {
    // Edit items in list order: den 2, num 2, whole 2, den 1, num 1, whole 1.
    const int first = line == 1 ? 4 : 1;
    const ShortString texts[] = {t.den, t.num, t.whole};
    for (int k = 0; k < 3; ++k) {
        const EntryItem* e = NthEdit(w.Entries(), first + k);
        for (const auto& aw : w.AnswerWidgets())
            if (aw.entry == e) static_cast<QLineEdit*>(aw.widget)->setText(ToQt(texts[k]));
    }
}

void QuadrAt(shots::Context& ctx, int size, int screenW = 1280, int screenH = 1024) {
    shots::WorkDir dir;
    shots::SetScreen(screenW, screenH);
    RandSeed(7);
    OpenSettings();
    TFquadr w;
    w.show();
    w.SpinEdit1->setValue(size);
    for (int type = 1; type <= kQuadrTypes; ++type) {
        const std::string base = Prefix("quadr", size, screenW) + "_t" + std::to_string(type);
        const QuadrExample& e = QuadrCur;
        shots::ShootType(
            ctx, w, type, base,
            {{"_right",
              [&] {
                  Choose(w, e.n);
                  if (e.n >= 1) TypeLine(w, 1, TypedForm(e.root2));
                  if (e.n == 2) TypeLine(w, 2, TypedForm(e.root1));
              }},
             {"_wrong",
              [&] {
                  Choose(w, 2);
                  TypeLine(w, 1, TypedForm(e.n ? e.root1 : TFrac{1, 1}));
                  TypeLine(w, 2, {"7", "", ""});
              }}},
            // Type 2 without roots half of the time: show one with roots.
            [&] { while (QuadrCur.n == 0 && type == 2) w.Button1Click(); });
    }
    // Without roots, with the table of squares.
    w.RB[2]->click();
    while (QuadrCur.n != 0) w.Button1Click();
    w.CB->click();
    w.Button3Click();
    shots::Settle();
    shots::SavePng(ctx, &w, Prefix("quadr", size, screenW) + "_noroots_table");
    w.hide();
}

}  // namespace

SHOT_SCENE(lineq) {
    for (int size : {6, 11, 20, 32}) LineqAt(ctx, size);
    LineqAt(ctx, 11, 1024, 768);
}

SHOT_SCENE(quadr) {
    for (int size : {6, 11, 20, 32}) QuadrAt(ctx, size);
    QuadrAt(ctx, 11, 1024, 768);
}

// The largest size on the small screen.
SHOT_SCENE(equations_1024_32) {
    LineqAt(ctx, 32, 1024, 768);
    QuadrAt(ctx, 32, 1024, 768);
}
