// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The algebra sub-menu of the reference materials: each button opens an article.
#pragma once

#include "articles/forms/topic_menu.h"

namespace trv {

class TFalgM : public TopicMenu {
    Q_OBJECT
public:
    explicit TFalgM(QWidget* parent = nullptr);

    QPushButton* Bbase = nullptr;
    QPushButton* Bprop = nullptr;
    QPushButton* Blin = nullptr;
    QPushButton* Bsqu = nullptr;

    void BbaseClick();
    void BpropClick();
    void BlinClick();
    void BsquClick();
};

}  // namespace trv
