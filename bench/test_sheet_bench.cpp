// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's test as the pupil waits on it, on a 1920 x 1080 screen: building
// the sheet of a composed test (measuring, laying out and making every answer
// control) at sizes 10 and 24, painting it for one scroll step, and grading all
// 20 answers. Trainers not built into the program yet are stood in for by the
// integer trainer, so the sheet always holds 20 drawn questions.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <cstdio>

#include "drawing/draw_state.h"
#include "foundation/settings.h"
#include "platform/system.h"
#include "exam/forms/UtestMan.h"
#include "trainers/aritm_int.h"
#include "trainers/task_family.h"
#include "trainers/trainer_info.h"

namespace {

using namespace trv;

void StandIns() {
    for (int t = kFirstTrainer; t <= kLastTrainer; ++t)
        if (!FindTaskOps(t)) {
            std::fprintf(stderr, "trainer %d: the integer trainer stands in\n", t);
            RegisterTaskOps(t, &AritmIntInfo().ops);
        }
}

// One shown test window for all benchmarks.
TFtestMan& Window() {
    static TFtestMan* w = [] {
        RandSeed(5);
        OpenSettings();
        auto* t = new TFtestMan();
        t->show();
        QApplication::processEvents();
        return t;
    }();
    return *w;
}

void SetSize(TFtestMan& w, int size) {
    const QSignalBlocker block(w.SpinEdit1);
    w.SpinEdit1->setValue(size);
    w.FontSize = size;
}

void BM_BuildSheet(benchmark::State& state) {
    TFtestMan& w = Window();
    SetSize(w, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.BuildSheet(true);
        benchmark::DoNotOptimize(w.Sheet.SheetHeight);
    }
    state.counters["sheet_px"] = w.Sheet.SheetHeight;
}
BENCHMARK(BM_BuildSheet)->Arg(10)->Arg(24)->Unit(benchmark::kMillisecond);

// A step of a hundredth of the bar: the next scroll position painted and every
// control moved.
void BM_PaintSheetOneStep(benchmark::State& state) {
    TFtestMan& w = Window();
    SetSize(w, static_cast<int>(state.range(0)));
    w.BuildSheet(true);
    const int bar = w.ScrollBar1->maximum();
    int pos = 0;
    for (auto _ : state) {
        pos = (pos + std::max(1, bar / 100)) % (bar + 1);
        {
            const QSignalBlocker block(w.ScrollBar1);
            w.ScrollBar1->setValue(pos);
        }
        w.PaintSheet();
        benchmark::DoNotOptimize(w.Sheet.SheetOffset);
    }
}
BENCHMARK(BM_PaintSheetOneStep)->Arg(10)->Arg(24)->Unit(benchmark::kMicrosecond);

void BM_GradeAll20(benchmark::State& state) {
    TFtestMan& w = Window();
    SetSize(w, 10);
    w.BuildSheet(true);
    std::array<int, kTestQuestions> grades{};
    for (auto _ : state) {
        w.Sheet.CollectAnswers();
        benchmark::DoNotOptimize(w.Sheet.Grade(grades));
    }
}
BENCHMARK(BM_GradeAll20)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetScreenSize(1920, 1080);
    StandIns();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
