// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include <chrono>
#include <cmath>
#include <random>

namespace trv {
namespace {
// Keeps one generator and one screen size for the whole program; Random continues from whichever
// seed was set last, and from 12345 if neither seeding function has run.
std::mt19937& Gen() {
    static std::mt19937 gen(12345u);
    return gen;
}
int gScreenW = 1280;
int gScreenH = 1024;
}  // namespace

int Random(int n) {
    if (n <= 0) return 0;
    std::uniform_int_distribution<int> d(0, n - 1);
    return d(Gen());
}

void Randomize() {
    const auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The count's high half is folded in because the cast keeps only the low 32 bits.
    Gen().seed(static_cast<std::uint32_t>(t ^ (t >> 32)));
}

void RandSeed(std::uint32_t seed) { Gen().seed(seed); }

int ScreenWidth() { return gScreenW; }
int ScreenHeight() { return gScreenH; }
void SetScreenSize(int width, int height) {
    gScreenW = width;
    gScreenH = height;
}

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace trv
