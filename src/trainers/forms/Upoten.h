// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TFpoten: the powers trainer window (window key "Upoten"): a question with four
// lettered boxes, the letter typed or clicked, the drawn type labels under the
// heading on Image5, and a table of powers shown while "tabl" is checked.
#pragma once

#include "trainers/forms/choice_frame.h"

class QCheckBox;

namespace trv {

class TFpoten : public ChoiceTrainerFrame {
    Q_OBJECT
public:
    explicit TFpoten(QWidget* parent = nullptr);

    // The frame's controls under this window's names.
    QLabel* const& ST1 = TitleText;
    ImageBox* const& Image1 = QuestionImage;
    ImageBox* const& Image2 = AnswerImage;
    ImageBox* const& Image3 = SamplesImage;
    QPushButton* const& Bnext = NextButton;
    QPushButton* const& Bres = SolutionButton;
    QPushButton* const& Btest = CheckButton;
    QPushButton* const& Bexit = ExitButton;
    QPushButton* const& Bhlp = InfoButton;
    const std::vector<QRadioButton*>& RB = Radios;  // RB[0] = RB1 ... RB[7] = RB8 (any type)
    QLabel* const& ST2 = FontCaption;
    QSpinBox* const& SpinEdit1 = FontSpin;
    // Its own controls.
    ImageBox* Image4;  // the table of powers
    ImageBox* Image5;  // the heading "типы заданий:"
    QCheckBox* CB;

    void BnextClick() { NextExample(); }
    void BtestClick() { CheckClick(); }
    void BresClick() { SolutionClick(); }
    void BexitClick() { ExitClick(); }
    void BhlpClick();
    void CBClick();
    void SpinEdit1Change(int value) { SpinChange(value); }

protected:
    std::vector<QRect> PlaceAt(int size) override;
    void DrawBesideLabels() override;
};

}  // namespace trv
