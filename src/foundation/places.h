// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's files are. Portable use, as it always was: the articles,
// the languages and ZR.PRM in the current directory. An installed program,
// started from the menu with the pupil's home folder as its current directory,
// reads the articles and languages from the installed data folder and keeps
// ZR.PRM in the user's configuration folder instead.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace trv {

struct FilePlaces {
    // Folder of TRV.Fnn and TRK.Lnn; empty = the current directory at each use.
    std::filesystem::path dataDir;
    // ZR.PRM; empty = ZR.PRM in the current directory when the settings are opened.
    std::filesystem::path settingsFile;
    // The record of handed-in tests; empty = results.csv beside ZR.PRM.
    std::filesystem::path resultsFile;
    bool installed = false;
};

// The one decision. Portable when cwd holds ZR.PRM or TRV.F00; otherwise the first
// of dataDirs whose "torvinka" folder holds TRV.F00 is the data folder and
// ZR.PRM lives in configHome/torvinka and results.csv in dataHome/torvinka (an
// empty home: beside ZR.PRM); with neither, portable in cwd (the program starts
// without articles, as with a missing article file).
FilePlaces DecidePlaces(const std::filesystem::path& cwd, const std::vector<std::filesystem::path>& dataDirs,
                        const std::filesystem::path& configHome, const std::filesystem::path& dataHome = {});

// The places in force: portable (both empty) until the program sets them at start.
const FilePlaces& Places();
void SetPlaces(FilePlaces places);

// A data file (TRV.F00, TRK.L01 ...) in the data folder.
std::string DataFilePath(const std::string& name);
// The results file in force: resultsFile, or results.csv beside the settings file.
std::filesystem::path ResultsFilePath();

}  // namespace trv
