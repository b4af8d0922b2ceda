// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the window tests: running a modal window, finding ink on a canvas.
#pragma once

#include <functional>

#include "platform/canvas.h"

namespace trv {
class Form;
class QtCanvas;
}  // namespace trv

namespace trv::test {

// Shows the form modally and runs act inside its loop; the form is closed
// afterwards even when act stopped at a failed assertion.
void RunModal(Form& form, const std::function<void()>& act);
// Any pixel other than the background in the columns [x1, x2) and rows [y1, y2)
// of the canvas (the whole canvas by default).
bool InkIn(QtCanvas& c, int x1 = 0, int y1 = 0, int x2 = 1 << 30, int y2 = 1 << 30, Color background = clWhite);
// The lowest row of [y1, y2) holding a dark pixel in the columns [x1, x2); -1 when none does.
int LowestDarkRow(QtCanvas& c, int x1, int x2, int y1, int y2);

}  // namespace trv::test
