// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/dialogs.h"

#include <cstdio>
#include <string>
#include <utility>

namespace trv {
namespace {
// Routes stop messages and yes/no questions to replaceable handlers. The handlers and the current
// file name live in function statics, built at first use, so a handler can be installed even
// during static initialisation. ShowStopFor sets the file name only around the handler call.
StopHandler& Stop() {
    static StopHandler h = [](const ShortString& m) { std::fprintf(stderr, "STOP: %s\n", m.c_str()); };
    return h;
}
YesNoHandler& YesNo() {
    static YesNoHandler h = [](const ShortString&) { return false; };
    return h;
}
}  // namespace

namespace {
std::string& FaultyFile() {
    static std::string name;
    return name;
}
}  // namespace

void ShowStop(const ShortString& message) {
    if (Stop()) Stop()(message);
}

void ShowStopFor(const std::string& fileName, const ShortString& message) {
    // The handler may ask again (a nested fault names its own file or none).
    std::string outer = std::exchange(FaultyFile(), fileName);
    ShowStop(message);
    FaultyFile() = std::move(outer);
}

const std::string& StopFileName() { return FaultyFile(); }

// With an empty handler the answer is no.
bool AskYesNo(const ShortString& question) { return YesNo() ? YesNo()(question) : false; }

StopHandler SetStopHandler(StopHandler h) {
    StopHandler old = std::move(Stop());
    Stop() = std::move(h);
    return old;
}

YesNoHandler SetYesNoHandler(YesNoHandler h) {
    YesNoHandler old = std::move(YesNo());
    YesNo() = std::move(h);
    return old;
}

StopRecorder::StopRecorder() {
    // The lambda holds this, so the recorder must stay in place while installed. The file name is
    // copied now because ShowStopFor puts the outer one back afterwards.
    previous_ = SetStopHandler([this](const ShortString& m) {
        messages_.push_back(m);
        files_.push_back(StopFileName());
    });
}

// Nested recorders must end in reverse order, or a dead one is reinstalled.
StopRecorder::~StopRecorder() { SetStopHandler(std::move(previous_)); }

}  // namespace trv
