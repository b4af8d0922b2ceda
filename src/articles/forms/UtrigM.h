// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The trigonometry sub-menu of the reference materials: each button opens an article.
#pragma once

#include "articles/forms/topic_menu.h"

namespace trv {

class TFtrigM : public TopicMenu {
    Q_OBJECT
public:
    explicit TFtrigM(QWidget* parent = nullptr);

    QPushButton* B1 = nullptr;
    QPushButton* B2 = nullptr;

    void B1Click();
    void B2Click();
};

}  // namespace trv
