// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/Ualg.h"

#include <QLabel>
#include <QRect>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "platform/cp1251.h"
#include "platform/image_box.h"
#include "platform/system.h"
#include "trainers/alg.h"
#include "trainers/choice.h"
#include "trainers/forms/fit_size.h"
#include "trainers/trainer_info.h"

namespace trv {

TFalg::TFalg(QWidget* parent) : TrainerFrame(AlgInfo(), parent) {
    ST3 = new QLabel(this);
    Edit1 = new QLineEdit(this);
    ST4 = new QLabel(this);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    AddAnswerEdit(Edit1);
    TypesCaption->hide();  // this window has no heading over its types

    const int sw = ScreenWidth(), sh = ScreenHeight();
    SetupImage(Image1, sw / 2, sh / 3);
    SetupImage(Image2, sw * 4 / 5, sh * 3 / 4);
    SetupImage(Image3, sw / 3, sh * 9 / 10);
    x0_ = Image2->Canvas().Width() / 50;
    y0_ = Image2->Canvas().Height() / 30;
    clicks_.Attach(Image1, Edit1, &AlgList, [this] { ClearImage(Image2); });
}

TFalg::~TFalg() { CloseChoiceList(AlgList); }

void TFalg::done(int r) {
    CloseChoiceList(AlgList);
    TrainerFrame::done(r);
}

void TFalg::Activated() {
    LineW = 1;
    FreeEntries(AlgList.entries);
    AlgList.windowClosed = false;
}

void TFalg::PlaceControls() {
    LayoutSize = FittingLayoutSize(WinFontSize, this, [this](int size) { return PlaceAt(size); });
}

std::vector<QRect> TFalg::PlaceAt(int s) {
    const int W = width();
    const int H = height();
    const auto px = [](double f, int whole) { return RoundHalfEven(f * whole); };

    ST3->setText(ToQt(TxtAnswer));
    ST4->setText(ToQt(LangText("(буква - A,B,C,D)"_cp, 8, 8)));
    Label1->setText(ToQt(LangText("вместо ввода букв A,B,C,D можно"_cp, 8, 5)));
    Label2->setText(ToQt(LangText("щелкнуть соответствующий прямоугольник"_cp, 8, 6)));

    PlaceStaticCentred(ST1, s, 0.5, 0.05);
    Image1->setGeometry(px(0.01, W), px(0.14, H), px(0.43, W), px(0.29, H));
    RightEdge = Image1->width();
    Image2->setGeometry(px(0.01, W), px(0.51, H), px(0.5, W), px(0.28, H));
    const double radioY[] = {0.2, 0.3, 0.4, 0.5};
    const int ww = PlaceTextWidth(kPlaceFontName, s, fsNone, "WW");
    for (std::size_t k = 0; k < RB.size(); ++k) {
        PlaceRadio(RB[k], ShortString(), s, 0.75, radioY[k]);
        RB[k]->resize(ww, RB[k]->height());
    }
    const int left3 = RB[0]->x() + ww;
    Image3->setGeometry(left3, px(0.12, H), px(0.92, W - left3), px(0.85, H));
    PlaceStaticAt(ST2, s, 0.83, 0.02);
    PlaceSpinAt(SpinEdit1, s, 0.9, 0.02);
    // At the largest sizes the fraction puts the spin past the window's right edge.
    if (SpinEdit1->x() + SpinEdit1->width() > W) SpinEdit1->move(std::max(0, W - SpinEdit1->width()), SpinEdit1->y());
    PlaceButtonAt(Bnext, s, 0.01, 0.075);
    PlaceButtonAt(Bres, s, 0.01, 0.445);
    PlaceButtonAt(Btest, s, 0.444, 0.1);
    PlaceButtonAt(Bexit, s, 0.5, 0.92);
    PlaceButtonAt(Bask, s, 0.6, 0.5);
    PlaceStaticAt(ST3, s, 0.45, 0.22);
    PlaceEditAt(Edit1, s, 3, 0.1, 0.22);
    Edit1->move(ST3->x() + ST3->width(), Edit1->y());
    PlaceStaticAt(ST4, s, 0.45, 0.27);
    PlaceLabelAt(Label1, s, 0.02, 0.8);
    PlaceLabelAt(Label2, s, 0.02, 0.85);

    // The type column (radios and labels) as one block.
    QRect column = Image3->geometry();
    for (QRadioButton* r : RB) column = column.united(r->geometry());
    std::vector<QRect> parts{column};
    for (QWidget* w : std::initializer_list<QWidget*>{ST1, Image1, Image2, ST2, SpinEdit1, Bnext, Bres, Btest, Bexit, Bask,
                                                      ST3, Edit1, ST4, Label1, Label2})
        parts.push_back(w->geometry());
    return parts;
}

void TFalg::DrawTypeSamples() {
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    PaintCanvas(clAqua);
    SaveFont();
    SetBold();
    const int shift = Image3->y() - RB[0]->height() / 8;
    const auto labels = [this, shift](int size) {
        for (std::size_t k = 0; k < RB.size(); ++k)
            AlgWriteTypeLabel(static_cast<int>(k) + 1, 0, RB[k]->y() - shift, size);
    };
    // The widest label must not run past the column at the largest sizes.
    labels(FittingSize(LayoutSize, Image3->width(), Image3->height(), labels));
    RestoreFont();
    CurCanvas = old;
}

void TFalg::DrawCurrentQuestion() {
    const auto draw = [this](int size) { AlgDrawQuestion(x0_, y0_, size, CurType, CurVariant); };
    draw(FittingSize(WinFontSize, Image1->width(), Image1->height(), draw));
}

void TFalg::DrawCurrentSolution() {
    const auto draw = [this](int size) { AlgDrawSolution(x0_, y0_, size, CurType, CurVariant); };
    draw(FittingSize(WinFontSize, Image2->width(), Image2->height(), draw));
}

void TFalg::CheckAnswer() { CheckChoiceAnswer(AlgList, FieldText(Edit1), x0_, y0_, WinFontSize); }

}  // namespace trv
