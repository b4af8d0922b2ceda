// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The translator's tools for language files: the template written from the
// registry of interface texts, and the check of a language file against it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/list_source.h"

namespace trv {

// A language file as the tools read it: its sections, and for a source the line
// of every item (section, item -> line).
struct LanguageFile {
    std::vector<ListSection> sections;
    std::map<std::pair<int, int>, int> lines;
    // The pair the note right above an item names, where there is one.
    std::map<std::pair<int, int>, std::pair<int, int>> noted;
};

// Reads the source (a name ending in ".txt") or the packed list file; false with
// a reason ("NAME[:LINE]: ...") when it cannot be read or is damaged.
bool ReadLanguageFile(const std::string& path, LanguageFile& file, std::string& error);
// The same for a source held in memory.
bool ParseLanguageSource(std::string_view utf8, const std::string& name, LanguageFile& file, std::string& error);

// One message per problem, "NAME[:LINE]: section S, item I: problem"; empty
// when the file is sound. Besides the notes' own pairs (a source line under the
// note "#| S,I ..." must be item I of section S) it checks every registered
// pair present and translated, no pair the program does not use, item (1,1) a
// name, redirections that lead to a registered pair and end, and captions
// within their room.
std::vector<std::string> LintLanguage(const LanguageFile& file, const std::string& name);
// Read and check: a damaged file gives its one message.
std::vector<std::string> LintLanguageFile(const std::string& path);

// Totals of a language file for trvtool's summary.
struct LanguageTotals {
    int pairs = 0;          // registered pairs the file holds
    int redirections = 0;   // of them, "@ s i" items
    std::size_t bytes = 0;  // sum of item length + 1, as the list file counts them
};
LanguageTotals CountLanguage(const LanguageFile& file);

// The source of a language file (UTF-8, the format trvtool packs): every
// registered pair in order, each under a note "#| S,I where (room N): "Russian"",
// positions the program does not use as empty lines. With translations (an
// existing language file) every pair it holds keeps its text and the new ones
// are left blank.
std::string LanguageTemplate(const LanguageFile* translations = nullptr);

}  // namespace trv
