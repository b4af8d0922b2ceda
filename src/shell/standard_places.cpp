// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/standard_places.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "foundation/places.h"

namespace trv {

namespace {

// The share folder beside the program's "bin", as the bytes of the program's own
// path (Qt's application folder is text, which would mangle a folder name that
// is not UTF-8).
std::filesystem::path OwnShareFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) exe = std::filesystem::path(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
    if (exe.empty()) return {};
    return exe.parent_path().parent_path() / "share";
}

}  // namespace

void UseStandardPlaces() {
    std::error_code ec;
    std::filesystem::path cwd = std::filesystem::current_path(ec);
    if (ec) cwd = ".";
    SetPlaces(DecidePlaces(SystemFoldersFrom([](const char* name) { return std::getenv(name); }, cwd, OwnShareFolder())));
}

}  // namespace trv
