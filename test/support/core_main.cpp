// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the core tests inside a scratch folder of their own.
#include <gtest/gtest.h>

#include "support/scratch_run.h"

int main(int argc, char** argv) {
    const auto scratch = trv::test::ScratchRunUnlessDeathTest(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
