#include "trainers/forms/UaritmInt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "platform/cp1251.h"
#include "platform/image_box.h"
#include "platform/system.h"
#include "trainers/aritm_int.h"

namespace trv {

TFaritmInt::TFaritmInt(QWidget* parent)
    : TrainerFrame(AritmIntFamily(), kAritmIntTypes, "UaritmInt", parent) {
    SetColor(clAqua);
    ST1 = new QLabel(ToQt("Операции с целыми числами"_cp), this);
    Image1 = new ImageBox(this);
    ST3 = new QLabel(ToQt(ShortString("  = ")), this);
    Edit1 = new QLineEdit(this);
    SetControlFontStyle(Edit1, fsBold);
    B1 = new QPushButton(ToQt("Следующий пример"_cp), this);
    Button2 = new QPushButton(ToQt("Проверить ответ"_cp), this);
    Button3 = new QPushButton(ToQt("Дать правильное решение"_cp), this);
    Button4 = new QPushButton(ToQt("Выход"_cp), this);
    Image2 = new ImageBox(this);
    ST5 = new QLabel(ToQt("типы заданий:"_cp), this);
    for (QRadioButton*& r : RB) r = new QRadioButton(this);
    RB[0]->setChecked(true);
    Image3 = new ImageBox(this);
    ST4 = new QLabel(ToQt(ShortString("font")), this);
    SpinEdit1 = new QSpinBox(this);
    Binf = new QPushButton(ToQt(ShortString("?")), this);

    SetupImage(Image1, ScreenWidth() / 2, ScreenHeight() / 4);
    SetupImage(Image2, ScreenWidth() * 2 / 3, ScreenHeight() / 2);
    SetupImage(Image3, ScreenWidth() / 5, ScreenHeight() * 2 / 3);

    QuestionImage = Image1;
    AnswerImage = Image2;
    SamplesImage = Image3;
    FontSpin = SpinEdit1;
    Radios.assign(RB.begin(), RB.end());
    AnswerEdits = {Edit1};
    ConnectFrame();

    connect(B1, &QPushButton::clicked, this, [this] { B1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Binf, &QPushButton::clicked, this, [this] { BinfClick(); });
}

void TFaritmInt::ArrangeControls() {
    const int s = WinFontSize;
    const int W = width();
    const int H = height();

    ST1->setText(ToQt(LangText("Операции с целыми числами"_cp, 15, 2)));
    ST5->setText(ToQt(LangText("типы заданий:"_cp, 15, 3)));
    B1->setText(ToQt(LangText("Следующий пример"_cp, 15, 4)));
    Button2->setText(ToQt(LangText("Проверить ответ"_cp, 15, 5)));
    Button3->setText(ToQt(LangText("Дать правильное решение"_cp, 15, 6)));
    Button4->setText(ToQt(LangText("Выход"_cp, 15, 7)));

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
    const IntVerdict v = CheckIntAnswer(FromQt(Edit1->text()), AritmCur.R);
    WriteIntVerdict(v, Image2->width() / 20, Image2->height() / 5, WinFontSize);
}

void TFaritmInt::ArticleOf(int type, int& article, int& anchor) { AritmIntArticle(type, article, anchor); }

ShortString TFaritmInt::TypeSample(int type) { return AritmIntSample(type); }

void TFaritmInt::WriteRightAnswer(int x, int y, int size) { WriteInt(x, y, size, AritmCur.R); }

}  // namespace trv
