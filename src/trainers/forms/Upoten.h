// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TFpoten: the powers trainer window (window key "Upoten"): a question with four
// lettered boxes, the letter typed or clicked, the drawn type labels under the
// heading on Image5, and a table of powers shown while "tabl" is checked.
#pragma once

#include "trainers/forms/choice_frame.h"

class QCheckBox;

namespace trv {

class TFpoten : public ChoiceTrainerFrame {
    Q_OBJECT
public:
    explicit TFpoten(QWidget* parent = nullptr);

    // The frame's font caption under this window's name.
    QLabel* const& ST2 = FontCaption;
    // Its own controls.
    ImageBox* Image4;  // the table of powers
    ImageBox* Image5;  // the heading "типы заданий:"
    QCheckBox* CB;

    void BhlpClick();
    void CBClick();

protected:
    std::vector<QRect> PlaceAt(int size) override;
    void DrawBesideLabels() override;
};

}  // namespace trv
