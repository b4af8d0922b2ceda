// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TFabout: the about window (window key "Uabout"), green, whose buttons open the
// six articles about the program. Created, shown modally and destroyed by the
// main menu's "о программе" for each use.
#pragma once

#include "platform/qt/form.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace trv {

// "Торвинка, версия 1.0.0": the version of this build.
ShortString ProgramVersionText();

class TFabout : public Form {
    Q_OBJECT
public:
    explicit TFabout(QWidget* parent = nullptr);

    QPushButton* B1;  // лицензия        -> article 51
    QPushButton* B2;  // адаптация       -> article 54
    QPushButton* B3;  // цели программы  -> article 52
    QPushButton* B4;  // освоение теории -> article 53
    QPushButton* B5;  // тренировки      -> article 55
    QPushButton* B6;  // проверки        -> article 34
    QPushButton* B7;  // выход
    QLabel* ST1;
    QSpinBox* SpinEdit1;
    QLabel* ST2;  // the program's name and version, as the build gives it

    int FontSize = 11;

    void SpinEdit1Change(int value);
    void B1Click();
    void B2Click();
    void B3Click();
    void B4Click();
    void B5Click();
    void B6Click();
    void B7Click();

    // Captions from the language file and the placement at FontSize.
    void TextsAndLayout();

protected:
    void FormActivate() override;
};

// The main menu's "о программе": a fresh about window, shown modally.
void OpenAbout();

}  // namespace trv
