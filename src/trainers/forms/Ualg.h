// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TFalg: the algebraic transformations trainer window (window key "Ualg"): a
// bracket to expand and four lettered polynomials, the letter typed or clicked.
#pragma once

#include "trainers/forms/choice_frame.h"

namespace trv {

class TFalg : public ChoiceTrainerFrame {
    Q_OBJECT
public:
    explicit TFalg(QWidget* parent = nullptr);

    // The frame's font caption under this window's name.
    QLabel* const& ST2 = FontCaption;

protected:
    std::vector<QRect> PlaceAt(int size) override;
};

}  // namespace trv
