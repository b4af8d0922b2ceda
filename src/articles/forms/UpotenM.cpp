// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "articles/forms/UpotenM.h"

#include <QPushButton>

#include "articles/show_article.h"

namespace trv {

// The font word replaces the plain "font" caption and is looked up again on each activation.
// Heights step by 0.12, so the exit lands at 0.15 + 5 * 0.12 = 0.75. The menu's size is loaded and
// saved under its own key.
TFpotenM::TFpotenM(QWidget* parent) : TopicMenu(parent, "UpotenM", Txt::SharedFontWord) {
    Bmain = AddButton(Txt::PotenMGeneral, 0.15, [this] { BmainClick(); });
    Bnatur = AddButton(Txt::PotenMNatural, 0.27, [this] { BnaturClick(); });
    Bnegat = AddButton(Txt::PotenMNegative, 0.39, [this] { BnegatClick(); });
    Broot = AddButton(Txt::PotenMRoot, 0.51, [this] { BrootClick(); });
    Bfrc = AddButton(Txt::PotenMFractional, 0.63, [this] { BfrcClick(); });
    AddExit(Txt::PotenMExit, 0.75);
}

// Articles 4 to 8 follow the order of the buttons.
void TFpotenM::BmainClick() { ShowArticle(4, 0); }
void TFpotenM::BnaturClick() { ShowArticle(5, 0); }
void TFpotenM::BnegatClick() { ShowArticle(6, 0); }
void TFpotenM::BrootClick() { ShowArticle(7, 0); }
void TFpotenM::BfrcClick() { ShowArticle(8, 0); }

}  // namespace trv
