// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/trainer_frame.h"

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
#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "foundation/forms/font_spin.h"
#include "foundation/lang.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"
#include "trainers/forms/fit_size.h"
#include "trainers/task_family.h"
#include "trainers/trainer_info.h"

namespace trv {

namespace {

// A text the trainer does not have gives an empty caption.
ShortString Caption(std::optional<Txt> text) { return text ? LangText(*text) : ShortString(); }

}  // namespace

// Creates and wires the controls but places none of them: positions, sizes and canvases come from
// Arrange, which FormActivate calls once the font size is known. All are children of the window,
// which deletes them.
TrainerFrame::TrainerFrame(const TrainerInfo& info, QWidget* parent)
    : Form(parent), info_(info) {
    SetColor(clAqua);
    const FrameCaptions& c = info.captions;
    TitleText = new QLabel(ToQt(LangText(c.title)), this);
    QuestionImage = new ImageBox(this);
    AnswerImage = new ImageBox(this);
    NextButton = new QPushButton(ToQt(LangText(c.next)), this);
    CheckButton = new QPushButton(ToQt(LangText(c.check)), this);
    SolutionButton = new QPushButton(ToQt(LangText(c.solution)), this);
    ExitButton = new QPushButton(ToQt(LangText(c.exit)), this);
    InfoButton = new QPushButton(ToQt(ShortString("?")), this);
    TypesCaption = new QLabel(ToQt(Caption(c.types)), this);
    // One button for each type and a last one for any type: with 4 types the tags run from 1 to 5,
    // and tag 5 means any. A button's index in Radios is its tag less 1.
    for (int tag = 1; tag <= info.TypeCount() + 1; ++tag) {
        auto* r = new QRadioButton(this);
        SetTag(r, tag);
        // Unlike toggled, clicked is not emitted by setChecked, so checking the first button from
        // code starts no example.
        connect(r, &QRadioButton::clicked, this, [this, tag] { RadioClick(tag); });
        Radios.push_back(r);
    }
    Radios[0]->setChecked(true);
    // With captioned radios the pointer stays null, so code that goes over the three images tests
    // it first.
    if (!info.captionedRadios) SamplesImage = new ImageBox(this);
    FontCaption = new QLabel(ToQt(ShortString("font")), this);
    FontSpin = new QSpinBox(this);
    SetupFontSpin(FontSpin);
    tallyText_ = new QLabel(this);
    SetEscapeButton(ExitButton);

    // The pupil types the answer to the new example at once.
    connect(NextButton, &QPushButton::clicked, this, [this] {
        NextExample();
        FocusAnswer();
    });
    connect(CheckButton, &QPushButton::clicked, this, [this] { CheckClick(); });
    connect(SolutionButton, &QPushButton::clicked, this, [this] { SolutionClick(); });
    connect(ExitButton, &QPushButton::clicked, this, [this] { ExitClick(); });
    connect(InfoButton, &QPushButton::clicked, this, [this] { InfoClick(); });
    // Connected after SetupFontSpin: a value set there must not reach SpinChange, which calls the
    // pure virtual PlaceControls while the derived window is not yet built.
    connect(FontSpin, &QSpinBox::valueChanged, this, [this](int v) { SpinChange(v); });
}

// The images are child widgets, deleted only after this body has run, so their canvases can still
// be compared here.
TrainerFrame::~TrainerFrame() {
    // The drawing state must not keep pointing at this window's canvases.
    for (ImageBox* img : {QuestionImage, AnswerImage, SamplesImage})
        if (img && CurCanvas == &img->Canvas()) CurCanvas = nullptr;
}

int TrainerFrame::TypeCount() const { return info_.TypeCount(); }

const TrainerTally& TrainerFrame::Tally() const { return TallyOf(info_.number); }

// Always taken from the window's font size, even where PlaceTally shrinks the text, so the layout
// height does not depend on the tally's length. A text 16 high gets 16 + 2 + 2 = 20.
int TrainerFrame::TallyRoom() const {
    // The text's height and a little: the line gives the window no more than it must.
    const int h = PlaceTextHeight(kPlaceFontName, WinFontSize, fsNone);
    return h + h / 8 + 2;
}

// At least 1, so that a very low window does not give the placements a zero or negative height.
int TrainerFrame::LayoutHeight() const { return std::max(1, height() - TallyRoom()); }

void TrainerFrame::ShowTally() {
    tallyText_->setText(ToQt(TallyLine(LangText(info_.captions.tally), Tally())));
    PlaceTally();
}

void TrainerFrame::PlaceTally() {
    // Across the bottom line below everything else, a size smaller where a long
    // translation would not fit the window's width at the window's size.
    const int left = std::max(1, width() / 100);
    int size = WinFontSize;
    // Each pass sizes the label to its text, then compares widths: in a window 1200 wide the
    // margin is 12 and the text may take 1176. The last size tried is kFontMin, kept even if the
    // text is still too wide.
    do PlaceStaticAt(tallyText_, size, 0, 0);
    while (tallyText_->width() > width() - 2 * left && --size >= kFontMin);
    const int room = TallyRoom();
    tallyText_->setGeometry(left, LayoutHeight(), tallyText_->width(), room);
}

// Call it after the row is placed, since it works from the present positions. With a layout height
// of 700 and a lowest edge at 712, giver loses 12 and each control of the row moves up by 12; a
// row that already fits is left alone.
void TrainerFrame::LiftAboveTally(QWidget* giver, std::initializer_list<QWidget*> row) {
    int bottom = 0;
    for (QWidget* w : row) bottom = std::max(bottom, w->y() + w->height());
    const int excess = bottom - LayoutHeight();
    if (excess <= 0) return;
    if (giver) {
        const int old = giver->height();
        giver->resize(giver->width(), std::max(1, old - excess));
        // A picture made the size of its control (its reference link at the bottom) stays so.
        auto* image = dynamic_cast<ImageBox*>(giver);
        if (image && image->Canvas().Height() == old) SetupImage(image, image->Canvas().Width(), giver->height());
    }
    for (QWidget* w : row) w->move(w->x(), w->y() - excess);
}

void TrainerFrame::SetupImage(ImageBox* image, int width, int height) {
    image->SetCanvasSize(width, height);
    image->Canvas().SetFontName("Times New Roman");
}

ShortString TrainerFrame::FieldText(const QLineEdit* edit) { return FieldFromQt(edit->text()); }

// The order of the calls is the Tab order, and the first field added is the one FocusAnswer picks.
void TrainerFrame::AddAnswerEdit(QLineEdit* edit) {
    AnswerEdits.push_back(edit);
    // textChanged also comes from changes made by code, so the clear() in NextExample runs
    // AnswerChange for a field that held text.
    connect(edit, &QLineEdit::textChanged, this, [this] { AnswerChange(); });
    // The blanks a new example puts in a field are not the pupil's text: the
    // focus that selects a field's text when the window opens leaves them
    // unselected (a blue block there reads as something typed).
    connect(edit, &QLineEdit::selectionChanged, this, [edit] {
        if (edit->hasSelectedText() && edit->text().trimmed().isEmpty()) edit->deselect();
    });
    edit->installEventFilter(this);
    UpdateTabOrder();
}

void TrainerFrame::AddFractionAnswer(QLineEdit*& whole, QLineEdit*& num, QLineEdit*& den, QFrame*& bar) {
    whole = new QLineEdit(this);
    num = new QLineEdit(this);
    den = new QLineEdit(this);
    for (QLineEdit* e : {whole, num, den}) {
        SetControlFontStyle(e, fsBold);
        AddAnswerEdit(e);
    }
    bar = new QFrame(this);
    // Without this Qt would not fill the bar with its background colour.
    bar->setAutoFillBackground(true);
    SetWidgetColor(bar, clBlack);
}

// Run again for each field added, because the check button has to follow whichever field is now
// the last. Without answer fields the chain starts at the check button.
void TrainerFrame::UpdateTabOrder() {
    for (std::size_t i = 1; i < AnswerEdits.size(); ++i) setTabOrder(AnswerEdits[i - 1], AnswerEdits[i]);
    if (!AnswerEdits.empty()) setTabOrder(AnswerEdits.back(), CheckButton);
    setTabOrder(CheckButton, SolutionButton);
    setTabOrder(SolutionButton, NextButton);
}

ShortString TrainerFrame::RadioCaption(int tag) const {
    if (tag > TypeCount()) return Caption(info_.anyCaption);
    const TrainerType& t = info_.Type(tag);
    // A type without a caption of its own shows its sample text instead.
    return t.caption ? LangText(*t.caption) : t.sample;
}

int TrainerFrame::QuestionWidth(int layoutWidth, int left) const {
    // In a window 1000 wide with left 20 this is 960: a need of 700 over a layout width of 600
    // gives 700, a need of 1200 gives 960. The layout's own width is never reduced.
    const int most = width() - 2 * left;
    return std::max(layoutWidth, std::min(questionNeed_, most));
}

// Each dimension only grows: a 300 x 500 canvas in a 400 x 200 control becomes 400 x 500.
void TrainerFrame::FitCanvas(ImageBox* image) {
    const int w = image->Canvas().Width(), h = image->Canvas().Height();
    if (w < image->width() || h < image->height())
        SetupImage(image, std::max(w, image->width()), std::max(h, image->height()));
}

// Call it once the box has its final font and text, as the width needed is measured from both.
void TrainerFrame::KeepCaptionWhole(QCheckBox* box) {
    const QStyle* st = box->style();
    const int need = st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                     st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) +
                     box->fontMetrics().horizontalAdvance(box->text());
    if (box->width() < need) box->resize(need, box->height());
}

bool TrainerFrame::PlaceAtFractionsOrFlowing(const std::function<void(int)>& atFractions,
                                             const std::function<bool(int)>& holds,
                                             const std::function<bool(int)>& flowing) {
    LayoutSize = WinFontSize;
    atFractions(LayoutSize);
    if (holds(LayoutSize)) return false;
    // Starts at the window's size again, as the flowing layout may hold at a size where the
    // fractions do not.
    for (; LayoutSize > kFontMin; --LayoutSize) {
        atFractions(LayoutSize);
        if (flowing(LayoutSize)) break;
    }
    return true;
}

void TrainerFrame::PlaceTitleBetween(QLabel* title, int size, int left, int right, int top, int rowH) {
    do PlaceStaticAt(title, size, 0, 0);
    while (title->width() > right - left && --size >= kFontMin);
    // Between 100 and 500 a title 200 wide starts at 200. One still too wide at the smallest size
    // starts at left and runs over on the right.
    title->move(std::max(left, (left + right - title->width()) / 2), top + (rowH - title->height()) / 2);
}

int TrainerFrame::QuestionExtent() {
    int h = 0, w = 0, top = 0;
    info_.ops.MeasureQuestion(CurType, CurVariant, WinFontSize, h, w, top);
    return w + 2 * QuestionLeft;
}

// The need only grows until a size change or a new activation resets it, so the layout does not
// jump back and forth between wide and narrow examples. Arrange reads it through QuestionWidth.
void TrainerFrame::FitQuestion() {
    CurCanvas = &QuestionImage->Canvas();
    const int need = QuestionExtent();
    if (need <= questionNeed_) return;
    questionNeed_ = need;
    // A need that the image already covers is only remembered, for the next Arrange.
    if (need > QuestionImage->width()) Arrange();
}

void TrainerFrame::KeepRadiosWhole() {
    for (QRadioButton* r : Radios) {
        const int indicator = r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r) +
                              r->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, r);
        if (r->width() < indicator) r->resize(indicator, std::max(r->height(), indicator));
        // Only the horizontal extents are compared. A radio at 20 widened to 18 ends at 38, so a
        // samples image starting at 30 moves to 38.
        if (SamplesImage && SamplesImage->x() < r->x() + r->width() &&
            SamplesImage->x() + SamplesImage->width() > r->x())
            SamplesImage->move(r->x() + r->width(), SamplesImage->y());
    }
}

void TrainerFrame::ClearImage(ImageBox* image) {
    if (!image) return;
    // Drops the scroll range an oversized picture may have left, so the emptied image does not
    // scroll.
    image->SetScrollExtent(0, 0);
    Canvas* old = CurCanvas;
    CurCanvas = &image->Canvas();
    ClearCanvas();
    CurCanvas = old;
}

void TrainerFrame::FormActivate() {
    PlaceFullScreen();
    // The size comes before Activated and Arrange, which both work at it.
    WinFontSize = LoadFontSpin(FontSpin, info_.windowKey);
    if (!info_.keepsSelectedType) {
        SelectedTag = 1;
        Radios[0]->setChecked(true);
    }
    CurCanvas = &QuestionImage->Canvas();
    questionNeed_ = 0;
    Activated();
    Arrange();
    // No variant drawn is 0, so the repeat test in NextExample cannot reject the first example.
    CurVariant = 0;
    NextExample();
    FocusAnswer();
}

void TrainerFrame::FocusAnswer() {
    if (!AnswerEdits.empty()) AnswerEdits.front()->setFocus(Qt::OtherFocusReason);
}

void TrainerFrame::SetCaptions() {
    const FrameCaptions& c = info_.captions;
    TitleText->setText(ToQt(LangText(c.title)));
    TypesCaption->setText(ToQt(Caption(c.types)));
    NextButton->setText(ToQt(LangText(c.next)));
    CheckButton->setText(ToQt(LangText(c.check)));
    SolutionButton->setText(ToQt(LangText(c.solution)));
    ExitButton->setText(ToQt(LangText(c.exit)));
    if (info_.captionedRadios)
        for (std::size_t i = 0; i < Radios.size(); ++i)
            Radios[i]->setText(ToQt(RadioCaption(static_cast<int>(i) + 1)));
}

// The order matters: captions and the placement height come before PlaceControls, which depends on
// them; the radios are corrected next, the canvases then grow to the final control sizes, and the
// samples come last because they take their rows from the radios.
void TrainerFrame::Arrange() {
    SetCaptions();
    // The placements keep clear of the tally line.
    SetPlacementHeight(this, LayoutHeight());
    ShowTally();
    PlaceControls();
    KeepRadiosWhole();
    for (ImageBox* img : {QuestionImage, AnswerImage, SamplesImage})
        if (img) FitCanvas(img);
    if (SamplesImage) DrawTypeSamples();
}

void TrainerFrame::DrawTypeSamples() {
    Canvas* old = CurCanvas;
    CurCanvas = &SamplesImage->Canvas();
    PaintCanvas(clAqua);
    SaveFont();
    SetBold();
    // Rows are counted from the first radio button, so the image's top has to be level with it:
    // radios at 300, 330 and 360 put the samples at 0, 30 and 60.
    const int top = Radios[0]->y();
    // Where the radio buttons had to move closer than a line (small screens,
    // large fonts), the samples take a size that keeps them apart.
    int size = WinFontSize;
    // The gap between the first two buttons stands for all of them. With a single button the
    // text's own height is used, so nothing shrinks.
    const int pitch = Radios.size() > 1 ? Radios[1]->y() - top : TextH(size, "2");
    while (size > kFontMin && TextH(size, "2") > pitch) --size;
    for (int k = 1; k <= static_cast<int>(Radios.size()); ++k) {
        const int y = Radios[static_cast<std::size_t>(k - 1)]->y() - top;
        const ShortString s = k <= TypeCount() ? info_.Type(k).sample : TxtAny;
        if (s.find('$') != std::string::npos) WriteMarkup(0, y, size, s);
        else WriteText(0, y, size, s);
    }
    RestoreFont();
    CurCanvas = old;
}

void TrainerFrame::NextExample() {
    TallyOf(info_.number).NewExample();
    answered_ = false;
    for (QLineEdit* e : AnswerEdits) e->clear();
    if (info_.referenceLinks) RefArticle = 0;
    // The last radio button draws a type anew for each example; the others fix it.
    const int type = SelectedTag > TypeCount() ? 1 + Random(TypeCount()) : SelectedTag;
    int v = info_.ops.TaskVariants(type);
    // A count below 1 is taken as one variant, so there is always something to draw.
    if (v < 1) v = 1;
    int variant = 1 + Random(v);
    // A type of one variant would otherwise never leave this loop.
    while (v > 1 && type == CurType && variant == CurVariant) variant = 1 + Random(v);
    CurType = type;
    CurVariant = variant;
    // Needs the new type and variant, and may rearrange the window, so it comes before the
    // question is drawn.
    FitQuestion();
    ClearImage(AnswerImage);
    ClearImage(QuestionImage);
    CurCanvas = &QuestionImage->Canvas();
    DrawCurrentQuestion();
}

void TrainerFrame::RadioClick(int tag) {
    SelectedTag = tag;
    NextExample();
}

void TrainerFrame::AnswerChange() {
    answered_ = false;
    ClearImage(AnswerImage);
    CurCanvas = &QuestionImage->Canvas();
    // At 0 the handlers of WireSeeReference ignore the pointer over the link just wiped.
    if (info_.referenceLinks) RefArticle = 0;
}

void TrainerFrame::CheckClick() {
    CheckOutcome outcome = CheckOutcome::NotJudged;
    // The check may run at several sizes, each run overwriting outcome, so the tally is told once,
    // after the drawing, and not from inside the check.
    DrawFitting(*AnswerImage, WinFontSize, [&](int size) { outcome = CheckAnswer(size); });
    CurCanvas = &QuestionImage->Canvas();
    if (CurVariant == 0) return;
    TallyOf(info_.number).Checked(outcome);
    // An answer that was not judged leaves this false, so Enter checks again instead of moving on.
    answered_ = outcome != CheckOutcome::NotJudged;
    ShowTally();
}

void TrainerFrame::EnterInAnswer() {
    if (answered_) {
        NextExample();
        FocusAnswer();
    } else {
        CheckClick();
    }
}

void TrainerFrame::DrawCurrentSolution(int size) {
    // In an image of 400 x 300 the solution starts at (20, 30).
    info_.ops.DrawSolution(AnswerImage->width() / 20, AnswerImage->height() / 10, size, CurType, CurVariant);
}

void TrainerFrame::SolutionClick() {
    if (CurVariant == 0) return;
    // Solution lines wrap before they would pass the answer image's edge.
    const int rightEdge = RightEdge;
    RightEdge = std::min(RightEdge, AnswerImage->width());
    DrawFitting(*AnswerImage, WinFontSize, [this](int size) { DrawCurrentSolution(size); });
    // RightEdge is shared by other drawing, so the narrower limit lasts only for this solution.
    RightEdge = rightEdge;
    // DrawFitting leaves the answer image current; the frame's handlers hand back the question
    // image.
    CurCanvas = &QuestionImage->Canvas();
    TallyOf(info_.number).SolutionViewed();
    answered_ = true;
    ShowTally();
}

void TrainerFrame::SpinChange(int value) {
    if (value < kFontMin || value > kFontMax) return;
    WinFontSize = value;
    answered_ = false;  // the answer image is cleared
    // The old need was measured at the previous size. Arrange starts from the layout's own width,
    // and FitQuestion then measures the example at the new size and widens again if it must.
    questionNeed_ = 0;
    Arrange();
    if (CurVariant > 0) FitQuestion();
    ClearImage(QuestionImage);
    ClearImage(AnswerImage);
    CurCanvas = &QuestionImage->Canvas();
    if (CurVariant > 0) DrawCurrentQuestion();
    WarmNeighbourSizes(WinFontSize);
}

void TrainerFrame::InfoClick() {
    // Goes by the example on display, not the radio button, so under "any type" it opens the
    // article of the type that was drawn.
    const TrainerType& t = info_.Type(CurType);
    ShowArticle(t.article, t.anchor);
}

void TrainerFrame::ExitClick() {
    // FormActivate loads the size again under the same key.
    SaveFontSpin(FontSpin, info_.windowKey);
    SetModalResult(mrCancel);
}

// Writes nothing by default; a trainer with the measurement display overrides it.
void TrainerFrame::WriteRightAnswer(int, int, int) {}

void TrainerFrame::ShowMeasurement() {
    if (CurVariant == 0) return;
    ClearImage(AnswerImage);
    CurCanvas = &AnswerImage->Canvas();
    const int s = WinFontSize;
    info_.ops.DrawQuestion(0, 0, s, CurType, CurVariant);
    LineW = 1;
    int h = 0, w = 0, top = 0;
    info_.ops.MeasureQuestion(CurType, CurVariant, s, h, w, top);
    HLine(0, h, w);
    VLine(w, 0, h);
    // The answer starts one pixel below the question's bottom line: a question 40 high puts it at
    // 41, and an answer 30 high gets its line at 71.
    const int c = 1 + h;
    WriteRightAnswer(0, c, s);
    int h2 = 0, w2 = 0, top2 = 0;
    info_.ops.MeasureAnswer(CurType, CurVariant, s, h2, w2, top2);
    HLine(0, c + h2, w2);
    VLine(w2, c, c + h2);
    CurCanvas = &QuestionImage->Canvas();
}

bool TrainerFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        const bool answerField =
            edit && std::find(AnswerEdits.begin(), AnswerEdits.end(), edit) != AnswerEdits.end();
        auto* key = static_cast<QKeyEvent*>(event);
        // Keypad Enter carries the keypad modifier, which is dropped here so that it counts as
        // plain Enter.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (answerField && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            mods == Qt::NoModifier) {
            EnterInAnswer();
            // Returning true consumes the key, so neither the field nor the form acts on the same
            // Enter again.
            return true;
        }
        if (answerField && info_.measurementDisplay && key->key() == Qt::Key_F5 &&
            mods == Qt::ShiftModifier && FromQt(edit->text()) == "kim tur") {
            ShowMeasurement();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

}  // namespace trv
