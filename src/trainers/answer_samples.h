// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lime image "Варианты записи ответа:" of the trainers whose answer is a
// fraction or mixed number typed into three fields (fractions, linear and
// quadratic equations): six filled-in samples in two rows.
#pragma once

#include "platform/short_string.h"

namespace trv {

// Paints CurCanvas (width x height as shown) lime, writes the heading at (0, 0)
// and the samples (whole part, then the white numerator and denominator fields
// with the bar between them).
void DrawAnswerSamples(const ShortString& heading, int width, int height, int size);
// The largest size up to size at which the heading and the samples fit width x height.
int AnswerSamplesSize(const ShortString& heading, int width, int height, int size);

}  // namespace trv
