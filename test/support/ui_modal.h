// SPDX-License-Identifier: GPL-3.0-or-later
// Driving modal windows in window tests beside ui_helpers.h: run a step inside
// the modal loop that a button opens, count pixels of a colour.
#pragma once

#include <functional>

#include "platform/canvas.h"

namespace trv {

class QtCanvas;

namespace test {

// Runs act from the event loop as soon as it runs again: inside the modal loop
// that the very next call opens.
void OnNextModal(const std::function<void()>& act);

// Pixels of exactly that colour.
int CountPixels(QtCanvas& c, Color colour);

}  // namespace test
}  // namespace trv
