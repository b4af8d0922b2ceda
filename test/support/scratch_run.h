// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Both test programs run inside a fresh temporary folder of their own, so no test
// can leave or replace a file where the suite was started (the build's run folder
// holds the packed articles the other tests read).
#pragma once

#include <memory>
#include <optional>

#include "support/list_fixture.h"

namespace trv::test {

// Changes into a fresh folder and points the user's configuration and data
// folders inside it; removes it at the end of the run.
class ScratchRun {
public:
    ScratchRun();

private:
    TempDir dir_;
};

// The scratch run of a test program, or none in the copy of it that a death
// test starts: that copy begins in the parent's scratch folder with its
// environment, and it dies before it could remove a folder of its own.
// Reads argv before InitGoogleTest takes gtest's flags out of it.
std::optional<ScratchRun> ScratchRunUnlessDeathTest(int argc, char** argv);

}  // namespace trv::test
