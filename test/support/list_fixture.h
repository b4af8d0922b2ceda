// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests that need list files: a fresh temporary working directory and
// small list files built from cp1251 items.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/list_source.h"

namespace trv::test {

// Makes a fresh directory and changes into it; changes back and removes it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

// Writes a list file of these sections (cp1251 items); a test failure when refused.
void WriteList(const std::string& file, const std::vector<ListSection>& sections);
// Packs a UTF-8 source text into a list file; a test failure when refused.
void WriteListSource(const std::string& file, const std::string& utf8Source);

// While alive, a write past this many bytes into any file fails (EFBIG), even for
// root, whom no permission stops: a save that cannot be completed.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long oldSoft_ = 0;
    void (*oldSignal_)(int) = nullptr;
};

void WriteBytes(const std::string& file, const std::string& bytes);
std::string ReadBytes(const std::string& file);

}  // namespace trv::test
