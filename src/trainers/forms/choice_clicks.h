// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window half of the lettered answer boxes: a click on a box of the question
// image writes the box's letter into the answer field. Image1MouseDown remembers
// the point; Image1Click (also the double click) clears the answer image and
// writes the letter of the first click region containing that point, edges
// included. Outside every box the answer field keeps its text.
#pragma once

#include <functional>

class QLineEdit;

namespace trv {

class ImageBox;
struct ChoiceList;

class ChoiceClicks {
public:
    // Wires the question image's mouse-down, click and double click. The list
    // is read at each click, so it may change (and be empty) between clicks.
    void Attach(ImageBox* questionImage, QLineEdit* answer, const ChoiceList* list,
                std::function<void()> clearAnswerImage);

    void Image1MouseDown(int x, int y);
    void Image1Click();

private:
    QLineEdit* answer_ = nullptr;
    const ChoiceList* list_ = nullptr;
    std::function<void()> clear_;
    int x_ = -1, y_ = -1;
};

}  // namespace trv
