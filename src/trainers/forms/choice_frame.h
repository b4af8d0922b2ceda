// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows of the multiple-choice trainers (powers, algebra) share on
// top of the trainer frame: the answer field Edit1 with "Ответ: " (ST3), the
// letter hint ST4 and the click hint Label1/Label2; a click on a box writes its
// letter; the check of the letter; the list DrawQuestion keeps while the window
// is open; the drawn type labels; and drawing that fits the images at the
// largest sizes (a question, solution or label column too wide is drawn
// smaller; controls that would overlap take a smaller size, LayoutSize).
//
// A window derives from it, creates its own extra controls, gives its
// canvas sizes with SetupImages and places everything in PlaceAt.
#pragma once

#include <QRect>
#include <initializer_list>
#include <vector>

#include "foundation/texts.h"
#include "trainers/forms/choice_clicks.h"
#include "trainers/forms/trainer_frame.h"

namespace trv {

struct ChoiceList;

// The trainer's core pieces the window draws with.
struct ChoiceCore {
    ChoiceList* list;
    void (*drawQuestion)(int x, int y, int size, int type, int variant);
    void (*drawSolution)(int x, int y, int size, int type, int variant);
    void (*writeLabel)(int tag, int x, int y, int size);
    // The solution starts a quarter line lower (powers).
    bool solutionLower = false;
    // The input error "Ошибка ввода!" and its hint "Ответ – буква A, B, C или D".
    Txt inputError;
    Txt hint;
};

class ChoiceTrainerFrame : public TrainerFrame {
    Q_OBJECT
public:
    ChoiceTrainerFrame(const TrainerInfo& info, const ChoiceCore& core, QWidget* parent = nullptr);
    ~ChoiceTrainerFrame() override;

    QLabel* ST3;
    QLineEdit* Edit1;
    QLabel* ST4;
    QLabel* Label1;
    QLabel* Label2;

    void Image1MouseDown(int x, int y) { clicks_.Image1MouseDown(x, y); }
    void Image1Click() { clicks_.Image1Click(); }

    void done(int r) override;

protected:
    // Image1 and Image2 at these fractions of the screen (Image3 at a third by
    // nine tenths), and the message origin from Image2.
    void SetupImages(int w1, int h1, int w2, int h2);
    // The window's placement at size; returns the rectangles that must stay
    // inside the window and clear of each other.
    virtual std::vector<QRect> PlaceAt(int size) = 0;
    // What the window draws beside the labels (the powers' heading and table).
    virtual void DrawBesideLabels() {}
    // Captions of ST3, ST4, Label1, Label2, then PlaceStaticAt / PlaceEditAt /
    // PlaceLabelAt of them: ST3 at (ex, ey) with Edit1 of n characters beside it,
    // ST4 at (ex, 0.27), the hints at (0.02, 0.8) and (0.02, 0.85).
    void PlaceAnswerControls(int size, double ex, double ey, int editChars, double editX);
    // The type column (the radios and the given images) as one rectangle, the
    // rest of the controls the frame and this class own, and more.
    std::vector<QRect> Parts(std::initializer_list<QWidget*> column, std::initializer_list<QWidget*> more);
    // At the largest sizes the fractions put a control past the window's right edge.
    static void KeepInside(QWidget* w, int windowWidth);

    void Activated() override;
    void PlaceControls() override;
    CheckOutcome CheckAnswer(int size) override;
    void DrawCurrentQuestion() override;
    void DrawCurrentSolution(int size) override;
    void DrawTypeSamples() override;
    // The question keeps the image the layout gives it and is drawn smaller where it would
    // not fit, so the image never needs to grow.
    int QuestionExtent() override { return 0; }

    int X0 = 0, Y0 = 0;  // the message origin

private:
    ChoiceCore core_;
    ChoiceClicks clicks_;
};

}  // namespace trv
