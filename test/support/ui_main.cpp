// Runs the window tests inside one QApplication on the offscreen platform, with
// the program's screen fixed at 1280 x 1024.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/system.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    trv::SetScreenSize(1280, 1024);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
