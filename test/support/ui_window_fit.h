// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a window is whole as the pupil sees it: every control inside the
// window, no two overlapping, no control's text cut (and a spin edit's arrows
// big enough to hit), and whatever is drawn on an image inside the part the
// image shows. A sweep tallies such checks over screens and sizes.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace trv::test {

struct FitScreen {
    int width, height;
};
// The screens every window must fit.
inline constexpr FitScreen kFitScreens[] = {{1024, 768}, {1280, 1024}, {1920, 1080}};

// What is wrong with one (window, screen, size) case: empty when it is whole.
class FitFaults {
public:
    void Add(const std::string& fault) { faults_.push_back(fault); }
    bool Whole() const { return faults_.empty(); }
    const std::vector<std::string>& List() const { return faults_; }

private:
    std::vector<std::string> faults_;
};

// A control for a message: its class and text.
std::string ControlName(const QWidget* w);

// The widgets placed directly on the window and shown (every window places its
// controls on itself; a panel's children are checked against the panel).
std::vector<QWidget*> ShownControls(const QWidget& window);

// Every control inside the window, apart from every other (line boxes may
// touch by a pixel; two buttons keep a gap, or they read as one), and its text
// whole.
void CheckControls(const QWidget& window, const std::vector<QWidget*>& controls, FitFaults& faults);

// Whether the control shows its whole text: a button's caption, a label's text
// (wrapped or not), an edit's or a spin's text, a combo box's item, a radio
// button's caption and indicator, a grid's cells; a spin edit's arrow buttons
// must be big enough to hit at its size. False with the reason in `why`.
bool TextWhole(const QWidget& control, std::string& why);

// The tally of one window over screens and sizes; the faults of the first few
// broken cases are kept for the message.
class FitTally {
public:
    explicit FitTally(std::string window) : window_(std::move(window)) {}
    void Add(const FitScreen& screen, int size, const FitFaults& faults);
    int Cases() const { return cases_; }
    int Whole() const { return whole_; }
    // "<window>: W of C cases whole" and the kept faults.
    std::string Report() const;

private:
    std::string window_;
    int cases_ = 0;
    int whole_ = 0;
    std::vector<std::string> kept_;
};

}  // namespace trv::test
