// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/Ualg.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "trainers/alg.h"
#include "trainers/trainer_info.h"

namespace trv {

// Gives the shared choice frame the algebra functions and texts it runs on, then lays out the
// window for a given font size. Controls go at fractions of the window's width and layout height;
// Image3 instead starts where the radio buttons end, so they are placed first.
TFalg::TFalg(QWidget* parent)
    : ChoiceTrainerFrame(AlgInfo(), {&AlgList, &AlgDrawQuestion, &AlgDrawSolution, &AlgWriteTypeLabel, false, Txt::AlgInputError, Txt::AlgHint},
                         parent) {
    const int sw = ScreenWidth(), sh = ScreenHeight();
    SetupImages(sw / 2, sh / 3, sw * 4 / 5, sh * 3 / 4);
}

std::vector<QRect> TFalg::PlaceAt(int s) {
    const int W = width();
    const int H = LayoutHeight();
    const auto px = [](double f, int whole) { return RoundHalfEven(f * whole); };

    PlaceStaticCentred(ST1, s, 0.5, 0.05);
    Image1->setGeometry(px(0.01, W), px(0.14, H), px(0.43, W), px(0.29, H));
    RightEdge = Image1->width();
    Image2->setGeometry(px(0.01, W), px(0.51, H), px(0.5, W), px(0.28, H));
    const double radioY[] = {0.2, 0.3, 0.4, 0.5};
    const int ww = PlaceTextWidth(kPlaceFontName, s, fsNone, "WW");
    for (std::size_t k = 0; k < RB.size(); ++k) {
        PlaceRadio(RB[k], ShortString(), s, 0.75, radioY[k]);
        // One width for every button, so the right edge of the first serves for the whole column.
        RB[k]->resize(ww, RB[k]->height());
    }
    const int left3 = RB[0]->x() + ww;
    // The width is a share of what the buttons leave: with W 1000 and left3 780, 0.92 of 220 gives
    // 202.
    Image3->setGeometry(left3, px(0.12, H), px(0.92, W - left3), px(0.85, H));
    PlaceStaticAt(ST2, s, 0.83, 0.02);
    PlaceSpinAt(SpinEdit1, s, 0.9, 0.02);
    // Starting at 0.9 of the width, a wide spin could pass the right edge.
    KeepInside(SpinEdit1, W);
    PlaceButtonAt(Bnext, s, 0.01, 0.075);
    PlaceButtonAt(Bres, s, 0.01, 0.445);
    PlaceButtonAt(Btest, s, 0.444, 0.1);
    PlaceButtonAt(Bexit, s, 0.5, 0.92);
    PlaceButtonAt(Bask, s, 0.6, 0.5);
    PlaceAnswerControls(s, 0.45, 0.22, 3, 0.1);
    return Parts({Image3}, {});
}

}  // namespace trv
