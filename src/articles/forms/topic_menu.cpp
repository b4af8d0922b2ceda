#include "articles/forms/topic_menu.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "drawing/forms/place.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/cp1251.h"

namespace trv {

void SetButtonFace(QWidget*) {
    // Every button already has the standard face: the windows register one
    // button palette for all (see Form), so nothing is set per button.
}

TopicMenu::TopicMenu(QWidget* parent, const char* key, int section, const ShortString& fontCaption)
    : Form(parent), key_(key), section_(section) {
    SetColor(clLime);
    ST1 = new QLabel(ToQt(fontCaption), this);
    SetControlFont(ST1, kPlaceFontName, size_, fsNone);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setRange(6, 32);
    SpinEdit1->setValue(11);
    SetControlFont(SpinEdit1, kPlaceFontName, size_, fsNone);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
}

QPushButton* TopicMenu::AddButton(const ShortString& text, int item, double fy, std::function<void()> onClick) {
    auto* b = new QPushButton(ToQt(text), this);
    b->setAutoDefault(false);
    SetButtonFace(b);
    SetControlFont(b, kPlaceFontName, size_, fsBold);
    if (onClick) connect(b, &QPushButton::clicked, this, [f = std::move(onClick)] { f(); });
    entries_.push_back({b, text, item, fy});
    return b;
}

void TopicMenu::AddExit(const ShortString& text, int item, double fy) {
    Bex = AddButton(text, item, fy, [this] { BexClick(); });
}

void TopicMenu::FormActivate() {
    size_ = 11;
    PlaceFullScreen();
    LoadFontSize(ShortString(key_), size_);
    {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(size_);
    }
    // A saved size beyond the spin edit's limits shows as the nearest limit, and
    // the window then uses what it shows.
    size_ = SpinEdit1->value();
    TextsAndLayout();
}

void TopicMenu::TextsAndLayout() {
    for (const Entry& e : entries_) {
        e.button->setText(ToQt(LangText(e.text, section_, e.item)));
        PlaceButtonCentred(e.button, size_, 0.5, e.fy);
    }
    PlaceStaticAt(ST1, size_, 0.03, 0.8);
    PlaceSpinAt(SpinEdit1, size_, 0.03, 0.86);
}

void TopicMenu::SpinEdit1Change() {
    size_ = SpinEdit1->value();
    TextsAndLayout();
}

void TopicMenu::BexClick() {
    SaveFontSize(SpinEdit1->value(), ShortString(key_));
    SetModalResult(mrOk);
}

}  // namespace trv
