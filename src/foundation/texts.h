// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The registry of interface texts: every (section, item) the program fetches from
// a language file, with its Russian default, where it is shown and the room it
// has. The list itself, and how to add to it, is texts.def. The code names a
// text, LangText(Txt::MainExit), never a bare pair.
//
// Sections of a language file, by the windows that fetch from them:
//   1 main menu (item 1: the language's name)   13 reference topic menu
//   2 test results                              14 training menu
//   3 test analysis, its PDF, the test record   15 integer trainer
//   4 test window, the worksheet PDF            16 fraction trainer
//   5 quadratic equations, shared texts         17 percent trainer
//   6 shared texts                              18 powers sub-menu
//   7 shared texts, answer checking             19 arithmetic sub-menu
//   8 powers and the choice trainers            20 algebra sub-menu
//   9 geometry trainer                          21 trigonometry sub-menu
//  10 algebra trainer                           22 sin/cos trainer
//  11 linear equations trainer                  24 article viewer, figure words
//  12 about window                             25 the command line (terminal)
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace trv {

enum class Txt : std::uint16_t {
#define TRV_TEXT(name, section, item, text, where, room) name,
#include "foundation/texts.def"
#undef TRV_TEXT
};

struct TextPair {
    std::uint16_t section = 0;
    std::uint16_t item = 0;
    std::string_view text;   // the Russian default, cp1251
    std::string_view where;  // where the pupil sees it (for translators)
    int room = 0;            // characters a caption's place holds; 0: no fixed place
    std::string_view name;   // the name in Txt
};

// Every registered pair, ordered by section and item (each pair once).
std::span<const TextPair> RegisteredTexts();
const TextPair& TextOf(Txt t);
// The registered pair (section, item), or nullptr.
const TextPair* FindText(int section, int item);

}  // namespace trv
