// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: none starts the program as always; --worksheet
// FILE.pdf [--seed N] writes a paper worksheet and its answer key and ends,
// without a window and without needing a display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trv {

struct CommandLine {
    enum class Mode { Program, Worksheet, Help, Version, Error } mode = Mode::Program;
    std::string worksheet;  // the PDF's path
    bool hasSeed = false;
    std::uint32_t seed = 0;
    std::string error;      // what is wrong, UTF-8 (Mode::Error)
};

// The arguments after the program's name. Only the program's own options are
// taken, each once; anything else is an error.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The usage lines, UTF-8.
std::string UsageText();

// Writes the worksheet of the command line; the exit status (0, or 1 when the
// file cannot be written) with what happened on standard output or error.
// Needs the application object (any platform; no window is shown).
int RunWorksheetCommand(const CommandLine& cl);

}  // namespace trv
