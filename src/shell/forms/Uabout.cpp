// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/forms/Uabout.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "articles/forms/Uask.h"
#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "foundation/forms/font_spin.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "shell/forms/menu_buttons.h"

// The build names the version (CMakeLists.txt: the project's VERSION).
#ifndef TRV_VERSION
#define TRV_VERSION "?"
#endif

namespace trv {

// Builds the about window, whose six article buttons each hand a fixed article number to the
// viewer while the seventh closes it. Activation loads the saved font size and then lays
// everything out; a change in the spin box goes through the same layout, so both paths end in
// TextsAndLayout. OpenAbout makes the viewer ready first and then runs a new window modally, so
// only the saved font size carries over from one use to the next.
TFabout::TFabout(QWidget* parent) : Form(parent) {
    SetColor(clGreen);
    auto button = [this](const ShortString& caption) { return NewMenuButton(this, caption, FontSize); };
    B1 = button(LangText(Txt::AboutLicence));
    B2 = button(LangText(Txt::AboutAdaptation));
    B3 = button(LangText(Txt::AboutAims));
    B4 = button(LangText(Txt::AboutTheory));
    B5 = button(LangText(Txt::AboutPractice));
    B6 = button(LangText(Txt::AboutTests));
    B7 = button(LangText(Txt::AboutExit));
    SetEscapeButton(B7);
    ST1 = new QLabel(ToQt(ShortString("font")), this);
    SetControlFont(ST1, kPlaceFontName, FontSize, fsBold);
    SetWidgetFontColor(ST1, clWhite);
    SpinEdit1 = new QSpinBox(this);
    SetupFontSpin(SpinEdit1);
    // Set before the signals are connected, so this starting value does not trigger a layout.
    SpinEdit1->setValue(10);
    ST2 = new QLabel(this);
    SetControlFont(ST2, kPlaceFontName, FontSize, fsBold);
    SetWidgetFontColor(ST2, clWhite);

    connect(B1, &QPushButton::clicked, this, [this] { B1Click(); });
    connect(B2, &QPushButton::clicked, this, [this] { B2Click(); });
    connect(B3, &QPushButton::clicked, this, [this] { B3Click(); });
    connect(B4, &QPushButton::clicked, this, [this] { B4Click(); });
    connect(B5, &QPushButton::clicked, this, [this] { B5Click(); });
    connect(B6, &QPushButton::clicked, this, [this] { B6Click(); });
    connect(B7, &QPushButton::clicked, this, [this] { B7Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { SpinEdit1Change(v); });
}

void TFabout::FormActivate() {
    PlaceFullScreen();
    FontSize = LoadFontSpin(SpinEdit1, "Uabout");
    TextsAndLayout();
}

void TFabout::TextsAndLayout() {
    // The text goes in before the placement, so that the label is centred with its current
    // wording.
    ST2->setText(ToQt(ProgramVersionText()));
    PlaceMenu(this,
              {{B1, Txt::AboutLicence, 0.15},
               {B2, Txt::AboutAdaptation, 0.25},
               {B3, Txt::AboutAims, 0.35},
               {B4, Txt::AboutTheory, 0.45},
               {B5, Txt::AboutPractice, 0.55},
               {B6, Txt::AboutTests, 0.65},
               {B7, Txt::AboutExit, 0.75}},
              FontSize, ST1, SpinEdit1, 0.03, 0.08, [this](int size) {
                  // ST2 is not in the button table, so it is placed here at the size PlaceMenu
                  // passes in, and returned so that PlaceMenu can count it among the placed
                  // widgets.
                  PlaceStaticCentred(ST2, size, 0.5, 0.87);
                  return std::vector<QWidget*>{ST2};
              });
}

ShortString ProgramVersionText() { return LangText(Txt::AboutVersion) + TRV_VERSION; }

void TFabout::SpinEdit1Change(int value) {
    FontSize = value;
    TextsAndLayout();
}

// The viewer returns at once, showing nothing, when no article file is loaded.
void TFabout::B1Click() { ShowArticle(51, 0); }
// Article numbers do not follow the button order: B2 opens 54, B3 52 and B4 53. When buttons are
// moved, each must keep its own number.
void TFabout::B2Click() { ShowArticle(54, 0); }
void TFabout::B3Click() { ShowArticle(52, 0); }
void TFabout::B4Click() { ShowArticle(53, 0); }
void TFabout::B5Click() { ShowArticle(55, 0); }
void TFabout::B6Click() { ShowArticle(34, 0); }

void TFabout::B7Click() {
    // The size is stored only on this way out, under the same key that FormActivate loads; the
    // spin box handler changes just the window in use.
    SaveFontSpin(SpinEdit1, "Uabout");
    SetModalResult(mrCancel);
}

void OpenAbout() {
    // The buttons open the viewer, which must exist to install the real opener.
    EnsureArticleViewer();
    TFabout w;
    w.ShowModal();
}

}  // namespace trv
