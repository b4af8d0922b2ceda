// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The results window of "заполнение": the questions without an answer and those
// whose answer is badly written, or "Все ответы приняты".
#pragma once

#include <vector>

#include "platform/qt/form.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace trv {

class TFresEx : public Form {
    Q_OBJECT
public:
    // Question numbers 1..20.
    TFresEx(const std::vector<int>& unanswered, const std::vector<int>& badlyWritten, QWidget* parent = nullptr);
    ~TFresEx() override;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QTableWidget* SG1;
    QTableWidget* SG2;
    QPushButton* Button1;
    QLabel* ST1;
    QSpinBox* SpinEdit1;

    int FontSize = 10;

    void Button1Click();
    void SpinEdit1Change();
    void Arrange();

protected:
    void FormActivate() override;

private:
    std::vector<int> unanswered_, bad_;
};

extern TFresEx* FresEx;

}  // namespace trv
