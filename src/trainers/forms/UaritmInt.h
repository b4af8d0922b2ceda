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

    // The frame's font caption under this window's name.
    QLabel* const& ST4 = FontCaption;
    // Its own answer controls.
    QLabel* ST3;
    QLineEdit* Edit1;

protected:
    void PlaceControls() override;
    CheckOutcome CheckAnswer(int size) override;
    void DrawCurrentQuestion() override;
    void WriteRightAnswer(int x, int y, int size) override;
    int QuestionExtent() override;
};

}  // namespace trv
