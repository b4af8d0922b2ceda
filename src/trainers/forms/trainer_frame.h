// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What every trainer window shares, built from the trainer's description
// (trainer_info.h): the title, the question and answer images, "Следующий
// пример", "Проверить ответ", "Дать правильное решение", "Выход", "?", the
// task-type radio buttons with "типы заданий:" and their samples image (or
// their captions), "font" with its spin, and the measurement display where the
// trainer has it, and the session tally line at the window's bottom. The frame
// creates, names, wires and captions these controls.
//
// A trainer window derives from TrainerFrame and adds only its answer controls
// (AddAnswerEdit for each answer field), their placement and its check:
//   PlaceControls()        every placement at WinFontSize (captions are set)
//   CheckAnswer(size)      the check, its verdict at size on CurCanvas (cleared);
//                          returns what the check made of the answer (the tally)
//   DrawCurrentQuestion()  the example on display on the question image
// and, where it differs from the frame's default, DrawCurrentSolution,
// DrawTypeSamples, WriteRightAnswer (measurement display) and Activated.
// The window gives the shared controls their system names as reference
// members (QPushButton* const& B1 = NextButton;).
//
// The tally line ("Решено верно: 7 из 9, подряд: 3") takes the bottom line of
// the window, across its width, at the window's font size; the placements take
// fractions of the rest (LayoutHeight, PlacementArea), so a window's layout
// only keeps inside LayoutHeight() instead of height().
#pragma once

#include <QObject>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/qt/form.h"
#include "platform/short_string.h"
#include "trainers/tally.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace trv {

class ImageBox;
struct TrainerInfo;

class TrainerFrame : public Form {
    Q_OBJECT
public:
    explicit TrainerFrame(const TrainerInfo& info, QWidget* parent = nullptr);
    ~TrainerFrame() override;

    // The example on display (variant 0 before the first one), the Tag of the
    // checked radio button (1..n+1) and the window font size.
    int CurType = 0;
    int CurVariant = 0;
    int SelectedTag = 1;
    int WinFontSize = 11;
    // The size the controls are placed at: the window's size, or smaller where
    // the placement fractions would make them overlap or leave the window
    // (large size, small screen; see FittingLayoutSize).
    int LayoutSize = 11;

    const TrainerInfo& Info() const { return info_; }
    int TypeCount() const;
    // The height the controls are placed in: the window's, less the tally line.
    int LayoutHeight() const;
    // The tally line and the record it shows (this trainer's, for the run).
    QLabel* TallyText() const { return tallyText_; }
    const TrainerTally& Tally() const;
    // The answer image shows a judged check or the solution of the example on
    // display, and the answer has not been edited since: Enter goes on.
    bool Answered() const { return answered_; }

    // The shared handlers (also the buttons' click handlers).
    void NextExample();          // "Следующий пример"
    void RadioClick(int tag);    // any task-type radio button
    void AnswerChange();         // any answer field changed
    void CheckClick();           // "Проверить ответ" (also Enter in an answer field)
    // Enter in an answer field: the next example once the example is answered
    // (checked or solved), the check otherwise.
    void EnterInAnswer();
    void SolutionClick();        // "Дать правильное решение"
    void SpinChange(int value);  // the font spin; values outside 6..32 are ignored
    void InfoClick();            // "?"
    void ExitClick();            // "Выход": saves the spin's value and closes
    void ShowMeasurement();      // the boxes the test sheet reserves ("kim tur" + Shift+F5)
    // Captions, placements and the type samples, at the window font size.
    void Arrange();

    // The shared controls under the names the trainer windows give them (each
    // window uses its own set: B1, Button1 or Bnext for "Следующий пример" ...).
    // The font caption is ST4 or ST2 by window, so each window names it itself.
    QLabel* const& ST1 = TitleText;
    ImageBox* const& Image1 = QuestionImage;
    ImageBox* const& Image2 = AnswerImage;
    ImageBox* const& Image3 = SamplesImage;
    QPushButton* const& B1 = NextButton;
    QPushButton* const& Button1 = NextButton;
    QPushButton* const& Bnext = NextButton;
    QPushButton* const& Button2 = CheckButton;
    QPushButton* const& Btest = CheckButton;
    QPushButton* const& Button3 = SolutionButton;
    QPushButton* const& Bres = SolutionButton;
    QPushButton* const& Button4 = ExitButton;
    QPushButton* const& Bexit = ExitButton;
    QPushButton* const& Button5 = InfoButton;
    QPushButton* const& Binf = InfoButton;
    QPushButton* const& Bask = InfoButton;
    QPushButton* const& Bhlp = InfoButton;
    QLabel* const& ST5 = TypesCaption;
    const std::vector<QRadioButton*>& RB = Radios;  // RB[0] = RB1 ...; the last = any type
    QSpinBox* const& SpinEdit1 = FontSpin;
    // Their click handlers under the same names.
    void B1Click() { NextExample(); }
    void Button1Click() { NextExample(); }
    void BnextClick() { NextExample(); }
    void Button2Click() { CheckClick(); }
    void BtestClick() { CheckClick(); }
    void Button3Click() { SolutionClick(); }
    void BresClick() { SolutionClick(); }
    void Button4Click() { ExitClick(); }
    void BexitClick() { ExitClick(); }
    void Button5Click() { InfoClick(); }
    void BinfClick() { InfoClick(); }
    void BaskClick() { InfoClick(); }
    void SpinEdit1Change(int value) { SpinChange(value); }

protected:
    // The shared controls, created by the frame.
    QLabel* TitleText;
    ImageBox* QuestionImage;
    ImageBox* AnswerImage;
    QPushButton* NextButton;
    QPushButton* CheckButton;
    QPushButton* SolutionButton;
    QPushButton* ExitButton;
    QPushButton* InfoButton;                // "?"
    QLabel* TypesCaption;                   // "типы заданий:"
    std::vector<QRadioButton*> Radios;      // Tag = place + 1; the last = any type
    ImageBox* SamplesImage = nullptr;       // none with captioned radios
    QLabel* FontCaption;                    // "font"
    QSpinBox* FontSpin;
    std::vector<QLineEdit*> AnswerEdits;    // in Tab order

    // Makes edit an answer field: cleared by a new example, its change clears
    // the answer image, Enter in it checks the answer, Tab goes on through the
    // answer fields to "Проверить ответ", "Дать правильное решение" and
    // "Следующий пример".
    void AddAnswerEdit(QLineEdit* edit);
    // A fraction answer: bold whole, numerator and denominator fields (answer
    // fields in that order) and the black bar drawn between the last two.
    void AddFractionAnswer(QLineEdit*& whole, QLineEdit*& num, QLineEdit*& den, QFrame*& bar);
    // Gives an image its canvas size and the formula font.
    static void SetupImage(ImageBox* image, int width, int height);
    // An answer field's text as the checks read it (trimmed before the 255 cut).
    static ShortString FieldText(const QLineEdit* edit);
    // The caption of a radio button (tag 1..n+1) for captioned radios.
    ShortString RadioCaption(int tag) const;
    // The question image's width for PlaceControls: the width the layout gives
    // the image, or more when the example on display needs more (QuestionExtent),
    // up to the window's right edge less the image's left margin.
    int QuestionWidth(int layoutWidth, int left) const;
    // Gives an image a canvas at least as large as the control.
    static void FitCanvas(ImageBox* image);
    // Widens a check box whose caption the style's indicator leaves too little
    // room for (the smallest sizes).
    static void KeepCaptionWhole(QCheckBox* box);
    // Places the controls at the window's fractions at WinFontSize; where they
    // do not hold there (controls on each other or past the window's edge:
    // large sizes, small screens), lays the window out anew from the controls'
    // sizes, at the largest size from WinFontSize down at which that holds
    // (each step placed at the fractions first, to size the controls).
    // LayoutSize is the size used; true where laid out anew.
    bool PlaceAtFractionsOrFlowing(const std::function<void(int size)>& atFractions,
                                   const std::function<bool(int size)>& holds,
                                   const std::function<bool(int size)>& flowing);
    // The title at size, a size smaller where it does not fit between left and
    // right, centred there on a row from top, rowH high.
    static void PlaceTitleBetween(QLabel* title, int size, int left, int right, int top, int rowH);
    // Where the lowest row of controls reaches into the tally line (the
    // largest sizes on small screens), the row moves up and giver (the image
    // above it, or none) gives up that height.
    void LiftAboveTally(QWidget* giver, std::initializer_list<QWidget*> row);
    void ClearImage(ImageBox* image);
    void FormActivate() override;

    // Hooks ----------------------------------------------------------------------
    // Every placement at WinFontSize; the shared captions are already set.
    virtual void PlaceControls() = 0;
    // The trainer's check of the typed answer, its verdict written at size on
    // CurCanvas, cleared: the answer image, or a scratch of its size where the
    // frame looks for the size at which the verdict fits (DrawFitting, so it
    // may run more than once). Returns what the check made of the answer (the
    // tally counts the last run).
    virtual CheckOutcome CheckAnswer(int size) = 0;
    // Draws the current example on the question image (CurCanvas).
    virtual void DrawCurrentQuestion() = 0;
    // Draws the solution at size on CurCanvas, as CheckAnswer its verdict; by
    // default at (width/20, height/10) of the answer image.
    virtual void DrawCurrentSolution(int size);
    // Paints the samples image and writes each type's sample beside its radio
    // button (bold, window size; TxtAny for the last one).
    virtual void DrawTypeSamples();
    // The right answer for the measurement display, at (x, y).
    virtual void WriteRightAnswer(int x, int y, int size);
    // The width the current example's question needs on the question image
    // (measured with MeasureQuestion, which makes the example current); by
    // default its measured width with QuestionLeft on both sides.
    virtual int QuestionExtent();
    // Runs at every activation after the font size is loaded, before the
    // controls are arranged and the first example is drawn.
    virtual void Activated() {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCaptions();
    void UpdateTabOrder();
    void FocusAnswer();
    // Re-arranges when the example on display is wider than the question image.
    void FitQuestion();
    // Radio buttons show their whole indicator, clear of the samples image.
    void KeepRadiosWhole();
    // The tally line's room at the window size, its caption and its place.
    int TallyRoom() const;
    void PlaceTally();
    void ShowTally();

    int questionNeed_ = 0;  // width the widest example shown at this size needed
    bool answered_ = false;
    QLabel* tallyText_ = nullptr;

    const TrainerInfo& info_;
};

}  // namespace trv
