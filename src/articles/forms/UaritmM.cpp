// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "articles/forms/UaritmM.h"

#include <QPushButton>

#include "articles/show_article.h"

namespace trv {

TFaritmM::TFaritmM(QWidget* parent) : TopicMenu(parent, "UaritmM", 19, "font"_cp) {
    Bnatur = AddButton("Натуральные числа"_cp, 2, 0.1, [this] { BnaturClick(); });
    Bint = AddButton("Действия с целыми числами"_cp, 3, 0.22, [this] { BintClick(); });
    BrecF = AddButton("Запись обыкновенной дроби"_cp, 4, 0.34, [this] { BrecFClick(); });
    Bsum = AddButton("Сложение и вычитание обыкновенных дробей"_cp, 5, 0.46, [this] { BsumClick(); });
    Bmult = AddButton("Умножение и деление обыкновенных дробей"_cp, 6, 0.58, [this] { BmultClick(); });
    Bbrack = AddButton("Приоритеты арифметических операций. Скобки"_cp, 7, 0.7, [this] { BbrackClick(); });
    AddExit("Выход"_cp, 8, 0.82);
}

void TFaritmM::BnaturClick() { ShowArticle(1, 0); }
void TFaritmM::BintClick() { ShowArticle(2, 0); }
void TFaritmM::BrecFClick() { ShowArticle(3, 0); }
void TFaritmM::BsumClick() { ShowArticle(9, 0); }
void TFaritmM::BmultClick() { ShowArticle(10, 0); }
void TFaritmM::BbrackClick() { ShowArticle(11, 0); }

}  // namespace trv
