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
    CheckOutcome CheckAnswer(int size) override;
    void DrawCurrentQuestion() override;
    void DrawCurrentSolution(int size) override;
    void DrawTypeSamples() override;
    // The window fits its examples by their size, not by a wider image.
    int QuestionExtent() override { return 0; }
    void WriteRightAnswer(int x, int y, int size) override;

private:
    // The placement at the window's fractions; whether it holds at size (every
    // control inside the window and clear of the others, the labels whole and
    // apart); the placement laid out anew from the controls' sizes where it
    // does not (false: the pictures would be too low, or the type column too
    // long, the controls a size smaller fit).
    void PlaceAtFractions(int size);
    bool FractionsHold(int size);
    bool PlaceFlowing(int size);
    int LabelsWidth(int size);
    bool flowing_ = false;
    int labelSize_ = 11;  // the labels' size where laid out anew
};

}  // namespace trv
