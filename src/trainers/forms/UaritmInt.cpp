// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/UaritmInt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <algorithm>

#include "answers/int_answer.h"
#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "drawing/primitives.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "trainers/aritm_int.h"
#include "trainers/forms/fit_size.h"
#include "trainers/trainer_info.h"

namespace trv {

TFaritmInt::TFaritmInt(QWidget* parent) : TrainerFrame(AritmIntInfo(), parent) {
    ST3 = new QLabel(ToQt(ShortString("  = ")), this);
    Edit1 = new QLineEdit(this);
    SetControlFontStyle(Edit1, fsBold);
    AddAnswerEdit(Edit1);
    SetupImage(Image1, ScreenWidth() / 2, ScreenHeight() / 4);
    SetupImage(Image2, ScreenWidth() * 2 / 3, ScreenHeight() / 2);
    SetupImage(Image3, ScreenWidth() / 5, ScreenHeight() * 2 / 3);
}

void TFaritmInt::PlaceControls() {
    const int s = WinFontSize;
    const int W = width();
    const int H = LayoutHeight();

    PlaceStaticCentred(ST1, s, 0.5, 0.06);
    PlaceButtonAt(B1, s, 0.05, 0.11);
    PlaceButtonAt(Binf, s - 2, 0.9, 0.02);

    const int left = RoundHalfEven(0.01 * W);
    Image1->setGeometry(left, B1->y() + RoundHalfEven(1.2 * B1->height()),
                        QuestionWidth(RoundHalfEven(0.45 * W), left), ST1->height() * 3 / 2);
    RightEdge = Image1->width();

    // The answer row follows the question. Where it would pass the window's
    // edge (large fonts, small screens, a widened question), "Проверить ответ"
    // moves up beside "Следующий пример", and where even the field has no
    // room, the row goes below the question.
    PlaceStaticAt(ST3, s + 2, 0, 0);
    PlaceEditAt(Edit1, s, 3, 0, 0);
    PlaceButtonAt(Button2, s, 0, 0);
    const int fieldWidth = ST3->width() + RoundHalfEven(1.1 * Edit1->width());
    int rowX = Image1->x() + Image1->width(), rowY = Image1->y();
    int answerTop = Image1->y() + Image1->height() * 5 / 4;
    const bool checkBesideNext = rowX + fieldWidth + Button2->width() > W && rowX + fieldWidth <= W;
    if (rowX + fieldWidth > W) {
        rowX = Image1->x();
        rowY = Image1->y() + Image1->height() + Edit1->height() / 4;
        answerTop = std::max(answerTop, rowY + Button2->height() + Edit1->height() / 4);
    }
    ST3->move(rowX, rowY);
    Edit1->move(ST3->x() + ST3->width(), rowY);
    if (checkBesideNext) Button2->move(B1->x() + B1->width() + B1->height() / 2, B1->y());
    else Button2->move(Edit1->x() + RoundHalfEven(1.1 * Edit1->width()), rowY);
    // "?" above it, a gap clear, where it reaches under "?".
    if (Button2->geometry().adjusted(0, -B1->height() / 4, 0, 0).intersects(Binf->geometry()))
        Binf->move(Binf->x(), std::max(0, Button2->y() - Binf->height() - B1->height() / 4));
    Image2->setGeometry(Image1->x(), answerTop, RoundHalfEven(0.5 * W), Image1->height() * 5 / 2);
    PlaceButtonAt(Button3, s, 0, 0);
    Button3->move(Image2->x(), Image2->y() + Image2->height() + Button3->height() / 10);
    PlaceButtonAt(Button4, s, 0.25, 0.75);
    PlaceStaticAt(ST4, s, 0.03, 0.78);
    PlaceSpinAt(SpinEdit1, s, 0.03, 0.84);
    // Where a large font makes "font" reach down to its spin, the spin goes beside it.
    if (SpinEdit1->y() < ST4->y() + ST4->height()) SpinEdit1->move(ST4->x() + ST4->width(), ST4->y());
    // "Выход" and the font spin never cover the solution: where their places at
    // fractions of the window fall on it, they go in one row below "Дать правильное решение".
    const QRect solution = Image2->geometry().united(Button3->geometry());
    if (Button4->geometry().intersects(solution) || ST4->geometry().intersects(solution) ||
        SpinEdit1->geometry().intersects(solution)) {
        const int gap = Button3->height() / 10;
        const int y = Button3->y() + Button3->height() + gap;
        Button4->move(Image2->x(), y);
        ST4->move(Button4->x() + Button4->width() + 2 * gap, y + (Button4->height() - ST4->height()) / 2);
        SpinEdit1->move(ST4->x() + ST4->width() + gap, y + (Button4->height() - SpinEdit1->height()) / 2);
    }
    LiftAboveTally(Image2, {Button3, Button4, ST4, SpinEdit1});

    // The radio buttons, 0.06 of the height apart; closer (down to what one
    // sample needs) where the column would pass the window's bottom.
    // Clear of "Дать правильное решение" where a large font makes it wider than Image2.
    const double fx = std::max(Image2->x() + 1.1 * Image2->width(),
                               Button3->x() + Button3->width() + Button3->height() / 4.0) / W;
    const double fy = static_cast<double>(Image2->y() + Button4->height()) / H;
    double step = 0.06;
    {
        const int rows = static_cast<int>(RB.size());
        const int room = H - static_cast<int>(fy * H) - TextHeightIn(SpinEdit1->font(), "2") / 2;
        const int row = RB[0]->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, RB[0]) + 4;
        if (rows * 0.06 * H > room) step = std::min(0.06, std::max(static_cast<double>(row), 1.0 * room / rows) / H);
    }
    for (std::size_t k = 0; k < RB.size(); ++k) {
        PlaceRadio(RB[k], ShortString(), s, fx, fy + step * static_cast<double>(k));
        RB[k]->resize(ST3->width() / 2, std::min(RB[k]->height(), static_cast<int>(step * H)));
    }
    const int w = PlaceTextWidth(kPlaceFontName, s, fsNone, "WW");
    Image3->setGeometry(RB[0]->x() + w, RB[0]->y(), std::min(12 * w, W - RB[0]->x() - w),
                        std::min(RoundHalfEven(0.55 * H), H - RB[0]->y()));
    PlaceStaticAt(ST5, s, 0, 0);
    ST5->move(RB[0]->x(), Image2->y());
}

int TFaritmInt::QuestionExtent() {
    int h = 0, w = 0, top = 0;
    AritmIntMeasureQuestion(CurType, CurVariant, WinFontSize, h, w, top);
    SaveFont();
    SetBold();
    const int digit = TextW(WinFontSize, "2");
    RestoreFont();
    return 2 * digit + w + digit;
}

void TFaritmInt::DrawCurrentQuestion() {
    // The question starts two digit widths in, at the window's size.
    SaveFont();
    SetBold();
    TextSize(WinFontSize, "2", DigitW, DigitH);
    RestoreFont();
    QuestionLeft = 2 * DigitW;
    const int x = 2 * DigitW, y = Image1->height() / 20;
    DrawFitting(*Image1, WinFontSize, [&](int size) { AritmIntDrawQuestion(x, y, size, CurType, CurVariant); });
}

CheckOutcome TFaritmInt::CheckAnswer(int size) {
    // The module's current example: a task-family call may have made another
    // example current, and the check judges that one.
    return AritmIntCheck(FieldText(Edit1), Image2->width() / 20, Image2->height() / 5, size, Image2->width());
}

void TFaritmInt::WriteRightAnswer(int x, int y, int size) { WriteInt(x, y, size, AritmCur.R); }

}  // namespace trv
