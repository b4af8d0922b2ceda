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

    // The frame's font caption under this window's name.
    QLabel* const& ST4 = FontCaption;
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

    void CBClick();
    void Image1MouseDown(int x, int y);
    void Image1Click();
    // The count the box e stands for is chosen: its answer lines show, its box is framed.
    void Choose(EntryItem* e);

protected:
    void Activated() override;
    void keyPressEvent(QKeyEvent* k) override;
    void PlaceControls() override;
    CheckOutcome CheckAnswer(int size) override;
    void DrawCurrentQuestion() override;
    void DrawCurrentSolution(int size) override;
    void DrawTypeSamples() override;

private:
    void FreeAnswerLine();
    void PlaceAnswerLines();
    void ClearTheAnswerLines();
    void PlaceTypeColumn(int top);
    // The chosen box framed in blue on the question, as the test sheet frames it.
    void FrameChosenCount();

    EntryItem* entries_ = nullptr;
    std::vector<AnswerWidget> widgets_;
    int chosen_ = -1;
    int downX_ = -1, downY_ = -1;
    int x0_, y0_;
    int typesTop_ = 0;  // where the layout put "типы заданий:"
};

}  // namespace trv
