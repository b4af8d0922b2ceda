// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "articles/forms/UtrigM.h"

#include <QPushButton>

#include "articles/show_article.h"

namespace trv {

TFtrigM::TFtrigM(QWidget* parent) : TopicMenu(parent, "UtrigM", 21, "фонт"_cp) {
    B1 = AddButton("Тригонометрические функции острого угла"_cp, 2, 0.3, [this] { B1Click(); });
    B2 = AddButton("Экстремальные значения тригонометрических функций"_cp, 3, 0.5, [this] { B2Click(); });
    AddExit("Выход"_cp, 4, 0.7);
}

void TFtrigM::B1Click() { ShowArticle(24, 0); }
void TFtrigM::B2Click() { ShowArticle(23, 0); }

}  // namespace trv
