// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring and drawing the article figures on a real canvas at size 12: all 82
// in one pass (time per figure), and each figure alone so the slow ones show.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "articles/figures.h"
#include "drawing/draw_state.h"
#include "drawing/primitives.h"
#include "platform/qt/qt_canvas.h"

using namespace trv;

namespace {

constexpr int kSize = 12;

// A canvas as the viewer has it: the article font, units of the size.
struct Page {
    QtCanvas canvas{1200, 900};
    Page() {
        CurCanvas = &canvas;
        canvas.SetFontName("Times New Roman");
        LineW = 1;
        TextSize(kSize, "2", DigitW, DigitH);
    }
    ~Page() { CurCanvas = nullptr; }
};

void MeasureAndDraw(int n) {
    const ObjectExtent e = MeasureFigure(n, kSize);
    DrawFigure(n, 20, 20 + e.rise, kSize);
    benchmark::DoNotOptimize(e);
}

void BM_AllFigures(benchmark::State& state) {
    Page page;
    for (auto _ : state) {
        ClearCanvas();
        for (int n = 1; n <= FigureCount; ++n) MeasureAndDraw(n);
    }
    state.counters["per_figure"] = benchmark::Counter(static_cast<double>(state.iterations() * FigureCount),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AllFiguresMeasureOnly(benchmark::State& state) {
    Page page;
    for (auto _ : state)
        for (int n = 1; n <= FigureCount; ++n) benchmark::DoNotOptimize(MeasureFigure(n, kSize));
    state.counters["per_figure"] = benchmark::Counter(static_cast<double>(state.iterations() * FigureCount),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Figure(benchmark::State& state) {
    Page page;
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) MeasureAndDraw(n);
}

}  // namespace

BENCHMARK(BM_AllFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllFiguresMeasureOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Figure)->DenseRange(1, FigureCount)->MinTime(0.05)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
