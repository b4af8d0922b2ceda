// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TFlineq: the linear equations trainer window (window key "Ulineq"). The root
// is typed as a whole part E1 and a fraction E2 over E3 with the bar Shape1.
#pragma once

#include "trainers/forms/trainer_frame.h"

class QFrame;

namespace trv {

class TFlineq : public TrainerFrame {
    Q_OBJECT
public:
    explicit TFlineq(QWidget* parent = nullptr);

    QLabel* const& ST1 = TitleText;
    ImageBox* const& Image1 = QuestionImage;
    ImageBox* const& Image2 = AnswerImage;
    ImageBox* const& Image3 = SamplesImage;
    QPushButton* const& Button1 = NextButton;
    QPushButton* const& Button2 = CheckButton;
    QPushButton* const& Button3 = SolutionButton;
    QPushButton* const& Button4 = ExitButton;
    QPushButton* const& Button5 = InfoButton;
    QLabel* const& ST5 = TypesCaption;
    const std::vector<QRadioButton*>& RB = Radios;  // RB[0] = RB1 ... RB[6] = RB7 (any type)
    QLabel* const& ST4 = FontCaption;
    QSpinBox* const& SpinEdit1 = FontSpin;
    // Its own controls.
    ImageBox* Image4;  // "Варианты записи ответа:"
    QLabel* ST3;       // the letter and " =" before the fields
    QLineEdit* E1;     // whole part
    QLineEdit* E2;     // numerator
    QLineEdit* E3;     // denominator
    QFrame* Shape1;    // the fraction bar

    // Where verdicts and solutions start on Image2.
    int X0() const { return x0_; }
    int Y0() const { return y0_; }

    void Button1Click() { NextExample(); }
    void Button2Click() { CheckClick(); }
    void Button3Click() { SolutionClick(); }
    void Button4Click() { ExitClick(); }
    void Button5Click() { InfoClick(); }
    void SpinEdit1Change(int value) { SpinChange(value); }

protected:
    void Activated() override;
    void PlaceControls() override;
    void CheckAnswer() override;
    void DrawCurrentQuestion() override;
    void DrawCurrentSolution() override;
    void DrawTypeSamples() override;

private:
    void PlaceST3();

    int x0_, y0_;
    int shownType_ = 0, shownVariant_ = 0;  // the example last drawn
};

}  // namespace trv
