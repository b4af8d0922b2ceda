// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The equation trainers as the pupil waits on them, on a real canvas at size
// 11: the question and the worked solution of one example (linear: a spread of
// every type's variants; quadratic: every variant), the quadratic question with
// its choice boxes and answer-line layout, and the window's check that a
// solution fits its image (it measures the solution once more, and draws it on a
// scratch picture where it reaches the image's edge).
#include <benchmark/benchmark.h>

#include <vector>

#include "answers/entry_item.h"
#include "drawing/draw_state.h"
#include "platform/qt/qt_canvas.h"
#include "trainers/forms/fit_size.h"
#include "trainers/lineq.h"
#include "trainers/quadr.h"
#include "trainers/task_family.h"

#include "trainer_examples.h"

namespace {

using namespace trv;
using bench::Example;
using bench::Examples;

void BM_QuestionAndSolution(benchmark::State& state) {
    const int trainer = static_cast<int>(state.range(0));
    const auto all = Examples(trainer, trainer == kLineqTrainer ? kLineqTypes : kQuadrTypes, 2000);
    QtCanvas canvas(1024, 768);
    CurCanvas = &canvas;
    RightEdge = 576;
    QuestionLeft = 20;
    std::size_t i = 0;
    for (auto _ : state) {
        const Example e = all[i++ % all.size()];
        DrawQuestion(trainer, 20, 20, 11, e.type, e.variant);
        DrawSolution(trainer, 20, 120, 11, e.type, e.variant);
        benchmark::DoNotOptimize(PenX);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    CurCanvas = nullptr;
}
BENCHMARK(BM_QuestionAndSolution)->Arg(kLineqTrainer)->Arg(kQuadrTrainer)->Unit(benchmark::kMicrosecond);

void BM_QuadrBuildAnswerEntry(benchmark::State& state) {
    const auto all = Examples(kQuadrTrainer, kQuadrTypes, 2000);
    QtCanvas canvas(640, 256);
    CurCanvas = &canvas;
    RightEdge = 550;
    std::size_t i = 0;
    for (auto _ : state) {
        const Example e = all[i++ % all.size()];
        EntryItem* list = nullptr;
        QuadrBuildAnswerEntry(32, 3, 11, e.type, e.variant, list);
        FreeEntries(list);
    }
    CurCanvas = nullptr;
}
BENCHMARK(BM_QuadrBuildAnswerEntry)->Unit(benchmark::kMicrosecond);

void BM_SolutionFitCheck(benchmark::State& state) {
    const int trainer = static_cast<int>(state.range(0));
    const auto all = Examples(trainer, trainer == kLineqTrainer ? kLineqTypes : kQuadrTypes, 200);
    RightEdge = 576;
    QtCanvas image(640, 253);
    CurCanvas = &image;
    std::size_t i = 0;
    for (auto _ : state) {
        const Example e = all[i++ % all.size()];
        const int size =
            FittingSize(11, 640, 253, [&](int s) { DrawSolution(trainer, 20, 25, s, e.type, e.variant); });
        benchmark::DoNotOptimize(size);
    }
    CurCanvas = nullptr;
}
BENCHMARK(BM_SolutionFitCheck)->Arg(kLineqTrainer)->Arg(kQuadrTrainer)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return trv::bench::RunOffscreenBenchmarks(argc, argv); }
