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

    ST1 = MakeBoldLabel(this, " Торвинка "_cp);
    SetWidgetColor(ST1, clYellow);
    B6 = MakeBoldButton(this, "о программе"_cp);
    B1 = MakeBoldButton(this, "справочные материалы"_cp);
    B2 = MakeBoldButton(this, "освоение отдельных заданий"_cp);
    B3 = MakeBoldButton(this, "тест без ограничения времени"_cp);
    B4 = MakeBoldButton(this, "тест с ограничением времени"_cp);
    B5 = MakeBoldButton(this, "выход"_cp);
    ST2 = MakeBoldLabel(this, "font ");
    SpinEdit1 = new QSpinBox(this);
    SetupFontSpin(SpinEdit1);
    SpinEdit1->setValue(11);
    ST3 = MakeBoldLabel(this, " Следует освоить решение всех примеров без калькулятора ! "_cp);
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
    connect(CMB, &QComboBox::currentIndexChanged, this, [this](int) { CMBChange(); });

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
        CMB->addItem(ToQt("рус"_cp));
        for (int i = 1; i <= n; ++i) CMB->addItem(ToQt(LangName(i)));
        CMB->setCurrentIndex(0);
    }
    LangActive = false;
    LangSelect(0);
    if (MenuHooks().PrepareGeometryTables) MenuHooks().PrepareGeometryTables();
}

void TFZR::FormActivate() {
    OpenSettings();
    PlaceFullScreen();
    FontSize = LoadFontSpin(SpinEdit1, "Umain");
    CMBChange();
    Arrange();
    if (Fwait) Fwait->setGeometry(0, 0, width(), height());
}

void TFZR::CMBChange() {
    const int index = CMB->currentIndex();
    LangSelect(index < 0 ? 0 : index);
    ST1->setText(ToQt(LangText(" Торвинка "_cp, 1, 2)));
    B1->setText(ToQt(LangText("справочные материалы"_cp, 1, 3)));
    B2->setText(ToQt(LangText("освоение отдельных заданий"_cp, 1, 4)));
    B3->setText(ToQt(LangText("тест без ограничения времени"_cp, 1, 5)));
    B4->setText(ToQt(LangText("тест с ограничением времени"_cp, 1, 6)));
    B5->setText(ToQt(LangText("выход"_cp, 1, 7)));
    B6->setText(ToQt(LangText("о программе"_cp, 1, 9)));
    ST3->setText(ToQt(LangText("Следует освоить решение всех примеров без калькулятора !"_cp, 1, 8)));
    RefillSharedTexts();
    Arrange();
    if (MenuHooks().EnsureArticleViewer) MenuHooks().EnsureArticleViewer();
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
