// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "articles/forms/UaritmM.h"

#include <QPushButton>

#include "articles/show_article.h"

namespace trv {

// The string is the key for this menu's saved size, so changing it would cut the menu off from a
// size already stored.
TFaritmM::TFaritmM(QWidget* parent) : TopicMenu(parent, "UaritmM") {
    // The numbers rise in steps of 0.12, from 0.1 here to 0.82 for the exit; a button added in
    // between means spacing them anew.
    Bnatur = AddButton(Txt::AritmMNatural, 0.1, [this] { BnaturClick(); });
    Bint = AddButton(Txt::AritmMIntegers, 0.22, [this] { BintClick(); });
    BrecF = AddButton(Txt::AritmMWriting, 0.34, [this] { BrecFClick(); });
    Bsum = AddButton(Txt::AritmMAddition, 0.46, [this] { BsumClick(); });
    Bmult = AddButton(Txt::AritmMMultiplication, 0.58, [this] { BmultClick(); });
    Bbrack = AddButton(Txt::AritmMBrackets, 0.7, [this] { BbrackClick(); });
    AddExit(Txt::AritmMExit, 0.82);
}

void TFaritmM::BnaturClick() { ShowArticle(1, 0); }
void TFaritmM::BintClick() { ShowArticle(2, 0); }
void TFaritmM::BrecFClick() { ShowArticle(3, 0); }
// Article numbers don't follow the button order: after 3 they jump to 9, and 12 to 15 belong to
// the algebra sub-menu.
void TFaritmM::BsumClick() { ShowArticle(9, 0); }
void TFaritmM::BmultClick() { ShowArticle(10, 0); }
void TFaritmM::BbrackClick() { ShowArticle(11, 0); }

}  // namespace trv
