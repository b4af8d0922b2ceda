// SPDX-License-Identifier: GPL-3.0-or-later
// TFalg: the algebraic transformations trainer window (window key "Ualg"): a
// bracket to expand and four lettered polynomials, the letter typed or clicked.
#pragma once

#include <QRect>
#include <vector>

#include "trainers/forms/choice_clicks.h"
#include "trainers/forms/trainer_frame.h"

namespace trv {

class TFalg : public TrainerFrame {
    Q_OBJECT
public:
    explicit TFalg(QWidget* parent = nullptr);
    ~TFalg() override;

    // The frame's controls under this window's names.
    QLabel* const& ST1 = TitleText;
    ImageBox* const& Image1 = QuestionImage;
    ImageBox* const& Image2 = AnswerImage;
    ImageBox* const& Image3 = SamplesImage;
    QPushButton* const& Bnext = NextButton;
    QPushButton* const& Bres = SolutionButton;
    QPushButton* const& Btest = CheckButton;
    QPushButton* const& Bexit = ExitButton;
    QPushButton* const& Bask = InfoButton;
    const std::vector<QRadioButton*>& RB = Radios;  // RB[0] = RB1 ... RB[3] = RB4 (any type)
    QLabel* const& ST2 = FontCaption;
    QSpinBox* const& SpinEdit1 = FontSpin;
    // Its own controls.
    QLabel* ST3;
    QLineEdit* Edit1;
    QLabel* ST4;
    QLabel* Label1;
    QLabel* Label2;

    void BnextClick() { NextExample(); }
    void BtestClick() { CheckClick(); }
    void BresClick() { SolutionClick(); }
    void BexitClick() { ExitClick(); }
    void BaskClick() { InfoClick(); }
    void SpinEdit1Change(int value) { SpinChange(value); }
    void Image1MouseDown(int x, int y) { clicks_.Image1MouseDown(x, y); }
    void Image1Click() { clicks_.Image1Click(); }

    void done(int r) override;

    // The size the controls are placed at: the window's size, or smaller where
    // the placement fractions would make them overlap (large size, small screen).
    int LayoutSize = 11;

protected:
    void Activated() override;
    void PlaceControls() override;
    void CheckAnswer() override;
    void DrawCurrentQuestion() override;
    void DrawCurrentSolution() override;
    void DrawTypeSamples() override;
    // The question keeps the Part's image and is drawn smaller where it would
    // not fit (FittingSize), so the image never needs to grow.
    int QuestionExtent() override { return 0; }

private:
    std::vector<QRect> PlaceAt(int size);

    ChoiceClicks clicks_;
    int x0_ = 0, y0_ = 0;  // the message origin
};

}  // namespace trv
