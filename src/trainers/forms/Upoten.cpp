// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/Upoten.h"

#include <QCheckBox>
#include <QRect>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "answers/answers.h"
#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "platform/cp1251.h"
#include "platform/image_box.h"
#include "platform/system.h"
#include "trainers/choice.h"
#include "trainers/forms/fit_size.h"
#include "trainers/poten.h"
#include "trainers/trainer_info.h"

namespace trv {

namespace {

// At the largest sizes the fractions put a control past the window's right edge.
void KeepInside(QWidget* w, int windowWidth) {
    if (w->x() + w->width() > windowWidth) w->move(std::max(0, windowWidth - w->width()), w->y());
}

}  // namespace

TFpoten::TFpoten(QWidget* parent) : TrainerFrame(PotenInfo(), parent) {
    Image4 = new ImageBox(this);
    Image5 = new ImageBox(this);
    ST3 = new QLabel(this);
    Edit1 = new QLineEdit(this);
    ST4 = new QLabel(this);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    CB = new QCheckBox(this);
    AddAnswerEdit(Edit1);
    // The heading is drawn on Image5 instead.
    TypesCaption->hide();

    const int sw = ScreenWidth(), sh = ScreenHeight();
    SetupImage(Image1, sw / 2, sh / 3);
    SetupImage(Image2, sw * 4 / 5, sh * 3 / 4);
    SetupImage(Image3, sw / 3, sh * 9 / 10);
    SetupImage(Image4, sw / 6, sh);
    // Wider than its eighth of the screen, so the heading is whole at every size.
    SetupImage(Image5, sw / 3, sh / 9);
    x0_ = Image2->Canvas().Width() / 50;
    y0_ = Image2->Canvas().Height() / 30;
    Image4->setVisible(false);

    connect(CB, &QCheckBox::clicked, this, [this] { CBClick(); });
    // "?" of types 1 and 2 depends on the example's exponent.
    disconnect(InfoButton, &QPushButton::clicked, this, nullptr);
    connect(InfoButton, &QPushButton::clicked, this, [this] { BhlpClick(); });
    clicks_.Attach(Image1, Edit1, &PotenList, [this] { ClearImage(Image2); });
}

TFpoten::~TFpoten() { CloseChoiceList(PotenList); }

void TFpoten::done(int r) {
    CloseChoiceList(PotenList);
    TrainerFrame::done(r);
}

void TFpoten::Activated() {
    LineW = 1;
    FreeEntries(PotenList.entries);
    PotenList.windowClosed = false;
}

void TFpoten::PlaceControls() {
    LayoutSize = FittingLayoutSize(WinFontSize, this, [this](int size) { return PlaceAt(size); });
}

std::vector<QRect> TFpoten::PlaceAt(int s) {
    const int W = width();
    const int H = height();
    const auto px = [](double f, int whole) { return RoundHalfEven(f * whole); };

    ST3->setText(ToQt(TxtAnswer));
    ST4->setText(ToQt(LangText("(буква - A,B,C,D)"_cp, 8, 8)));
    Label1->setText(ToQt(LangText("вместо ввода букв A,B,C,D можно"_cp, 8, 5)));
    Label2->setText(ToQt(LangText("щелкнуть соответствующий прямоугольник"_cp, 8, 6)));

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
    PlaceStaticAt(ST3, s, 0.45, 0.22);
    PlaceEditAt(Edit1, s, 2, 0.45, 0.22);
    Edit1->move(ST3->x() + ST3->width(), ST3->y());
    PlaceStaticAt(ST4, s, 0.45, 0.27);
    PlaceCheckBox(CB, "tabl", s, 0.91, 0.11);
    // At the smallest sizes the style's indicator leaves too little room for "tabl".
    if (CB->width() < CB->sizeHint().width()) CB->resize(CB->sizeHint().width(), CB->height());
    KeepInside(CB, W);
    const int left4 = Image3->x() + Image3->width();
    Image4->setGeometry(left4, px(0.17, H), W - left4, px(0.8, H));
    Image4->setVisible(CB->isChecked());
    PlaceLabelAt(Label1, s, 0.02, 0.8);
    PlaceLabelAt(Label2, s, 0.02, 0.85);

    // The type column (radios, heading, labels, table) as one block.
    QRect column = Image5->geometry().united(Image3->geometry());
    for (QRadioButton* r : RB) column = column.united(r->geometry());
    if (CB->isChecked()) column = column.united(Image4->geometry());
    std::vector<QRect> parts{column};
    for (QWidget* w : std::initializer_list<QWidget*>{ST1, Image1, Image2, ST2, SpinEdit1, Bnext, Bres, Btest, Bexit, Bhlp,
                                                      ST3, Edit1, ST4, CB, Label1, Label2})
        parts.push_back(w->geometry());
    return parts;
}

void TFpoten::DrawTypeSamples() {
    Canvas* old = CurCanvas;
    CurCanvas = &Image5->Canvas();
    PaintCanvas(clAqua);
    WriteText(0, 0, LayoutSize, LangText("типы заданий:"_cp, 17, 26));
    CurCanvas = &Image4->Canvas();
    ClearCanvas();
    // The narrow table column holds the whole table only up to about size 20.
    PotenWritePowersTable(FittingSize(WinFontSize, Image4->width(), Image4->height(), PotenWritePowersTable));
    CurCanvas = &Image3->Canvas();
    PaintCanvas(clAqua);
    SaveFont();
    SetBold();
    const int shift = Image3->y() - RB[0]->height() / 8;
    const auto labels = [this, shift](int size) {
        for (std::size_t k = 0; k < RB.size(); ++k)
            PotenWriteTypeLabel(static_cast<int>(k) + 1, 0, RB[k]->y() - shift, size);
    };
    // The widest label must not run past the column at the largest sizes.
    labels(FittingSize(LayoutSize, Image3->width(), Image3->height(), labels));
    RestoreFont();
    CurCanvas = old;
}

void TFpoten::DrawCurrentQuestion() {
    const auto draw = [this](int size) { PotenDrawQuestion(x0_, y0_, size, CurType, CurVariant); };
    draw(FittingSize(WinFontSize, Image1->width(), Image1->height(), draw));
}

void TFpoten::DrawCurrentSolution() {
    const auto draw = [this](int size) {
        PotenDrawSolution(x0_, y0_ + TextH(size, "2") / 4, size, CurType, CurVariant);
    };
    draw(FittingSize(WinFontSize, Image2->width(), Image2->height(), draw));
}

void TFpoten::CheckAnswer() { CheckChoiceAnswer(PotenList, FieldText(Edit1), x0_, y0_, WinFontSize); }

void TFpoten::BhlpClick() { ShowArticle(PotenArticle(PotenCur), 0); }

void TFpoten::CBClick() { Image4->setVisible(CB->isChecked()); }

}  // namespace trv
