// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TFfrcInt: the fraction operations trainer window (window key "UfrcInt").
#pragma once

#include <QRect>
#include <vector>

#include "trainers/forms/trainer_frame.h"

class QFrame;

namespace trv {

class TFfrcInt : public TrainerFrame {
    Q_OBJECT
public:
    explicit TFfrcInt(QWidget* parent = nullptr);

    // The frame's controls under this window's names.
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
    const std::vector<QRadioButton*>& RB = Radios;  // RB[0] = RB1 ... RB[8] = RB9 (any type)
    QLabel* const& ST4 = FontCaption;
    QSpinBox* const& SpinEdit1 = FontSpin;
    // Its own controls: the mixed-number answer and the ways of writing it.
    QLabel* ST3;
    QLineEdit* E1;  // whole part
    QLineEdit* E2;  // numerator
    QLineEdit* E3;  // denominator
    QFrame* Shape1;  // the fraction bar between E2 and E3
    ImageBox* Image4;

    void Button1Click() { NextExample(); }
    void Button2Click() { CheckClick(); }
    void Button3Click() { SolutionClick(); }
    void Button4Click() { ExitClick(); }
    void Button5Click() { InfoClick(); }
    void SpinEdit1Change(int value) { SpinChange(value); }
    void Image2MouseMove(int x, int y);
    void Image2Click();

protected:
    void FormActivate() override;
    void PlaceControls() override;
    void CheckAnswer() override;
    void DrawCurrentQuestion() override;
    void DrawCurrentSolution() override;
    void DrawTypeSamples() override;
    int QuestionExtent() override;

private:
    // Every placement at size s; returns what must stay inside the window and
    // clear of each other.
    std::vector<QRect> PlaceAt(int s);
    // The size of the type samples beside radio buttons placed at s, where
    // sample k (from 0) is written on the samples image, and the box all of
    // them take there at a size.
    int SamplesSize(int s) const;
    int SampleY(std::size_t k) const;
    QRect SamplesBox(int size);

    // Where verdicts and solutions start on Image2, fixed at creation.
    int x0_ = 0, y0_ = 0;
    // The last pointer position over Image2.
    int mouseX_ = -1, mouseY_ = -1;
    // The example last drawn, to tell a new example from a redraw.
    int drawnType_ = 0, drawnVariant_ = 0;
};

}  // namespace trv
