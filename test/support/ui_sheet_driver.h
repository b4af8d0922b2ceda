// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Answering on the test window as the pupil does: typing into a question's
// fields, and clicking its lettered boxes on the sheet (scrolled into view first).
#pragma once

#include <vector>

#include "support/right_answers.h"

class QLineEdit;

namespace trv {

class TFtestMan;
struct EntryItem;

namespace test {

// The edit widgets of question q (0-based), in list order.
std::vector<QLineEdit*> SheetEdits(TFtestMan& w, int q);
// The box or click region of question q whose letter is `letter`, or nullptr.
EntryItem* SheetBox(TFtestMan& w, int q, char letter);
// Clicks the middle of that box with the mouse; false when there is none.
bool ClickSheetBox(TFtestMan& w, int q, char letter);
// Chooses the answer's boxes (those not chosen yet), then types its texts.
void EnterAnswer(TFtestMan& w, int q, const AnswerTexts& answer);

}  // namespace test
}  // namespace trv
