// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The font size at which a worked solution fits its answer image: the window's
// size, or less where a large font would run the solution past the image's
// bottom (the solution is tried on a scratch picture first).
#pragma once

#include <functional>

namespace trv {

// draw(size) writes the solution on CurCanvas; width x height is the image.
int SolutionSizeThatFits(const std::function<void(int size)>& draw, int width, int height, int size);

}  // namespace trv
