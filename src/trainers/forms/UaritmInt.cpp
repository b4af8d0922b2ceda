// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/UaritmInt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "answers/int_answer.h"
#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "drawing/primitives.h"
#include "platform/cp1251.h"
#include "platform/image_box.h"
#include "platform/system.h"
#include "trainers/aritm_int.h"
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
    const int H = height();

    PlaceStaticCentred(ST1, s, 0.5, 0.06);
    PlaceButtonAt(B1, s, 0.05, 0.11);
    PlaceButtonAt(Binf, s - 2, 0.9, 0.02);

    Image1->setGeometry(RoundHalfEven(0.01 * W), B1->y() + RoundHalfEven(1.2 * B1->height()),
                        RoundHalfEven(0.45 * W), ST1->height() * 3 / 2);
    RightEdge = Image1->width();
    Image2->setGeometry(Image1->x(), Image1->y() + Image1->height() * 5 / 4, RoundHalfEven(0.5 * W),
                        Image1->height() * 5 / 2);

    PlaceStaticAt(ST3, s + 2, 0, 0);
    ST3->move(Image1->x() + Image1->width(), Image1->y());
    PlaceEditAt(Edit1, s, 3, 0, 0);
    Edit1->move(ST3->x() + ST3->width(), Image1->y());
    PlaceButtonAt(Button2, s, 0, 0);
    Button2->move(Edit1->x() + RoundHalfEven(1.1 * Edit1->width()), Image1->y());
    PlaceButtonAt(Button3, s, 0, 0);
    Button3->move(Image2->x(), Image2->y() + Image2->height() + Button3->height() / 10);
    PlaceButtonAt(Button4, s, 0.25, 0.75);
    PlaceStaticAt(ST4, s, 0.03, 0.78);
    PlaceSpinAt(SpinEdit1, s, 0.03, 0.84);

    const double fx = (Image2->x() + 1.1 * Image2->width()) / W;
    const double fy = static_cast<double>(Image2->y() + Button4->height()) / H;
    for (std::size_t k = 0; k < RB.size(); ++k) {
        PlaceRadio(RB[k], ShortString(), s, fx, fy + 0.06 * static_cast<double>(k));
        RB[k]->resize(ST3->width() / 2, RB[k]->height());
    }
    const int w = PlaceTextWidth(kPlaceFontName, s, fsNone, "WW");
    Image3->setGeometry(RB[0]->x() + w, RB[0]->y(), 12 * w, RoundHalfEven(0.55 * H));
    PlaceStaticAt(ST5, s, 0, 0);
    ST5->move(RB[0]->x(), Image2->y());
}

void TFaritmInt::DrawCurrentQuestion() {
    // The question starts two digit widths in, at the window's size.
    SaveFont();
    SetBold();
    TextSize(WinFontSize, "2", DigitW, DigitH);
    RestoreFont();
    QuestionLeft = 2 * DigitW;
    AritmIntDrawQuestion(2 * DigitW, Image1->height() / 20, WinFontSize, CurType, CurVariant);
}

void TFaritmInt::CheckAnswer() {
    // The module's current example: a task-family call may have made another
    // example current, and the check judges that one.
    const IntVerdict v = CheckIntAnswer(FieldText(Edit1), AritmCur.R);
    WriteIntVerdict(v, AritmIntInputError(), Image2->width() / 20, Image2->height() / 5, WinFontSize);
}

void TFaritmInt::WriteRightAnswer(int x, int y, int size) { WriteInt(x, y, size, AritmCur.R); }

}  // namespace trv
