// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The nine trainer windows for the fit checks: how to make each and how to type
// a wrong answer into it (the verdict a pupil sees most).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trv {

class TrainerFrame;

namespace test {

struct TrainerCase {
    std::string name;  // the window key: "UaritmInt", "Ugeom" ...
    std::function<std::unique_ptr<TrainerFrame>()> make;
    std::function<void(TrainerFrame&)> typeWrong;
};

const std::vector<TrainerCase>& TrainerCases();
const TrainerCase& TrainerCaseNamed(const std::string& name);

}  // namespace test
}  // namespace trv
