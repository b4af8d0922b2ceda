// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The redraws a pupil triggers and waits on, each timed from the handler to the
// end of the paints it posts: the article viewer's wheel step and font change (at
// the top of the page and scrolled), and the integer trainer's new example,
// check, solution and font change. Sizes 11 and 32; a font change alternates
// between the size and its neighbour. "Cold" drops the canvas's faces and
// measured texts before each step (a size not shown before).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "articles/forms/Uask.h"
#include "articles/layout.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "foundation/settings.h"
#include "foundation/star.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"
#include "trainers/forms/UaritmInt.h"

using namespace trv;

namespace {

int g_article = 1;

bool LoadSample() {
    std::ifstream in(std::string(TRV_SOURCE_DIR) + "/test/fixtures/sample_article.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<ListSection> sections;
    std::string error;
    if (!ParseListSource(ss.str(), "sample_article.txt", sections, error) || !BuildList(sections, ArticleList, error)) {
        std::fprintf(stderr, "redraw_bench: %s\n", error.c_str());
        return false;
    }
    ArticlesLoaded = true;
    g_article = sections.front().number;
    return true;
}

void Settle() { QApplication::processEvents(); }

// The pupil's pause between two clicks: the idle-time work runs here, untimed.
void Idle() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(60);
    while (std::chrono::steady_clock::now() < end) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Times one step (with its posted paints); prepare runs untimed before it.
template <class Prepare, class Step>
void Timed(benchmark::State& state, Prepare prepare, Step step) {
    for (auto _ : state) {
        prepare();
        Settle();
        const auto t0 = std::chrono::steady_clock::now();
        step();
        Settle();
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}

void ViewerAt(int size) {
    Fask->SE1->setValue(size);
    Settle();
}

// Runs body inside the viewer's modal loop, on the sample article; the viewer
// closes after it, so the trainer's steps never run over it.
template <class Body>
void InViewer(Body body) {
    TFask* viewer = EnsureArticleViewer();
    QTimer::singleShot(0, [&] {
        body();
        viewer->BexClick();
    });
    viewer->ShowArticle(g_article, 0);
}

void BM_ViewerWheelStep(benchmark::State& state) {
    InViewer([&] {
        ViewerAt(static_cast<int>(state.range(0)));
        bool down = true;
        Timed(state, [] {}, [&] {
            if (Fask->SB1->value() >= Fask->SB1->maximum()) down = false;
            if (Fask->SB1->value() <= Fask->SB1->minimum()) down = true;
            if (down) Fask->FormMouseWheelDown();
            else Fask->FormMouseWheelUp();
        });
    });
}

void ViewerFontChange(benchmark::State& state, bool scrolled, bool cold) {
    const int size = static_cast<int>(state.range(0));
    const int other = size < 32 ? size + 1 : size - 1;
    InViewer([&] {
        ViewerAt(size);
        int next = other;
        Timed(state, [&] {
            Idle();
            if (scrolled) Fask->SB1->setValue(Fask->SB1->maximum() / 2);
            if (cold) ClearTextCaches();
        }, [&] {
            Fask->SE1->setValue(next);
            next = next == size ? other : size;
        });
    });
}
void BM_ViewerFontChangeTop(benchmark::State& s) { ViewerFontChange(s, false, false); }
void BM_ViewerFontChangeScrolled(benchmark::State& s) { ViewerFontChange(s, true, false); }
void BM_ViewerFontChangeCold(benchmark::State& s) { ViewerFontChange(s, false, true); }

// Every size from 13 to 30 shown for the first time in the run, one spin step
// at a time with a pause between: what a pupil feels stepping through sizes.
void BM_ViewerFontStepNewSizes(benchmark::State& state) {
    InViewer([&] {
        for (auto _ : state) {
            ViewerAt(12);
            double total = 0;
            for (int size = 13; size <= 30; ++size) {
                Idle();
                const auto t0 = std::chrono::steady_clock::now();
                Fask->SE1->setValue(size);
                Settle();
                total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            }
            state.SetIterationTime(total / 18);
        }
    });
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(11)->Arg(32)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.3);
}

BENCHMARK(BM_ViewerFontStepNewSizes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerWheelStep)->Apply(Sizes);
BENCHMARK(BM_ViewerFontChangeTop)->Apply(Sizes);
BENCHMARK(BM_ViewerFontChangeScrolled)->Apply(Sizes);
BENCHMARK(BM_ViewerFontChangeCold)->Apply(Sizes);

TFaritmInt* Trainer = nullptr;

// Shown on first use, after the viewer's steps.
void TrainerAt(int size) {
    if (!Trainer->isVisible()) Trainer->show();
    Trainer->SpinEdit1->setValue(size);
    Trainer->NextExample();
    Settle();
}

void BM_TrainerNewExample(benchmark::State& state) {
    TrainerAt(static_cast<int>(state.range(0)));
    Timed(state, [] {}, [] { Trainer->NextExample(); });
}

void BM_TrainerCheck(benchmark::State& state) {
    TrainerAt(static_cast<int>(state.range(0)));
    Timed(state, [] { Trainer->Edit1->setText(QStringLiteral("12345")); }, [] { Trainer->CheckClick(); });
}

void BM_TrainerSolution(benchmark::State& state) {
    TrainerAt(static_cast<int>(state.range(0)));
    Timed(state, [] {}, [] { Trainer->SolutionClick(); });
}

void TrainerFontChange(benchmark::State& state, bool cold) {
    const int size = static_cast<int>(state.range(0));
    const int other = size < 32 ? size + 1 : size - 1;
    TrainerAt(size);
    int next = other;
    Timed(state, [&] {
        Idle();
        if (cold) ClearTextCaches();
    }, [&] {
        Trainer->SpinEdit1->setValue(next);
        next = next == size ? other : size;
    });
}
void BM_TrainerFontChange(benchmark::State& s) { TrainerFontChange(s, false); }
void BM_TrainerFontChangeCold(benchmark::State& s) { TrainerFontChange(s, true); }

BENCHMARK(BM_TrainerNewExample)->Apply(Sizes);
BENCHMARK(BM_TrainerCheck)->Apply(Sizes);
BENCHMARK(BM_TrainerSolution)->Apply(Sizes);
BENCHMARK(BM_TrainerFontChange)->Apply(Sizes);
BENCHMARK(BM_TrainerFontChangeCold)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows save their font sizes: keep that out of the caller's directory.
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path())) return 1;
    SetScreenSize(1280, 1024);
    RandSeed(7);
    OpenSettings();
    if (!LoadSample()) return 1;
    benchmark::Initialize(&argc, argv);

    TFaritmInt trainer;
    Trainer = &trainer;
    benchmark::RunSpecifiedBenchmarks();
    trainer.hide();
    benchmark::Shutdown();
    return 0;
}
