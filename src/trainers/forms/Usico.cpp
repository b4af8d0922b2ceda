// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/Usico.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <vector>

#include "answers/int_answer.h"
#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "foundation/forms/font_spin.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "trainers/forms/fit_size.h"
#include "trainers/sico.h"
#include "trainers/trainer_info.h"

namespace trv {

TFsico::TFsico(QWidget* parent) : TrainerFrame(SicoInfo(), parent) {
    ST3 = new QLabel(ToQt(ShortString("  = ")), this);
    Edit1 = new QLineEdit(this);
    SetControlFontStyle(Edit1, fsBold);
    AddAnswerEdit(Edit1);
    SetupImage(Image1, ScreenWidth() / 2, ScreenHeight() / 4);
    SetupImage(Image2, ScreenWidth() * 2 / 3, ScreenHeight() / 2);
    SetupImage(Image3, ScreenWidth() / 2, ScreenHeight() * 2 / 3);
}

void TFsico::PlaceControls() {
    const int s = WinFontSize;
    const int W = width();
    const int H = height();

    PlaceStaticCentred(ST1, s, 0.5, 0.06);
    Image1->setGeometry(W / 50, H / 8, 2 * W / 5, H / 4);
    RightEdge = Image1->width();
    Image2->setGeometry(Image1->x(), Image1->y() + Image1->height() * 9 / 8, RoundHalfEven(0.45 * W),
                        Image1->height());
    PlaceButtonAt(Button1, s, 0.45, 0.11);
    PlaceStaticAt(ST3, s + 2, 0.1, 0.2);
    ST3->move(Image1->x() + Image1->width(), ST3->y());
    PlaceEditAt(Edit1, s, 3, 0.1, 0.2);
    Edit1->move(ST3->x() + ST3->width(), Edit1->y());
    PlaceButtonAt(Button2, s, 0.1, 0.2);
    Button2->move(Edit1->x() + RoundHalfEven(1.1 * Edit1->width()), Button2->y());
    PlaceButtonAt(Button3, s, 0.1, 0.3);
    Button3->move(Image2->x(), Image2->y() + Image2->height() + Button3->height() / 3);
    PlaceButtonAt(Button4, s, 0.7, 0.85);
    PlaceButtonAt(Bask, s, 0.9, 0.05);
    PlaceStaticAt(ST4, s, 0.03, 0.78);
    PlaceSpinAt(SpinEdit1, s, 0.03, 0.84);

    const double fx = (Image2->x() + 1.1 * Image2->width()) / W;
    const double fy = static_cast<double>(Image2->y() + Button4->height()) / H;
    for (std::size_t k = 0; k < RB.size(); ++k) {
        PlaceRadio(RB[k], ShortString(), s, fx, fy + 0.06 * static_cast<double>(k));
        RB[k]->resize(ST3->width() / 2, RB[k]->height());
    }
    const int w = PlaceTextWidth(kPlaceFontName, s, fsNone, "WW");
    Image3->setGeometry(RB[0]->x() + w, RB[0]->y(), 12 * w, RoundHalfEven(0.35 * H));
    PlaceStaticAt(ST5, s, 0.1, 0.1);
    ST5->move(RB[0]->x(), Image2->y());
}

void TFsico::DrawTypeSamples() {
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    PaintCanvas(clAqua);
    SaveFont();
    SetBold();
    const int top = RB[0]->y();
    // The labels stay whole: the image reaches as far as the window allows, and
    // where even that is too narrow the labels take a smaller size.
    std::vector<ShortString> labels;
    for (std::size_t k = 0; k < RB.size(); ++k) {
        const int tag = static_cast<int>(k) + 1;
        labels.push_back(tag <= TypeCount() ? RadioCaption(tag) : TxtAny);
    }
    auto widest = [&](int s) {
        int w = 0;
        for (const ShortString& l : labels) w = std::max(w, TextW(s, l));
        return w;
    };
    const int room = width() - Image3->x();
    if (widest(WinFontSize) > Image3->width()) Image3->resize(std::min(widest(WinFontSize), room), Image3->height());
    int size = WinFontSize;
    while (size > kFontMin && widest(size) > room) --size;
    for (std::size_t k = 0; k < RB.size(); ++k) WriteText(0, RB[k]->y() - top, size, labels[k]);
    RestoreFont();
    CurCanvas = old;
}

// At the largest sizes a long example would pass its image's edge: it is drawn
// as large as fits instead.
void TFsico::DrawCurrentQuestion() {
    const int x = Image1->width() / 25, y = Image1->height() / 5;
    DrawFitting(*Image1, WinFontSize, [&](int s) { SicoDrawQuestion(x, y, s, CurType, CurVariant); });
}

void TFsico::DrawCurrentSolution(int size) {
    SicoDrawSolution(Image2->width() / 20, Image2->height() / 10, size, CurType, CurVariant);
}

void TFsico::CheckAnswer(int size) {
    // The module's current example: the one on display, as DrawQuestion made it.
    const IntVerdict v = CheckIntAnswer(FieldText(Edit1), SicoCur.R);
    WriteIntVerdict(v, SicoInputErrorText(), Image2->width() / 20, Image2->height() / 5, size);
}

void TFsico::WriteRightAnswer(int x, int y, int size) { WriteInt(x, y, size, SicoCur.R); }

}  // namespace trv
