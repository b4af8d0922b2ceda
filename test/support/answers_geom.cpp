// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/right_answers.h"
#include "trainers/geom.h"

namespace trv::test {

// A letter answer is typed, as a click writes it into the answer field.
AnswerTexts GeomRight(int type, int variant) { return {{GeomRightText(GeomExampleOf(type, variant))}, {}}; }

AnswerTexts GeomWrong(int type, int variant) {
    const GeomExample e = GeomExampleOf(type, variant);
    if (!GeomLetterAnswer(type)) return {{IntToStr(e.A + 1)}, {}};
    return {{ShortString(1, static_cast<char>('A' + (e.letter - 'A' + 1) % 5))}, {}};
}

}  // namespace trv::test
