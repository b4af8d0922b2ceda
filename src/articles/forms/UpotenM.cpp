// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "articles/forms/UpotenM.h"

#include <QPushButton>

#include "articles/show_article.h"

namespace trv {

TFpotenM::TFpotenM(QWidget* parent) : TopicMenu(parent, "UpotenM", 18, "фонт"_cp) {
    Bmain = AddButton("Общие свойства степеней"_cp, 2, 0.15, [this] { BmainClick(); });
    Bnatur = AddButton("Натуральная степень числа"_cp, 3, 0.27, [this] { BnaturClick(); });
    Bnegat = AddButton("Отрицательная степень числа"_cp, 4, 0.39, [this] { BnegatClick(); });
    Broot = AddButton("Корень из числа"_cp, 5, 0.51, [this] { BrootClick(); });
    Bfrc = AddButton("Дробная степень числа"_cp, 6, 0.63, [this] { BfrcClick(); });
    AddExit("Выход"_cp, 7, 0.75);
}

void TFpotenM::BmainClick() { ShowArticle(4, 0); }
void TFpotenM::BnaturClick() { ShowArticle(5, 0); }
void TFpotenM::BnegatClick() { ShowArticle(6, 0); }
void TFpotenM::BrootClick() { ShowArticle(7, 0); }
void TFpotenM::BfrcClick() { ShowArticle(8, 0); }

}  // namespace trv
