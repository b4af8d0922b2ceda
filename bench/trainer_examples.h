// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the trainer benchmarks share: the examples they cycle through and a
// main that runs them on an offscreen Qt with a 1280x1024 screen.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <climits>
#include <vector>

#include "platform/system.h"
#include "trainers/task_family.h"

namespace trv::bench {

struct Example {
    int type, variant;
};

// The variants of types 1 .. types: every one, or at most `per` of each type
// spread over all of them.
inline std::vector<Example> Examples(int trainer, int types, int per = INT_MAX) {
    std::vector<Example> all;
    for (int t = 1; t <= types; ++t) {
        const int n = TaskVariants(trainer, t);
        const int step = n > per ? n / per : 1;
        for (int v = 1; v <= n; v += step) all.push_back({t, v});
    }
    return all;
}

inline int RunOffscreenBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SetScreenSize(1280, 1024);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace trv::bench
