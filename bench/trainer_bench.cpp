// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainers' drawing as the pupil waits on it: the question and the worked
// solution of one example on a real canvas at size 11; and how often the drawn
// question stays inside the box MeasureQuestion reports (the test sheet
// reserves exactly that box). Every registered trainer is measured (the first
// argument is its number).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <vector>

#include "drawing/draw_state.h"
#include "platform/qt/qt_canvas.h"
#include "trainers/task_family.h"
#include "trainers/trainer_info.h"

#include "trainer_examples.h"

namespace {

using namespace trv;
using bench::Example;
using bench::Examples;

std::vector<Example> AllExamples(int trainer) {
    const TrainerInfo* info = FindTrainer(trainer);
    return Examples(trainer, info ? info->TypeCount() : 0);
}

// Every registered trainer, with the given further arguments.
void ForEachTrainer(benchmark::internal::Benchmark* b, std::initializer_list<int> sizes) {
    for (const TrainerInfo* info : AllTrainers())
        for (int size : sizes) b->Args({info->number, size});
}

void BM_DrawQuestionAndSolution(benchmark::State& state) {
    const int trainer = static_cast<int>(state.range(0));
    const int size = static_cast<int>(state.range(1));
    const auto all = AllExamples(trainer);
    QtCanvas canvas(853, 512);
    CurCanvas = &canvas;
    RightEdge = 576;
    std::size_t i = 0;
    for (auto _ : state) {
        const Example e = all[i++ % all.size()];
        DrawQuestion(trainer, 16, 1, size, e.type, e.variant);
        DrawSolution(trainer, 32, 50, size, e.type, e.variant);
        benchmark::DoNotOptimize(PenX);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    CurCanvas = nullptr;
}
BENCHMARK(BM_DrawQuestionAndSolution)
    ->Apply([](benchmark::internal::Benchmark* b) { ForEachTrainer(b, {11}); })
    ->Unit(benchmark::kMicrosecond);

// The share of all variants whose drawn question has no ink outside the
// measured box (x0 .. x0 + width, y0 - top .. y0 - top + height).
struct Share {
    int inside = 0, total = 0, worstOverW = 0, worstOverH = 0;
};

Share MeasureShare(int trainer, int size) {
    const auto all = AllExamples(trainer);
    const int x0 = 10, y0 = 10;
    // The windows' question image at 1280 x 1024 is 576 wide; a question that
    // wraps there (percent) takes several lines.
    RightEdge = 576;
    QuestionLeft = x0;
    QtCanvas canvas(60 * size, 12 * size);
    CurCanvas = &canvas;
    Share s;
    for (const Example& e : all) {
        canvas.SetBrushColor(clWhite);
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
        canvas.SetFontStyle(fsNone);
        int h = 0, w = 0, top = 0;
        MeasureQuestion(trainer, e.type, e.variant, size, h, w, top);
        DrawQuestion(trainer, x0, y0 + top, size, e.type, e.variant);
        const QImage& img = canvas.Image();
        int overW = 0, overH = 0;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                if ((line[x] & 0xFFFFFF) == 0xFFFFFF) continue;
                if (x >= x0 + w) overW = std::max(overW, x - (x0 + w) + 1);
                if (y >= y0 + h) overH = std::max(overH, y - (y0 + h) + 1);
                if (x < x0) overW = std::max(overW, x0 - x);
                if (y < y0) overH = std::max(overH, y0 - y);
            }
        }
        ++s.total;
        if (overW == 0 && overH == 0) ++s.inside;
        s.worstOverW = std::max(s.worstOverW, overW);
        s.worstOverH = std::max(s.worstOverH, overH);
    }
    CurCanvas = nullptr;
    return s;
}

void BM_QuestionInsideMeasuredBox(benchmark::State& state) {
    const int trainer = static_cast<int>(state.range(0));
    const int size = static_cast<int>(state.range(1));
    Share s;
    for (auto _ : state) s = MeasureShare(trainer, size);
    state.counters["share_inside"] = static_cast<double>(s.inside) / s.total;
    state.counters["variants"] = s.total;
    state.counters["worst_px_right"] = s.worstOverW;
    state.counters["worst_px_below"] = s.worstOverH;
}
BENCHMARK(BM_QuestionInsideMeasuredBox)
    ->Apply([](benchmark::internal::Benchmark* b) { ForEachTrainer(b, {11, 20}); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return trv::bench::RunOffscreenBenchmarks(argc, argv); }
