// SPDX-License-Identifier: GPL-3.0-or-later
// Driving modal windows in window tests: run a step inside the loop of a window
// shown with exec(), or inside the next one that a button opens.
#pragma once

#include <functional>

#include "platform/canvas.h"

namespace trv {

class Form;
class QtCanvas;

namespace test {

// Shows the form modally, runs act inside its loop, and closes the form
// afterwards if act left it open (also after a failed assertion).
void RunModalWindow(Form& form, const std::function<void()>& act);

// Runs act from the event loop as soon as it runs again: inside the modal loop
// that the very next call opens.
void OnNextModal(const std::function<void()>& act);

// Pixels of exactly that colour.
int CountPixels(QtCanvas& c, Color colour);

}  // namespace test
}  // namespace trv
