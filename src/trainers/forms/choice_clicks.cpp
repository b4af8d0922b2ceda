// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/choice_clicks.h"

#include <QLineEdit>

#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "trainers/choice.h"

namespace trv {

// Attach stores the press and click handlers on the question image with this captured, so this
// object must outlive their use. The click handlers ignore their own coordinates and work from the
// point the last press stored.
void ChoiceClicks::Attach(ImageBox* questionImage, QLineEdit* answer, const ChoiceList* list,
                          std::function<void()> clearAnswerImage) {
    answer_ = answer;
    list_ = list;
    clear_ = std::move(clearAnswerImage);
    questionImage->OnMouseDown = [this](int x, int y, Qt::MouseButton) { Image1MouseDown(x, y); };
    questionImage->OnClick = [this](int, int) { Image1Click(); };
    questionImage->OnDblClick = [this](int, int) { Image1Click(); };
}

void ChoiceClicks::Image1MouseDown(int x, int y) {
    x_ = x;
    y_ = y;
}

void ChoiceClicks::Image1Click() {
    // Clearing comes before the checks and the region search, so even a click outside every box
    // clears the answer image.
    if (clear_) clear_();
    if (!list_ || !answer_) return;
    if (const EntryItem* box = ChoiceRegionAt(list_->entries, x_, y_)) answer_->setText(ToQt(box->Text));
}

}  // namespace trv
