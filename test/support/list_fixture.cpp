// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/list_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace trv::test {

// Gives tests a private working directory, list files and raw files on disk, and a cap on file
// size. TempDir and FileSizeLimit change state of the whole process in their constructors and put
// the old state back in their destructors, so overlapping lifetimes must nest. The list writers
// report a refusal as a non-fatal gtest failure, so the test body runs on after it.
TempDir::TempDir() {
    static std::atomic<int> counter{0};
    previous_ = std::filesystem::current_path();
    // The process number keeps parallel runs apart and the counter keeps directories within one
    // run apart: process 4711 gets trv-test-4711-0, then trv-test-4711-1.
    dir_ = std::filesystem::temp_directory_path() /
           ("trv-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process numbers are reused, so a directory of this name may be left from a run that never
    // cleaned up.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // Leaves the directory before deleting it. The error_code overloads keep a file system error
    // from throwing out of the destructor.
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(dir_, ec);
}

void WriteList(const std::string& file, const std::vector<ListSection>& sections) {
    std::string error;
    if (!WriteListFile(sections, file, error)) ADD_FAILURE() << "cannot write list " << file << ": " << error;
}

void WriteListSource(const std::string& file, const std::string& utf8Source) {
    std::string error;
    if (!PackListSource(utf8Source, file, file, error)) ADD_FAILURE() << "cannot pack " << file << ": " << error;
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing the test
    rlimit r {};
    ::getrlimit(RLIMIT_FSIZE, &r);
    oldSoft_ = r.rlim_cur;
    // Only the soft limit changes; the hard limit stays, so the destructor may raise the soft one
    // again without privileges.
    r.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ADD_FAILURE() << "cannot limit the file size";
}

FileSizeLimit::~FileSizeLimit() {
    rlimit r {};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = oldSoft_;
    ::setrlimit(RLIMIT_FSIZE, &r);
    ::signal(SIGXFSZ, oldSignal_);
}

void WriteBytes(const std::string& file, const std::string& bytes) {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadBytes(const std::string& file) {
    std::ifstream f(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace trv::test
