// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "articles/forms/topic_menu.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "drawing/forms/place.h"
#include "foundation/lang.h"
#include "foundation/forms/font_spin.h"
#include "platform/qt/cp1251.h"

namespace trv {

TopicMenu::TopicMenu(QWidget* parent, const char* key, std::optional<Txt> fontWord)
    : Form(parent), key_(key), fontWord_(fontWord) {
    SetColor(clLime);
    ST1 = new QLabel(ToQt(fontWord ? LangText(*fontWord) : ShortString("font")), this);
    SetControlFont(ST1, kPlaceFontName, size_, fsNone);
    SpinEdit1 = new QSpinBox(this);
    SetupFontSpin(SpinEdit1);
    SetControlFont(SpinEdit1, kPlaceFontName, size_, fsNone);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
}

QPushButton* TopicMenu::AddButton(Txt caption, double fy, std::function<void()> onClick) {
    auto* b = new QPushButton(ToQt(LangText(caption)), this);
    b->setAutoDefault(false);
    SetControlFont(b, kPlaceFontName, size_, fsBold);
    if (onClick) connect(b, &QPushButton::clicked, this, [f = std::move(onClick)] { f(); });
    entries_.push_back({b, caption, fy});
    // Tab goes through the topics in order, the size last.
    setTabOrder(b, SpinEdit1);
    return b;
}

void TopicMenu::AddExit(Txt caption, double fy) {
    Bex = AddButton(caption, fy, [this] { BexClick(); });
    SetEscapeButton(Bex);
}

void TopicMenu::FormActivate() {
    PlaceFullScreen();
    size_ = LoadFontSpin(SpinEdit1, ShortString(key_));
    TextsAndLayout();
    // The arrow keys would change the size in the spin edit: start on the first topic.
    if (!entries_.empty()) entries_.front().button->setFocus(Qt::OtherFocusReason);
}

void TopicMenu::TextsAndLayout() {
    if (fontWord_) ST1->setText(ToQt(LangText(*fontWord_)));
    for (const Entry& e : entries_) e.button->setText(ToQt(LangText(e.caption)));
    // A long caption at a large size is wider than a small screen, and the
    // buttons' heights outgrow their fractions: then the menu takes the largest
    // size at which it fits.
    PlaceFitting(this, size_, [this](int s) {
        std::vector<QWidget*> placed;
        for (const Entry& e : entries_) {
            PlaceButtonCentred(e.button, s, 0.5, e.fy);
            placed.push_back(e.button);
        }
        PlaceStaticAt(ST1, s, 0.03, 0.8);
        PlaceSpinAt(SpinEdit1, s, 0.03, 0.86);
        KeepBelow(SpinEdit1, ST1);
        placed.push_back(ST1);
        placed.push_back(SpinEdit1);
        return placed;
    });
}

void TopicMenu::SpinEdit1Change() {
    size_ = SpinEdit1->value();
    TextsAndLayout();
}

void TopicMenu::BexClick() {
    SaveFontSpin(SpinEdit1, ShortString(key_));
    SetModalResult(mrOk);
}

}  // namespace trv
