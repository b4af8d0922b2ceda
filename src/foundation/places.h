// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's files are. Portable use, as it always was: the articles,
// the languages and ZR.PRM in the current directory. An installed program,
// started from the menu with the pupil's home folder as its current directory,
// reads the articles and languages from the installed data folder and keeps
// ZR.PRM in the user's configuration folder instead.
//
// Paths are the bytes the system gives (the current directory, the environment):
// a folder named in any encoding is found and written as it is.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace trv {

struct FilePlaces {
    // Folder of TRV.Fnn and TRK.Lnn; empty = the current directory at each use.
    std::filesystem::path dataDir;
    // ZR.PRM; empty = ZR.PRM in the current directory when the settings are opened
    // (unless settingsInMemory).
    std::filesystem::path settingsFile;
    // No folder for ZR.PRM at all (HOME unset): the sizes last until the program ends.
    bool settingsInMemory = false;
    // Read, never written, when the pupil has no ZR.PRM: the first of them that
    // exists gives the starting sizes (a teacher's defaults for all pupils).
    std::vector<std::filesystem::path> startingSettings;
    // The record of handed-in tests; empty = results.csv beside ZR.PRM.
    std::filesystem::path resultsFile;
    bool installed = false;
};

// What the decision looks at: the current directory and the system's folders.
struct SystemFolders {
    std::filesystem::path cwd;
    // Each may hold torvinka/TRV.F00; the first that does is the installation.
    std::vector<std::filesystem::path> dataDirs;
    // The user's configuration and data folders; empty = none.
    std::filesystem::path configHome;
    std::filesystem::path dataHome;
    // The system's configuration folders, each may hold torvinka/ZR.PRM.
    std::vector<std::filesystem::path> configDirs;
    // The user's home folder; empty = unknown.
    std::filesystem::path home;
};

// The one decision. The data folder is the current directory when it holds
// TRV.F00, else the first of dataDirs whose "torvinka" folder does (else the
// current directory: the program starts without articles). The settings are
// portable (ZR.PRM and results.csv in the current directory) only in a folder
// the user made so: one holding TRV.F00, or a ZR.PRM that is not the home
// folder's (earlier versions left one there after a start with a broken
// installation); otherwise ZR.PRM lives in configHome/torvinka and results.csv
// in dataHome/torvinka. A home folder's ZR.PRM that is passed over still gives
// the starting sizes, before the system's.
FilePlaces DecidePlaces(const SystemFolders& folders);
// The same without system folders or home (tests, tools).
FilePlaces DecidePlaces(const std::filesystem::path& cwd, const std::vector<std::filesystem::path>& dataDirs,
                        const std::filesystem::path& configHome, const std::filesystem::path& dataHome = {});

// The system folders from an environment (getenv) as the XDG base directory rules
// read it: a relative or empty XDG_* value is ignored; with HOME unset (or not
// absolute) too, there is no user configuration or data folder. ownData (the
// program's own share folder) is the first data folder when not empty.
using EnvLookup = std::function<const char*(const char*)>;
SystemFolders SystemFoldersFrom(const EnvLookup& env, const std::filesystem::path& cwd,
                                const std::filesystem::path& ownData);

// The places in force: portable (both empty) until the program sets them at start.
const FilePlaces& Places();
void SetPlaces(FilePlaces places);

// A data file (TRV.F00, TRK.L01 ...) in the data folder.
std::string DataFilePath(const std::string& name);
// The results file in force: resultsFile, or results.csv beside the settings file;
// empty when there is no folder for it (settings in memory, no data folder).
std::filesystem::path ResultsFilePath();

}  // namespace trv
