// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-process time from start to the first painted main menu: runs
// startup_probe (beside this program) as a child, repeatedly, in the current
// directory, and reports the children's peak resident memory.
#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string ProbePath() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / "startup_probe").string();
}

bool RunProbe(const std::string& path) {
    pid_t pid = 0;
    char* args[] = {const_cast<char*>(path.c_str()), nullptr};
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, args, environ) != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartToFirstPaintedMainMenu(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string probe = ProbePath();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = RunProbe(probe);
        const auto t1 = std::chrono::steady_clock::now();
        if (!ok) {
            state.SkipWithError("startup_probe failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    rusage ru{};
    getrusage(RUSAGE_CHILDREN, &ru);
    state.counters["peak_rss_MB"] = static_cast<double>(ru.ru_maxrss) / 1024.0;  // ru_maxrss is in kB
}
BENCHMARK(BM_StartToFirstPaintedMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
