// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/Uquadr.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "answers/answers.h"
#include "answers/entry_item.h"
#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "platform/cp1251.h"
#include "platform/image_box.h"
#include "platform/system.h"
#include "trainers/answer_samples.h"
#include "trainers/quadr.h"
#include "trainers/trainer_info.h"

namespace trv {

TFquadr::TFquadr(QWidget* parent) : TrainerFrame(QuadrInfo(), parent) {
    Image4 = new ImageBox(this);
    Image5 = new ImageBox(this);
    CB = new QCheckBox(ToQt(ShortString("tabl")), this);
    connect(CB, &QCheckBox::clicked, this, [this] { CBClick(); });

    const int sw = ScreenWidth(), sh = ScreenHeight();
    SetupImage(Image1, sw / 2, sh / 4);
    SetupImage(Image2, sw * 4 / 5, sh * 3 / 4);
    SetupImage(Image3, sw / 3, sh / 3);
    SetupImage(Image4, sw / 2, sh / 3);
    SetupImage(Image5, sw / 7, sh * 2 / 3);
    x0_ = Image2->Canvas().Width() / 50;
    y0_ = Image2->Canvas().Height() / 30;
    Image5->setVisible(false);

    Image1->OnMouseDown = [this](int x, int y, Qt::MouseButton) { Image1MouseDown(x, y); };
    Image1->OnClick = [this](int, int) { Image1Click(); };
    Image1->OnDblClick = [this](int, int) { Image1Click(); };
    Image2->OnMouseMove = [this](int x, int y) { Image2MouseMove(x, y); };
    Image2->OnClick = [this](int x, int y) { Image2Click(x, y); };
    Image2->OnDblClick = [this](int x, int y) { Image2Click(x, y); };
}

TFquadr::~TFquadr() { FreeAnswerLine(); }

void TFquadr::FreeAnswerLine() {
    // The frame must not touch the fields once they are gone.
    AnswerEdits.clear();
    for (const AnswerWidget& w : widgets_) delete w.widget;
    widgets_.clear();
    FreeEntries(entries_);
}

void TFquadr::Activated() {
    QuestionLeft = x0_;
    LineW = 1;
    FreeAnswerLine();
}

void TFquadr::PlaceControls() {
    const int s = WinFontSize;
    const int W = width();
    const int H = height();

    PlaceStaticAt(ST1, s, 0.43, 0.01);
    Image1->setGeometry(RoundHalfEven(0.01 * W), RoundHalfEven(0.09 * H), RoundHalfEven(0.43 * W),
                        RoundHalfEven(0.23 * H));
    RightEdge = Image1->width();
    Image2->setGeometry(RoundHalfEven(0.01 * W), RoundHalfEven(0.4 * H), RoundHalfEven(0.5 * W),
                        RoundHalfEven(0.36 * H));
    // The picture is the size of the control, so the reference link written at
    // its bottom is in sight.
    SetupImage(Image2, Image2->width(), Image2->height());
    PlaceButtonAt(Button1, s, 0.01, 0.01);
    PlaceButtonAt(Button2, s, 0.01, 0.33);
    PlaceButtonAt(Button3, s, 0.1, 0.3);
    Button3->move(Image2->x(), Image2->y() + Image2->height() + Image2->height() / 10);
    PlaceStaticAt(ST4, s, 0.02, 0.9);
    PlaceSpinAt(SpinEdit1, s, 0.1, 0.9);
    SpinEdit1->move(ST4->x() + ST4->width(), SpinEdit1->y());
    PlaceButtonAt(Button4, s, 0.3, 0.9);
    PlaceButtonAt(Button5, s - 2, 0.65, 0.25);
    const double ys[] = {0.41, 0.46, 0.51, 0.56, 0.61};
    for (std::size_t k = 0; k < RB.size(); ++k) {
        PlaceRadio(RB[k], ShortString(), s, 0.55, ys[k]);
        RB[k]->resize(RoundHalfEven(0.02 * W), RB[k]->height());
    }
    PlaceStaticAt(ST5, s, 0.55, 0.35);
    const int ww = PlaceTextWidth(kPlaceFontName, s, fsNone, "WW");
    Image3->setGeometry(RB[0]->x() + ww, ST5->y() + ST5->height(), 5 * ww, RoundHalfEven(0.45 * H));
    Image4->setGeometry(RoundHalfEven(0.55 * W), RoundHalfEven(0.7 * H), RoundHalfEven(0.42 * W),
                        RoundHalfEven(0.29 * H));
    PlaceCheckBox(CB, "tabl", s, 0.9, 0.01);
    Image5->setGeometry(RoundHalfEven(0.85 * W), RoundHalfEven(0.07 * H), RoundHalfEven(0.14 * W),
                        RoundHalfEven(0.63 * H));
    Image5->setVisible(CB->isChecked());
}

void TFquadr::DrawTypeSamples() {
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    PaintCanvas(clAqua);
    SaveFont();
    SetBold();
    for (std::size_t k = 0; k < RB.size(); ++k) {
        const int y = RB[k]->y() - (Image3->y() - RB[k]->height() / 6);
        const ShortString s = k < static_cast<std::size_t>(TypeCount())
                                  ? Info().Type(static_cast<int>(k) + 1).sample
                                  : LangText("любой тип"_cp, 5, 4);
        WriteMarkup(0, y, WinFontSize, s);
    }
    RestoreFont();
    CurCanvas = &Image4->Canvas();
    DrawAnswerSamples(LangText("Варианты записи чисел:"_cp, 5, 2), WinFontSize);
    CurCanvas = &Image5->Canvas();
    DrawSquaresTable(WinFontSize);
    CurCanvas = old;
}

// The build step: the question with its boxes on Image1, and the answer
// controls made from the entry list, all hidden until a count is chosen.
void TFquadr::DrawCurrentQuestion() {
    FreeAnswerLine();
    ClearImage(Image2);
    ClearImage(Image1);
    CurCanvas = &Image1->Canvas();
    const int s = WinFontSize;
    QuadrBuildAnswerEntry(Image1->width() / 20, TextH(s, "2") / 5, s, CurType, CurVariant, entries_);
    const double W = width(), H = height();
    for (EntryItem* e = entries_; e; e = e->Next) {
        const double fx = e->X / W + 0.45;
        const double fy = (Image1->y() + e->Y) / H;
        QWidget* w = nullptr;
        switch (e->Kind) {
            case ekEdit: {
                auto* edit = new QLineEdit(this);
                SetControlFontStyle(edit, fsBold);
                PlaceEditAt(edit, s, e->W, fx, fy);
                edit->setText(ToQt(e->Text));
                w = edit;
                break;
            }
            case ekStatic: {
                auto* label = new QLabel(ToQt(e->Text), this);
                SetControlFontStyle(label, fsBold);
                PlaceStaticAt(label, s + e->H, fx, fy);
                w = label;
                break;
            }
            case ekBar: {
                auto* bar = new QFrame(this);
                bar->setAutoFillBackground(true);
                SetWidgetColor(bar, clBlack);
                bar->setGeometry(RoundHalfEven(fx * W), RoundHalfEven(fy * H), e->W, e->H);
                w = bar;
                break;
            }
            case ekChoice: e->Selected = false; break;
            default: break;
        }
        if (!w) continue;
        w->setVisible(false);
        widgets_.push_back({e, w});
    }
    // Tab order as the fields were made: x1 whole, numerator, denominator, then x2.
    for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it)
        if (auto* edit = qobject_cast<QLineEdit*>(it->widget)) AddAnswerEdit(edit);
    chosen_ = -1;
}

void TFquadr::Image1MouseDown(int x, int y) {
    downX_ = x;
    downY_ = y;
}

void TFquadr::Image1Click() {
    ClearImage(Image2);
    for (EntryItem* e = entries_; e; e = e->Next) {
        if (e->Kind != ekChoice) continue;
        if (downX_ < e->X || downX_ > e->W || downY_ < e->Y || downY_ > e->H) continue;
        for (const AnswerWidget& w : widgets_) w.widget->setVisible((w.entry->Group & e->Group) != 0);
        for (EntryItem* b = entries_; b; b = b->Next)
            if (b->Kind == ekChoice) b->Selected = b == e;
        chosen_ = e->Group / 2;
        // The first field of the chosen count takes the typing.
        for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it)
            if (it->widget->isVisible() && qobject_cast<QLineEdit*>(it->widget)) {
                it->widget->setFocus();
                break;
            }
        return;
    }
}

void TFquadr::CheckAnswer() {
    for (const AnswerWidget& w : widgets_)
        if (auto* edit = qobject_cast<QLineEdit*>(w.widget)) w.entry->Text = FieldText(edit);
    QuadrCheck(chosen_, entries_, &Image2->Canvas(), x0_, y0_, WinFontSize);
}

void TFquadr::DrawCurrentSolution() {
    QuadrDrawSolution(x0_, CurType == 2 ? 3 * y0_ / 2 : y0_, WinFontSize, CurType, CurVariant);
}

void TFquadr::CBClick() { Image5->setVisible(CB->isChecked()); }

void TFquadr::Image2MouseMove(int x, int y) {
    if (RefArticle == 0) return;
    Canvas* old = CurCanvas;
    CurCanvas = &Image2->Canvas();
    HighlightSeeReference(WinFontSize, x, y);
    CurCanvas = old;
}

void TFquadr::Image2Click(int x, int y) {
    if (OnSeeReference(x, y)) ShowArticle(RefArticle, RefAnchor);
}

}  // namespace trv
