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
    CheckOutcome CheckAnswer(int size) override;
    void DrawCurrentQuestion() override;
    void DrawCurrentSolution(int size) override;
    void DrawTypeSamples() override;

    // The window fits its examples by their size, not by a wider image.
    int QuestionExtent() override { return 0; }

private:
    // The type names beside the radio buttons, in their language.
    static std::vector<ShortString> TypeNames();
    void DrawSquares();
    // The placement at the window's fractions; whether it holds at size (every
    // control inside the window and clear of the others, the names apart);
    // the placement laid out anew from the controls' sizes where it does not
    // (false: its images would be too low, the controls a size smaller fit).
    void PlaceAtFractions(int size);
    bool FractionsHold(int size);
    bool PlaceFlowing(int size);
    // The widest type name (bold) with its margins, and the names' line height.
    int NamesWidth(int size);
    int NameHeight(int size);
    bool flowing_ = false;
    int nameSize_ = 11;  // the names' size: the window's, or less where laid out anew
    // Where messages, the question and the solution start: one digit in and down.
    int x0_ = 0, y0_ = 0;
    ChoiceClicks clicks_;
};

}  // namespace trv
