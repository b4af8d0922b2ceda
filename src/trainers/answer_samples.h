// SPDX-License-Identifier: GPL-3.0-or-later
// The lime image "Варианты записи ответа:" of the trainers whose answer is a
// fraction or mixed number typed into three fields: six filled-in samples.
#pragma once

#include "platform/short_string.h"

namespace trv {

// Paints CurCanvas lime, writes the heading at (0, 0) and two rows of three
// samples (whole part, then the white numerator and denominator boxes with a bar)
// on the image's visible width x height; a size too large for it is reduced.
void DrawAnswerSamples(const ShortString& heading, int size, int width, int height);

}  // namespace trv
