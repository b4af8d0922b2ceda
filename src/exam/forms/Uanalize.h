// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window: grades the test when it is created, shows a button per
// question in its grade colour and the score R; a double click (or Enter) on a
// question's button draws the question, the pupil's answer and the worked
// solution, and locks that answer on the sheet.
#pragma once

#include <array>
#include <vector>

#include "platform/qt/form.h"
#include "platform/qt/scroll_keys.h"
#include "exam/results_file.h"
#include "exam/sheet.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QSpinBox;

namespace trv {

class ImageBox;

class TFanalize : public Form {
    Q_OBJECT
public:
    explicit TFanalize(TestSheet& sheet, QWidget* parent = nullptr);
    ~TFanalize() override;

    ImageBox* Image1;
    QLabel* Label1;
    QPushButton* Button1;
    QPlainTextEdit* Memo1;
    QLabel* ST1;
    QSpinBox* SpinEdit1;
    QScrollBar* ScrollBar1;
    QFrame* P1;
    QLabel* ST3;
    QLineEdit* Edit2;  // R
    QLabel* ST4;       // " из 20": R out of the most a test gives
    QLineEdit* Edit1;  // hidden
    QPushButton* Button2;  // "в PDF": the analysis on paper
    std::array<QLineEdit*, kTestQuestions> Q{};  // the question buttons on P1

    std::array<int, kTestQuestions> Grades{};
    int Score = 0;  // half points
    int FontSize = 11;
    int Shown = -1;  // the question on the image (0-based), -1 none

    void FormCreate();
    void Button1Click();
    void SpinEdit1Change();
    void ScrollBar1Change();
    // sender: one of the question edits; anything else is ignored.
    void P1DblClick(QObject* sender);
    void Button2Click();
    // The hand-in: appends the test's record to the results file (a failure is
    // reported once and the test goes on) and reads the earlier results.
    void RecordHandIn(bool timed, int check, int seconds);
    // The earlier results, newest first, on the image until a question is shown.
    void DrawEarlierResults();
    void Arrange();
    // The instruction line of the memo.
    ShortString Instruction() const;

    TestRecord Record;                  // this grading as the results file keeps it
    std::vector<EarlierResult> Earlier;  // the results file, oldest first
    ResultsState EarlierState = ResultsState::Missing;
    bool Recorded = false;  // this grading is the file's last record

protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Over the question buttons and their scroll bar the wheel scrolls them.
    void wheelEvent(QWheelEvent* e) override;

private:
    // The 20 question buttons on the panel at the size, and the panel's scroll bar.
    void PlaceQuestionButtons(int size);
    // The instruction whole in the memo at its present font, without scrolling.
    bool MemoHoldsItsText() const;
    ScrollGeometry ButtonsScroll() const;

    TestSheet& sheet_;
    std::array<int, kTestQuestions> tops_{};
};

extern TFanalize* Fanalize;

// R written as the system writes numbers: "20", "17.5" or "17,5".
ShortString ScoreText(int halfPoints, char decimalSeparator);

}  // namespace trv
