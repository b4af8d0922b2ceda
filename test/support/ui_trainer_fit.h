// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The fit checks of a trainer window, as a pupil would find faults: every
// control inside the window, no two on each other, no caption cut; and every
// question, verdict and solution of a task type drawn inside its image (or
// within reach of the image's scroll bars) at a size that reads (at least the
// smaller of the window's size and 11). The trainer tests run them over every
// screen and size; a sweep over all windows can call them too.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/ui_window_fit.h"  // the screens (FitScreen, kFitScreens)

class QWidget;

namespace trv {

class ImageBox;
class TrainerFrame;

namespace test {


// Controls of the window (its visible direct children) outside it, on each
// other (beyond touching by two pixels, where line boxes meet) or with their
// text cut. Each problem is one line naming the controls.
std::vector<std::string> ControlProblems(const QWidget& window);

// Ink of what the image shows outside what the pupil can see of it: its
// control, or the picture's whole extent where its scroll bars reach it.
// `what` names the picture in the problem.
std::vector<std::string> PictureProblems(ImageBox& image, int windowSize, const std::string& what);

// The smallest size a picture may be drawn at in a window of this size.
int ReadableSize(int windowSize);

// One task type of the trainer window at its present size: `examples` new
// examples, each drawn, checked with what typeWrong types (an empty check when
// it is not given) and solved; ControlProblems after each step.
std::vector<std::string> TrainerTypeProblems(TrainerFrame& w, int type, int examples,
                                             const std::function<void()>& typeWrong = {});

// Counts of (type, size) cases whole on one screen, and the first problems.
struct TrainerTally {
    int cases = 0;
    int whole = 0;
    std::vector<std::string> problems;  // "size 32 type 2: ...", at most a few per case
};

// Sets the screen, makes a window with make, shows it modally and runs
// TrainerTypeProblems for every type at every size 6..32, stepping the font
// spin as a pupil does; the window is closed and the screen set back to
// 1280 x 1024 afterwards. typeWrong(w) types a wrong answer into w's fields.
TrainerTally TrainerFitTally(FitScreen screen, int examples, const std::function<std::unique_ptr<TrainerFrame>()>& make,
                         const std::function<void(TrainerFrame&)>& typeWrong = {});

// Expects PictureProblems to find nothing (a gtest failure naming each).
void ExpectPictureWhole(ImageBox& image, int windowSize, const std::string& what);

struct TrainerCase;
// Expects every (type, size) case of the trainer whole on every screen of
// kFitScreens; a failure lists the first problems of each screen.
void ExpectWholeOnEveryScreen(const TrainerCase& trainer, int examples = 2);

}  // namespace test
}  // namespace trv
