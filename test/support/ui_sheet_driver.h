// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Answering on the test window as the pupil does: typing into a question's
// fields, and clicking its lettered boxes on the sheet (scrolled into view first).
#pragma once

#include <vector>

#include "support/right_answers.h"

class QLineEdit;
class QWidget;

namespace trv {

class TFanalize;
class TFtestMan;
struct EntryItem;

namespace test {

class FitFaults;

// The edit widgets of question q (0-based), in list order.
std::vector<QLineEdit*> SheetEdits(TFtestMan& w, int q);
// The box or click region of question q whose letter is `letter`, or nullptr.
EntryItem* SheetBox(TFtestMan& w, int q, char letter);
// Clicks the middle of that box with the mouse; false when there is none.
bool ClickSheetBox(TFtestMan& w, int q, char letter);
// Chooses the answer's boxes (those not chosen yet), then types its texts.
void EnterAnswer(TFtestMan& w, int q, const AnswerTexts& answer);

// Chooses the last lettered box of every question that has them, so the answer
// fields of its largest group are shown.
void ChooseLastBoxes(TFtestMan& w);
// The sheet as the pupil sees it: every question and option drawn inside the
// image, every answer control beside the image, inside the window, clear of the
// window's own controls and of the other answer controls, and within its
// question's row (never on the separator bands).
void CheckSheet(TFtestMan& w, FitFaults& faults);
// The widgets the sheet made for the answers (shown or hidden).
std::vector<QWidget*> SheetWidgets(TFtestMan& w);
// The analysis window: the question buttons inside their panel (the last one
// reached by its scroll bar), and every question's analysis inside the image.
void CheckAnalysis(TFanalize& a, FitFaults& faults);

}  // namespace test
}  // namespace trv
