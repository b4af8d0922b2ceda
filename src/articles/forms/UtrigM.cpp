// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "articles/forms/UtrigM.h"

#include <QPushButton>

#include "articles/show_article.h"

namespace trv {

// The exit, added last, saves the font size under this menu's key before it closes the window.
TFtrigM::TFtrigM(QWidget* parent) : TopicMenu(parent, "UtrigM", Txt::SharedFontWord) {
    B1 = AddButton(Txt::TrigMAcute, 0.3, [this] { B1Click(); });
    B2 = AddButton(Txt::TrigMExtremes, 0.5, [this] { B2Click(); });
    AddExit(Txt::TrigMExit, 0.7);
}

// Article numbers run against the button order: the upper button opens 24, the lower 23.
void TFtrigM::B1Click() { ShowArticle(24, 0); }
void TFtrigM::B2Click() { ShowArticle(23, 0); }

}  // namespace trv
