// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/Ugeom.h"

#include <QCheckBox>
#include <algorithm>
#include <initializer_list>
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
    FontCaption->setText(ToQt(LangText(Txt::SharedFontWord)));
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
    clicks_.Attach(Image1, Edit1, &GeomChoices, [this] { AnswerChange(); });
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
    nameSize_ = WinFontSize;
    // Laid out anew, the controls as large as leaves the question and the
    // answer image half the window's height: the pictures grow with the size,
    // drawn at the window's size where they fit.
    flowing_ = PlaceAtFractionsOrFlowing([this](int s) { PlaceAtFractions(s); },
                                         [this](int s) { return FractionsHold(s); },
                                         [this](int s) { return PlaceFlowing(s); });
    DrawSquares();
}

void TFgeom::PlaceAtFractions(int s) {
    const int W = width();
    const int H = LayoutHeight();

    Label3->setText(ToQt(LangText(Txt::GeomTypes)));
    ST3->setText(ToQt(TxtAnswer));
    ST4->setText(ToQt(LangText(Txt::GeomLetters)));
    Label1->setText(ToQt(LangText(Txt::GeomClickHint1)));
    Label2->setText(ToQt(LangText(Txt::ChoiceClickHint2)));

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
    KeepCaptionWhole(CB);
    Image4->setGeometry(RoundHalfEven(0.5 * W), RoundHalfEven(0.38 * H), RoundHalfEven(0.15 * W),
                        RoundHalfEven(0.5 * H));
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
    LiftAboveTally(nullptr, {Bexit});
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

int TFgeom::NamesWidth(int size) {
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    SaveFont();
    SetBold();
    int need = 0;
    for (const ShortString& name : TypeNames()) need = std::max(need, TextW(size, name));
    need += 2 * TextW(size, "1");
    RestoreFont();
    CurCanvas = old;
    return need;
}

int TFgeom::NameHeight(int size) {
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    SaveFont();
    SetBold();
    const int h = TextH(size, "2");
    RestoreFont();
    CurCanvas = old;
    return h;
}

bool TFgeom::FractionsHold(int s) {
    // The two-line names of neighbouring radio buttons must not run together.
    if (2 * NameHeight(s) + NameHeight(s) / 8 > RB[1]->y() - RB[0]->y()) return false;
    const QRect names(Image3->x(), RB[0]->y() - NameHeight(s) / 2, std::min(NamesWidth(s), Image3->width()),
                      RB.back()->y() + NameHeight(s) - (RB[0]->y() - NameHeight(s) / 2));
    std::vector<QRect> parts{Loose(names)};
    for (QRadioButton* r : RB) parts.push_back(Loose(r->geometry()));
    for (QWidget* c : std::initializer_list<QWidget*>{ST1, Image1, Image2, Label3, CB, ST2, SpinEdit1, Bnext, Bres,
                                                       Btest, Bexit, Bask, ST3, Edit1, ST4, Label1, Label2})
        parts.push_back(Loose(c->geometry()));
    if (CB->isChecked()) parts.push_back(Loose(Image4->geometry()));
    return LaidOutClean(parts, this);
}

// Large sizes: a row of "?", the title and the font spin at the top; the task
// types at the right, each name beside its radio button; at the left, rows of
// the buttons and the answer field, the question image, "Дать правильное
// решение" and the answer image, and "Выход", "tabl" and the hints at the
// bottom. The images take what height the rows leave. False where the rows
// leave the images less than half the window's height, or the controls do not
// fit left of the type column.
bool TFgeom::PlaceFlowing(int s) {
    const int W = width();
    const int H = LayoutHeight();
    const int m = std::max(2, RoundHalfEven(0.01 * W));
    const int gap = std::max(2, Bnext->height() / 4);
    auto rowMiddle = [](QWidget* c, int top, int rowH) { c->move(c->x(), top + (rowH - c->height()) / 2); };

    // The top row; the title a size smaller where it does not fit between "?" and "фонт".
    const int topH = std::max({Bask->height(), ST2->height(), SpinEdit1->height()});
    Bask->move(m, gap / 2);
    SpinEdit1->move(W - m - SpinEdit1->width(), gap / 2 + (topH - SpinEdit1->height()) / 2);
    ST2->move(SpinEdit1->x() - ST2->width(), gap / 2 + (topH - ST2->height()) / 2);
    PlaceTitleBetween(ST1, s, Bask->x() + Bask->width() + gap, ST2->x() - gap, gap / 2, topH);
    const int top = gap / 2 + topH + gap;

    // The type column: its heading, then one row per type, two lines high for
    // the two-line names; the names a size smaller where the column would pass
    // the window's bottom or take more than half its width.
    const int ww = PlaceTextWidth(kPlaceFontName, s, fsNone, "WW");
    PlaceLabelAt(Label3, s, 0, 0);
    const int rowsTop = top + Label3->height();
    const int lines = 4 * 2 + 3;
    auto columnHeight = [&](int size) { return lines * NameHeight(size) + 7 * (NameHeight(size) / 4); };
    nameSize_ = s;
    while (nameSize_ > ReadableSize(s) &&
           (rowsTop + columnHeight(nameSize_) > H - m || ww + NamesWidth(nameSize_) > W / 2 - m))
        --nameSize_;
    const int colW = std::max(ww + NamesWidth(nameSize_), Label3->width());
    const int columnX = W - m - colW;
    Label3->move(columnX, top);
    const int hN = NameHeight(nameSize_), pitchGap = hN / 4;
    int y = rowsTop;
    for (std::size_t k = 0; k < RB.size(); ++k) {
        const int rowH = (k < 4 ? 2 : 1) * hN + pitchGap;
        QRadioButton* r = RB[k];
        r->setGeometry(columnX, y, ww, std::min(r->height(), rowH));
        rowMiddle(r, y, rowH - pitchGap);
        y += rowH;
    }
    Image3->setGeometry(columnX + ww, rowsTop, std::min(colW - ww, W - columnX - ww), std::min(y, H) - rowsTop);

    // The bottom row: "Выход", "tabl" and the two hints beside them, as large
    // as fits in what the row leaves left of the type column.
    const int right = columnX - gap;
    const int bottomH = std::max(Bexit->height(), CB->height());
    const int bottomY = H - m - bottomH;
    Bexit->move(m, bottomY + (bottomH - Bexit->height()) / 2);
    CB->move(Bexit->x() + Bexit->width() + gap, bottomY + (bottomH - CB->height()) / 2);
    const int hintsX = CB->x() + CB->width() + gap;
    int hintSize = s;
    for (; hintSize > kFontMin; --hintSize) {
        PlaceLabelAt(Label1, hintSize, 0, 0);
        PlaceLabelAt(Label2, hintSize, 0, 0);
        if (hintsX + std::max(Label1->width(), Label2->width()) <= right &&
            Label1->height() + Label2->height() <= bottomH + gap)
            break;
    }
    const int hintsY = bottomY + (bottomH - Label1->height() - Label2->height()) / 2;
    Label1->move(hintsX, std::max(bottomY - gap / 2, hintsY));
    Label2->move(hintsX, Label1->y() + Label1->height());

    // The rows of buttons and the answer field, each control after the one
    // before where it still fits left of the column, else on a new row.
    int x = m, rowTop = top, rowH = 0;
    auto flow = [&](QWidget* c) {
        if (x > m && x + c->width() > right) {
            rowTop += rowH + gap;
            x = m;
            rowH = 0;
        }
        c->move(x, rowTop);
        x += c->width() + gap;
        rowH = std::max(rowH, c->height());
    };
    flow(Bnext);
    flow(Btest);
    // "Ответ:" and its field stay together; the letter hint after them.
    {
        const int pairW = ST3->width() + Edit1->width();
        if (x > m && x + pairW > right) {
            rowTop += rowH + gap;
            x = m;
            rowH = 0;
        }
        ST3->move(x, rowTop);
        Edit1->move(x + ST3->width(), rowTop);
        x += pairW + gap;
        rowH = std::max({rowH, ST3->height(), Edit1->height()});
    }
    // The letter hint a little smaller where that keeps it on the field's row;
    // on a row of its own at the controls' size where even that does not.
    PlaceStaticAt(ST4, s, 0, 0);
    for (int hint = s; hint > ReadableSize(s) && x + ST4->width() > right;) PlaceStaticAt(ST4, --hint, 0, 0);
    if (x + ST4->width() > right) PlaceStaticAt(ST4, s, 0, 0);
    flow(ST4);
    // Each row's controls on the row's middle line.
    for (QWidget* c : std::initializer_list<QWidget*>{Bnext, Btest, ST3, Edit1, ST4}) {
        int h = 0;
        for (QWidget* d : std::initializer_list<QWidget*>{Bnext, Btest, ST3, Edit1, ST4})
            if (d->y() == c->y()) h = std::max(h, d->height());
        rowMiddle(c, c->y(), h);
    }
    const int imagesTop = rowTop + rowH + gap;

    // The question and the answer image share the height left, with "Дать
    // правильное решение" between them: the question as much as its tallest
    // type needs at the window's size, within a third and two thirds of it.
    const int imagesRoom = bottomY - gap - imagesTop - Bres->height() - 2 * gap;
    int questionNeed = 0;
    {
        // Measuring makes an example current: the one on display stays so.
        const GeomExample shown = GeomCur;
        Canvas* old = CurCanvas;
        CurCanvas = &Image1->Canvas();
        const int digitH = TextH(WinFontSize, "2");
        for (int t = 1; t <= TypeCount(); ++t) {
            int h = 0, w = 0, up = 0;
            GeomMeasureQuestion(t, 1, WinFontSize, h, w, up);
            questionNeed = std::max(questionNeed, digitH + h + digitH / 2);
        }
        CurCanvas = old;
        GeomCur = shown;
    }
    const int questionH = std::max(1, std::clamp(questionNeed, imagesRoom / 3, imagesRoom * 2 / 3));
    const int imageW = std::max(1, right - m);
    Image1->setGeometry(m, imagesTop, imageW, questionH);
    RightEdge = Image1->width();
    Bres->move(m, Image1->y() + Image1->height() + gap);
    Image2->setGeometry(m, Bres->y() + Bres->height() + gap, imageW,
                        std::max(1, bottomY - gap - (Bres->y() + Bres->height() + gap)));
    // The table of squares, while "tabl" is checked, over the type column.
    Image4->setGeometry(columnX, rowsTop, colW, std::max(1, H - m - rowsTop));
    Image4->raise();
    int widest = 0;
    for (QWidget* c : std::initializer_list<QWidget*>{Bnext, Btest, Edit1, ST4, Bres})
        widest = std::max(widest, c->x() + c->width());
    return widest <= right && imagesRoom >= H / 2;
}

std::vector<ShortString> TFgeom::TypeNames() {
    // Two lines for each of the first four types, one for the last two.
    static constexpr Txt kNames[] = {Txt::GeomType1a, Txt::GeomType1b, Txt::GeomType2a, Txt::GeomType2b,
                                     Txt::GeomType3a, Txt::GeomType3b, Txt::GeomType4a, Txt::GeomType4b,
                                     Txt::GeomType5,  Txt::GeomType6};
    std::vector<ShortString> names;
    for (Txt t : kNames) names.push_back(LangText(t));
    return names;
}

void TFgeom::DrawTypeSamples() {
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    ClearCanvas();
    SaveFont();
    SetBold();
    const int s = nameSize_;
    const int h = TextH(s, "2");
    const int x = TextW(s, "1");
    const std::vector<ShortString> names = TypeNames();
    const ShortString lines[7][2] = {{names[0], names[1]}, {names[2], names[3]}, {names[4], names[5]},
                                     {names[6], names[7]}, {names[8], ""}, {names[9], ""}, {TxtAny, ""}};
    for (std::size_t k = 0; k < RB.size() && k < 7; ++k) {
        const bool two = !lines[k][1].empty();
        // Laid out anew: each name centred on its radio button; at the
        // fractions, two-line names half a line above it.
        const int middle = RB[k]->y() + RB[k]->height() / 2 - Image3->y();
        const int y = flowing_ ? middle - (two ? h : h / 2) : RB[k]->y() - Image3->y() - (two ? h / 2 : 0);
        WriteText(x, y, s, lines[k][0]);
        if (two) WriteText(x, y + h, s, lines[k][1]);
    }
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
    // As large as the table's image holds.
    const auto table = [](int size) {
        const int h = TextH(size, "2");
        for (int n = 11; n <= 19; ++n)
            WritePowers(h / 2, h / 2 + (n - 11) * 7 * h / 4, size, IntToStr(n) + "^2 = " + IntToStr(n * n));
    };
    table(FittingSize(WinFontSize, Image4->width(), Image4->height(), table));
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

CheckOutcome TFgeom::CheckAnswer(int size) {
    // The module's current example: the one on display, as DrawQuestion made it.
    return GeomCheckAnswer(FieldText(Edit1), x0_, y0_, size, Image2->width());
}

void TFgeom::DrawCurrentSolution(int size) {
    CurCanvas->SetFontColor(clBlack);
    GeomDrawSolution(x0_, y0_, size, CurType, CurVariant);
}

}  // namespace trv
