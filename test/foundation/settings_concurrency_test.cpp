// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Two instances of the program on one settings folder (a pupil's double click):
// both save in a loop while a third process reads the file; no read may find it
// damaged, no save may fail because of the other, and a kill of both saving
// processes leaves a whole file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "foundation/dialogs.h"
#include "foundation/places.h"
#include "foundation/settings.h"
#include "foundation/star.h"
#include "platform/system.h"
#include "support/list_fixture.h"

namespace trv {
namespace {

struct Counts {
    long saves = 0, failedSaves = 0, loads = 0, damagedLoads = 0;
};

using Clock = std::chrono::steady_clock;

// Runs body in a child process until the deadline (or until killed), writing its
// counts to the pipe after every round.
pid_t Spawn(int fd, Clock::time_point until, void (*body)(Counts&, int round)) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    Counts c;
    for (int round = 0; Clock::now() < until; ++round) {
        body(c, round);
        if (::pwrite(fd, &c, sizeof c, 0) != static_cast<ssize_t>(sizeof c)) break;
    }
    ::_exit(0);
}

void SaveRound(Counts& c, int round) {
    static bool failed = false;
    static const bool wired = [] {
        SetIoErrorHandler([](const std::string&, const std::string&) { failed = true; });
        return true;
    }();
    (void)wired;
    failed = false;
    ForgetReportedFiles();
    OpenSettings();
    SaveFontSize(6 + round % 27, round % 2 ? "Umain" : "Uask");
    ++c.saves;
    if (failed) ++c.failedSaves;
}

void LoadRound(Counts& c, int) {
    static bool damaged = false;
    static const bool wired = [] {
        SetStopHandler([](const ShortString&) { damaged = true; });
        return true;
    }();
    (void)wired;
    damaged = false;
    ForgetReportedFiles();
    STAR l;
    StarLoadFromFile(l, "ZR.PRM");
    ++c.loads;
    if (damaged || l.State != kStarReady || !StarSound(l)) ++c.damagedLoads;
}

Counts ReadCounts(const std::filesystem::path& file) {
    Counts c;
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
        if (std::fread(&c, sizeof c, 1, f) != 1) c = Counts{};
        std::fclose(f);
    }
    return c;
}

TEST(SettingsConcurrency, TwoSavingInstancesAndAReaderNeverSeeADamagedFile) {
    test::TempDir dir;
    SetScreenSize(1024, 768);
    OpenSettings();
    SaveFontSize(12, "Umain");  // the reader starts on a file
    StarFree(SettingsList);

    const auto until = Clock::now() + std::chrono::seconds(3);
    int fds[3];
    pid_t pids[3];
    for (int k = 0; k < 3; ++k) {
        fds[k] = ::open(("counts" + std::to_string(k)).c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fds[k], 0);
    }
    pids[0] = Spawn(fds[0], until, SaveRound);
    pids[1] = Spawn(fds[1], until, SaveRound);
    pids[2] = Spawn(fds[2], until + std::chrono::milliseconds(500), LoadRound);
    // Both saving instances are killed in mid-flight, as a pupil's logout would.
    while (Clock::now() < until) ::usleep(20000);
    ::kill(pids[0], SIGKILL);
    ::kill(pids[1], SIGKILL);
    for (pid_t p : pids) ::waitpid(p, nullptr, 0);
    for (int fd : fds) ::close(fd);

    Counts a = ReadCounts("counts0"), b = ReadCounts("counts1"), r = ReadCounts("counts2");
    std::printf("two instances: %ld + %ld saves (%ld + %ld failed), %ld loads, %ld damaged\n", a.saves, b.saves,
                a.failedSaves, b.failedSaves, r.loads, r.damagedLoads);
    EXPECT_GT(a.saves, 50);
    EXPECT_GT(b.saves, 50);
    EXPECT_GT(r.loads, 50);
    EXPECT_EQ(a.failedSaves + b.failedSaves, 0);
    EXPECT_EQ(r.damagedLoads, 0);
    EXPECT_TRUE(StarFileValid("ZR.PRM")) << "whole after the kill";
    STAR last;
    StarLoadFromFile(last, "ZR.PRM");
    EXPECT_TRUE(StarSound(last));
}

}  // namespace
}  // namespace trv
