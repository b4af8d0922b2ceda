// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the five reference menus share: a lime borderless window of buttons
// centred at fractions of its height, a "font" static text and a size spin edit.
// Each menu names its buttons, texts, keys and heights; this base does the rest.
#pragma once

#include <functional>
#include <vector>

#include "platform/qt/form.h"
#include "platform/short_string.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace trv {

class TopicMenu : public Form {
    Q_OBJECT
public:
    // key: the settings key; section: the language section of the captions;
    // fontCaption: "font" or "фонт" (never translated).
    TopicMenu(QWidget* parent, const char* key, int section, const ShortString& fontCaption);

    QLabel* ST1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QPushButton* Bex = nullptr;

    int FontSize() const { return size_; }
    const char* Key() const { return key_; }

    void SpinEdit1Change();
    void BexClick();

protected:
    // A button with its caption's default text and language item, centred at
    // 0.5 W and fy H, calling onClick.
    QPushButton* AddButton(const ShortString& defaultText, int item, double fy, std::function<void()> onClick);
    void AddExit(const ShortString& defaultText, int item, double fy);
    void FormActivate() override;
    void TextsAndLayout();

private:
    struct Entry {
        QPushButton* button;
        ShortString text;
        int item;
        double fy;
    };
    std::vector<Entry> entries_;
    const char* key_;
    int section_;
    int size_ = 11;
    bool applying_ = false;
};

// Opens a sub-menu window of type M modally and destroys it when it closes.
template <class M>
void RunMenu(QWidget* parent) {
    M m(parent);
    m.ShowModal();
}

}  // namespace trv
