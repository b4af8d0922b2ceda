// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Provisional: the count of whole (trainer, type, screen, size) cases.
#include <gtest/gtest.h>

#include <cstdio>

#include "foundation/settings.h"
#include "platform/system.h"
#include "shell/forms/UpiSZ.h"
#include "support/list_fixture.h"
#include "support/ui_trainer_cases.h"
#include "support/ui_trainer_fit.h"

namespace trv {
namespace {

// Prints how many fit cases come out whole for one trainer on one screen, then the problems found;
// the test body asserts nothing itself, so the numbers have to be read from the output.
class FitTallyTest : public ::testing::TestWithParam<std::tuple<std::string, int>> {
protected:
    void SetUp() override {
        RandSeed(99);
        OpenSettings();
    }
    // Declared before pi, so it is built first and destroyed last; both exist before SetUp opens
    // the settings.
    test::TempDir dir;
    TFpiSZ pi;
};

// The listing stops after 400 problems, but the tally line still gives the full counts.
TEST_P(FitTallyTest, Count) {
    const auto& c = test::TrainerCaseNamed(std::get<0>(GetParam()));
    const test::FitScreen screen = test::kFitScreens[std::get<1>(GetParam())];
    const test::FitTally t = test::TrainerFitTally(screen, 2, c.make, c.typeWrong);
    std::printf("TALLY %s %dx%d %d/%d\n", c.name.c_str(), screen.width, screen.height, t.whole, t.cases);
    for (std::size_t i = 0; i < t.problems.size() && i < 400; ++i) std::printf("  %s\n", t.problems[i].c_str());
}

// Nine names times three screen indices give 27 tests; each index must stay within kFitScreens.
INSTANTIATE_TEST_SUITE_P(All, FitTallyTest,
                         ::testing::Combine(::testing::Values("UaritmInt", "UfrcInt", "Uprocent", "Upoten", "Ulineq",
                                                              "Uquadr", "Ualg", "Ugeom", "Usico"),
                                            ::testing::Values(0, 1, 2)));

}  // namespace
}  // namespace trv
