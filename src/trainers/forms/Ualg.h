// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TFalg: the algebraic transformations trainer window (window key "Ualg"): a
// bracket to expand and four lettered polynomials, the letter typed or clicked.
#pragma once

#include "trainers/forms/choice_frame.h"

namespace trv {

class TFalg : public ChoiceTrainerFrame {
    Q_OBJECT
public:
    explicit TFalg(QWidget* parent = nullptr);

    // The frame's controls under this window's names.
    QLabel* const& ST1 = TitleText;
    ImageBox* const& Image1 = QuestionImage;
    ImageBox* const& Image2 = AnswerImage;
    ImageBox* const& Image3 = SamplesImage;
    QPushButton* const& Bnext = NextButton;
    QPushButton* const& Bres = SolutionButton;
    QPushButton* const& Btest = CheckButton;
    QPushButton* const& Bexit = ExitButton;
    QPushButton* const& Bask = InfoButton;
    const std::vector<QRadioButton*>& RB = Radios;  // RB[0] = RB1 ... RB[3] = RB4 (any type)
    QLabel* const& ST2 = FontCaption;
    QSpinBox* const& SpinEdit1 = FontSpin;

    void BnextClick() { NextExample(); }
    void BtestClick() { CheckClick(); }
    void BresClick() { SolutionClick(); }
    void BexitClick() { ExitClick(); }
    void BaskClick() { InfoClick(); }
    void SpinEdit1Change(int value) { SpinChange(value); }

protected:
    std::vector<QRect> PlaceAt(int size) override;
};

}  // namespace trv
