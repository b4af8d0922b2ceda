// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/Ulineq.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <algorithm>

#include "answers/answers.h"
#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "drawing/primitives.h"
#include "foundation/forms/font_spin.h"
#include "foundation/lang.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "trainers/answer_samples.h"
#include "trainers/forms/see_reference.h"
#include "trainers/forms/fit_size.h"
#include "trainers/lineq.h"
#include "trainers/trainer_info.h"

namespace trv {

TFlineq::TFlineq(QWidget* parent) : TrainerFrame(LineqInfo(), parent) {
    Image4 = new ImageBox(this);
    ST3 = new QLabel(ToQt(ShortString("x =")), this);
    AddFractionAnswer(E1, E2, E3, Shape1);

    const int sw = ScreenWidth(), sh = ScreenHeight();
    SetupImage(Image1, sw / 2, sh / 4);
    SetupImage(Image2, sw * 4 / 5, sh * 3 / 4);
    SetupImage(Image3, sw / 4, sh * 9 / 10);
    SetupImage(Image4, sw / 2, sh / 3);
    x0_ = Image2->Canvas().Width() / 50;
    y0_ = Image2->Canvas().Height() / 30;

    WireSeeReference(Image2, WinFontSize);
}

void TFlineq::Activated() {
    LineW = 1;
    QuestionLeft = x0_;
}

void TFlineq::PlaceST3() {
    PlaceStaticAt(ST3, WinFontSize + 2, 0.1, 0.1);
    ST3->move(E1->x() - RoundHalfEven(1.1 * ST3->width()), E1->y());
}

void TFlineq::PlaceControls() {
    const int s = WinFontSize;
    const int W = width();
    const int H = LayoutHeight();

    PlaceStaticCentred(ST1, s + 2, 0.5, 0.04);
    PlaceButtonAt(Button1, s, 0.01, 0.03);
    // At large sizes the title keeps clear of "Следующий пример".
    const int gap = Button1->height() / 4;
    const int afterNext = Button1->x() + Button1->width() + gap;
    if (ST1->x() < afterNext) ST1->move(afterNext, ST1->y());
    if (ST1->y() < 0) ST1->move(ST1->x(), 0);
    const int left = RoundHalfEven(0.005 * W);
    const int questionWidth = QuestionWidth(RoundHalfEven(0.45 * W), left);
    // Below the title where the title reaches over the image.
    int questionTop = Button1->y() + RoundHalfEven(1.1 * Button1->height());
    if (ST1->x() < left + questionWidth) questionTop = std::max(questionTop, ST1->y() + ST1->height());
    Image1->setGeometry(left, questionTop, questionWidth, RoundHalfEven(0.18 * H));
    RightEdge = Image1->width();
    {
        // Tall enough for the question on display (the largest sizes on small screens).
        int h = 0, w = 0, top = 0;
        Canvas* old = CurCanvas;
        CurCanvas = &Image1->Canvas();
        LineqMeasureQuestion(CurVariant > 0 ? CurType : 1, CurVariant > 0 ? CurVariant : 1, s, h, w, top);
        CurCanvas = old;
        const int need = y0_ + h + h / 4;
        if (need > Image1->height()) Image1->resize(Image1->width(), need);
    }

    PlaceEditAt(E1, s, 2, 0.1, 0.1);
    // The numerator field stays below the title, and "x =" before it clear of the
    // question (a short title leaves less than its width).
    const int raise = RoundHalfEven(0.65 * E1->height());
    // Room for " =" after the widest of the examples' letters: the letter
    // changes with the example, the placement only with the size.
    const QString shown = ST3->text();
    int letterRoom = 0;
    for (int v = 0; v < 19; ++v) {
        ST3->setText(ToQt(ShortString(1, EquationLetter(v)) + " ="));
        PlaceStaticAt(ST3, s + 2, 0.1, 0.1);
        letterRoom = std::max(letterRoom, ST3->width());
    }
    ST3->setText(shown);
    PlaceStaticAt(ST3, s + 2, 0.1, 0.1);
    E1->move(Image1->x() + Image1->width() + std::max(ST1->width() / 4, RoundHalfEven(1.1 * letterRoom) + 2),
             std::max(E1->y(), ST1->y() + ST1->height() + 2 + raise));
    PlaceEditAt(E2, s, 2, 0.1, 0.2);
    PlaceEditAt(E3, s, 2, 0.1, 0.2);
    const int fieldsLeft = E1->x() + RoundHalfEven(1.1 * E1->width());
    E2->move(fieldsLeft, E1->y() - raise);
    E3->move(fieldsLeft, E1->y() + RoundHalfEven(0.72 * E1->height()));
    PlaceST3();
    Shape1->setGeometry(E2->x(), (E2->y() + E2->height() + E3->y()) / 2, E2->width(), 2);
    PlaceButtonAt(Button2, s, 0.46, 0.2);
    // Clear of a question image that a wide example has widened.
    Button2->move(std::max(Button2->x(), Image1->x() + Image1->width() + gap),
                  E3->y() + RoundHalfEven(1.2 * E3->height()));
    // Where the fields and "Проверить ответ" leave the type column no room (the
    // largest sizes on small screens), they go under the question image.
    const int w33 = PlaceTextWidth(kPlaceFontName, s, fsNone, "33");
    // That room is the radio buttons and the widest sample at the readable size.
    int samplesNeed = 0;
    {
        Canvas* old = CurCanvas;
        CurCanvas = &Image3->Canvas();
        SaveFont();
        SetBold();
        for (int t = 1; t <= static_cast<int>(RB.size()); ++t)
            samplesNeed = std::max(samplesNeed, LineqPutTypeSample(t, 0, 0, ReadableSize(s), false));
        RestoreFont();
        CurCanvas = old;
    }
    const int fieldsRight = std::max(E2->x() + E2->width(), Button2->x() + Button2->width()) + gap;
    const bool rowBelow = fieldsRight + 4 * w33 > W || fieldsRight + w33 + samplesNeed + 2 * w33 > W;
    if (rowBelow) {
        E1->move(Image1->x() + RoundHalfEven(1.1 * letterRoom) + gap, Image1->y() + Image1->height() + gap + raise);
        const int l = E1->x() + RoundHalfEven(1.1 * E1->width());
        E2->move(l, E1->y() - raise);
        E3->move(l, E1->y() + RoundHalfEven(0.72 * E1->height()));
        PlaceST3();
        Shape1->setGeometry(E2->x(), (E2->y() + E2->height() + E3->y()) / 2, E2->width(), 2);
        Button2->move(E2->x() + E2->width() + 2 * gap, E1->y() + (E1->height() - Button2->height()) / 2);
    }

    PlaceStaticAt(ST4, s, 0.03, 0.71);
    PlaceSpinAt(SpinEdit1, s, 0.03, 0.77);
    // Where a large font on a small screen would put the spin on its label, it
    // goes beside it.
    if (SpinEdit1->y() < ST4->y() + ST4->height()) SpinEdit1->move(ST4->x() + ST4->width(), ST4->y());
    PlaceButtonAt(Button4, s, 0.03, 0.88);
    PlaceButtonAt(Button5, s, 0.6, 0.45);
    if (Button5->geometry().intersects(Button2->geometry()))
        Button5->move(Button5->x(), Button2->y() + Button2->height() + gap);

    // The answer image, wide enough for the longest verdict where "?" leaves room.
    int answerWidth = RoundHalfEven(0.5 * W);
    {
        Canvas* old = CurCanvas;
        CurCanvas = &Image2->Canvas();
        const int need = 2 * x0_ + LongestFracVerdictWidth(s);
        CurCanvas = old;
        // Up to "?" and, where it hangs down beside the image, "Проверить ответ".
        const int top = Image1->y() + RoundHalfEven(1.04 * Image1->height());
        int limit = Button5->x() - gap - left;
        const bool besideCheck = Button2->y() + Button2->height() > top;
        if (besideCheck) limit = std::min(limit, Button2->x() - gap - left);
        if (need > answerWidth) answerWidth = std::max(answerWidth, std::min(need, limit));
        // Never under "Проверить ответ", whatever the question's height left it.
        if (besideCheck) answerWidth = std::min(answerWidth, limit);
    }
    int answerTop = rowBelow ? std::max(E3->y() + E3->height(), Button2->y() + Button2->height()) + gap
                             : Image1->y() + RoundHalfEven(1.04 * Image1->height());
    // Below "Проверить ответ" where it hangs down over the image's left part.
    if (Button2->x() < left + answerWidth && Button2->y() + Button2->height() > answerTop)
        answerTop = Button2->y() + Button2->height() + gap / 2;
    // Under a row moved below the question, short enough for "Дать правильное
    // решение" and the font row below it.
    int answerHeight = RoundHalfEven(0.26 * H);
    if (rowBelow) answerHeight = std::max(Button4->height(),
                                          std::min(answerHeight, (H - answerTop - 2 * Button4->height() - 3 * gap) * 10 / 11));
    Image2->setGeometry(left, answerTop, answerWidth, answerHeight);
    // The picture is the size of the control, so the reference link written at
    // its bottom is in sight.
    SetupImage(Image2, Image2->width(), Image2->height());
    PlaceButtonAt(Button3, s, 0.1, 0.3);
    Button3->move(Image2->x(), Image2->y() + Image2->height() + Image2->height() / 10);
    // "Выход" and the font spin never cover the solution: where their places fall
    // on it, they go in one row below "Дать правильное решение".
    const QRect solution = Image2->geometry().united(Button3->geometry());
    if (ST4->geometry().intersects(solution) || SpinEdit1->geometry().intersects(solution) ||
        Button4->geometry().intersects(solution)) {
        const int y = Button3->y() + Button3->height() + gap;
        Button4->move(Image2->x(), y);
        ST4->move(Button4->x() + Button4->width() + 2 * gap, y + (Button4->height() - ST4->height()) / 2);
        SpinEdit1->move(ST4->x() + ST4->width(), y + (Button4->height() - SpinEdit1->height()) / 2);
    }
    LiftAboveTally(Image2, {Button3, Button4, ST4, SpinEdit1});

    // The type column, right of the answer fields and "Проверить ответ" where
    // a large font makes them reach it.
    const int column = std::max({RoundHalfEven(0.73 * W), E2->x() + E2->width() + gap,
                                 Button2->x() + Button2->width() + gap});
    const double fx = static_cast<double>(column) / W;
    const double ys[] = {0.2, 0.31, 0.42, 0.53, 0.64, 0.75, 0.86};
    const int indicator = RB[0]->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, RB[0]) +
                          RB[0]->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, RB[0]);
    for (std::size_t k = 0; k < RB.size(); ++k) {
        PlaceRadio(RB[k], ShortString(), s, fx, ys[k]);
        RB[k]->resize(std::max(ST3->width() / 2, indicator), RB[k]->height());
    }
    // The heading takes a size that keeps it inside the window.
    int headingSize = s;
    do PlaceStaticAt(ST5, headingSize, fx, 0.13);
    while (ST5->x() + ST5->width() > W && --headingSize >= kFontMin);
    // The radio buttons below their heading.
    const int down = ST5->y() + ST5->height() - RB[0]->y();
    if (down > 0)
        for (QRadioButton* r : RB) r->move(r->x(), r->y() + down);
    const int samplesX = RB[0]->x() + std::max(w33, RB[0]->width()), samplesY = ST5->y() + ST5->height();
    Image3->setGeometry(samplesX, samplesY, std::min(20 * w33, W - samplesX),
                        std::min(RoundHalfEven(0.79 * H), H - samplesY));
    // Right of "Выход", the font spin and "Дать правильное решение" where a large
    // font brings them under it, left of the type column, inside the window; left
    // out where that leaves it no room (the largest sizes on small screens).
    QRect samples(RoundHalfEven(0.2 * W), RoundHalfEven(0.7 * H), RoundHalfEven(0.43 * W), RoundHalfEven(0.29 * H));
    for (QWidget* c : std::initializer_list<QWidget*>{Button3, ST4, SpinEdit1, Button4})
        if (c->geometry().intersects(samples)) samples.moveLeft(c->x() + c->width() + gap);
    samples.setRight(std::min(samples.right(), RB[0]->x() - gap));
    samples.setBottom(std::min(samples.bottom(), H - 1));
    Image4->setGeometry(samples);
    Image4->setVisible(samples.width() >= 8 * w33 && samples.height() >= 4 * ST4->height());
}

void TFlineq::DrawTypeSamples() {
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    PaintCanvas(clAqua);
    SaveFont();
    SetBold();
    const int x = TextW(WinFontSize, "2");
    // A size at which the widest sample fits beside the radio buttons.
    // (a bold glyph may lean a pixel past its advance)
    const int room = std::min(Image3->width(), width() - Image3->x()) - x - 2;
    int size = WinFontSize;
    auto widest = [&](int sz) {
        int w = 0;
        for (int t = 1; t <= static_cast<int>(RB.size()); ++t)
            w = std::max(w, LineqPutTypeSample(t, x, 0, sz, false) - x);
        return w;
    };
    const int pitch = RB[1]->y() - RB[0]->y();
    while (size > kFontMin && (widest(size) > room || 2 * TextH(size, "2") > pitch)) --size;
    for (std::size_t k = 0; k < RB.size(); ++k) {
        const int y = RB[k]->y() - (Image3->y() - RB[k]->height() / 9);
        LineqPutTypeSample(static_cast<int>(k) + 1, x, y, size, true);
    }
    RestoreFont();
    CurCanvas = &Image4->Canvas();
    const ShortString heading = LangText(Txt::LineqSamplesHeading);
    DrawAnswerSamples(heading, Image4->width(), Image4->height(),
                      AnswerSamplesSize(heading, Image4->width(), Image4->height(), WinFontSize));
    CurCanvas = old;
}

void TFlineq::DrawCurrentQuestion() {
    if (CurType != shownType_ || CurVariant != shownVariant_) {
        // A new example: the whole part starts as three blanks.
        E1->setText(ToQt(ShortString("   ")));
        shownType_ = CurType;
        shownVariant_ = CurVariant;
    }
    DrawFitting(*Image1, WinFontSize, [this](int size) { LineqDrawQuestion(x0_, y0_, size, CurType, CurVariant); });
    ST3->setText(ToQt(ShortString(1, LineqCur.L) + " ="));
    PlaceST3();
}

CheckOutcome TFlineq::CheckAnswer(int size) {
    // The module's current example: the check judges the one last made current.
    return LineqCheck(FieldText(E1), FieldText(E2), FieldText(E3), CurCanvas, x0_, y0_, size);
}

void TFlineq::DrawCurrentSolution(int size) { LineqDrawSolution(x0_, y0_, size, CurType, CurVariant); }


}  // namespace trv
