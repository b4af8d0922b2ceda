// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/forms/Umain.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

#include "drawing/forms/place.h"
#include "drawing/placement.h"
#include "foundation/dialogs.h"
#include "foundation/forms/KdYesNo.h"
#include "foundation/forms/Troubles.h"
#include "foundation/forms/font_spin.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "foundation/star.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"
#include "shell/forms/UpiSZ.h"
#include "shell/forms/Uwait.h"
#include "exam/forms/test_widgets.h"

namespace trv {

TFZR* FZR = nullptr;

MainMenuHooks& MenuHooks() {
    static MainMenuHooks h;
    return h;
}

TFZR::TFZR(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("FZR"));
    setModal(false);
    setAttribute(Qt::WA_QuitOnClose, true);
    SetColor(clSilver);

    ST1 = MakeBoldLabel(this, LangText(Txt::MainTitle));
    SetWidgetColor(ST1, clYellow);
    B6 = MakeBoldButton(this, LangText(Txt::MainAbout));
    B1 = MakeBoldButton(this, LangText(Txt::MainReference));
    B2 = MakeBoldButton(this, LangText(Txt::MainTraining));
    B3 = MakeBoldButton(this, LangText(Txt::MainTest));
    B4 = MakeBoldButton(this, LangText(Txt::MainTimedTest));
    B5 = MakeBoldButton(this, LangText(Txt::MainExit));
    ST2 = MakeBoldLabel(this, "font ");
    SpinEdit1 = new QSpinBox(this);
    SetupFontSpin(SpinEdit1);
    SpinEdit1->setValue(11);
    ST3 = MakeBoldLabel(this, LangText(Txt::MainNoCalculator));
    SetWidgetColor(ST3, clYellow);
    SetWidgetFontColor(ST3, clRed);
    CMB = new QComboBox(this);
    CMB->setEditable(true);
    CMB->setInsertPolicy(QComboBox::NoInsert);

    connect(B1, &QPushButton::clicked, this, [this] { B1Click(); });
    connect(B2, &QPushButton::clicked, this, [this] { B2Click(); });
    connect(B3, &QPushButton::clicked, this, [this] { B3Click(B3); });
    connect(B4, &QPushButton::clicked, this, [this] { B3Click(B4); });
    connect(B5, &QPushButton::clicked, this, [this] { B5Click(); });
    connect(B6, &QPushButton::clicked, this, [this] { B6Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int) { SpinEdit1Change(); });
    // The pupil's choice is remembered; the activations' own selections are not choices.
    connect(CMB, &QComboBox::currentIndexChanged, this, [this](int) {
        CMBChange();
        RememberLanguage();
    });

    FormCreate();
}

void TFZR::FormCreate() {
    const int n = LangCount();
    CMB->setVisible(n > 0);
    if (n > 0) {
        // Filling the list is not a choice of the pupil: no CMBChange for it.
        const QSignalBlocker block(CMB);
        CMB->clear();
        CMB->setEditText(QString());
        CMB->addItem(ToQt(ShortString(TextOf(Txt::LanguageName).text)));  // never translated
        for (int i = 1; i <= n; ++i) CMB->addItem(ToQt(LangName(i)));
        CMB->setCurrentIndex(0);
    }
    languageFiles_ = {ShortString()};
    for (int i = 1; i <= n; ++i) languageFiles_.push_back(LangFileName(i));
    LangActive = false;
    LangSelect(0);
    if (MenuHooks().PrepareGeometryTables) MenuHooks().PrepareGeometryTables();
}

void TFZR::FormActivate() {
    OpenSettings();
    if (!choiceRestored_) {
        // Once: later activations keep what the pupil has chosen since, even when
        // ZR.PRM could not be written.
        choiceRestored_ = true;
        const ShortString chosen = LoadLanguageChoice();
        for (std::size_t i = 1; i < languageFiles_.size() && !chosen.empty(); ++i)
            if (languageFiles_[i] == chosen && static_cast<int>(i) < CMB->count()) {
                const QSignalBlocker block(CMB);
                CMB->setCurrentIndex(static_cast<int>(i));
            }
    }
    PlaceFullScreen();
    FontSize = LoadFontSpin(SpinEdit1, "Umain");
    CMBChange();
    Arrange();
    if (Fwait) Fwait->setGeometry(0, 0, width(), height());
}

void TFZR::CMBChange() {
    const int index = CMB->currentIndex();
    LangSelect(index < 0 ? 0 : index);
    if (index > 0 && !LangActive) {
        // Its file has gone (LangSelect said so): the combo shows what is in force,
        // and the next activation does not ask for it again.
        const QSignalBlocker block(CMB);
        CMB->setCurrentIndex(0);
    }
    ST1->setText(ToQt(LangText(Txt::MainTitle)));
    B1->setText(ToQt(LangText(Txt::MainReference)));
    B2->setText(ToQt(LangText(Txt::MainTraining)));
    B3->setText(ToQt(LangText(Txt::MainTest)));
    B4->setText(ToQt(LangText(Txt::MainTimedTest)));
    B5->setText(ToQt(LangText(Txt::MainExit)));
    B6->setText(ToQt(LangText(Txt::MainAbout)));
    ST3->setText(ToQt(LangText(Txt::MainNoCalculator)));
    RefillSharedTexts();
    Arrange();
    if (MenuHooks().EnsureArticleViewer) MenuHooks().EnsureArticleViewer();
}

void TFZR::RememberLanguage() {
    const int index = CMB->currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= languageFiles_.size()) return;
    SaveLanguageChoice(languageFiles_[static_cast<std::size_t>(index)]);
}

void TFZR::Arrange() {
    // At a large size on a small screen the banner is wider than the screen and
    // the combo box reaches under the buttons: then the menu takes the largest
    // size at which everything fits.
    PlaceFitting(this, FontSize, [this](int size) {
        PlaceStaticCentred(ST1, size + 2, 0.5, 0.05);
        PlaceButtonCentred(B6, size, 0.5, 0.17);
        PlaceButtonCentred(B1, size, 0.5, 0.27);
        PlaceButtonCentred(B2, size, 0.5, 0.37);
        PlaceButtonCentred(B3, size, 0.5, 0.47);
        PlaceButtonCentred(B4, size, 0.5, 0.57);
        PlaceButtonCentred(B5, size, 0.5, 0.67);
        PlaceStaticAt(ST2, size, 0.03, 0.86);
        PlaceSpinAt(SpinEdit1, size, 0.03, 0.86);
        SpinEdit1->move(ST2->x() + ST2->width(), SpinEdit1->y());
        PlaceStaticCentred(ST3, size, 0.5, 0.8);
        PlaceComboAt(CMB, size, 0.05, 0.15);
        // A very long language name would run under the buttons beside the combo:
        // it stops short of them and shows the name's start.
        int room = width();
        for (QPushButton* b : {B6, B1, B2, B3, B4, B5})
            if (b->y() < CMB->y() + CMB->height() && CMB->y() < b->y() + b->height())
                room = std::min(room, b->x() - CMB->x() - CMB->height() / 4);
        if (CMB->width() > room) CMB->resize(std::max(room, ComboArrowWidth(CMB) + CMB->height()), CMB->height());
        std::vector<QWidget*> placed{ST1, B6, B1, B2, B3, B4, B5, ST2, SpinEdit1, ST3};
        if (!CMB->isHidden()) placed.push_back(CMB);  // no second language, no combo
        return placed;
    });
    // A narrow combo shows the start of the name, not its end.
    if (CMB->lineEdit()) CMB->lineEdit()->setCursorPosition(0);
}

void TFZR::SpinEdit1Change() {
    const int v = SpinEdit1->value();
    if (v < SpinEdit1->minimum() || v > SpinEdit1->maximum()) return;
    FontSize = v;
    Arrange();
}

void TFZR::B1Click() {
    if (MenuHooks().OnReference) MenuHooks().OnReference();
}

void TFZR::B2Click() {
    if (MenuHooks().OnTraining) MenuHooks().OnTraining();
}

void TFZR::B3Click(QPushButton* sender) {
    if (MenuHooks().OnTest) MenuHooks().OnTest(sender == B4);
}

void TFZR::B5Click() {
    SaveFontSpin(SpinEdit1, "Umain");
    done(mrOk);
}

void TFZR::B6Click() {
    if (MenuHooks().OnAbout) MenuHooks().OnAbout();
}

void StartProgram() {
    WireMainMenu();
    // File names and system reasons are the system's own UTF-8, not cp1251.
    SetIoErrorHandler([](const std::string& file, const std::string& what) {
        QMessageBox::critical(nullptr, ToQt(" Торвинка "_cp),
                              ToQt("Ошибка ввода-вывода: "_cp) + QString::fromUtf8(file.c_str()) +
                                  QStringLiteral("\n") + QString::fromUtf8(what.c_str()));
    });
    // Answer lines are sized on the adaptation form's fonts from the start, so the
    // core never measures them with anything else.
    SetAdpCanvas(&PlaceCanvas(), ScreenWidth(), ScreenHeight());
    FZR = new TFZR();
    InstallStopWindow();
    InstallYesNoWindow();
    if (!Fwait) Fwait = new TFwait();
    Fwait->OnHidden = [] {
        if (FZR && FZR->isVisible()) FZR->ReActivate();
    };
    if (!FpiSZ) FpiSZ = new TFpiSZ();
}

}  // namespace trv
