// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The test on paper: a worksheet of the 20 questions with their answer spaces
// followed by the answer key (every worked solution), and the analysis of a
// handed-in test (each question, the pupil's answer, its grade, the solution).
// Everything is drawn by the program's own formula code on a canvas that paints
// into the PDF at print resolution, so text and lines stay vector and sharp.
#pragma once

#include <QString>
#include <array>

#include "exam/compose.h"
#include "exam/results_file.h"

namespace trv {

class TestSheet;

// A short code that tells which worksheet an answer key belongs to: the same
// 20 questions give the same code.
QString WorksheetCode(const ComposedTestItems& items);

// Writes the worksheet and its answer key; false with the reason (the file is
// then left as it was: the PDF replaces it only once it is written whole).
bool WriteWorksheetPdf(const QString& path, const ComposedTestItems& items, const QString& code, QString& error);

// Writes the analysis of the graded sheet.
bool WriteAnalysisPdf(const QString& path, const TestSheet& sheet, const TestRecord& record, QString& error);

// The folder for the pupil's PDFs: the documents folder, or home when there is none.
QString DocumentsFolder();
// A new file name in that folder: stem-YYYY-MM-DD-HHMM.pdf, then -2, -3 ... if taken.
QString NewDocumentPath(const QString& stem);

// The questions of a sheet as test items.
ComposedTestItems SheetTestItems(const TestSheet& sheet);

// Tells the pupil where a PDF went, or why it did not (a message box; tests replace it).
using PdfNoticeHandler = void (*)(const QString& text, bool failed);
PdfNoticeHandler SetPdfNoticeHandler(PdfNoticeHandler h);
void ShowPdfNotice(const QString& text, bool failed);

}  // namespace trv
