// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file ZR.PRM: the font size of every window, one section per
// screen resolution (item 1 = "width height", then "size key" entries).
#pragma once

#include <filesystem>

#include "foundation/star.h"
#include "platform/short_string.h"

namespace trv {

inline constexpr std::uint16_t kSettingsBufferSize = 40000;
inline constexpr std::uint16_t kSettingsSlotCount = 2000;

extern STAR SettingsList;
// The places' settings file, or the current directory at OpenSettings joined with
// "ZR.PRM"; every later save writes it. Empty when there is no folder for it.
extern std::filesystem::path SettingsPath;
// The section of the current screen key; 1 before OpenSettings first runs.
extern int SettingsSection;
// False when ZR.PRM must not be replaced (unreadable, locked against writing, not
// a regular file, a link to anything but a sound settings list, or no folder for
// it): sizes are then kept in memory until the program ends.
extern bool SettingsWritable;

// Reads ZR.PRM (or, when the pupil has none, the first of the places' starting
// files) and selects (or creates in memory) the section of the current screen.
void OpenSettings();
// size receives the saved size of the window key when there is a well-formed entry.
void LoadFontSize(const ShortString& key, int& size);
// Stores the key's size in the current section and rewrites ZR.PRM.
void SaveFontSize(int size, const ShortString& key);

// The language the pupil chose last, kept in a section of its own (item 1 the
// key "Ulang", item 2 the language file's name; "" for the built-in language),
// so that it holds for every screen. An older ZR.PRM has none: "".
ShortString LoadLanguageChoice();
// Stores the choice and rewrites ZR.PRM.
void SaveLanguageChoice(const ShortString& languageFile);

// The twenty window keys in the order a new section lists them.
const std::vector<ShortString>& DefaultSettingsEntries();

}  // namespace trv
