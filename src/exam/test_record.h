// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A graded test as its record: what each question was, the pupil's answer as
// the analysis shows it, and its grade, telling an empty and a badly written
// answer from a wrong one.
#pragma once

#include <array>
#include <ctime>
#include <string>

#include "exam/results_file.h"
#include "exam/sheet.h"

namespace trv {

// The answer DrawGivenAnswer draws, as one line of text (UTF-8): the pieces in
// drawing order, a piece drawn under the one before it joined by "/" (a
// fraction), a narrow gap by a blank and a wide one by "; " (two roots).
std::string GivenAnswerText(const SheetItem& item, EntryItem* entries);

// The record grade of a GradeAnswer grade: right and half as they are; for a
// wrong one ReadAnswer tells an empty or badly written answer.
AnswerGrade RecordGrade(const SheetItem& item, EntryItem* entries, int grade);

// The record of the sheet graded as grades (GradeAnswer of each question).
TestRecord MakeTestRecord(const TestSheet& sheet, const std::array<int, kTestQuestions>& grades, bool timed,
                          int check, int seconds, std::time_t when);

}  // namespace trv
