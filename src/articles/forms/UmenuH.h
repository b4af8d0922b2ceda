// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference topic menu: opens the arithmetic, powers, algebra and
// trigonometry sub-menus, or an article.
#pragma once

#include "articles/forms/topic_menu.h"

namespace trv {

class TFmenuH : public TopicMenu {
    Q_OBJECT
public:
    explicit TFmenuH(QWidget* parent = nullptr);

    QPushButton* Baritm = nullptr;
    QPushButton* Bproc = nullptr;
    QPushButton* Bpoten = nullptr;
    QPushButton* Balg = nullptr;
    QPushButton* Bgeom = nullptr;
    QPushButton* Btrig = nullptr;

    void BaritmClick();
    void BprocClick();
    void BpotenClick();
    void BalgClick();
    void BgeomClick();
    void BtrigClick();
};

// The main menu's "справочные материалы": line width 1, origin 0, 0, the article
// viewer created if missing, then the topic menu shown modally and destroyed.
void OpenReferenceMaterials(QWidget* parent = nullptr);

}  // namespace trv
