// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/Uquadr.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <algorithm>

#include "answers/answers.h"
#include "answers/entry_item.h"
#include "answers/int_answer.h"
#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "foundation/forms/font_spin.h"
#include "foundation/lang.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "trainers/answer_samples.h"
#include "trainers/forms/see_reference.h"
#include "trainers/forms/fit_size.h"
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
    WireSeeReference(Image2, WinFontSize);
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
    const int H = LayoutHeight();

    PlaceButtonAt(Button1, s, 0.01, 0.01);
    const int gap = Button1->height() / 4;
    PlaceCheckBox(CB, "tabl", s, 0.9, 0.01);
    KeepCaptionWhole(CB);
    CB->move(std::min(CB->x(), W - CB->width()), CB->y());
    // The title between "Следующий пример" and "tabl", a size smaller where it
    // does not fit there at the window's size.
    int titleSize = s;
    do {
        PlaceStaticAt(ST1, titleSize, 0.43, 0.01);
        ST1->move(std::max(ST1->x(), Button1->x() + Button1->width() + gap), ST1->y());
    } while (ST1->x() + ST1->width() + gap > CB->x() && --titleSize >= kFontMin);
    const int left = RoundHalfEven(0.01 * W);
    Image1->setGeometry(left, std::max(RoundHalfEven(0.09 * H), Button1->y() + Button1->height() + gap / 2),
                        QuestionWidth(RoundHalfEven(0.43 * W), left), RoundHalfEven(0.23 * H));
    RightEdge = Image1->width();
    {
        // Tall enough for the whole question with its choice boxes (large fonts).
        Canvas* old = CurCanvas;
        CurCanvas = &Image1->Canvas();
        SaveFont();
        CurCanvas->SetFontStyle(fsNone);
        TextSize(s, "2", DigitW, DigitH);
        RestoreFont();
        int h = 0, w = 0, top = 0;
        QuadrMeasureQuestion(CurVariant > 0 ? CurType : 1, CurVariant > 0 ? CurVariant : 1, s, h, w, top);
        const int need = TextH(s, "2") / 5 + h + TextH(s, "2") / 2;
        CurCanvas = old;
        if (need > Image1->height()) Image1->resize(Image1->width(), need);
    }
    PlaceButtonAt(Button2, s, 0.01, 0.33);
    Button2->move(Button2->x(), std::max(Button2->y(), Image1->y() + Image1->height() + gap));
    int answerWidth = RoundHalfEven(0.5 * W);
    PlaceRadio(RB[0], ShortString(), s, 0.55, 0.41);
    {
        Canvas* old = CurCanvas;
        CurCanvas = &Image2->Canvas();
        const int need = 2 * x0_ + LongestFracVerdictWidth(s);
        CurCanvas = old;
        if (need > answerWidth) answerWidth = std::max(answerWidth, std::min(need, RB[0]->x() - gap - left));
    }
    // Below "Проверить ответ"; at large sizes shorter, so "Дать правильное
    // решение" and the font row below it stay inside the window.
    const int answerTop = std::max(RoundHalfEven(0.4 * H), Button2->y() + Button2->height() + gap);
    const int rows = 2 * (Button2->height() + gap) + Button2->height() / 2;
    Image2->setGeometry(left, answerTop, answerWidth,
                        std::max(Button2->height(), std::min(RoundHalfEven(0.36 * H), H - rows - answerTop)));
    // The picture is the size of the control, so the reference link written at
    // its bottom is in sight.
    SetupImage(Image2, Image2->width(), Image2->height());
    PlaceButtonAt(Button3, s, 0.1, 0.3);
    Button3->move(Image2->x(), Image2->y() + Image2->height() + Image2->height() / 10);
    PlaceStaticAt(ST4, s, 0.02, 0.9);
    PlaceSpinAt(SpinEdit1, s, 0.1, 0.9);
    PlaceButtonAt(Button4, s, 0.3, 0.9);
    // The font row stays below "Дать правильное решение".
    const int below = Button3->y() + Button3->height() + gap - Button4->y();
    if (below > 0)
        for (QWidget* c : std::initializer_list<QWidget*>{ST4, SpinEdit1, Button4}) c->move(c->x(), c->y() + below);
    SpinEdit1->move(ST4->x() + ST4->width(), SpinEdit1->y());
    LiftAboveTally(Image2, {Button3, ST4, SpinEdit1, Button4});
    PlaceButtonAt(Button5, s - 2, 0.65, 0.25);
    PlaceTypeColumn(RoundHalfEven(0.35 * H));
    Image5->setGeometry(RoundHalfEven(0.85 * W), RoundHalfEven(0.07 * H), RoundHalfEven(0.14 * W),
                        RoundHalfEven(0.63 * H));
    Image5->setVisible(CB->isChecked());
}

// "типы заданий:" at top, the radio buttons below it 0.05 of the height apart
// (never on each other or on the heading), their samples beside them, and
// "Варианты записи чисел:" below the column, inside the window.
void TFquadr::PlaceTypeColumn(int top) {
    const int s = WinFontSize;
    const int W = width();
    const int H = LayoutHeight();
    const int gap = Button1->height() / 4;
    typesTop_ = top;
    // Right of "Дать правильное решение" where a large font widens it into the column.
    const int columnX = std::max(RoundHalfEven(0.55 * W), Button3->x() + Button3->width() + gap);
    const double fx = static_cast<double>(columnX) / W;
    PlaceStaticAt(ST5, s, fx, 0.35);
    ST5->move(ST5->x(), top);
    const int below = top - RoundHalfEven(0.35 * H);
    int step = 0;
    for (std::size_t k = 0; k < RB.size(); ++k) {
        PlaceRadio(RB[k], ShortString(), s, fx, 0.41 + 0.05 * static_cast<double>(k));
        // Wide enough for an indicator that grows with the size.
        RB[k]->resize(std::max(RoundHalfEven(0.02 * W), RB[k]->fontMetrics().height() * 3 / 5 + 6), RB[k]->height());
        if (k == 1) step = RB[1]->y() - RB[0]->y();
    }
    // A row holds an indicator of the style's own size and half the text's
    // height at least (the style grows it with the text, within the button).
    const int row = std::max(RB[0]->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight) + 2,
                             RB[0]->fontMetrics().height() / 2 + 4);
    const int rows = static_cast<int>(RB.size());
    // Where even rows that close leave the column past the window's bottom
    // (answer lines reaching down over it at the largest sizes), the heading
    // takes a smaller size, down to the readable one.
    for (int headingSize = s - 1; ST5->y() + ST5->height() + rows * row > H && headingSize >= ReadableSize(s);
         --headingSize) {
        PlaceStaticAt(ST5, headingSize, fx, 0.35);
        ST5->move(ST5->x(), top);
    }
    const int first = std::max(RB[0]->y() + below, ST5->y() + ST5->height());
    // Closer together where the column would pass the window's bottom.
    step = std::max(row, std::min(step, (H - first) / rows));
    for (std::size_t k = 0; k < RB.size(); ++k) {
        QRadioButton* r = RB[k];
        r->setGeometry(r->x(), first + static_cast<int>(k) * step, r->width(), std::max(row, std::min(r->height(), step)));
    }
    const QRadioButton* last = RB.back();
    const int samplesTop = std::max(RoundHalfEven(0.7 * H), last->y() + last->height() + gap);
    const int samplesX = std::max(RoundHalfEven(0.55 * W), Button3->x() + Button3->width() + gap);
    Image4->setGeometry(samplesX, samplesTop, std::min(RoundHalfEven(0.42 * W), W - samplesX),
                        std::max(1, std::min(RoundHalfEven(0.29 * H), H - samplesTop)));
    // Left out where the largest sizes on a small screen leave it no room.
    Image4->setVisible(samplesTop + 3 * ST5->height() <= H);
    const int ww = PlaceTextWidth(kPlaceFontName, s, fsNone, "WW");
    const int samplesY = ST5->y() + ST5->height();
    const int typesX = RB[0]->x() + ww;
    Image3->setGeometry(typesX, samplesY, std::min(5 * ww, W - typesX),
                        std::max(1, std::min(RoundHalfEven(0.45 * H),
                                             (Image4->isVisible() ? Image4->y() : H) - samplesY)));
}

// Where the answer lines reach the type column (large fonts), the column, its
// samples and "Варианты записи чисел:" move down, and "?" moves beside the lines.
void TFquadr::ClearTheAnswerLines() {
    QRect block;
    for (const AnswerWidget& w : widgets_)
        if (w.entry->Group != kNoRootsMask) block = block.united(w.widget->geometry());
    if (block.isNull()) return;
    const int gap = Button1->height() / 4;
    if (Button5->geometry().intersects(block.adjusted(-gap, -gap, gap, gap))) {
        // Beside the lines, else beside "Проверить ответ", else below the lines.
        const QRect besideCheck(Button2->x() + Button2->width() + 2 * gap, Button2->y(), Button5->width(),
                                Button5->height());
        if (block.right() + 2 * gap + Button5->width() <= width()) {
            Button5->move(block.right() + 2 * gap, Button5->y());
        } else if (!besideCheck.intersects(block.adjusted(-gap, -gap, gap, gap)) && besideCheck.right() < width()) {
            Button5->move(besideCheck.topLeft());
        } else {
            Button5->move(std::min(Button5->x(), width() - Button5->width()), block.bottom() + gap);
            block = block.united(Button5->geometry());
        }
    }
    // Only where the lines reach over the column.
    const int top = block.right() + gap > RB[0]->x() ? std::max(RoundHalfEven(0.35 * LayoutHeight()), block.bottom() + gap)
                                                     : RoundHalfEven(0.35 * LayoutHeight());
    if (top == typesTop_) return;
    PlaceTypeColumn(top);
    DrawTypeSamples();
}

void TFquadr::DrawTypeSamples() {
    Canvas* old = CurCanvas;
    CurCanvas = &Image3->Canvas();
    PaintCanvas(clAqua);
    SaveFont();
    SetBold();
    std::vector<ShortString> samples;
    for (int t = 1; t <= static_cast<int>(RB.size()); ++t)
        samples.push_back(t <= TypeCount() ? Info().Type(t).sample : LangText(Txt::QuadrAnyType));
    // A size at which every sample fits beside the radio buttons, and a drop
    // that keeps the first one's exponent inside the image.
    const int room = std::min(Image3->width(), width() - Image3->x());
    int size = WinFontSize;
    auto widest = [&](int sz) {
        int w = 0;
        for (const ShortString& m : samples) {
            PutMarkup(0, 0, sz, false, m);
            w = std::max(w, LastW);
        }
        return w;
    };
    const int first = RB[0]->y() - (Image3->y() - RB[0]->height() / 6);
    auto dropAt = [&](int sz) {
        PutMarkup(0, 0, sz, false, samples[0]);
        return std::max(0, LastH - TextH(sz, "2") - first);
    };
    // The last one inside the image too (where the column's image ends at the
    // ways of writing below it).
    const QRadioButton* last = RB.back();
    auto lastBottom = [&](int sz) {
        return last->y() - (Image3->y() - last->height() / 6) + dropAt(sz) + TextH(sz, "2");
    };
    // Where the radio buttons had to close up, the samples keep apart too.
    const int pitch = RB[1]->y() - RB[0]->y();
    while (size > kFontMin &&
           (widest(size) > room || TextH(size, "2") * 5 / 4 > pitch || lastBottom(size) >= Image3->height()))
        --size;
    const int drop = dropAt(size);
    for (std::size_t k = 0; k < RB.size(); ++k) {
        const int y = RB[k]->y() - (Image3->y() - RB[k]->height() / 6) + drop;
        WriteMarkup(0, y, size, samples[k]);
    }
    RestoreFont();
    CurCanvas = &Image4->Canvas();
    const ShortString heading = LangText(Txt::QuadrSamplesHeading);
    DrawAnswerSamples(heading, Image4->width(), Image4->height(),
                      AnswerSamplesSize(heading, Image4->width(), Image4->height(), WinFontSize));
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
    const double W = width(), H = LayoutHeight();
    // Beside the question image, also when a wide question has widened it.
    const double base = std::max(0.45, (Image1->x() + Image1->width()) / W);
    for (EntryItem* e = entries_; e; e = e->Next) {
        const double fx = e->X / W + base;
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
                // The letter and its index stay readable at the smallest sizes.
                PlaceStaticAt(label, std::max(kFontMin, s + e->H), fx, fy);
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
    PlaceAnswerLines();
    // Tab order as the fields were made: x1 whole, numerator, denominator, then x2.
    for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it)
        if (auto* edit = qobject_cast<QLineEdit*>(it->widget)) AddAnswerEdit(edit);
    chosen_ = -1;
}

// At large fonts: the lines keep below the title, and the second line goes
// under the first where it would pass the window's edge.
void TFquadr::PlaceAnswerLines() {
    const int gap = Button1->height() / 4;
    QWidget* whole1 = nullptr;
    QWidget* whole2 = nullptr;
    QRect first, second;
    int top = height();
    for (const AnswerWidget& w : widgets_) {
        top = std::min(top, w.widget->y());
        if (w.entry->Group == kTwoRootsMask) second = second.united(w.widget->geometry());
        else if (w.entry->Group != kNoRootsMask) first = first.united(w.widget->geometry());
        if (w.entry == NthEdit(entries_, 3)) whole2 = w.widget;
        if (w.entry == NthEdit(entries_, 6)) whole1 = w.widget;
    }
    // Each piece of a line right of the one before it: the real fonts (and the
    // smallest readable size of the letter and index) may make a piece a little
    // wider than the layout measured. The second line moves with the first.
    auto pushApart = [&](int group, bool alsoLineTwo) {
        std::vector<QWidget*> line;
        for (const AnswerWidget& w : widgets_)
            if (w.entry->Group == group) line.push_back(w.widget);
        std::sort(line.begin(), line.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        int right = -1;
        for (std::size_t k = 0; k < line.size();) {
            const int x = line[k]->x();
            const int by = right < 0 ? 0 : right + 1 - x;
            if (by > 0) {
                for (std::size_t m = k; m < line.size(); ++m) line[m]->move(line[m]->x() + by, line[m]->y());
                if (alsoLineTwo)
                    for (const AnswerWidget& w : widgets_)
                        if (w.entry->Group == kTwoRootsMask) w.widget->move(w.widget->x() + by, w.widget->y());
            }
            // Pieces at one x (numerator, denominator, bar) form one column.
            const int columnX = line[k]->x();
            for (; k < line.size() && line[k]->x() == columnX; ++k) right = std::max(right, columnX + line[k]->width());
        }
    };
    pushApart(kOneRootMask | kTwoRootsMask, true);
    pushApart(kTwoRootsMask, false);
    second = QRect();
    for (const AnswerWidget& w : widgets_)
        if (w.entry->Group == kTwoRootsMask) second = second.united(w.widget->geometry());
    const int down = std::max(0, std::max(ST1->y() + ST1->height(), CB->y() + CB->height()) + 2 - top);
    const bool wrap = whole1 && whole2 && second.right() >= width() - gap;
    const int dx = wrap ? whole2->x() - whole1->x() : 0;
    const int dy = wrap ? first.height() + gap : 0;
    for (const AnswerWidget& w : widgets_) {
        const bool lineTwo = w.entry->Group == kTwoRootsMask;
        w.widget->move(w.widget->x() - (lineTwo ? dx : 0), w.widget->y() + down + (lineTwo ? dy : 0));
    }
    ClearTheAnswerLines();
}

void TFquadr::Image1MouseDown(int x, int y) {
    downX_ = x;
    downY_ = y;
}

void TFquadr::Image1Click() {
    AnswerChange();
    for (EntryItem* e = entries_; e; e = e->Next) {
        if (e->Kind != ekChoice) continue;
        if (downX_ < e->X || downX_ > e->W || downY_ < e->Y || downY_ > e->H) continue;
        Choose(e);
        return;
    }
}

void TFquadr::keyPressEvent(QKeyEvent* k) {
    // Outside the answer fields the digits 0, 1, 2 choose the count, as a click on its box.
    const int count = k->key() - Qt::Key_0;
    if (k->modifiers() == Qt::NoModifier && count >= 0 && count <= 2 && !qobject_cast<QLineEdit*>(focusWidget()))
        for (EntryItem* e = entries_; e; e = e->Next)
            if (e->Kind == ekChoice && e->Group == (1 << count)) {
                AnswerChange();
                Choose(e);
                k->accept();
                return;
            }
    TrainerFrame::keyPressEvent(k);
}

void TFquadr::Choose(EntryItem* e) {
    for (const AnswerWidget& w : widgets_) w.widget->setVisible((w.entry->Group & e->Group) != 0);
    for (EntryItem* b = entries_; b; b = b->Next)
        if (b->Kind == ekChoice) b->Selected = b == e;
    chosen_ = e->Group / 2;
    FrameChosenCount();
    // The first field of the chosen count takes the typing.
    for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it)
        if (it->widget->isVisible() && qobject_cast<QLineEdit*>(it->widget)) {
            it->widget->setFocus();
            break;
        }
}

void TFquadr::FrameChosenCount() {
    Canvas* old = CurCanvas;
    CurCanvas = &Image1->Canvas();
    for (const EntryItem* e = entries_; e; e = e->Next) {
        if (e->Kind != ekChoice) continue;
        // A frame two pixels wide just outside the box; white takes an old one away.
        const Color c = e->Selected ? clBlue : clWhite;
        FillBox(e->X - 2, e->Y - 2, e->W + 3, e->Y, c);
        FillBox(e->X - 2, e->H + 1, e->W + 3, e->H + 3, c);
        FillBox(e->X - 2, e->Y, e->X, e->H + 1, c);
        FillBox(e->W + 1, e->Y, e->W + 3, e->H + 1, c);
    }
    CurCanvas = old;
}

CheckOutcome TFquadr::CheckAnswer(int size) {
    for (const AnswerWidget& w : widgets_)
        if (auto* edit = qobject_cast<QLineEdit*>(w.widget)) w.entry->Text = FieldText(edit);
    return QuadrCheck(chosen_, entries_, CurCanvas, x0_, y0_, size);
}

void TFquadr::DrawCurrentSolution(int size) {
    QuadrDrawSolution(x0_, CurType == 2 ? 3 * y0_ / 2 : y0_, size, CurType, CurVariant);
}

void TFquadr::CBClick() { Image5->setVisible(CB->isChecked()); }


}  // namespace trv
