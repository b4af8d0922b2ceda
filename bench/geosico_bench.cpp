// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry and sin/cos trainers' drawing as the pupil waits on it: the
// question and the worked solution of one example on a real canvas at size 11,
// and the measuring of a question (a dry run of its drawing) the test sheet does.
#include <benchmark/benchmark.h>

#include <vector>

#include "drawing/draw_state.h"
#include "platform/qt/qt_canvas.h"
#include "trainers/geom.h"
#include "trainers/sico.h"
#include "trainers/task_family.h"

#include "trainer_examples.h"

namespace {

using namespace trv;
using bench::Example;
using bench::Examples;

int Types(int trainer) { return trainer == kGeomTrainer ? kGeomTypes : kSicoTypes; }

void BM_DrawQuestionAndSolution(benchmark::State& state) {
    const int trainer = static_cast<int>(state.range(0));
    const auto all = Examples(trainer, Types(trainer));
    QtCanvas scratch(137, 129);
    SetPiScratch(&scratch);
    QtCanvas canvas(640, 341);
    QtCanvas answer(1024, 768);
    RightEdge = 550;
    QuestionLeft = 16;
    std::size_t i = 0;
    for (auto _ : state) {
        const Example e = all[i++ % all.size()];
        CurCanvas = &canvas;
        DrawQuestion(trainer, 16, 16, 11, e.type, e.variant);
        CurCanvas = &answer;
        DrawSolution(trainer, 16, 16, 11, e.type, e.variant);
        benchmark::DoNotOptimize(PenX);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    CurCanvas = nullptr;
    SetPiScratch(nullptr);
}
BENCHMARK(BM_DrawQuestionAndSolution)->Arg(kGeomTrainer)->Arg(kSicoTrainer)->Unit(benchmark::kMicrosecond);

void BM_MeasureQuestion(benchmark::State& state) {
    const int trainer = static_cast<int>(state.range(0));
    const auto all = Examples(trainer, Types(trainer));
    QtCanvas scratch(137, 129);
    SetPiScratch(&scratch);
    QtCanvas canvas(640, 341);
    CurCanvas = &canvas;
    RightEdge = 550;
    QuestionLeft = 16;
    std::size_t i = 0;
    for (auto _ : state) {
        const Example e = all[i++ % all.size()];
        int h = 0, w = 0, top = 0;
        MeasureQuestion(trainer, e.type, e.variant, 11, h, w, top);
        benchmark::DoNotOptimize(h + w + top);
    }
    CurCanvas = nullptr;
    SetPiScratch(nullptr);
}
BENCHMARK(BM_MeasureQuestion)->Arg(kGeomTrainer)->Arg(kSicoTrainer)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return trv::bench::RunOffscreenBenchmarks(argc, argv); }
