// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TFgeom: the geometry trainer window (window key "Ugeom"). Number answers are
// typed; for the five lettered boxes the pupil types the letter or clicks the box.
#pragma once

#include <functional>

#include "trainers/forms/choice_clicks.h"
#include "trainers/forms/trainer_frame.h"

class QCheckBox;

namespace trv {

class TFgeom : public TrainerFrame {
    Q_OBJECT
public:
    explicit TFgeom(QWidget* parent = nullptr);
    ~TFgeom() override;

    // The frame's types and font captions under this window's names.
    QLabel* const& Label3 = TypesCaption;
    QLabel* const& ST2 = FontCaption;
    // Its own controls.
    ImageBox* Image4;  // the table of squares
    QCheckBox* CB;     // "tabl"
    QLabel* ST3;       // "Ответ: "
    QLineEdit* Edit1;
    QLabel* ST4;       // "(буква - A,B,C,D,E)"
    QLabel* Label1;
    QLabel* Label2;

    void CBClick();
    void Image1MouseDown(int x, int y) { clicks_.Image1MouseDown(x, y); }
    void Image1Click() { clicks_.Image1Click(); }

protected:
    void Activated() override;
    void PlaceControls() override;
    void CheckAnswer(int size) override;
    void DrawCurrentQuestion() override;
    void DrawCurrentSolution(int size) override;
    void DrawTypeSamples() override;

    // The window fits its examples by their size, not by a wider image.
    int QuestionExtent() override { return 0; }

private:
    // The type names beside the radio buttons, in their language.
    static std::vector<ShortString> TypeNames();
    void DrawSquares();
    // Where messages, the question and the solution start: one digit in and down.
    int x0_ = 0, y0_ = 0;
    ChoiceClicks clicks_;
};

}  // namespace trv
