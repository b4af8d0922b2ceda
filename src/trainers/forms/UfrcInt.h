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

    // The frame's font caption under this window's name.
    QLabel* const& ST4 = FontCaption;
    // Its own controls: the mixed-number answer and the ways of writing it.
    QLabel* ST3;
    QLineEdit* E1;  // whole part
    QLineEdit* E2;  // numerator
    QLineEdit* E3;  // denominator
    QFrame* Shape1;  // the fraction bar between E2 and E3
    ImageBox* Image4;

    void Image2MouseMove(int x, int y);
    void Image2Click();

protected:
    void FormActivate() override;
    void PlaceControls() override;
    CheckOutcome CheckAnswer(int size) override;
    void DrawCurrentQuestion() override;
    void DrawCurrentSolution(int size) override;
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
