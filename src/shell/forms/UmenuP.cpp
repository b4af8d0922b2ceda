#include "shell/forms/UmenuP.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <array>

#include "articles/forms/Uask.h"
#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/cp1251.h"
#include "trainers/forms/UaritmInt.h"

namespace trv {

TFmenuP* FmenuP = nullptr;

namespace {

std::array<TrainerOpener, 9>& Openers() {
    static std::array<TrainerOpener, 9> table{};
    return table;
}

// Each opening starts the trainer afresh: a new window, destroyed when it closes.
void OpenAritmInt() {
    TFaritmInt w;
    w.ShowModal();
}

void Open(TrainerButton b) {
    const auto i = static_cast<std::size_t>(b);
    if (Openers()[i]) Openers()[i]();
    else if (b == TrainerButton::Bint) OpenAritmInt();
}

}  // namespace

void SetTrainerOpener(TrainerButton button, TrainerOpener open) {
    Openers()[static_cast<std::size_t>(button)] = std::move(open);
}

TFmenuP::TFmenuP(QWidget* parent) : Form(parent) {
    SetColor(clLime);
    auto button = [this](const ShortString& caption) {
        auto* b = new QPushButton(ToQt(caption), this);
        SetControlFont(b, kPlaceFontName, MenuFontSize, fsBold);
        return b;
    };
    Bint = button("Операции с целыми числами"_cp);
    Bfrc = button("Операции с дробными числами"_cp);
    Bproc = button("Действия с процентами"_cp);
    Bpot = button("Действия со степенями чисел"_cp);
    Blin = button("Линейные уравнения"_cp);
    Bquadr = button("Квадратные уравнения"_cp);
    Balg = button("Алгебраические преобразования"_cp);
    Bgeom = button("Геометрические параметры фигур"_cp);
    Btrig = button("Основные свойства функций sin x, cos x"_cp);
    Bex = button("Выход"_cp);
    ST1 = new QLabel(ToQt(ShortString("font")), this);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setRange(6, 32);
    SpinEdit1->setValue(11);

    connect(Bint, &QPushButton::clicked, this, [this] { BintClick(); });
    connect(Bfrc, &QPushButton::clicked, this, [this] { BfrcClick(); });
    connect(Bproc, &QPushButton::clicked, this, [this] { BprocClick(); });
    connect(Bpot, &QPushButton::clicked, this, [this] { BpotClick(); });
    connect(Blin, &QPushButton::clicked, this, [this] { BlinClick(); });
    connect(Bquadr, &QPushButton::clicked, this, [this] { BquadrClick(); });
    connect(Balg, &QPushButton::clicked, this, [this] { BalgClick(); });
    connect(Bgeom, &QPushButton::clicked, this, [this] { BgeomClick(); });
    connect(Btrig, &QPushButton::clicked, this, [this] { BtrigClick(); });
    connect(Bex, &QPushButton::clicked, this, [this] { BexClick(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { SpinEdit1Change(v); });
}

void TFmenuP::FormActivate() {
    MenuFontSize = 11;
    PlaceFullScreen();
    LoadFontSize("UmenuP", MenuFontSize);
    {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(MenuFontSize);
    }
    // A saved size beyond the spin's limits shows as the nearest limit; the menu
    // uses what it shows.
    MenuFontSize = SpinEdit1->value();
    TextsAndLayout();
}

void TFmenuP::TextsAndLayout() {
    struct Row {
        QPushButton* b;
        const ShortString text;
        int item;
        double fy;
    };
    const Row rows[] = {
        {Bint, "Операции с целыми числами"_cp, 2, 0.09},
        {Bfrc, "Операции с дробными числами"_cp, 3, 0.17},
        {Bproc, "Действия с процентами"_cp, 4, 0.25},
        {Bpot, "Действия со степенями чисел"_cp, 5, 0.33},
        {Blin, "Линейные уравнения"_cp, 6, 0.41},
        {Bquadr, "Квадратные уравнения"_cp, 7, 0.49},
        {Balg, "Алгебраические преобразования"_cp, 8, 0.57},
        {Bgeom, "Геометрические параметры фигур"_cp, 9, 0.65},
        {Btrig, "Основные свойства функций sin x, cos x"_cp, 10, 0.73},
        {Bex, "Выход"_cp, 11, 0.81},
    };
    for (const Row& r : rows) {
        r.b->setText(ToQt(LangText(r.text, 14, r.item)));
        PlaceButtonCentred(r.b, MenuFontSize, 0.5, r.fy);
    }
    PlaceStaticAt(ST1, MenuFontSize, 0.03, 0.8);
    PlaceSpinAt(SpinEdit1, MenuFontSize, 0.03, 0.86);
}

void TFmenuP::SpinEdit1Change(int value) {
    MenuFontSize = value;
    TextsAndLayout();
}

void TFmenuP::BintClick() { Open(TrainerButton::Bint); }
void TFmenuP::BfrcClick() { Open(TrainerButton::Bfrc); }
void TFmenuP::BprocClick() { Open(TrainerButton::Bproc); }
void TFmenuP::BpotClick() { Open(TrainerButton::Bpot); }
void TFmenuP::BlinClick() { Open(TrainerButton::Blin); }
void TFmenuP::BquadrClick() { Open(TrainerButton::Bquadr); }
void TFmenuP::BalgClick() { Open(TrainerButton::Balg); }
void TFmenuP::BgeomClick() { Open(TrainerButton::Bgeom); }
void TFmenuP::BtrigClick() { Open(TrainerButton::Btrig); }

void TFmenuP::BexClick() {
    SaveFontSize(SpinEdit1->value(), "UmenuP");
    SetModalResult(mrCancel);
}

void OpenTrainingMenu() {
    LineW = 1;
    if (!FmenuP) FmenuP = new TFmenuP();
    EnsureArticleViewer();
    FmenuP->ShowModal();
}

}  // namespace trv
