#include "articles/forms/topic_menu.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace trv {

TopicMenu::TopicMenu(QWidget* parent, const char* key, int section, const ShortString&)
    : Form(parent), key_(key), section_(section) {}

QPushButton* TopicMenu::AddButton(const ShortString& text, int item, double fy, std::function<void()>) {
    auto* b = new QPushButton(this);
    entries_.push_back({b, text, item, fy});
    return b;
}
void TopicMenu::AddExit(const ShortString& text, int item, double fy) { Bex = AddButton(text, item, fy, nullptr); }
void TopicMenu::FormActivate() {}
void TopicMenu::TextsAndLayout() {}
void TopicMenu::SpinEdit1Change() {}
void TopicMenu::BexClick() {}

}  // namespace trv
