// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the core needs of the machine, without Qt: the random generator, the
// screen size (set by the UI from the primary screen, by tests directly) and
// rounding.
#pragma once

#include <cstdint>

namespace trv {

// Uniform integer in 0..n-1 (0 when n <= 0).
int Random(int n);
// Seeds the generator from the clock; done once at start.
void Randomize();
// Seeds the generator with a fixed value (tests).
void RandSeed(std::uint32_t seed);

int ScreenWidth();
int ScreenHeight();
void SetScreenSize(int width, int height);

// Rounds half to even, as every conversion of a real value to pixels does.
int RoundHalfEven(double v);

}  // namespace trv
