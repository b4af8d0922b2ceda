// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TFprocent: the percent trainer window (window key "Uprocent").
#pragma once

#include <QRect>
#include <vector>

#include "trainers/forms/trainer_frame.h"

namespace trv {

class TFprocent : public TrainerFrame {
    Q_OBJECT
public:
    explicit TFprocent(QWidget* parent = nullptr);

    // The frame's font caption under this window's name.
    QLabel* const& ST4 = FontCaption;
    // Its own answer controls.
    QLabel* ST3;     // "  = "
    QLineEdit* Edit1;
    QLabel* ST2;     // " %" after the answer of types 4-6

protected:
    void Activated() override;
    void PlaceControls() override;
    CheckOutcome CheckAnswer(int size) override;
    void DrawCurrentQuestion() override;
    void DrawCurrentSolution(int size) override;
    // The sentence wraps at the image's edge, so it never needs a wider image.
    int QuestionExtent() override { return 0; }

private:
    // Every placement at size s; returns what must stay inside the window and
    // clear of each other.
    std::vector<QRect> PlaceAt(int s);
    // The height of the tallest question at that size and the image's width.
    int LongestQuestionHeight(int size);
};

}  // namespace trv
