// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// STAR lists: numbered sections of short-string items in one data buffer, and
// the list file format (a small header plus the scrambled buffer and slot table).
// The settings file, the language files and the article files all use it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/short_string.h"

namespace trv {

// State value of a list that StarCreate or StarLoadFromFile has set up.
inline constexpr std::uint8_t kStarReady = 117;

// Positions in Data are 1-based (position p is Data[p - 1]); Slots[s - 1] is
// the position of the first item of section s, 0 when the section is absent.
// Every position and count is 16-bit, so a list holds at most 65535 bytes of
// items and 65535 sections.
struct STAR {
    std::uint16_t BufferSize = 0;
    std::uint16_t Used = 0;
    std::uint16_t SlotCount = 0;
    std::uint16_t Top = 0;
    std::vector<std::uint8_t> Data;    // BufferSize bytes
    std::vector<std::uint16_t> Slots;  // SlotCount entries
    std::uint8_t State = 0;
    // Not part of the file: the file the list was loaded from (damage in it is
    // reported once per session) and whether this list already reported damage.
    std::string Origin;
    bool DamageShown = false;
};

void StarCreate(STAR& list, std::uint16_t bufferSize, std::uint16_t slotCount);
void StarFree(STAR& list);
// Shows "not initialised" in the stop window and returns false unless the list is ready.
bool StarCheck(STAR& list);

ShortString StarFirstItem(STAR& list, std::uint16_t section);
ShortString StarGetItem(STAR& list, std::uint16_t section, std::uint16_t item);
std::uint16_t StarItemCount(STAR& list, std::uint16_t section);
bool StarAddSection(STAR& list, const ShortString& text, std::uint16_t section);
// The new item count of the section, 0 when refused.
std::uint16_t StarAppendItem(STAR& list, std::uint16_t section, const ShortString& text);
bool StarReplaceItem(STAR& list, const ShortString& text, std::uint16_t section, std::uint16_t item);

// Writes the list with WriteFileSafely, so a save that dies half-way leaves the
// previous file whole. False on an I/O error (reported once per file and session
// through the I/O error handler); the list keeps its content.
bool StarSaveToFile(STAR& list, std::string_view fileName);
void StarLoadFromFile(STAR& list, std::string_view fileName);
void StarLoadInto(STAR& list, std::string_view fileName);
bool StarFileValid(std::string_view fileName);

// True when every present section starts inside the data and its items end exactly
// at the section's end (no window is shown).
bool StarSound(const STAR& list);

// Damage and I/O faults are reported once per file and session: a damaged file
// would otherwise raise a window at every lookup, an unwritable one at every save.
// True the first time (file, kind of report) is met in this session.
bool FirstReport(const std::string& fileName, const std::string& kind);
// Shows the stop window unless this message was already shown for the file.
void ShowStopOnce(const std::string& fileName, const ShortString& message);
// Reports an I/O error unless one was already reported for the file.
void ReportIoErrorOnce(const std::string& fileName, const std::string& what);
// Forgets what was reported (tests; a new session).
void ForgetReportedFiles();

// Writes bytes to fileName safely: a temporary file of its own beside it (mkstemp:
// created exclusively, links not followed), written whole and flushed to disk,
// then renamed over the file and the folder flushed. Saves running at once never
// disturb each other: each renames a whole file. A symbolic link is written
// through to its target, whose owner, group and permissions are kept. False
// (and errno-style reason in what) when anything fails; the old file is then
// left as it was.
bool WriteFileSafely(const std::string& fileName, const std::vector<std::uint8_t>& bytes, std::string& what);

// Exclusive-or of each byte k with key entry (keyStart + k) mod 7; its own inverse.
void StarScramble(std::uint8_t* block, std::size_t length, std::size_t keyStart = 0);

// A file that cannot be created, written, renamed or read. The program routes this
// to a message box; the default writes to standard error. Returns the previous one.
using IoErrorHandler = std::function<void(const std::string& fileName, const std::string& what)>;
IoErrorHandler SetIoErrorHandler(IoErrorHandler h);
void ReportIoError(const std::string& fileName, const std::string& what);

}  // namespace trv
