// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the window tests inside one QApplication on the offscreen platform, with
// the program's screen fixed at 1280 x 1024, inside a scratch folder of their own,
// in the built-in language unless TRV_TEST_LANGUAGE names a language file.
#include <QApplication>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "foundation/lang.h"
#include "platform/system.h"
#include "support/scratch_run.h"

namespace {

// TRV_TEST_LANGUAGE=FILE runs every test with that language file active, as if
// the pupil had chosen it (make test runs the window-fit tests so in English).
class LanguageForEachTest : public ::testing::EmptyTestEventListener {
public:
    explicit LanguageForEachTest(std::string file) : file_(std::move(file)) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        trv::StarFree(trv::LangList);
        trv::StarLoadFromFile(trv::LangList, file_);
        trv::LangActive = trv::LangList.State == trv::kStarReady;
        trv::RefillSharedTexts();
    }

private:
    std::string file_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto scratch = trv::test::ScratchRunUnlessDeathTest(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (const QByteArray language = qgetenv("TRV_TEST_LANGUAGE"); !language.isEmpty())
        ::testing::UnitTest::GetInstance()->listeners().Append(new LanguageForEachTest(language.toStdString()));
    QApplication app(argc, argv);
    trv::SetScreenSize(1280, 1024);
    return RUN_ALL_TESTS();
}
