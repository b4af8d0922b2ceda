// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The test sheet as the core sees it: the 20 questions laid out one below the
// other, their answer lines (EntryItem lists whose controls the window makes
// through SheetControlMaker), the scrolled painting, the lettered choices, and
// reading and grading the answers. No Qt: the window supplies the controls and
// CurCanvas, tests supply plain objects.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/short_string.h"
#include "exam/compose.h"
#include "answers/entry_item.h"

namespace trv {

// True when the test was started with "тест с ограничением времени".
extern bool TimeLimited;

// The time of a timed test, in seconds.
inline constexpr int kTestSeconds = 1200;

// One question on the sheet: y is where it is drawn when the sheet is not
// scrolled; Top is MeasureQuestion's top; Height its height. Size is the size
// it is drawn at (the sheet's, or smaller where it would not fit at that), and
// Above the room its answer fields need above the question.
struct SheetItem {
    std::int32_t Trainer = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Type = 0;
    std::int32_t Variant = 0;
    std::int32_t Top = 0;
    std::int32_t Height = 0;
    std::int32_t Size = 0;
    std::int32_t Above = 0;
};

// Makes the real controls of an answer line: fx, fy are fractions of the window,
// as the placement operations take them. The controls start visible.
class SheetControlMaker {
public:
    virtual ~SheetControlMaker() = default;
    // A bold edit of `chars` characters accepting at most maxLength (0: any).
    virtual std::unique_ptr<AnswerControl> MakeEdit(int size, int chars, int maxLength, double fx,
                                                    double fy) = 0;
    // A bold static text at the size.
    virtual std::unique_ptr<AnswerControl> MakeStatic(int size, const ShortString& text, double fx,
                                                      double fy) = 0;
    // A black bar of width x height pixels at (left, top) of the window.
    virtual std::unique_ptr<AnswerControl> MakeBar(int left, int top, int width, int height) = 0;
    // Gives a new edit the text of the old one it replaces on a rebuild (a window
    // copies what the field holds, even beyond what a short string holds).
    virtual void CarryText(const AnswerControl& from, AnswerControl& to) { to.SetText(from.Text()); }
};

// The grade of a question and what it is worth, in half points.
inline constexpr int kGradeRight = 0;
inline constexpr int kGradeHalf = 1;
inline constexpr int kGradeWrong = -1;
int GradeHalfPoints(int grade);
// The colour and the mark of a grade on the analysis window.
Color GradeColor(int grade);
ShortString GradeMark(int grade);

class TestSheet {
public:
    TestSheet();
    ~TestSheet();
    TestSheet(const TestSheet&) = delete;
    TestSheet& operator=(const TestSheet&) = delete;

    std::array<SheetItem, kTestQuestions> Items{};
    std::array<EntryItem*, kTestQuestions> Entries{};
    // 1 while the answer may still be changed.
    std::array<std::uint8_t, kTestQuestions> AnswerOpen{};

    int SheetHeight = 0;
    int SheetGap = 0;
    int SheetOffset = 0;
    int BlankWidth = 0;
    int FontSize = 10;

    // Lays out the 20 questions (of ComposedTest, or when rebuilding of Items) on
    // CurCanvas at the size and makes their answer controls right of the image
    // (imageRight = its right edge in the window of winW x winH), each row as
    // tall as its question or its answer fields. A question wider than the
    // canvas, or whose answer fields would reach past answerRight (the window's
    // own controls), is drawn at the largest smaller size at which it fits.
    // Rebuilding carries every typed text, chosen box and locked answer over.
    void Build(bool rebuild, int size, int imageRight, int winW, int winH, SheetControlMaker& maker,
               int answerRight = 1 << 30);
    // Paints the sheet shifted for the scroll position and moves the controls with
    // it. Only questions that cross the canvas are drawn.
    void Paint(int position, int maximum, int winH);
    // The sheet shift for a scroll position.
    int OffsetFor(int position, int maximum, int winH) const;
    // A click on the image at (x, y): the first lettered box hit in a question
    // still open is chosen (or unchosen). False when nothing was hit.
    bool Click(int x, int y);
    // Copies every edit's text into its entry (before reading or grading).
    void CollectAnswers();
    // ReadAnswer of every question: the numbers (1..20) of the unanswered ones
    // and of the badly written ones.
    void ReadAnswers(std::vector<int>& unanswered, std::vector<int>& badlyWritten);
    // GradeAnswer of every question; the score in half points.
    int Grade(std::array<int, kTestQuestions>& grades);
    // The answer of question q (0-based) can no longer be changed.
    void LockAnswer(int q);
    // Frees the 20 lists and their controls.
    void FreeAll();

private:
    int digitH_ = 0;  // "2" at the size, regular: the question drawers change DigitH
    void ApplyChoice(EntryItem* list, int selection);
};

// The analysis of one question on CurCanvas at the size: the question, a band in
// the grade colour with "Ваш ответ:" and the pupil's answer, and the worked
// solution under "Правильное решение".
void DrawQuestionAnalysis(const SheetItem& item, EntryItem* entries, int size, Color band,
                          const ShortString& yourAnswer, const ShortString& rightSolution);

// "mm:ss" of a number of seconds, each part with at least two digits.
ShortString MinutesSeconds(int seconds);

}  // namespace trv
