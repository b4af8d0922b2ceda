// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Memory for the pictures of the windows. A window's picture is nearly as large
// as the screen; memory the process has never touched costs a page fault per
// 4 KB when first drawn into (several milliseconds for a full-screen picture,
// more than the drawing), so the memory of a few is touched in advance on a
// thread of its own and handed out in pieces, and back again when a picture goes.
#pragma once

#include <QImage>

#include <cstddef>

namespace trv {

// An image of width x height device pixels in RGB32, its pixels not set; a
// large one takes its memory from the touched block when it has room and gives
// it back when the last copy of the image goes.
QImage StoredImage(int width, int height);

// Touches a block of `count` pictures of `bytes` each on a background thread
// and hands it out in pieces to StoredImage (once a run; never more than 48 MB,
// so fewer pictures on a very large screen).
void WarmPictureMemory(std::size_t bytes, int count);

// The touched block and how much of it is free (waits for a warm-up in progress).
struct PictureMemory {
    std::size_t bytes = 0, free = 0;
};
PictureMemory KeptPictureMemory();

}  // namespace trv
