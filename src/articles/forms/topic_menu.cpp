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

TopicMenu::TopicMenu(QWidget* parent, const char* key, int section, const ShortString& fontCaption)
    : Form(parent), key_(key), section_(section) {
    SetColor(clLime);
    ST1 = new QLabel(ToQt(fontCaption), this);
    SetControlFont(ST1, kPlaceFontName, size_, fsNone);
    SpinEdit1 = new QSpinBox(this);
    SetupFontSpin(SpinEdit1);
    SetControlFont(SpinEdit1, kPlaceFontName, size_, fsNone);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
}

QPushButton* TopicMenu::AddButton(const ShortString& text, int item, double fy, std::function<void()> onClick) {
    auto* b = new QPushButton(ToQt(text), this);
    b->setAutoDefault(false);
    SetControlFont(b, kPlaceFontName, size_, fsBold);
    if (onClick) connect(b, &QPushButton::clicked, this, [f = std::move(onClick)] { f(); });
    entries_.push_back({b, text, item, fy});
    // Tab goes through the topics in order, the size last.
    setTabOrder(b, SpinEdit1);
    return b;
}

void TopicMenu::AddExit(const ShortString& text, int item, double fy) {
    Bex = AddButton(text, item, fy, [this] { BexClick(); });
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
    for (const Entry& e : entries_) e.button->setText(ToQt(LangText(e.text, section_, e.item)));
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
