// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/forms/font_spin.h"

#include <QSignalBlocker>
#include <QSpinBox>

#include "foundation/settings.h"

namespace trv {

// Ties a window's font spin to its saved size: set up the range first, since loading relies on it
// to clamp.
void SetupFontSpin(QSpinBox* spin, int min, int max) {
    spin->setRange(min, max);
    spin->setValue(kFontDefault);
}

int LoadFontSpin(QSpinBox* spin, const ShortString& key) {
    int size = kFontDefault;
    LoadFontSize(key, size);
    const QSignalBlocker block(spin);
    spin->setValue(size);
    // Read back after clamping: with limits 6..32, a saved 40 returns 32.
    return spin->value();
}

void SaveFontSpin(const QSpinBox* spin, const ShortString& key) { SaveFontSize(spin->value(), key); }

}  // namespace trv
