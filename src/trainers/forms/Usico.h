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

    // The frame's font caption under this window's name.
    QLabel* const& ST4 = FontCaption;
    // Its own answer controls.
    QLabel* ST3;  // "  = "
    QLineEdit* Edit1;

protected:
    void PlaceControls() override;
    void CheckAnswer(int size) override;
    void DrawCurrentQuestion() override;
    void DrawCurrentSolution(int size) override;
    void DrawTypeSamples() override;
    // The window fits its examples by their size, not by a wider image.
    int QuestionExtent() override { return 0; }
    void WriteRightAnswer(int x, int y, int size) override;
};

}  // namespace trv
