#include "trainers/forms/trainer_frame.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "numbers/answers.h"
#include "platform/cp1251.h"
#include "platform/image_box.h"
#include "platform/system.h"
#include "trainers/task_family.h"

namespace trv {

TrainerFrame::TrainerFrame(TaskFamily& family, int typeCount, const ShortString& windowKey,
                           QWidget* parent)
    : Form(parent), family_(family), typeCount_(typeCount), windowKey_(windowKey) {}

TrainerFrame::~TrainerFrame() {
    // The drawing state must not keep pointing at this window's canvases.
    for (ImageBox* img : {QuestionImage, AnswerImage, SamplesImage})
        if (img && CurCanvas == &img->Canvas()) CurCanvas = nullptr;
}

void TrainerFrame::SetupImage(ImageBox* image, int width, int height) {
    image->SetCanvasSize(width, height);
    image->Canvas().SetFontName("Times New Roman");
}

void TrainerFrame::ConnectFrame() {
    for (std::size_t i = 0; i < Radios.size(); ++i) {
        const int tag = static_cast<int>(i) + 1;
        SetTag(Radios[i], tag);
        connect(Radios[i], &QRadioButton::clicked, this, [this, tag] { RadioClick(tag); });
    }
    for (QLineEdit* e : AnswerEdits) {
        connect(e, &QLineEdit::textChanged, this, [this] { AnswerChange(); });
        e->installEventFilter(this);
    }
    if (FontSpin) {
        FontSpin->setRange(FontSpinMin(), FontSpinMax());
        FontSpin->setValue(WinFontSize);
        connect(FontSpin, &QSpinBox::valueChanged, this, [this](int v) { SpinChange(v); });
    }
}

void TrainerFrame::ClearImage(ImageBox* image) {
    if (!image) return;
    Canvas* old = CurCanvas;
    CurCanvas = &image->Canvas();
    ClearCanvas();
    CurCanvas = old;
}

void TrainerFrame::FormActivate() {
    WinFontSize = 11;
    PlaceFullScreen();
    LoadFontSize(windowKey_, WinFontSize);
    // The settings file is not range-checked; keep the window in step with its spin.
    if (WinFontSize < FontSpinMin()) WinFontSize = FontSpinMin();
    if (WinFontSize > FontSpinMax()) WinFontSize = FontSpinMax();
    SelectedTag = 1;
    if (!Radios.empty()) Radios[0]->setChecked(true);
    if (QuestionImage) CurCanvas = &QuestionImage->Canvas();
    if (FontSpin) {
        const QSignalBlocker block(FontSpin);
        FontSpin->setValue(WinFontSize);
    }
    Arrange();
    CurVariant = 0;
    NextExample();
}

void TrainerFrame::Arrange() {
    ArrangeControls();
    DrawTypeSamples();
}

void TrainerFrame::DrawTypeSamples() {
    if (!SamplesImage || Radios.empty()) return;
    Canvas* old = CurCanvas;
    CurCanvas = &SamplesImage->Canvas();
    PaintCanvas(clAqua);
    SaveFont();
    SetBold();
    const int top = Radios[0]->y();
    for (int k = 1; k <= typeCount_ + 1 && k <= static_cast<int>(Radios.size()); ++k) {
        const int y = Radios[static_cast<std::size_t>(k - 1)]->y() - top;
        const ShortString s = k <= typeCount_ ? TypeSample(k) : TxtAny;
        if (s.find('$') != std::string::npos) WriteMarkup(0, y, WinFontSize, s);
        else WriteText(0, y, WinFontSize, s);
    }
    RestoreFont();
    CurCanvas = old;
}

void TrainerFrame::NextExample() {
    for (QLineEdit* e : AnswerEdits) e->clear();
    ClearImage(AnswerImage);
    ClearImage(QuestionImage);
    if (UsesReferenceLinks()) RefArticle = 0;
    const int type = SelectedTag > typeCount_ ? 1 + Random(typeCount_) : SelectedTag;
    int v = family_.TaskVariants(type);
    if (v < 1) v = 1;
    int variant = 1 + Random(v);
    // A type of one variant would otherwise never leave this loop.
    while (v > 1 && type == CurType && variant == CurVariant) variant = 1 + Random(v);
    CurType = type;
    CurVariant = variant;
    if (QuestionImage) CurCanvas = &QuestionImage->Canvas();
    DrawCurrentQuestion();
}

void TrainerFrame::RadioClick(int tag) {
    SelectedTag = tag;
    NextExample();
}

void TrainerFrame::AnswerChange() {
    ClearImage(AnswerImage);
    if (QuestionImage) CurCanvas = &QuestionImage->Canvas();
    if (UsesReferenceLinks()) RefArticle = 0;
}

void TrainerFrame::CheckClick() {
    if (!AnswerImage) return;
    CurCanvas = &AnswerImage->Canvas();
    ClearCanvas();
    CheckAnswer();
    if (QuestionImage) CurCanvas = &QuestionImage->Canvas();
}

void TrainerFrame::DrawCurrentSolution() {
    family_.DrawSolution(AnswerImage->width() / 20, AnswerImage->height() / 10, WinFontSize, CurType,
                         CurVariant);
}

void TrainerFrame::SolutionClick() {
    if (!AnswerImage || CurVariant == 0) return;
    CurCanvas = &AnswerImage->Canvas();
    ClearCanvas();
    DrawCurrentSolution();
    if (QuestionImage) CurCanvas = &QuestionImage->Canvas();
}

void TrainerFrame::SpinChange(int value) {
    if (value < FontSpinMin() || value > FontSpinMax()) return;
    WinFontSize = value;
    Arrange();
    ClearImage(QuestionImage);
    ClearImage(AnswerImage);
    if (QuestionImage) CurCanvas = &QuestionImage->Canvas();
    if (CurVariant > 0) DrawCurrentQuestion();
}

void TrainerFrame::InfoClick() {
    int article = 0, anchor = 0;
    ArticleOf(CurType, article, anchor);
    ShowArticle(article, anchor);
}

void TrainerFrame::ExitClick() {
    SaveFontSize(FontSpin ? FontSpin->value() : WinFontSize, windowKey_);
    SetModalResult(mrCancel);
}

void TrainerFrame::WriteRightAnswer(int, int, int) {}

void TrainerFrame::ShowMeasurement() {
    if (!AnswerImage || CurVariant == 0) return;
    CurCanvas = &AnswerImage->Canvas();
    ClearCanvas();
    const int s = WinFontSize;
    family_.DrawQuestion(0, 0, s, CurType, CurVariant);
    LineW = 1;
    int h = 0, w = 0, top = 0;
    family_.MeasureQuestion(CurType, CurVariant, s, h, w, top);
    HLine(0, h, w);
    VLine(w, 0, h);
    const int c = 1 + h;
    WriteRightAnswer(0, c, s);
    int h2 = 0, w2 = 0, top2 = 0;
    family_.MeasureAnswer(CurType, CurVariant, s, h2, w2, top2);
    HLine(0, c + h2, w2);
    VLine(w2, c, c + h2);
    if (QuestionImage) CurCanvas = &QuestionImage->Canvas();
}

bool TrainerFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && HasMeasurementDisplay()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_F5 && mods == Qt::ShiftModifier) {
            for (QLineEdit* e : AnswerEdits)
                if (e == watched && FromQt(e->text()) == "kim tur") {
                    ShowMeasurement();
                    return true;
                }
        }
    }
    return Form::eventFilter(watched, event);
}

}  // namespace trv
