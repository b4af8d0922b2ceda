// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The stop and question windows as the core sees them: replaceable handlers.
// The program installs the real windows at start-up; tests install recorders.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/short_string.h"

namespace trv {

using StopHandler = std::function<void(const ShortString& message)>;
using YesNoHandler = std::function<bool(const ShortString& question)>;

// Shows a fault of the list store; returns when the pupil presses CONTINUE
// (STOP ends the program inside the handler).
void ShowStop(const ShortString& message);
// The same for a fault of one file: the stop window names the file too
// (StopFileName while the handler runs).
void ShowStopFor(const std::string& fileName, const ShortString& message);
const std::string& StopFileName();
bool AskYesNo(const ShortString& question);

// Returns the previous handler. The default stop handler writes the message to
// standard error and continues; the default question handler answers no.
StopHandler SetStopHandler(StopHandler h);
YesNoHandler SetYesNoHandler(YesNoHandler h);

// For tests: records every stop message and answers CONTINUE while alive.
class StopRecorder {
public:
    StopRecorder();
    ~StopRecorder();
    StopRecorder(const StopRecorder&) = delete;
    StopRecorder& operator=(const StopRecorder&) = delete;
    const std::vector<ShortString>& Messages() const { return messages_; }
    // The file each message named ("" for none).
    const std::vector<std::string>& Files() const { return files_; }
    void Clear() {
        messages_.clear();
        files_.clear();
    }

private:
    std::vector<ShortString> messages_;
    std::vector<std::string> files_;
    StopHandler previous_;
};

}  // namespace trv
