// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/choice_frame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "drawing/draw_state.h"
#include "drawing/extent_canvas.h"
#include "drawing/forms/place.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "trainers/trainer_info.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "trainers/choice.h"
#include "trainers/forms/fit_size.h"

namespace trv {

// Joins one trainer's drawing functions and choice list, passed in as core, to the shared window
// behaviour. Activated readies the list, which this class uses through a pointer and closes in
// both done and the destructor. PlaceControls settles LayoutSize through the derived PlaceAt, and
// the drawing methods then fit their content to the images that placement left. X0 and Y0, set by
// SetupImages, are the common origin of question, solution and verdict, so a derived window has to
// call it before anything is drawn.
ChoiceTrainerFrame::ChoiceTrainerFrame(const TrainerInfo& info, const ChoiceCore& core, QWidget* parent)
    : TrainerFrame(info, parent), core_(core) {
    ST3 = new QLabel(this);
    Edit1 = new QLineEdit(this);
    ST4 = new QLabel(this);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    AddAnswerEdit(Edit1);
    TypesCaption->hide();  // these windows draw their type labels (and heading) themselves
    clicks_.Attach(QuestionImage, Edit1, core_.list, [this] { AnswerChange(); });
}

// A window can be destroyed without done having run, so the list is closed here too; after a
// normal close this is the second call on the same list.
ChoiceTrainerFrame::~ChoiceTrainerFrame() { CloseChoiceList(*core_.list); }

void ChoiceTrainerFrame::done(int r) {
    CloseChoiceList(*core_.list);
    TrainerFrame::done(r);
}

void ChoiceTrainerFrame::SetupImages(int w1, int h1, int w2, int h2) {
    SetupImage(QuestionImage, w1, h1);
    SetupImage(AnswerImage, w2, h2);
    SetupImage(SamplesImage, ScreenWidth() / 3, ScreenHeight() * 9 / 10);
    // Measured on the answer canvas, so this follows its SetupImage: a canvas 1000 by 600 gives
    // the origin (20, 20).
    X0 = AnswerImage->Canvas().Width() / 50;
    Y0 = AnswerImage->Canvas().Height() / 30;
}

void ChoiceTrainerFrame::Activated() {
    LineW = 1;
    FreeEntries(core_.list->entries);
    core_.list->windowClosed = false;
}

// Each trial really moves the controls, so the last PlaceAt call leaves the final layout. The size
// drops by one until the rectangles are inside and disjoint, or stops at the smallest size even if
// they still collide.
void ChoiceTrainerFrame::PlaceControls() {
    LayoutSize = FittingLayoutSize(WinFontSize, this, [this](int size) { return PlaceAt(size); });
}

void ChoiceTrainerFrame::PlaceAnswerControls(int s, double ex, double ey, int editChars, double editX) {
    ST3->setText(ToQt(TxtAnswer));
    ST4->setText(ToQt(LangText(Txt::ChoiceLetters)));
    Label1->setText(ToQt(LangText(Txt::ChoiceClickHint1)));
    Label2->setText(ToQt(LangText(Txt::ChoiceClickHint2)));
    PlaceStaticAt(ST3, s, ex, ey);
    PlaceEditAt(Edit1, s, editChars, editX, ey);
    // This replaces the position PlaceEditAt gave, so the field follows the caption's width in the
    // current language.
    Edit1->move(ST3->x() + ST3->width(), ST3->y());
    PlaceStaticAt(ST4, s, ex, 0.27);
    PlaceLabelAt(Label1, s, 0.02, 0.8);
    PlaceLabelAt(Label2, s, 0.02, 0.85);
}

std::vector<QRect> ChoiceTrainerFrame::Parts(std::initializer_list<QWidget*> column,
                                             std::initializer_list<QWidget*> more) {
    // A null rectangle adds nothing to a union. Column members may overlap one another, since only
    // their common block is compared; a widget passed in both column and more would collide with
    // that block.
    QRect block;
    for (QWidget* w : column) block = block.united(w->geometry());
    for (QRadioButton* r : Radios) block = block.united(r->geometry());
    std::vector<QRect> parts{block};
    for (QWidget* w : {static_cast<QWidget*>(TitleText), static_cast<QWidget*>(QuestionImage),
                       static_cast<QWidget*>(AnswerImage), static_cast<QWidget*>(FontCaption),
                       static_cast<QWidget*>(FontSpin), static_cast<QWidget*>(NextButton),
                       static_cast<QWidget*>(SolutionButton), static_cast<QWidget*>(CheckButton),
                       static_cast<QWidget*>(ExitButton), static_cast<QWidget*>(InfoButton),
                       static_cast<QWidget*>(ST3), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(ST4),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)})
        parts.push_back(w->geometry());
    for (QWidget* w : more) parts.push_back(w->geometry());
    return parts;
}

void ChoiceTrainerFrame::KeepInside(QWidget* w, int windowWidth) {
    // In a window 800 wide, a control 120 wide at x = 700 would end at 820 and moves to 680. One
    // wider than the window goes to 0 and still sticks out on the right.
    if (w->x() + w->width() > windowWidth) w->move(std::max(0, windowWidth - w->width()), w->y());
}

void ChoiceTrainerFrame::DrawTypeSamples() {
    // Saved before DrawBesideLabels, so whatever canvas that override selects, the caller's is
    // restored at the end.
    Canvas* old = CurCanvas;
    DrawBesideLabels();
    CurCanvas = &SamplesImage->Canvas();
    PaintCanvas(clAqua);
    SaveFont();
    SetBold();
    // Turns window coordinates into image ones, an eighth of a radio's height lower: with the
    // image at 100 and radios 24 high, shift is 97, and a radio at 130 gets its label at 33.
    const int shift = SamplesImage->y() - Radios[0]->height() / 8;
    const auto labels = [this, shift](int size) {
        for (std::size_t k = 0; k < Radios.size(); ++k)
            core_.writeLabel(static_cast<int>(k) + 1, 0, Radios[k]->y() - shift, size);
    };
    // The widest label must not run past the column at the largest sizes.
    labels(FittingSize(LayoutSize, SamplesImage->width(), SamplesImage->height(), labels));
    RestoreFont();
    CurCanvas = old;
}

void ChoiceTrainerFrame::DrawCurrentQuestion() {
    DrawFitting(*QuestionImage, WinFontSize,
                [this](int size) { core_.drawQuestion(X0, Y0, size, CurType, CurVariant); });
}

void ChoiceTrainerFrame::DrawCurrentSolution(int size) {
    int y = core_.solutionLower ? Y0 + TextH(size, "2") / 4 : Y0;
    // A first line that rises high (a fraction of powers) starts low enough to be whole.
    const DrawnBox box = MeasureDrawn([&] { core_.drawSolution(X0, y, size, CurType, CurVariant); });
    // The measuring pass used the unshifted y, so the correction is exact: a top at -6 adds 7 and
    // puts it at 1.
    if (!box.empty && box.top < 1) y += 1 - box.top;
    core_.drawSolution(X0, y, size, CurType, CurVariant);
}

CheckOutcome ChoiceTrainerFrame::CheckAnswer(int size) {
    return CheckChoiceAnswer(*core_.list, FieldText(Edit1), X0, Y0, size, LangText(core_.inputError),
                             LangText(core_.hint), Image2->width());
}

}  // namespace trv
