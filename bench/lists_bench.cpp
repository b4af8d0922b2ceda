// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading list files and looking texts up: what the pupil waits on at start-up,
// at a language change and while an article is laid out.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "foundation/dialogs.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"

namespace {

// Only the first call makes the directory; later calls return the same one. The process id in its
// name keeps runs going on at the same time apart.
std::filesystem::path BenchDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("lists_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// About 60 KB of items: `sections` sections sharing 1500 items of 40 characters.
std::string MakeList(int sections) {
    // The division drops its remainder, so the total is 1500 only for divisors such as 60, 20 and
    // 1. Zero sections would divide by zero, and more than 1500 would leave the sections empty.
    const int items = 1500 / sections;
    std::vector<trv::ListSection> list;
    for (int s = 1; s <= sections; ++s) {
        trv::ListSection sec{static_cast<std::uint16_t>(s), {}};
        // The letter shifts with section and item, so neighbouring items differ: section 1 starts
        // with b, c, d.
        for (int i = 0; i < items; ++i) sec.items.push_back(std::string(40, char('a' + (s + i) % 26)));
        list.push_back(std::move(sec));
    }
    const std::string name = (BenchDir() / ("L" + std::to_string(sections))).string();
    std::string error;
    if (!trv::WriteListFile(list, name, error)) std::abort();
    return name;
}

void BM_LoadAndReadAll(benchmark::State& state) {
    const std::string name = MakeList(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        trv::STAR l;
        trv::StarLoadFromFile(l, name);
        bytes = 0;
        // Sections and items count from 1. The 32-bit counters let both loops end at a count of
        // 65535, where a 16-bit counter would wrap to 0 and never pass it.
        for (std::uint32_t s = 1; s <= l.Top; ++s) {
            const auto sec = static_cast<std::uint16_t>(s);
            const std::uint16_t n = trv::StarItemCount(l, sec);
            for (std::uint32_t i = 1; i <= n; ++i) bytes += trv::StarGetItem(l, sec, static_cast<std::uint16_t>(i)).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["file_KB"] = static_cast<double>(std::filesystem::file_size(name)) / 1024.0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(name)));
}
// 60 articles of 25 lines; 20 of 75; one section of 1500 (reading is quadratic in a section).
BENCHMARK(BM_LoadAndReadAll)->Arg(60)->Arg(20)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LangText(benchmark::State& state) {
    const auto previous = std::filesystem::current_path();
    // The language file is written under a relative name, so the process-wide working directory
    // moves here first and is put back at the end.
    std::filesystem::current_path(BenchDir());
    std::string src = "## 1\nEnglish\n";
    for (int s = 2; s <= 24; ++s) {
        src += "## " + std::to_string(s) + "\n";
        for (int i = 1; i <= 30; ++i) src += "text of " + std::to_string(s) + " " + std::to_string(i) + "\n";
    }
    src += "## 25\n";
    for (int i = 1; i <= 30; ++i) src += "@ 24 " + std::to_string(i) + "\n";  // one redirection
    src += "## 26\n";
    // Item 5 of section 26 holds "@ 25 5", which leads to "@ 24 5" and from there to "text of 24
    // 5".
    for (int i = 1; i <= 30; ++i) src += "@ 25 " + std::to_string(i) + "\n";  // two redirections
    std::string error;
    if (!trv::PackListSource(src, "bench", "TRK.L01", error)) std::abort();
    trv::LangSelect(1);
    const int section = static_cast<int>(state.range(0));
    std::size_t n = 0;
    for (auto _ : state) {
        for (int i = 1; i <= 30; ++i) n += trv::LangLookup("default", section, i).size();
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * 30);
    trv::LangSelect(0);
    // This must come before the old directory is restored, or the relative name would point into
    // the caller's directory.
    std::filesystem::remove("TRK.L01");
    std::filesystem::current_path(previous);
}
// Section 24: direct; 25: one redirection; 26: two.
BENCHMARK(BM_LangText)->Arg(24)->Arg(25)->Arg(26);

// There is no setup here: it runs with whatever language is selected, which is 0 after
// BM_LangText.
void BM_RefillSharedTexts(benchmark::State& state) {
    for (auto _ : state) trv::RefillSharedTexts();
}
BENCHMARK(BM_RefillSharedTexts);

}  // namespace

BENCHMARK_MAIN();
