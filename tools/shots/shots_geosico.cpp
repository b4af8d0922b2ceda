// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes of the geometry and sin/cos trainers: every task type after a new
// example, after a right and a wrong check and with the solution, at font sizes
// 6, 11, 20 and 32 on 1280 x 1024 and at 11 on 1024 x 768; the sin/cos
// measurement display.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <string>

#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"
#include "drawing/draw_state.h"
#include "platform/qt/qt_canvas.h"
#include "shell/forms/UpiSZ.h"
#include "trainers/task_family.h"
#include "shots.h"
#include "trainer_shots.h"
#include "trainers/forms/Ugeom.h"
#include "trainers/forms/Usico.h"
#include "trainers/geom.h"
#include "trainers/sico.h"

namespace {

using namespace trv;

struct Screen {
    int w, h, size;
};
const Screen kScreens[] = {{1280, 1024, 6}, {1280, 1024, 11}, {1280, 1024, 20}, {1280, 1024, 32}, {1024, 768, 11}};

std::string Base(const char* trainer, const Screen& s, int type) {
    return std::string(trainer) + "_" + std::to_string(s.w) + "_" + std::to_string(s.size) + "_t" +
           std::to_string(type);
}

template <class W, class Right, class Wrong>
void Sweep(shots::Context& ctx, const char* name, int types, Right right, Wrong wrong) {
    for (const Screen& s : kScreens) {
        shots::WorkDir dir;
        shots::SetScreen(s.w, s.h);
        RandSeed(7);
        OpenSettings();
        TFpiSZ pi;
        W w;
        w.show();
        w.SpinEdit1->setValue(s.size);
        for (int type = 1; type <= types; ++type) {
            const std::string base = Base(name, s, type);
            shots::ShootType(ctx, w, type, base,
                             {{"_right", [&] { w.Edit1->setText(ToQt(right())); }},
                              {"_wrong", [&] { w.Edit1->setText(ToQt(wrong())); }}});
        }
        w.hide();
    }
}

}  // namespace

SHOT_SCENE(geom) {
    Sweep<TFgeom>(
        ctx, "geom", kGeomTypes, [] { return GeomRightText(GeomCur); },
        [] { return GeomLetterAnswer(GeomCur.type) ? ShortString(GeomCur.letter == 'A' ? "B" : "A")
                                                   : IntToStr(GeomCur.A + 1); });
}

SHOT_SCENE(sico) {
    Sweep<TFsico>(
        ctx, "sico", kSicoTypes, [] { return IntToStr(SicoCur.R); }, [] { return IntToStr(SicoCur.R + 1); });
}

SHOT_SCENE(sico_measure) {
    shots::WorkDir dir;
    shots::SetScreen(1280, 1024);
    RandSeed(7);
    OpenSettings();
    TFpiSZ pi;
    TFsico w;
    w.show();
    w.SpinEdit1->setValue(11);
    for (int type = 1; type <= kSicoTypes; ++type) {
        w.RB[static_cast<std::size_t>(type - 1)]->click();
        w.Edit1->setText(QStringLiteral("kim tur"));
        QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::ShiftModifier);
        QApplication::sendEvent(w.Edit1, &f5);
        shots::Settle();
        shots::SavePng(ctx, &w, "sico_measure_t" + std::to_string(type));
    }
    w.hide();
}

// Every figure shape on one sheet: the triangle in its four orientations with
// and without the marked angle's flag, the eight trapezoids, the cut-out corner
// and the circle's boxes, so labels and arcs can be compared at a glance.
SHOT_SCENE(geom_figures) {
    for (int size : {11, 20}) {
        QtCanvas sheet(1400, 2200);
        CurCanvas = &sheet;
        sheet.SetBrushColor(clWhite);
        sheet.FillRect(0, 0, sheet.Width(), sheet.Height());
        RightEdge = 680;
        QuestionLeft = 10;
        // Variants picked for distinct shapes: type 4 by (v div 8) mod 4 and
        // (v div 32) mod 2, type 5 by v mod 8, type 3 by v mod 4.
        const std::pair<int, int> picks[] = {
            {4, 1},  {4, 9},  {4, 17}, {4, 25}, {4, 33}, {4, 41}, {4, 49}, {4, 57},
            {5, 1},  {5, 2},  {5, 3},  {5, 4},  {5, 5},  {5, 6},  {5, 7},  {5, 8},
            {3, 40}, {3, 41}, {3, 42}, {3, 43}, {2, 3},  {1, 39}, {6, 2},  {6, 13}};
        int x = 10, y = 10, rowH = 0;
        for (const auto& [t, v] : picks) {
            int h = 0, w = 0, top = 0;
            MeasureQuestion(kGeomTrainer, t, v, size, h, w, top);
            if (x + w > sheet.Width()) {
                x = 10;
                y += rowH + 10;
                rowH = 0;
            }
            sheet.SetPenColor(clSilver);
            sheet.SetBrushStyle(BrushStyle::Clear);
            sheet.Rectangle(x, y, x + w, y + h);
            sheet.SetBrushStyle(BrushStyle::Solid);
            sheet.SetPenColor(clBlack);
            QuestionLeft = x;
            DrawQuestion(kGeomTrainer, x, y + top, size, t, v);
            x += w + 10;
            rowH = std::max(rowH, h);
        }
        CurCanvas = nullptr;
        shots::SaveImage(ctx, sheet.Image().copy(0, 0, 1400, y + rowH + 10), "geom_figures_" + std::to_string(size));
    }
}
