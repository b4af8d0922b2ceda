// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/Usico.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <initializer_list>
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
    // Laid out anew, the controls as large as leaves the pictures room.
    flowing_ = PlaceAtFractionsOrFlowing([this](int s) { PlaceAtFractions(s); },
                                         [this](int s) { return FractionsHold(s); },
                                         [this](int s) { return PlaceFlowing(s); });
}

void TFsico::PlaceAtFractions(int s) {
    const int W = width();
    const int H = LayoutHeight();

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
    Image3->setGeometry(RB[0]->x() + w, RB[0]->y(), std::min(12 * w, W - RB[0]->x() - w), RoundHalfEven(0.35 * H));
    PlaceStaticAt(ST5, s, 0.1, 0.1);
    ST5->move(RB[0]->x(), Image2->y());
}

// The widest type label, bold, at size.
int TFsico::LabelsWidth(int size) {
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    SaveFont();
    SetBold();
    int w = 0;
    for (std::size_t k = 0; k < RB.size(); ++k) {
        const int tag = static_cast<int>(k) + 1;
        w = std::max(w, TextW(size, tag <= TypeCount() ? RadioCaption(tag) : TxtAny));
    }
    RestoreFont();
    CurCanvas = old;
    return w;
}

bool TFsico::FractionsHold(int s) {
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    SaveFont();
    SetBold();
    const int h = TextH(s, "2");
    RestoreFont();
    CurCanvas = old;
    // The labels whole within the window, one line apart, as the fractions place them.
    if (Image3->x() + LabelsWidth(s) > width() || RB[1]->y() - RB[0]->y() < h) return false;
    std::vector<QRect> parts{Loose(QRect(Image3->x(), Image3->y(), LabelsWidth(s), RB.back()->y() + h - Image3->y()))};
    for (QRadioButton* r : RB) parts.push_back(Loose(r->geometry()));
    for (QWidget* c : std::initializer_list<QWidget*>{ST1, Image1, Image2, Button1, ST3, Edit1, Button2, Button3,
                                                       Button4, Bask, ST4, SpinEdit1, ST5})
        parts.push_back(Loose(c->geometry()));
    return LaidOutClean(parts, this);
}

// Large sizes: the title and "?" at the top, "Следующий пример" below them;
// the question image with " = ", the answer field and "Проверить ответ" beside
// it, the answer image and "Дать правильное решение" below it; the task types
// right of the images below "Проверить ответ"; "font", its spin and "Выход"
// at the bottom. False where the pictures would get less than two fifths of
// the window's height or the type column would pass its bottom.
bool TFsico::PlaceFlowing(int s) {
    const int W = width();
    const int H = LayoutHeight();
    const int m = std::max(2, RoundHalfEven(0.01 * W));
    const int gap = std::max(2, Button1->height() / 4);
    const int ww = PlaceTextWidth(kPlaceFontName, s, fsNone, "WW");

    const int topH = std::max(ST1->height(), Bask->height());
    Bask->move(W - m - Bask->width(), gap / 2);
    PlaceTitleBetween(ST1, s, m, Bask->x() - gap, gap / 2, topH);
    Button1->move(m, gap / 2 + topH + gap);
    const int imagesTop = Button1->y() + Button1->height() + gap;

    // The bottom row.
    const int bottomH = std::max({ST4->height(), SpinEdit1->height(), Button4->height()});
    const int bottomY = H - m - bottomH;
    ST4->move(m, bottomY + (bottomH - ST4->height()) / 2);
    SpinEdit1->move(ST4->x() + ST4->width(), bottomY + (bottomH - SpinEdit1->height()) / 2);
    Button4->move(SpinEdit1->x() + SpinEdit1->width() + 2 * gap, bottomY + (bottomH - Button4->height()) / 2);

    // The right side: as wide as its widest control and the labels at the
    // readable size need; the images the rest.
    const int sideW = std::max({ST3->width() + Edit1->width() + gap, Button2->width(), ST5->width(),
                                ww + LabelsWidth(ReadableSize(s))});
    const int imageW = std::max(RoundHalfEven(0.4 * W), W - 2 * m - gap - sideW);
    const int room = bottomY - gap - imagesTop - Button3->height() - 2 * gap;
    const int imageH = std::max(1, room / 2);
    Image1->setGeometry(m, imagesTop, imageW, imageH);
    RightEdge = Image1->width();
    Image2->setGeometry(m, Image1->y() + Image1->height() + gap, imageW, imageH);
    Button3->move(m, Image2->y() + Image2->height() + gap);

    const int sideX = Image1->x() + Image1->width() + gap;
    ST3->move(sideX, Image1->y() + (Image1->height() / 5 + TextHeightIn(Edit1->font(), "2") / 2) - ST3->height() / 2);
    Edit1->move(ST3->x() + ST3->width(), ST3->y() + (ST3->height() - Edit1->height()) / 2);
    Button2->move(sideX, std::max(ST3->y() + ST3->height(), Edit1->y() + Edit1->height()) + gap);
    ST5->move(sideX, Button2->y() + Button2->height() + gap);

    // The type labels as large as fits right of the radio buttons, one row each.
    labelSize_ = s;
    const int labelsX = sideX + ww;
    while (labelSize_ > ReadableSize(s) && labelsX + LabelsWidth(labelSize_) > W - m) --labelSize_;
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    SaveFont();
    SetBold();
    const int lineH = TextH(labelSize_, "2");
    RestoreFont();
    CurCanvas = old;
    const int rowsTop = ST5->y() + ST5->height();
    const int pitch = std::max(lineH + lineH / 3, (bottomY - gap - rowsTop) / static_cast<int>(RB.size()));
    const int rowH = std::min(pitch, RB[0]->height());
    for (std::size_t k = 0; k < RB.size(); ++k)
        RB[k]->setGeometry(sideX, rowsTop + static_cast<int>(k) * pitch + (pitch - rowH) / 2, ww, rowH);
    Image3->setGeometry(labelsX, rowsTop, std::max(1, W - m - labelsX),
                        std::max(1, static_cast<int>(RB.size()) * pitch));
    const int sideBottom = Image3->y() + Image3->height();
    const bool roomy = room >= 2 * H / 5;
    const bool sideFits = sideBottom <= H - m && labelsX + LabelsWidth(labelSize_) <= W - m &&
                          sideX + sideW <= W - m;
    // The bottom row never under the type column.
    const bool bottomClear = (Button4->x() + Button4->width() + gap <= sideX || sideBottom <= bottomY) &&
                             (Button3->x() + Button3->width() + gap <= sideX || sideBottom <= Button3->y());
    return roomy && sideFits && bottomClear;
}

void TFsico::DrawTypeSamples() {
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    PaintCanvas(clAqua);
    SaveFont();
    SetBold();
    const int top = Image3->y();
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
    int size = flowing_ ? labelSize_ : WinFontSize;
    while (size > kFontMin && widest(size) > room) --size;
    // Each label level with its radio button (laid out anew, on its middle).
    const int h = TextH(size, "2");
    for (std::size_t k = 0; k < RB.size(); ++k) {
        const int y = flowing_ ? RB[k]->y() + RB[k]->height() / 2 - h / 2 : RB[k]->y();
        WriteText(0, y - top, size, labels[k]);
    }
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

CheckOutcome TFsico::CheckAnswer(int size) {
    // The module's current example: the one on display, as DrawQuestion made it.
    return SicoCheck(FieldText(Edit1), Image2->width() / 20, Image2->height() / 5, size, Image2->width());
}

void TFsico::WriteRightAnswer(int x, int y, int size) { WriteInt(x, y, size, SicoCur.R); }

}  // namespace trv
