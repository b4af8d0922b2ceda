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

    // The frame's font caption under this window's name.
    QLabel* const& ST4 = FontCaption;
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

protected:
    void Activated() override;
    void PlaceControls() override;
    CheckOutcome CheckAnswer(int size) override;
    void DrawCurrentQuestion() override;
    void DrawCurrentSolution(int size) override;
    void DrawTypeSamples() override;

private:
    void PlaceST3();

    int x0_, y0_;
    int shownType_ = 0, shownVariant_ = 0;  // the example last drawn
};

}  // namespace trv
