// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The font spin every window has: the window's saved size (key = its module
// name) loaded into it, kept within its limits, and saved again on exit.
#pragma once

#include "platform/short_string.h"

class QSpinBox;

namespace trv {

inline constexpr int kFontMin = 6;
inline constexpr int kFontMax = 32;
inline constexpr int kFontDefault = 11;

// Range min..max, value 11.
void SetupFontSpin(QSpinBox* spin, int min = kFontMin, int max = kFontMax);
// The saved size for key (11 when none), shown on the spin without a change
// signal (showing it is not the pupil's change). A saved size beyond the
// spin's limits shows as the nearest limit, and the window uses what it shows:
// the returned size is the spin's value.
int LoadFontSpin(QSpinBox* spin, const ShortString& key);
// SaveFontSize of the spin's value under key.
void SaveFontSpin(const QSpinBox* spin, const ShortString& key);

}  // namespace trv
