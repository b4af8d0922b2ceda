// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// At the largest font sizes some questions and solutions are wider or taller
// than the image their window gives them (four boxes in a row, a long
// expansion, a tall fraction). Rather than cut off what the pupil must see, the
// window draws such a picture a little smaller: the largest size, from the
// window's size down, whose ink stays inside the image on every side. It never
// goes below a size a pupil can read (ReadableSize); a picture too large even
// there is drawn at that size and its image scrolls. Likewise, where the
// window's placement fractions make its controls overlap at a large size on a
// small screen, the controls take the largest size at which they do not.
#pragma once

#include <functional>
#include <vector>

class QRect;
class QWidget;

namespace trv {

class ImageBox;

// The smallest size a picture is shrunk to in a window of this font size: the
// window's size, or 11 where that is larger.
int ReadableSize(int size);

struct SizeFit {
    int size;   // the largest size found
    bool fits;  // false: not even `floor` keeps the ink inside
};

// draw(size) paints on CurCanvas from the picture's top-left as the window
// would; it is tried on a scratch with CurCanvas's font name and style. The
// largest size from `size` down to `floor` at which the ink stays inside the
// width x height picture on every side; `floor` when none does.
SizeFit FitSize(int size, int width, int height, const std::function<void(int size)>& draw, int floor);

// FitSize down to ReadableSize(size), the size alone.
int FittingSize(int size, int width, int height, const std::function<void(int size)>& draw);

// Draws on the image (CurCanvas is its canvas afterwards) at the largest size
// from `size` down to ReadableSize(size) that fits the control; where none
// does, at the readable size, and the image scrolls over the whole picture.
// The canvas is cleared first. Returns the size drawn at.
int DrawFitting(ImageBox& image, int size, const std::function<void(int size)>& draw);

// The same for a window's controls: place(size) puts them at that size and
// returns the rectangles that must lie inside the window and clear of each
// other. Returns the largest size from `size` down at which they do (6 at the
// least), with the controls left placed at it.
int FittingLayoutSize(int size, const QWidget* window, const std::function<std::vector<QRect>(int size)>& place);

// The rectangles lie inside the window (its PlacementArea) and clear of each other.
bool LaidOutClean(const std::vector<QRect>& parts, const QWidget* window);

// A control's rectangle a pixel in from each edge, for the rectangles place()
// returns where the placement fractions let line boxes touch by a pixel or two
// at ordinary sizes (a label's box on the edge of the spin below it): that is
// not an overlap to leave the window's own layout for.
QRect Loose(const QRect& r);

}  // namespace trv
