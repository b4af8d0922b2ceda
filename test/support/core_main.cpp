// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the core tests inside a scratch folder of their own.
#include <gtest/gtest.h>

#include "support/scratch_run.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const trv::test::ScratchRun scratch;
    return RUN_ALL_TESTS();
}
