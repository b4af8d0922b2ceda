// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The text source of list files: a line "## N" starts section N, every following
// line (up to the next "## " line) is one item, taken verbatim. A line that begins
// with "#|" is a note for the reader (the translator's template quotes the
// Russian text in one) and is not packed. Sources are UTF-8; items are stored in
// cp1251. trvtool, tests and benchmarks all pack through here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/star.h"

namespace trv {

inline constexpr std::string_view kSourceNote = "#|";
bool IsSourceNote(std::string_view line);

struct ListSection {
    std::uint16_t number = 0;
    std::vector<std::string> items;  // cp1251, at most 255 bytes each
};

// UTF-8 <-> cp1251 without Qt. Utf8ToCp1251 fails on invalid UTF-8 or a character
// outside cp1251; badOffset receives the byte offset of the first bad character.
bool Utf8ToCp1251(std::string_view utf8, std::string& out, std::size_t* badOffset = nullptr);
// Byte 0x98 (no character in cp1251) becomes U+0098, so unpacking and packing
// again gives the same bytes.
std::string Cp1251ToUtf8(std::string_view cp);

// Parses a source; on a fault error reads "NAME:LINE: reason" and false is returned.
bool ParseListSource(std::string_view utf8Text, const std::string& sourceName,
                     std::vector<ListSection>& sections, std::string& error);
// Builds a list (sections placed in the given order). False when it exceeds 65535 bytes,
// a section number is 0 or repeated, a section is empty or an item is over 255 bytes.
bool BuildList(const std::vector<ListSection>& sections, STAR& list, std::string& error);
// Writes a list file straight from cp1251 sections (tests, benchmarks).
bool WriteListFile(const std::vector<ListSection>& sections, const std::string& outFile,
                   std::string& error);
// Parse + write; on a fault no output file is written.
bool PackListSource(std::string_view utf8Text, const std::string& sourceName,
                    const std::string& outFile, std::string& error);

// The whole file as bytes; false with "NAME: cannot open" (or read) otherwise.
bool ReadWholeFile(const std::string& name, std::string& bytes, std::string& error);

// Reads a list file without the stop window: false with a reason when it is
// inconsistent or damaged. Sections come in the order they lie in the file.
bool ReadListFile(const std::string& fileName, std::vector<ListSection>& sections,
                  std::string& error);
// The source text of sections (UTF-8, every line ended by "\n"); false when an item
// cannot be written as a source line (a line break, a leading "## " or "#|").
bool ListSource(const std::vector<ListSection>& sections, std::string& utf8Text, std::string& error);

}  // namespace trv
