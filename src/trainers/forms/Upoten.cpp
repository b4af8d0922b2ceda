// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/Upoten.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "trainers/forms/fit_size.h"
#include "trainers/poten.h"
#include "trainers/trainer_info.h"

namespace trv {

// Sets up a multiple-choice trainer window by handing ChoiceTrainerFrame the functions that list,
// draw and label the examples, then adds a type heading image and a table image shown by a
// checkbox. PlaceAt lays the controls out for a font size and DrawBesideLabels paints the two
// added images. The checkbox state ties layout and clicks together: both PlaceAt and CBClick set
// the table's visibility from it.
TFpoten::TFpoten(QWidget* parent)
    : ChoiceTrainerFrame(PotenInfo(),
                         {&PotenList, &PotenDrawQuestion, &PotenDrawSolution, &PotenWriteTypeLabel, true, Txt::PotenInputError, Txt::PotenHint},
                         parent) {
    Image4 = new ImageBox(this);
    Image5 = new ImageBox(this);
    CB = new QCheckBox(this);
    const int sw = ScreenWidth(), sh = ScreenHeight();
    SetupImages(sw / 2, sh / 3, sw * 4 / 5, sh * 3 / 4);
    SetupImage(Image4, sw / 6, sh);
    // Wider than its eighth of the screen, so the heading is whole at every size.
    SetupImage(Image5, sw / 3, sh / 9);
    Image4->setVisible(false);

    // The clicked signal comes from the user only; a setChecked() from code would leave Image4 as
    // it was until the next PlaceAt.
    connect(CB, &QCheckBox::clicked, this, [this] { CBClick(); });
    // "?" of types 1 and 2 depends on the example's exponent.
    disconnect(InfoButton, &QPushButton::clicked, this, nullptr);
    // With the earlier connection to this window dropped, one click runs only BhlpClick.
    connect(InfoButton, &QPushButton::clicked, this, [this] { BhlpClick(); });
}

// The order matters: Image3 starts from the placed radio buttons, Image5 takes its width from
// Image3, and Image4 begins at Image3's right edge.
std::vector<QRect> TFpoten::PlaceAt(int s) {
    const int W = width();
    const int H = LayoutHeight();
    const auto px = [](double f, int whole) { return RoundHalfEven(f * whole); };

    PlaceStaticCentred(ST1, s, 0.5, 0.05);
    Image1->setGeometry(px(0.01, W), px(0.14, H), px(0.43, W), px(0.29, H));
    Image2->setGeometry(px(0.01, W), px(0.51, H), px(0.5, W), px(0.28, H));
    const double radioY[] = {0.24, 0.325, 0.43, 0.525, 0.62, 0.715, 0.83, 0.905};
    const int ww = PlaceTextWidth(kPlaceFontName, s, fsNone, "WW");
    for (std::size_t k = 0; k < RB.size(); ++k) {
        PlaceRadio(RB[k], ShortString(), s, 0.67, radioY[k]);
        RB[k]->resize(ww, RB[k]->height());
    }
    const int left3 = RB[0]->x() + ww;
    // The 0.52 is a share of the width left over, not of the window: with W = 1000 and left3 =
    // 700, Image3 is 156 wide and Image4 gets the last 144.
    Image3->setGeometry(left3, px(0.22, H), px(0.52, W - left3), px(0.76, H));
    Image5->setGeometry(RB[0]->x(), px(0.17, H), ww + Image3->width(), px(0.05, H));
    PlaceStaticAt(ST2, s, 0.83, 0.02);
    PlaceSpinAt(SpinEdit1, s, 0.9, 0.02);
    KeepInside(SpinEdit1, W);
    PlaceButtonAt(Bnext, s, 0.01, 0.075);
    PlaceButtonAt(Bres, s, 0.01, 0.445);
    PlaceButtonAt(Btest, s, 0.444, 0.1);
    PlaceButtonAt(Bexit, s, 0.5, 0.92);
    PlaceButtonAt(Bhlp, s, 0.55, 0.4);
    PlaceAnswerControls(s, 0.45, 0.22, 2, 0.45);
    PlaceCheckBox(CB, "tabl", s, 0.91, 0.11);
    // At the smallest sizes the style's indicator leaves too little room for "tabl".
    if (CB->width() < CB->sizeHint().width()) CB->resize(CB->sizeHint().width(), CB->height());
    KeepInside(CB, W);
    const int left4 = Image3->x() + Image3->width();
    Image4->setGeometry(left4, px(0.17, H), W - left4, px(0.8, H));
    Image4->setVisible(CB->isChecked());

    // The table counts among the parts only while it is shown.
    if (CB->isChecked()) return Parts({Image5, Image3, Image4}, {CB});
    return Parts({Image5, Image3}, {CB});
}

void TFpoten::DrawBesideLabels() {
    CurCanvas = &Image5->Canvas();
    PaintCanvas(clAqua);
    WriteText(0, 0, LayoutSize, LangText(Txt::PctTypes));
    CurCanvas = &Image4->Canvas();
    ClearCanvas();
    // The narrow table column holds the whole table only up to about size 20.
    PotenWritePowersTable(FittingSize(WinFontSize, Image4->width(), Image4->height(), PotenWritePowersTable));
}

// PotenCur is read at the click, so the article follows the example current at that moment.
void TFpoten::BhlpClick() { ShowArticle(PotenArticle(PotenCur), 0); }

// Visibility is enough here, since PlaceAt sizes the table and DrawBesideLabels draws it even
// while it is hidden.
void TFpoten::CBClick() { Image4->setVisible(CB->isChecked()); }

}  // namespace trv
