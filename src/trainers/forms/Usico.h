// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TFsico: the sin/cos trainer window (window key "Usico").
#pragma once

#include "trainers/forms/trainer_frame.h"

namespace trv {

class TFsico : public TrainerFrame {
    Q_OBJECT
public:
    explicit TFsico(QWidget* parent = nullptr);

    // The frame's controls under this window's names.
    QLabel* const& ST1 = TitleText;
    ImageBox* const& Image1 = QuestionImage;
    ImageBox* const& Image2 = AnswerImage;
    ImageBox* const& Image3 = SamplesImage;
    QPushButton* const& Button1 = NextButton;
    QPushButton* const& Button2 = CheckButton;
    QPushButton* const& Button3 = SolutionButton;
    QPushButton* const& Button4 = ExitButton;
    QPushButton* const& Bask = InfoButton;
    QLabel* const& ST5 = TypesCaption;
    const std::vector<QRadioButton*>& RB = Radios;  // RB1, RB2, RB3, Rany
    QLabel* const& ST4 = FontCaption;
    QSpinBox* const& SpinEdit1 = FontSpin;
    // Its own answer controls.
    QLabel* ST3;  // "  = "
    QLineEdit* Edit1;

    void Button1Click() { NextExample(); }
    void Button2Click() { CheckClick(); }
    void Button3Click() { SolutionClick(); }
    void Button4Click() { ExitClick(); }
    void BaskClick() { InfoClick(); }
    void SpinEdit1Change(int value) { SpinChange(value); }

protected:
    void PlaceControls() override;
    void CheckAnswer() override;
    void DrawCurrentQuestion() override;
    void DrawCurrentSolution() override;
    void DrawTypeSamples() override;
    // The window fits its examples by their size, not by a wider image.
    int QuestionExtent() override { return 0; }
    void WriteRightAnswer(int x, int y, int size) override;
};

}  // namespace trv
