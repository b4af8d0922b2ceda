// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring and painting the gallery formulas on a real canvas, per formula.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "common/gallery_items.h"
#include "drawing/draw_state.h"
#include "platform/qt/qt_canvas.h"

using namespace trv;

namespace {
// The file is read on the first call and kept for the rest of the run. Run makes that call before
// its timing loop, so loading is not timed.
const std::vector<gallery::Item>& Items() {
    static const auto items = gallery::Load(TRV_SOURCE_DIR "/test/fixtures/gallery_formulas.txt");
    return items;
}

// The measuring call is made with or without draw, so the difference between the two benchmarks is
// the cost of drawing. Formulas go to the same point and nothing clears the canvas between them.
void Run(benchmark::State& state, bool draw) {
    const int size = static_cast<int>(state.range(0));
    QtCanvas canvas(1000, 200);
    CurCanvas = &canvas;
    const auto& items = Items();
    for (auto _ : state) {
        for (const auto& it : items) {
            gallery::Put(it, 10, 80, size, false);
            if (draw) gallery::Put(it, 10, 80, size, true);
        }
        benchmark::DoNotOptimize(PenX);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(items.size()));
    // A rate inverted gives seconds per formula: 1000 iterations over 50 formulas in 2 s are 25000
    // per second, shown as 40 microseconds.
    state.counters["per_formula"] = benchmark::Counter(
        static_cast<double>(state.iterations() * items.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    CurCanvas = nullptr;
}

void BM_GalleryMeasure(benchmark::State& state) { Run(state, false); }
void BM_GalleryMeasureAndDraw(benchmark::State& state) { Run(state, true); }
}  // namespace

BENCHMARK(BM_GalleryMeasure)->Arg(11)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GalleryMeasureAndDraw)->Arg(11)->Arg(32)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is made, so this has to come first. A
    // value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
