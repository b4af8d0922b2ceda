// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The powers sub-menu of the reference materials: each button opens an article.
#pragma once

#include "articles/forms/topic_menu.h"

namespace trv {

class TFpotenM : public TopicMenu {
    Q_OBJECT
public:
    explicit TFpotenM(QWidget* parent = nullptr);

    QPushButton* Bmain = nullptr;
    QPushButton* Bnatur = nullptr;
    QPushButton* Bnegat = nullptr;
    QPushButton* Broot = nullptr;
    QPushButton* Bfrc = nullptr;

    void BmainClick();
    void BnaturClick();
    void BnegatClick();
    void BrootClick();
    void BfrcClick();
};

}  // namespace trv
