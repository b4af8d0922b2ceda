// SPDX-License-Identifier: GPL-3.0-or-later
// TFpoten: the powers trainer window (window key "Upoten"): a question with four
// lettered boxes, the letter typed or clicked, the drawn type labels, and a
// table of powers shown while "tabl" is checked.
#pragma once

#include <QRect>
#include <vector>

#include "trainers/forms/choice_clicks.h"
#include "trainers/forms/trainer_frame.h"

class QCheckBox;

namespace trv {

class TFpoten : public TrainerFrame {
    Q_OBJECT
public:
    explicit TFpoten(QWidget* parent = nullptr);
    ~TFpoten() override;

    // The frame's controls under this window's names.
    QLabel* const& ST1 = TitleText;
    ImageBox* const& Image1 = QuestionImage;
    ImageBox* const& Image2 = AnswerImage;
    ImageBox* const& Image3 = SamplesImage;
    QPushButton* const& Bnext = NextButton;
    QPushButton* const& Bres = SolutionButton;
    QPushButton* const& Btest = CheckButton;
    QPushButton* const& Bexit = ExitButton;
    QPushButton* const& Bhlp = InfoButton;
    const std::vector<QRadioButton*>& RB = Radios;  // RB[0] = RB1 ... RB[7] = RB8 (any type)
    QLabel* const& ST2 = FontCaption;
    QSpinBox* const& SpinEdit1 = FontSpin;
    // Its own controls.
    ImageBox* Image4;  // the table of powers
    ImageBox* Image5;  // the heading "типы заданий:"
    QLabel* ST3;
    QLineEdit* Edit1;
    QLabel* ST4;
    QLabel* Label1;
    QLabel* Label2;
    QCheckBox* CB;

    void BnextClick() { NextExample(); }
    void BtestClick() { CheckClick(); }
    void BresClick() { SolutionClick(); }
    void BexitClick() { ExitClick(); }
    void BhlpClick();
    void CBClick();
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
