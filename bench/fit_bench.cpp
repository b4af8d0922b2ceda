// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil waits on where a trainer must fit its pictures to their images
// at a large size: the window's first opening at size 32 (made, placed, the
// first example drawn and painted), a font change between 31 and 32, and the
// worked solution at 32; for the powers, fraction and algebra trainers on the
// small and the common screen (first argument 0: 1024 x 768, 1: 1280 x 1024).
// The last benchmark times the size search alone on powers solutions.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QSpinBox>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "drawing/draw_state.h"
#include "drawing/extent_canvas.h"
#include "drawing/primitives.h"
#include "foundation/settings.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"
#include "trainers/forms/Ualg.h"
#include "trainers/forms/UfrcInt.h"
#include "trainers/forms/Upoten.h"
#include "trainers/forms/fit_size.h"
#include "trainers/poten.h"
#include "trainers/trainer_info.h"

using namespace trv;

namespace {

void Settle() { QApplication::processEvents(); }

void Screen(int which) {
    if (which == 0) SetScreenSize(1024, 768);
    else SetScreenSize(1280, 1024);
}

double Since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The window made and shown at size 32 (the size the settings hold for it),
// until its first example is painted; closed untimed.
template <class W>
void BM_FirstOpeningAt32(benchmark::State& state) {
    Screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto w = std::make_unique<W>();
        SaveFontSize(32, w->Info().windowKey);
        w->show();
        Settle();
        state.SetIterationTime(Since(t0));
        w->hide();
        w.reset();
        Settle();
    }
}

template <class W>
void BM_FontChangeAt32(benchmark::State& state) {
    Screen(static_cast<int>(state.range(0)));
    W w;
    w.show();
    w.SpinEdit1->setValue(32);
    Settle();
    int next = 31;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        w.SpinEdit1->setValue(next);
        Settle();
        state.SetIterationTime(Since(t0));
        next = next == 32 ? 31 : 32;
    }
    w.hide();
}

template <class W>
void BM_SolutionAt32(benchmark::State& state) {
    Screen(static_cast<int>(state.range(0)));
    W w;
    w.show();
    w.SpinEdit1->setValue(32);
    Settle();
    for (auto _ : state) {
        state.PauseTiming();
        w.NextExample();
        Settle();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        w.SolutionClick();
        Settle();
        state.SetIterationTime(Since(t0));
    }
    w.hide();
}

// The size search of the powers solutions of type 6 (a tall fraction) at size
// 32, each drawn as the window draws it (a quarter line down, and lower where
// its fraction rises higher), on an answer image of the given width and height:
// 512 x 204 holds most of them at 32, 300 x 120 makes them all shrink.
void BM_FittingSizeSearch(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    QtCanvas image(w, h);
    CurCanvas = &image;
    int v = 1;
    for (auto _ : state) {
        const int variant = v;
        v = v % PotenVariants(6) + 1;
        benchmark::DoNotOptimize(FittingSize(32, w, h, [variant](int s) {
            int y = 7 + TextH(s, "2") / 4;
            const DrawnBox box = MeasureDrawn([&] { PotenDrawSolution(10, y, s, 6, variant); });
            if (!box.empty && box.top < 1) y += 1 - box.top;
            PotenDrawSolution(10, y, s, 6, variant);
        }));
    }
    CurCanvas = nullptr;
}

void Screens(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.3);
}

BENCHMARK(BM_FirstOpeningAt32<TFpoten>)->Apply(Screens);
BENCHMARK(BM_FirstOpeningAt32<TFfrcInt>)->Apply(Screens);
BENCHMARK(BM_FirstOpeningAt32<TFalg>)->Apply(Screens);
BENCHMARK(BM_FontChangeAt32<TFpoten>)->Apply(Screens);
BENCHMARK(BM_FontChangeAt32<TFfrcInt>)->Apply(Screens);
BENCHMARK(BM_FontChangeAt32<TFalg>)->Apply(Screens);
BENCHMARK(BM_SolutionAt32<TFpoten>)->Apply(Screens);
BENCHMARK(BM_SolutionAt32<TFfrcInt>)->Apply(Screens);
BENCHMARK(BM_SolutionAt32<TFalg>)->Apply(Screens);
BENCHMARK(BM_FittingSizeSearch)->Args({512, 204})->Args({300, 120})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows save their font sizes: keep that out of the caller's directory.
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path())) return 1;
    RandSeed(7);
    OpenSettings();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetScreenSize(1280, 1024);
    return 0;
}
