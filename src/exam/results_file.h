// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The record of handed-in tests: results.csv, one line per grading, in UTF-8
// with a header line, for a teacher's spreadsheet. The file is only ever
// appended to: a file that is not ours (another header, a folder, a device, a
// symbolic link) is left exactly as it is and the record is reported as not
// written. A record is one write of one line, flushed to the disk before the
// test goes on, so a program killed mid-write leaves every earlier line whole;
// the next record first ends such a torn line.
#pragma once

#include <array>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "exam/compose.h"

namespace trv {

// The grade of one answer as the record keeps it.
enum class AnswerGrade { Right, Half, Wrong, BadlyWritten, Empty };

struct QuestionRecord {
    int Trainer = 0;
    int Type = 0;
    int Variant = 0;
    std::string Answer;  // as the analysis shows it, UTF-8
    AnswerGrade Grade = AnswerGrade::Empty;
};

struct TestRecord {
    std::time_t When = 0;
    bool Timed = false;
    int Check = 1;  // the how-many-th grading of the same test (an untimed test may be graded again)
    int Seconds = 0;
    int HalfPoints = 0;
    int MaxHalfPoints = 2 * kTestQuestions;
    std::array<QuestionRecord, kTestQuestions> Questions{};
};

// The words the file uses (a file format: the same whatever the interface language).
std::string_view GradeWord(AnswerGrade g);
std::string_view KindWord(bool timed);
// R of half points: "17.5", "20".
std::string HalfPointsText(int halfPoints);
// Local time as "YYYY-MM-DD HH:MM:SS", which spreadsheets read as a date and time.
std::string LocalTimeText(std::time_t t);
// That text as the pupil writes a date: "DD.MM.YYYY HH:MM".
std::string ShownTimeText(const std::string& localTime);

// The header line and one record line, without the line end.
std::string ResultsHeader();
std::string FormatRecord(const TestRecord& r);
// One CSV field: quoted when it holds a comma, quote, semicolon, line break or
// outer blank, quotes doubled.
std::string CsvField(std::string_view s);
// A typed answer as a cell: control characters become blanks (a record stays one
// line), and a text a spreadsheet would run as a formula gets a leading
// apostrophe; numbers such as -5 or -1 2/3 stay as they are.
std::string AnswerCell(std::string_view answer);
// RFC 4180 rows; a quote left open runs to the end of the text.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text);

// Appends the record (and the header first, with a byte-order mark, to a new or
// empty file); makes the folder when it is missing. False with the reason, in the
// pupil's words (UTF-8), when nothing or only part could be written.
bool AppendTestRecord(const std::filesystem::path& file, const TestRecord& r, std::string& why);

// One earlier result as the results window lists it.
struct EarlierResult {
    std::string When;
    bool Timed = false;
    int Check = 1;
    std::string R;
    std::string Max;
};
enum class ResultsState { Missing, Read, Foreign, Unreadable };
// The complete records of the file, in file order (oldest first); torn or
// damaged lines are skipped. A large file is read from its end.
ResultsState ReadEarlierResults(const std::filesystem::path& file, std::vector<EarlierResult>& out);

}  // namespace trv
