// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the five reference menus share: a lime borderless window of buttons
// centred at fractions of its height, a "font" static text and a size spin edit.
// Each menu names its buttons, texts, keys and heights; this base does the rest.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/texts.h"
#include "platform/qt/form.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace trv {

class TopicMenu : public Form {
    Q_OBJECT
public:
    // key: the settings key; fontWord: the size spin's caption when it is not
    // the plain "font" (which no language translates).
    TopicMenu(QWidget* parent, const char* key, std::optional<Txt> fontWord = std::nullopt);

    QLabel* ST1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QPushButton* Bex = nullptr;

    int FontSize() const { return size_; }
    const char* Key() const { return key_; }

    void SpinEdit1Change();
    void BexClick();

protected:
    // A button with its caption's text, centred at 0.5 W and fy H, calling onClick.
    QPushButton* AddButton(Txt caption, double fy, std::function<void()> onClick);
    void AddExit(Txt caption, double fy);
    void FormActivate() override;
    void TextsAndLayout();

private:
    struct Entry {
        QPushButton* button;
        Txt caption;
        double fy;
    };
    std::vector<Entry> entries_;
    const char* key_;
    std::optional<Txt> fontWord_;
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
