// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TFaritmInt: the integer operations trainer window (window key "UaritmInt").
#pragma once

#include "trainers/forms/trainer_frame.h"

namespace trv {

class TFaritmInt : public TrainerFrame {
    Q_OBJECT
public:
    explicit TFaritmInt(QWidget* parent = nullptr);

    // The frame's controls under this window's names.
    QLabel* const& ST1 = TitleText;
    ImageBox* const& Image1 = QuestionImage;
    ImageBox* const& Image2 = AnswerImage;
    ImageBox* const& Image3 = SamplesImage;
    QPushButton* const& B1 = NextButton;
    QPushButton* const& Button2 = CheckButton;
    QPushButton* const& Button3 = SolutionButton;
    QPushButton* const& Button4 = ExitButton;
    QPushButton* const& Binf = InfoButton;
    QLabel* const& ST5 = TypesCaption;
    const std::vector<QRadioButton*>& RB = Radios;  // RB[0] = RB1 ... RB[8] = RB9 (any type)
    QLabel* const& ST4 = FontCaption;
    QSpinBox* const& SpinEdit1 = FontSpin;
    // Its own answer controls.
    QLabel* ST3;
    QLineEdit* Edit1;

    void B1Click() { NextExample(); }
    void Button2Click() { CheckClick(); }
    void Button3Click() { SolutionClick(); }
    void Button4Click() { ExitClick(); }
    void BinfClick() { InfoClick(); }
    void SpinEdit1Change(int value) { SpinChange(value); }

protected:
    void PlaceControls() override;
    void CheckAnswer() override;
    void DrawCurrentQuestion() override;
    void WriteRightAnswer(int x, int y, int size) override;
    int QuestionExtent() override;
};

}  // namespace trv
