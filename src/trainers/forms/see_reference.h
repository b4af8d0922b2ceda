// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference link a check writes on an answer image: red under the pointer,
// and a click (or double click) on it opens the article it names.
#pragma once

namespace trv {

class ImageBox;

// fontSize is read at every event (the window's size may change).
void WireSeeReference(ImageBox* image, const int& fontSize);

}  // namespace trv
