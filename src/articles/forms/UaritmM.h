// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic sub-menu of the reference materials: each button opens an article.
#pragma once

#include "articles/forms/topic_menu.h"

namespace trv {

class TFaritmM : public TopicMenu {
    Q_OBJECT
public:
    explicit TFaritmM(QWidget* parent = nullptr);

    QPushButton* Bnatur = nullptr;
    QPushButton* Bint = nullptr;
    QPushButton* BrecF = nullptr;
    QPushButton* Bsum = nullptr;
    QPushButton* Bmult = nullptr;
    QPushButton* Bbrack = nullptr;

    void BnaturClick();
    void BintClick();
    void BrecFClick();
    void BsumClick();
    void BmultClick();
    void BbrackClick();
};

}  // namespace trv
