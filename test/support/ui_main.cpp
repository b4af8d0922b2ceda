// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the window tests inside one QApplication on the offscreen platform, with
// the program's screen fixed at 1280 x 1024, inside a scratch folder of their own.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/system.h"
#include "support/scratch_run.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    const trv::test::ScratchRun scratch;
    QApplication app(argc, argv);
    trv::SetScreenSize(1280, 1024);
    return RUN_ALL_TESTS();
}
