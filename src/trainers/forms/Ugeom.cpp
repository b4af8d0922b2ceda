// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/Ugeom.h"

#include <QCheckBox>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "answers/answers.h"
#include "drawing/composite.h"
#include "drawing/draw_state.h"
#include "drawing/forms/UadpFrm.h"
#include "drawing/forms/place.h"
#include "foundation/forms/font_spin.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "trainers/choice.h"
#include "trainers/forms/fit_size.h"
#include "trainers/geom.h"
#include "trainers/trainer_info.h"

namespace trv {

TFgeom::TFgeom(QWidget* parent) : TrainerFrame(GeomInfo(), parent) {
    EnsureAdpForm();
    FontCaption->setText(ToQt("фонт"_cp));
    Image4 = new ImageBox(this);
    Image4->hide();
    CB = new QCheckBox(this);
    ST3 = new QLabel(ToQt(TxtAnswer), this);
    Edit1 = new QLineEdit(this);
    SetControlFontStyle(Edit1, fsBold);
    ST4 = new QLabel(this);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    AddAnswerEdit(Edit1);
    const int Ws = ScreenWidth(), Hs = ScreenHeight();
    SetupImage(Image1, Ws / 2, Hs / 3);
    SetupImage(Image2, 4 * Ws / 5, 3 * Hs / 4);
    SetupImage(Image3, Ws / 3, 9 * Hs / 10);
    SetupImage(Image4, Ws / 3, 2 * Hs / 3);
    // Letters are typed in upper case, as the boxes show them.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString upper = ToQt(UpperCase(FromQt(text)));
        if (upper != text) {
            const int pos = Edit1->cursorPosition();
            Edit1->setText(upper);
            Edit1->setCursorPosition(pos);
        }
    });
    connect(CB, &QCheckBox::clicked, this, [this] { CBClick(); });
    clicks_.Attach(Image1, Edit1, &GeomChoices, [this] { ClearImage(Image2); });
}

TFgeom::~TFgeom() {
    // Nobody reads the boxes once the window is gone.
    GeomChoices.windowClosed = true;
    FreeEntries(GeomChoices.entries);
}

void TFgeom::Activated() {
    LineW = 1;
    FreeEntries(GeomChoices.entries);
    GeomChoices.windowClosed = false;
}

void TFgeom::CBClick() { Image4->setVisible(CB->isChecked()); }

void TFgeom::PlaceControls() {
    const int s = WinFontSize;
    const int W = width();
    const int H = height();

    Label3->setText(ToQt(LangText("Типы заданий:"_cp, 7, 6)));
    ST3->setText(ToQt(TxtAnswer));
    ST4->setText(ToQt(LangText("(буква - A,B,C,D,E)"_cp, 9, 33)));
    Label1->setText(ToQt(LangText("вместо ввода букв A,B,C,D,E можно"_cp, 9, 34)));
    Label2->setText(ToQt(LangText("щелкнуть соответствующий прямоугольник"_cp, 8, 6)));

    PlaceStaticCentred(ST1, s, 0.5, 0.05);
    Image1->setGeometry(RoundHalfEven(0.01 * W), RoundHalfEven(0.17 * H), RoundHalfEven(0.43 * W),
                        RoundHalfEven(0.29 * H));
    RightEdge = Image1->width();
    Image2->setGeometry(Image1->x(), RoundHalfEven(0.54 * H), Image1->width(), RoundHalfEven(0.28 * H));

    const int ww = PlaceTextWidth(kPlaceFontName, s, fsNone, "WW");
    for (std::size_t k = 0; k < RB.size(); ++k) {
        PlaceRadio(RB[k], ShortString(), s, 0.67, 0.27 + 0.1 * static_cast<double>(k));
        RB[k]->resize(ww, RB[k]->height());
    }
    PlaceLabelAt(Label3, s, 0.71, 0.18);
    const int left3 = RB[0]->x() + ww;
    Image3->setGeometry(left3, RoundHalfEven(0.24 * H), RoundHalfEven(0.7 * (W - left3)), RoundHalfEven(0.73 * H));
    // The longest type name stays whole: the image reaches as far as it needs,
    // within the window.
    {
        Canvas* old = CurCanvas;
        CurCanvas = &Image3->Canvas();
        SaveFont();
        SetBold();
        int need = 0;
        for (const ShortString& name : TypeNames()) need = std::max(need, TextW(s, name));
        need += 2 * TextW(s, "1");
        RestoreFont();
        CurCanvas = old;
        if (need > Image3->width()) Image3->resize(std::min(need, W - left3), Image3->height());
    }
    PlaceCheckBox(CB, ShortString("tabl"), s, 0.51, 0.32);
    Image4->setGeometry(RoundHalfEven(0.5 * W), RoundHalfEven(0.38 * H), RoundHalfEven(0.15 * W),
                        RoundHalfEven(0.5 * H));
    DrawSquares();
    PlaceStaticAt(ST2, s, 0.83, 0.02);
    PlaceSpinAt(SpinEdit1, s, 0.9, 0.02);
    // At the largest sizes "фонт" is wider than the gap before its spin.
    if (SpinEdit1->x() < ST2->x() + ST2->width()) {
        SpinEdit1->move(std::min(ST2->x() + ST2->width(), W - SpinEdit1->width()), SpinEdit1->y());
        ST2->move(std::min(ST2->x(), SpinEdit1->x() - ST2->width()), ST2->y());
    }
    PlaceButtonAt(Bnext, s, 0.01, 0.1);
    PlaceButtonAt(Bres, s, 0.01, 0.475);
    PlaceButtonAt(Btest, s, 0.444, 0.12);
    PlaceButtonAt(Bexit, s, 0.5, 0.92);
    PlaceButtonAt(Bask, s, 0.02, 0.01);
    PlaceStaticAt(ST3, s, 0.45, 0.22);
    PlaceEditAt(Edit1, s, 3, 0.1, 0.22);
    Edit1->move(ST3->x() + ST3->width(), Edit1->y());
    PlaceStaticAt(ST4, s, 0.45, 0.27);
    PlaceLabelAt(Label2, s, 0.02, 0.875);
    PlaceLabelAt(Label1, s, 0.02, 0.83);
    // At the largest sizes the hints would run under the radio buttons and
    // "Выход": they take the largest size that keeps them clear.
    const int column = RB[0]->x() - ww / 4;
    auto clear = [&](QLabel* l, const std::function<void(int)>& place, const QRect& avoid) {
        for (int t = s; t > kFontMin; --t) {
            place(t);
            if (l->x() + l->width() <= column && !l->geometry().intersects(avoid)) return;
        }
        place(kFontMin);
    };
    clear(ST4, [&](int t) { PlaceStaticAt(ST4, t, 0.45, 0.27); }, QRect());
    clear(Label2, [&](int t) { PlaceLabelAt(Label2, t, 0.02, 0.875); }, Bexit->geometry());
    clear(Label1, [&](int t) { PlaceLabelAt(Label1, t, 0.02, 0.83); }, Label2->geometry());
}

std::vector<ShortString> TFgeom::TypeNames() {
    // Items 2..11 of the section: two lines for each of the first four types.
    const ShortString defaults[10] = {"стандартный"_cp, "прямоугольник"_cp, "прямоугольник"_cp, "с вырезом"_cp,
                                      "прямоугольный"_cp, "треугольник"_cp, "отношения"_cp, "сторон"_cp,
                                      "трапеция"_cp, "круг"_cp};
    std::vector<ShortString> names;
    for (int i = 0; i < 10; ++i) names.push_back(LangText(defaults[i], 9, i + 2));
    return names;
}

void TFgeom::DrawTypeSamples() {
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    ClearCanvas();
    SaveFont();
    SetBold();
    const int s = WinFontSize;
    const int h = TextH(s, "2");
    const int x = TextW(s, "1");
    // Two-line names sit half a line above their radio button.
    const std::vector<ShortString> names = TypeNames();
    for (std::size_t k = 0; k < 4; ++k) {
        const int y = RB[k]->y() - (Image3->y() + h / 2);
        WriteText(x, y, s, names[2 * k]);
        WriteText(x, y + h, s, names[2 * k + 1]);
    }
    WriteText(x, RB[4]->y() - Image3->y(), s, names[8]);
    WriteText(x, RB[5]->y() - Image3->y(), s, names[9]);
    WriteText(x, RB[6]->y() - Image3->y(), s, TxtAny);
    RestoreFont();
    CurCanvas = old;
}

void TFgeom::DrawSquares() {
    Canvas* old = CurCanvas;
    CurCanvas = &Image4->Canvas();
    PaintCanvas(clAqua);
    SaveFont();
    CurCanvas->SetFontStyle(fsNone);
    CurCanvas->SetFontColor(clGray);
    const int s = WinFontSize;
    const int h = TextH(s, "2");
    for (int n = 11; n <= 19; ++n)
        WritePowers(h / 2, h / 2 + (n - 11) * 7 * h / 4, s, IntToStr(n) + "^2 = " + IntToStr(n * n));
    CurCanvas->SetFontColor(clBlack);
    RestoreFont();
    CurCanvas = old;
}

void TFgeom::DrawCurrentQuestion() {
    CurCanvas->SetFontStyle(fsNone);
    TextSize(WinFontSize, "2", DigitW, DigitH);
    x0_ = DigitW;
    y0_ = DigitH;
    QuestionLeft = x0_;
    RightEdge = Image1->width();
    const bool letters = GeomLetterAnswer(CurType);
    // One letter for the boxes, any number otherwise.
    Edit1->setMaxLength(letters ? 1 : 32767);
    ST4->setVisible(letters);
    Label1->setVisible(letters);
    Label2->setVisible(letters);
    // At the largest sizes the figure and the boxes may pass the image's edge:
    // the example is drawn as large as fits instead.
    DrawFitting(*Image1, WinFontSize, [this](int s) { GeomDrawQuestion(x0_, y0_, s, CurType, CurVariant); });
}

void TFgeom::CheckAnswer(int size) {
    // The module's current example: the one on display, as DrawQuestion made it.
    const GeomVerdict v = GeomCheck(FieldText(Edit1), GeomCur);
    CurCanvas->SetFontStyle(fsNone);
    if (v == GeomVerdict::Empty) WriteText(x0_, y0_, size, MsgEnterAnswer);
    else if (v == GeomVerdict::Right) WriteText(x0_, y0_, size, MsgRight);
    else ShowWrong(x0_, y0_, size);
    CurCanvas->SetFontColor(clBlack);
}

void TFgeom::DrawCurrentSolution(int size) {
    CurCanvas->SetFontColor(clBlack);
    GeomDrawSolution(x0_, y0_, size, CurType, CurVariant);
}

}  // namespace trv
