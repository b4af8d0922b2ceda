// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// At the largest font sizes some questions and solutions of the multiple-choice
// trainers are wider than the image their window gives them (four boxes in a
// row, a long expansion). Rather than cut off a box the pupil must see, the
// window draws such a picture a little smaller: the largest size, from the
// window's size down, whose ink stays inside the image. Likewise, where the
// window's placement fractions make its controls overlap at a large size on a
// small screen, the controls take the largest size at which they do not.
#pragma once

#include <functional>
#include <vector>

class QRect;
class QWidget;

namespace trv {

// draw(size) paints on CurCanvas from its top-left as the window would; it is
// tried on a scratch canvas with CurCanvas's font style. Returns size itself when the picture fits, else
// the largest smaller size that fits (6 at the least).
int FittingSize(int size, int width, int height, const std::function<void(int size)>& draw);

// The same for a window's controls: place(size) puts them at that size and
// returns the rectangles that must lie inside the window and clear of each
// other. Returns the largest size from `size` down at which they do (6 at the
// least), with the controls left placed at it.
int FittingLayoutSize(int size, const QWidget* window, const std::function<std::vector<QRect>(int size)>& place);

// A control's rectangle a pixel in from each edge, for the rectangles place()
// returns where the placement fractions let line boxes touch by a pixel or two
// at ordinary sizes (a label's box on the edge of the spin below it): that is
// not an overlap to leave the window's own layout for.
QRect Loose(const QRect& r);

}  // namespace trv
