// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TFquadr: the quadratic equations trainer window (window key "Uquadr"). The
// pupil clicks how many roots there are in the question; the answer lines for
// that count appear beside it, built at run time from the answer-entry list.
#pragma once

#include <vector>

#include "trainers/forms/trainer_frame.h"

class QCheckBox;

namespace trv {

struct EntryItem;

class TFquadr : public TrainerFrame {
    Q_OBJECT
public:
    explicit TFquadr(QWidget* parent = nullptr);
    ~TFquadr() override;

    QLabel* const& ST1 = TitleText;
    ImageBox* const& Image1 = QuestionImage;
    ImageBox* const& Image2 = AnswerImage;
    ImageBox* const& Image3 = SamplesImage;
    QPushButton* const& Button1 = NextButton;
    QPushButton* const& Button2 = CheckButton;
    QPushButton* const& Button3 = SolutionButton;
    QPushButton* const& Button4 = ExitButton;
    QPushButton* const& Button5 = InfoButton;
    QLabel* const& ST5 = TypesCaption;
    const std::vector<QRadioButton*>& RB = Radios;  // RB[0] = RB1 ... RB[4] = RB5 (any type)
    QLabel* const& ST4 = FontCaption;
    QSpinBox* const& SpinEdit1 = FontSpin;
    // Its own controls.
    ImageBox* Image4;  // "Варианты записи чисел:"
    ImageBox* Image5;  // the table of squares
    QCheckBox* CB;     // "tabl": shows Image5

    // The answer line's entries and the controls made for them (kinds 1, 3, 4),
    // in list order.
    EntryItem* Entries() const { return entries_; }
    struct AnswerWidget {
        EntryItem* entry;
        QWidget* widget;
    };
    const std::vector<AnswerWidget>& AnswerWidgets() const { return widgets_; }
    // -1 nothing chosen, else 0, 1 or 2.
    int ChosenCount() const { return chosen_; }
    int X0() const { return x0_; }
    int Y0() const { return y0_; }

    void Button1Click() { NextExample(); }
    void Button2Click() { CheckClick(); }
    void Button3Click() { SolutionClick(); }
    void Button4Click() { ExitClick(); }
    void Button5Click() { InfoClick(); }
    void SpinEdit1Change(int value) { SpinChange(value); }
    void CBClick();
    void Image1MouseDown(int x, int y);
    void Image1Click();

protected:
    void Activated() override;
    void PlaceControls() override;
    void CheckAnswer() override;
    void DrawCurrentQuestion() override;
    void DrawCurrentSolution() override;
    void DrawTypeSamples() override;

private:
    void FreeAnswerLine();
    void PlaceAnswerLines();
    void ClearTheAnswerLines();
    void PlaceTypeColumn(int top);

    EntryItem* entries_ = nullptr;
    std::vector<AnswerWidget> widgets_;
    int chosen_ = -1;
    int downX_ = -1, downY_ = -1;
    int x0_, y0_;
    int typesTop_ = 0;  // where the layout put "типы заданий:"
};

}  // namespace trv
