// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/Uprocent.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <initializer_list>

#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "foundation/lang.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "trainers/forms/fit_size.h"
#include "trainers/procent.h"
#include "trainers/trainer_info.h"

namespace trv {

TFprocent::TFprocent(QWidget* parent) : TrainerFrame(ProcentInfo(), parent) {
    ST3 = new QLabel(ToQt(ShortString(" = ")), this);
    Edit1 = new QLineEdit(this);
    SetControlFontStyle(Edit1, fsBold);
    AddAnswerEdit(Edit1);
    ST2 = new QLabel(ToQt(ShortString(" %")), this);
    ST2->setVisible(false);
    SetupImage(Image1, ScreenWidth() * 4 / 5, ScreenHeight() / 4);
    SetupImage(Image2, ScreenWidth() * 2 / 3, ScreenHeight() / 2);
}

void TFprocent::Activated() { RebuildProcentTable(); }

void TFprocent::PlaceControls() {
    LayoutSize = FittingLayoutSize(WinFontSize, this, [this](int size) { return PlaceAt(size); });
}

std::vector<QRect> TFprocent::PlaceAt(int s) {
    const int W = width();
    const int H = LayoutHeight();

    PlaceStaticCentred(ST1, s, 0.5, 0.06);
    Image1->setGeometry(RoundHalfEven(0.01 * W), RoundHalfEven(0.21 * H), RoundHalfEven(0.45 * W),
                        3 * ST1->height());
    RightEdge = Image1->width();
    QuestionLeft = Image1->width() / 40;
    // The images grow where the sentence or the solution needs more lines than
    // they hold at this size: the longest question, and a solution of three
    // lines (the first one continued below, then the second).
    Image1->resize(Image1->width(), std::max(Image1->height(), LongestQuestionHeight(s) * 20 / 19 + 2));
    const int digitH = PlaceTextHeight("Times New Roman", s, fsBold);
    // Wide enough for the result line of the largest numbers, up to half the window.
    const int resultLine = PlaceTextWidth("Times New Roman", s, fsNone, LangText(Txt::PctResult) + "888  +  888  =  888");
    const int width2 = std::max(Image1->width(), std::min(resultLine + Image1->width() / 10, RoundHalfEven(0.5 * W)));
    Image2->setGeometry(Image1->x(), Image1->y() + Image1->height() * 7 / 6, width2,
                        std::max(Image1->height(), RoundHalfEven(7.2 * digitH)));
    PlaceButtonAt(Button1, s, 0.05, 0.13);

    PlaceStaticAt(ST3, s + 2, 0.1, 0.21);
    ST3->move(Image1->x() + Image1->width() + ST3->width() / 6, ST3->y());
    PlaceEditAt(Edit1, s, 2, 0.1, 0.21);
    Edit1->move(ST3->x() + ST3->width(), Edit1->y());
    PlaceStaticAt(ST2, s + 2, 0.1, 0.21);
    ST2->move(Edit1->x() + Edit1->width(), ST2->y());
    PlaceButtonAt(Button2, s, 0.1, 0.13);
    Button2->move(Edit1->x(), Button2->y());
    PlaceButtonAt(Button3, s, 0, 0);
    Button3->move(Image2->x(), Image2->y() + Image2->height() + Button3->height() / 6);
    PlaceButtonAt(Button4, s, 0.25, 0.88);
    PlaceButtonAt(Button5, s, 0.86, 0.28);
    PlaceStaticAt(ST4, s, 0.03, 0.82);
    PlaceSpinAt(SpinEdit1, s, 0.03, 0.88);
    const int below = Button3->y() + Button3->height() * 7 / 6;
    if (ST4->y() < below) {
        // No room left under the solution button: "font", its spin and "Выход" share one row.
        const int row = std::max(SpinEdit1->y(), below);
        ST4->move(ST4->x(), row);
        SpinEdit1->move(ST4->x() + ST4->width(), row);
        Button4->move(std::max(Button4->x(), SpinEdit1->x() + SpinEdit1->width() * 3 / 2), row);
    }

    const double fx = (Image2->x() + 1.06 * Image2->width()) / W;
    const double fy = (Image2->y() - Button4->height() / 3.0) / H;
    for (std::size_t k = 0; k < RB.size(); ++k)
        PlaceRadio(RB[k], RadioCaption(static_cast<int>(k) + 1), s, fx, fy + 0.07 * static_cast<double>(k));
    // The captions stay inside the window, and the answer image beside them.
    int widest = 0;
    for (QRadioButton* r : RB) widest = std::max(widest, r->sizeHint().width());
    const int gap = RB[0]->height() / 4;
    const int left = std::max(Image1->x() + Image1->width() + gap, std::min(RB[0]->x(), W - widest - gap));
    for (QRadioButton* r : RB) {
        r->move(left, r->y());
        r->resize(std::min(r->width(), std::max(r->sizeHint().width(), W - left)), r->height());
    }
    if (Image2->x() + Image2->width() + gap > left)
        Image2->resize(std::max(Image1->width(), left - gap - Image2->x()), Image2->height());
    PlaceStaticAt(ST5, s, 0, 0);
    ST5->move(RB[0]->x(), RB[0]->y() - ST5->height() * 5 / 4);

    // At large sizes the captions reach under "?": it moves up, clear of them.
    QRect column = ST5->geometry();
    for (QRadioButton* r : RB) column = column.united(QRect(r->pos(), QSize(r->sizeHint().width(), r->height())));
    if (Button5->geometry().intersects(column))
        Button5->move(Button5->x(), std::max(0, column.y() - Button5->height() - gap));

    // What must stay inside the window and clear of each other, every caption whole.
    std::vector<QRect> parts;
    for (QRadioButton* r : RB) parts.push_back(Loose(QRect(r->pos(), QSize(r->sizeHint().width(), r->height()))));
    for (QWidget* c : std::initializer_list<QWidget*>{ST1, Image1, Image2, Button1, ST3, Edit1, ST2, Button2, Button3,
                                                       Button4, Button5, ST4, SpinEdit1, ST5})
        parts.push_back(Loose(c->geometry()));
    return parts;
}

int TFprocent::LongestQuestionHeight(int size) {
    // The longest sentences with the largest numbers; the example on display stays current.
    const ProcentExample shown = ProcentCur;
    Canvas* old = CurCanvas;
    CurCanvas = &Image1->Canvas();
    const int last = static_cast<int>(ProcentTable().size());
    int most = 0;
    for (int t = 4; t <= kProcentTypes; ++t) {
        int h = 0, w = 0;
        ProcentPutQuestion(Image1->width() / 40, 0, size, t, last, false, h, w);
        most = std::max(most, h);
    }
    CurCanvas = old;
    ProcentCur = shown;
    return most;
}

void TFprocent::DrawCurrentQuestion() {
    ST2->setVisible(ProcentAnswerIsPercent(CurType));
    // The image holds the longest sentence at the controls' size; at a larger
    // window size on a small screen the sentence is drawn as large as fits.
    const auto draw = [this](int size) {
        ProcentDrawQuestion(Image1->width() / 40, Image1->height() / 20, size, CurType, CurVariant);
    };
    DrawFitting(*Image1, WinFontSize, draw);
}

CheckOutcome TFprocent::CheckAnswer(int size) {
    // The module's current example: a task-family call may have made another
    // example current, and the check judges that one.
    return ProcentCheck(FieldText(Edit1), Image2->width() / 20, Image2->height() / 5, size, Image2->width());
}

void TFprocent::DrawCurrentSolution(int size) {
    // The solution may use the whole answer image, which can be wider than the question's.
    RightEdge = Image2->width();
    ProcentDrawSolution(Image2->width() / 20, Image2->height() / 8, size, CurType, CurVariant);
}

}  // namespace trv
