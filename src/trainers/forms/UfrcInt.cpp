// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/UfrcInt.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <initializer_list>

#include "answers/answers.h"
#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "drawing/extent_canvas.h"
#include "drawing/forms/place.h"
#include "drawing/primitives.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "trainers/forms/fit_size.h"
#include "trainers/frc_int.h"
#include "trainers/trainer_info.h"

namespace trv {

TFfrcInt::TFfrcInt(QWidget* parent) : TrainerFrame(FrcIntInfo(), parent) {
    ST3 = new QLabel(ToQt(ShortString(" = ")), this);
    AddFractionAnswer(E1, E2, E3, Shape1);
    Image4 = new ImageBox(this);

    SetupImage(Image1, ScreenWidth() / 2, ScreenHeight() / 4);
    SetupImage(Image2, ScreenWidth() * 4 / 5, ScreenHeight() * 3 / 4);
    SetupImage(Image3, ScreenWidth() / 4, ScreenHeight() * 9 / 10);
    SetupImage(Image4, ScreenWidth() / 2, ScreenHeight() / 3);
    x0_ = Image2->Canvas().Width() / 50;
    y0_ = Image2->Canvas().Height() / 30;

    Image2->OnMouseMove = [this](int x, int y) { Image2MouseMove(x, y); };
    Image2->OnClick = [this](int, int) { Image2Click(); };
    Image2->OnDblClick = [this](int, int) { Image2Click(); };
}

void TFfrcInt::FormActivate() {
    drawnType_ = drawnVariant_ = 0;
    TrainerFrame::FormActivate();
}

void TFfrcInt::PlaceControls() {
    LayoutSize = FittingLayoutSize(WinFontSize, this, [this](int size) { return PlaceAt(size); });
    // Where the image has become too low for the heading and both rows at the
    // window's size, the samples are written smaller rather than cut off.
    int sampleSize = LayoutSize;
    while (sampleSize > 6 &&
           13 * PlaceTextHeight("Times New Roman", sampleSize, fsBold) > 2 * Image4->height())
        --sampleSize;
    Image4->setVisible(13 * PlaceTextHeight("Times New Roman", sampleSize, fsBold) <= 2 * Image4->height());
    Canvas* old = CurCanvas;
    CurCanvas = &Image4->Canvas();
    FrcIntDrawAnswerSamples(Image4->width(), Image4->height(), sampleSize);
    CurCanvas = old;
}

std::vector<QRect> TFfrcInt::PlaceAt(int s) {
    const int W = width();
    const int H = LayoutHeight();

    PlaceStaticAt(ST1, s, 0.03, 0.01);
    PlaceStaticAt(ST3, s + 2, 0.1, 0.1);
    PlaceEditAt(E1, s, 2, 0.1, 0.1);
    PlaceEditAt(E2, s, 2, 0, 0);
    PlaceEditAt(E3, s, 2, 0, 0);
    for (std::size_t k = 0; k < RB.size(); ++k) {
        PlaceRadio(RB[k], ShortString(), s, 0.73, 0.2 + 0.09 * static_cast<double>(k));
        RB[k]->resize(ST3->width() / 2, RB[k]->height());
    }
    // A question wider than the image widens it, as far as the answer fields
    // after it still stay clear of the type column.
    const int left1 = RoundHalfEven(0.01 * W);
    const int answerW = ST3->width() + RoundHalfEven(1.1 * E1->width()) + E2->width();
    const int room1 = RB[0]->x() - RB[0]->height() / 2 - answerW - left1;
    const int part1 = RoundHalfEven(0.45 * W);
    // Below the title even where a large font makes it taller than the usual gap.
    Image1->setGeometry(left1, std::max(RoundHalfEven(0.08 * H), ST1->y() + ST1->height()),
                        std::max(part1, std::min(QuestionWidth(part1, left1), room1)), 2 * ST1->height());
    RightEdge = Image1->width();
    const double g = (Image1->y() + 1.1 * Image1->height()) / H;
    PlaceButtonAt(Button1, s, 0.01, g);
    PlaceButtonAt(Button2, s, 0.4, g);
    Button2->move(std::max(Button2->x(), Button1->x() + Button1->width() + Button1->height() / 2), Button2->y());
    // Below " =" where a small font brings the buttons up to it.
    ST3->move(Image1->x() + Image1->width(), ST3->y());
    const int under = ST3->y() + ST3->height() - Button2->y();
    if (under > 0 && Button2->x() < ST3->x() + ST3->width() && Button2->x() + Button2->width() > ST3->x()) {
        Button1->move(Button1->x(), Button1->y() + under);
        Button2->move(Button2->x(), Button2->y() + under);
    }
    PlaceButtonAt(Button3, s, 0, 0);
    // A solution takes up to three lines (the improper fractions or the
    // reciprocal, the product, the result); at large sizes the image grows for
    // them, as far as "Дать правильное решение" still fits below it.
    const int digitH = PlaceTextHeight("Times New Roman", s, fsBold);
    const int top2 = RoundHalfEven(Button1->y() + 1.4 * Button1->height());
    const int room2 = H - top2 - Button3->height() * 6 / 5;
    // Wide enough for the longest verdict at this size, as far as the radio column allows.
    int verdictW = 0;
    for (const ShortString& t : FracVerdictTexts())
        verdictW = std::max(verdictW, PlaceTextWidth("Times New Roman", s, fsNone, t));
    const int left2 = RoundHalfEven(0.01 * W);
    const int width2 = std::max(RoundHalfEven(0.5 * W),
                                std::min(2 * x0_ + verdictW, RoundHalfEven(0.72 * W) - left2));
    Image2->setGeometry(left2, top2, width2, std::max(RoundHalfEven(0.31 * H), std::min(y0_ + 7 * digitH, room2)));
    // The link to the reference materials goes at the bottom of what is shown.
    Image2->SetCanvasSize(std::max(Image2->width(), Image2->Canvas().Width()), Image2->height());

    ST3->move(Image1->x() + Image1->width(), ST3->y());
    E1->move(ST3->x() + ST3->width(), E1->y());
    E2->move(E1->x() + RoundHalfEven(1.1 * E1->width()), E1->y() - RoundHalfEven(0.65 * E1->height()));
    E3->move(E2->x(), E1->y() + RoundHalfEven(0.72 * E1->height()));
    Shape1->setGeometry(E2->x(), (E2->y() + E2->height() + E3->y()) / 2, E2->width(), 2);

    Button3->move(Image2->x(), Image2->y() + Image2->height() + Button3->height() / 10);
    PlaceStaticAt(ST4, s, 0.03, 0.71);
    PlaceSpinAt(SpinEdit1, s, 0.03, 0.77);
    PlaceButtonAt(Button4, s, 0.03, 0.88);
    const int gap = Button3->height() / 10;
    int bottom = Button3->y() + Button3->height();  // of what the left column holds
    if (ST4->y() < bottom + gap) {
        // No room under the solution button at the usual places: "font", its
        // spin and "Выход" in one row below it, or beside it where even that
        // row would leave the window.
        int x = Image2->x(), y = bottom + gap;
        if (y + Button4->height() > H) {
            x = Button3->x() + Button3->width() + 2 * gap;
            y = Button3->y();
        }
        ST4->move(x, y + (Button4->height() - ST4->height()) / 2);
        SpinEdit1->move(ST4->x() + ST4->width(), y + (Button4->height() - SpinEdit1->height()) / 2);
        Button4->move(SpinEdit1->x() + SpinEdit1->width() + 2 * gap, y);
        bottom = std::max(bottom, y + Button4->height());
    }
    PlaceButtonAt(Button5, s, 0.9, 0.02);

    PlaceStaticAt(ST5, s, 0.73, 0.13);
    const int w = PlaceTextWidth(kPlaceFontName, s, fsNone, "WW");
    auto placeSamples = [&] {
        const int top3 = ST5->y() + ST5->height();
        Image3->setGeometry(RB[0]->x() + w, top3, std::min(12 * w, W - RB[0]->x() - w),
                            std::min(RoundHalfEven(0.79 * H), H - top3));
    };
    placeSamples();
    // The heading a little higher where the first sample reaches it (the tally line makes the layout shorter).
    const QRect samples = SamplesBox(SamplesSize(s)).translated(Image3->pos());
    if (ST5->y() + ST5->height() > samples.top()) {
        ST5->move(ST5->x(), std::max(0, samples.top() - ST5->height()));
        placeSamples();
    }

    // Below the solution button when a grown answer image pushed it down; on a
    // screen with no room left for it at all the ways of writing are not shown.
    const int top4 = std::max(RoundHalfEven(0.7 * H), bottom + gap);
    Image4->setGeometry(RoundHalfEven(0.2 * W), top4, RoundHalfEven(0.45 * W),
                        std::max(0, std::min(RoundHalfEven(0.29 * H), H - top4)));

    // What must stay inside the window and clear of each other, the samples
    // as far as they are drawn (the samples image is as wide as the layout
    // gives it, most of it empty).
    std::vector<QRect> parts{SamplesBox(SamplesSize(s)).translated(Image3->pos())};
    for (QRadioButton* r : RB) parts.push_back(Loose(r->geometry()));
    for (QWidget* c : std::initializer_list<QWidget*>{ST1, Image1, ST3, E1, E2, E3, Button1, Button2, Button5,
                                                       Image2, Button3, ST4, SpinEdit1, Button4, ST5})
        parts.push_back(Loose(c->geometry()));
    if (Image4->height() > 0) parts.push_back(Loose(Image4->geometry()));
    return parts;
}

int TFfrcInt::SamplesSize(int s) const {
    // Where the radio buttons stand closer than a fraction is high (large fonts
    // on small screens), the samples take a size that keeps them apart.
    const int pitch = RB[1]->y() - RB[0]->y();
    while (s > 6 && 21 * PlaceTextHeight("Times New Roman", s, fsBold) > 10 * pitch) --s;
    return s;
}

QRect TFfrcInt::SamplesBox(int size) {
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    QRect box;
    for (std::size_t k = 0; k < RB.size(); ++k) {
        const DrawnBox b = MeasureDrawn([&] { FrcIntDrawSample(static_cast<int>(k) + 1, SampleY(k), size); });
        if (!b.empty) box = box.united(QRect(b.left, b.top, b.right - b.left, b.bottom - b.top));
    }
    CurCanvas = old;
    return box;
}

int TFfrcInt::SampleY(std::size_t k) const { return RB[k]->y() - Image3->y() + RB[1]->height() / 6; }

void TFfrcInt::DrawTypeSamples() {
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    PaintCanvas(clAqua);
    const int size = SamplesSize(LayoutSize);
    for (std::size_t k = 0; k < RB.size(); ++k)
        FrcIntDrawSample(static_cast<int>(k) + 1, SampleY(k), size);
    CurCanvas = old;
}

void TFfrcInt::DrawCurrentQuestion() {
    if (CurType != drawnType_ || CurVariant != drawnVariant_) {
        // A new example: the whole part starts as three blanks.
        E1->setText(QStringLiteral("   "));
        drawnType_ = CurType;
        drawnVariant_ = CurVariant;
    }
    // A question too wide for the image even where it grew is drawn smaller.
    const auto draw = [this](int size) {
        SaveFont();
        SetBold();
        TextSize(size, "2", DigitW, DigitH);
        RestoreFont();
        FrcIntDrawQuestion(DigitW, Image1->height() / 4, size, CurType, CurVariant);
    };
    DrawFitting(*Image1, WinFontSize, draw);
}

int TFfrcInt::QuestionExtent() {
    int h = 0, w = 0, top = 0;
    FrcIntMeasureQuestion(CurType, CurVariant, WinFontSize, h, w, top);
    SaveFont();
    SetBold();
    const int digit = TextW(WinFontSize, "2");
    RestoreFont();
    return digit + w + digit;  // drawn one digit in
}

CheckOutcome TFfrcInt::CheckAnswer(int size) {
    // The module's current example: a task-family call may have made another
    // example current, and the check judges that one.
    // At most the controls' size: the answer image is as wide as the longest
    // verdict and the link need at that size.
    CheckOutcome outcome = CheckOutcome::NotJudged;
    FrcIntCheck(FieldText(E1), FieldText(E2), FieldText(E3), x0_, y0_, std::min(size, LayoutSize), &outcome);
    return outcome;
}

void TFfrcInt::DrawCurrentSolution(int size) {
    RefArticle = 0;
    FrcIntDrawSolution(x0_, y0_, size, CurType, CurVariant);
}

void TFfrcInt::Image2MouseMove(int x, int y) {
    if (RefArticle == 0) return;
    mouseX_ = x;
    mouseY_ = y;
    Canvas* old = CurCanvas;
    CurCanvas = &Image2->Canvas();
    RedrawRefLink(LayoutSize, OverRefLink(x, y) ? clRed : clBlack);
    CurCanvas = old;
}

void TFfrcInt::Image2Click() {
    if (RefArticle > 0 && OverRefLink(mouseX_, mouseY_)) ShowArticle(RefArticle, RefAnchor);
}

}  // namespace trv
