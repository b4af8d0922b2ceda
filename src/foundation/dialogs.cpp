// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/dialogs.h"

#include <cstdio>

namespace trv {
namespace {
StopHandler& Stop() {
    static StopHandler h = [](const ShortString& m) { std::fprintf(stderr, "STOP: %s\n", m.c_str()); };
    return h;
}
YesNoHandler& YesNo() {
    static YesNoHandler h = [](const ShortString&) { return false; };
    return h;
}
}  // namespace

void ShowStop(const ShortString& message) {
    if (Stop()) Stop()(message);
}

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
    previous_ = SetStopHandler([this](const ShortString& m) { messages_.push_back(m); });
}

StopRecorder::~StopRecorder() { SetStopHandler(std::move(previous_)); }

}  // namespace trv
