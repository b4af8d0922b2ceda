// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The test on paper as the teacher and the pupil wait on it: writing the
// worksheet and answer key of a fixed seed, and the analysis of a handed-in
// test, each a whole PDF at print resolution into a temporary folder; and
// appending one record to results.csv (flushed to the disk each time).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "drawing/placement.h"
#include "exam/compose.h"
#include "exam/forms/test_pdf.h"
#include "exam/results_file.h"
#include "exam/sheet.h"
#include "exam/test_record.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"
#include "trainers/choice.h"
#include "trainers/sico.h"

namespace {

using namespace trv;

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

void BM_WorksheetPdf(benchmark::State& state) {
    const QString path = Folder().filePath(QStringLiteral("worksheet.pdf"));
    RandSeed(2025);
    ComposeTest();
    const ComposedTestItems items = ComposedTest;
    for (auto _ : state) {
        QString error;
        if (!WriteWorksheetPdf(path, items, WorksheetCode(items), error)) state.SkipWithError("not written");
    }
}
BENCHMARK(BM_WorksheetPdf)->Unit(benchmark::kMillisecond);

// Answer controls that only hold their text, as the core sees controls.
class Holders final : public SheetControlMaker {
public:
    std::unique_ptr<AnswerControl> MakeEdit(int, int, int, double, double) override { return MakeTextHolder(); }
    std::unique_ptr<AnswerControl> MakeStatic(int, const ShortString&, double, double) override { return MakeTextHolder(); }
    std::unique_ptr<AnswerControl> MakeBar(int, int, int, int) override { return MakeTextHolder(); }
};

void BM_AnalysisPdf(benchmark::State& state) {
    const QString path = Folder().filePath(QStringLiteral("analysis.pdf"));
    QtCanvas sheetImage(576, 1024);
    CurCanvas = &sheetImage;
    RandSeed(2026);
    ComposeTest();
    TestSheet sheet;
    Holders holders;
    sheet.Build(false, 10, 576, 1280, 973, holders);
    std::array<int, kTestQuestions> grades{};
    sheet.Grade(grades);
    const TestRecord record = MakeTestRecord(sheet, grades, false, 1, 600, 1772000000);
    for (auto _ : state) {
        QString error;
        if (!WriteAnalysisPdf(path, sheet, record, error)) state.SkipWithError("not written");
    }
    sheet.FreeAll();
    CurCanvas = nullptr;
}
BENCHMARK(BM_AnalysisPdf)->Unit(benchmark::kMillisecond);

void BM_AppendRecord(benchmark::State& state) {
    const std::string path = Folder().filePath(QStringLiteral("results.csv")).toStdString();
    TestRecord r;
    for (QuestionRecord& q : r.Questions) q = {6, 3, 1234, "-1 2/3", AnswerGrade::Half};
    for (auto _ : state) {
        std::string why;
        if (!AppendTestRecord(path, r, why)) state.SkipWithError(why.c_str());
    }
}
BENCHMARK(BM_AppendRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetScreenSize(1280, 1024);
    SetAdpCanvas(&PlaceCanvas(), 1280, 1024);
    QtCanvas pi(137, 129);
    SetPiScratch(&pi);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetPiScratch(nullptr);
    return 0;
}
