// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "articles/forms/UalgM.h"

#include <QPushButton>

#include "articles/show_article.h"

namespace trv {

// The key "UpotenM" is the powers sub-menu's: the two share one saved size.
TFalgM::TFalgM(QWidget* parent) : TopicMenu(parent, "UpotenM", 20, "фонт"_cp) {
    Bbase = AddButton("Основные алгебраические формулы"_cp, 2, 0.2, [this] { BbaseClick(); });
    Bprop = AddButton("Свойства уравнений"_cp, 3, 0.35, [this] { BpropClick(); });
    Blin = AddButton("Решение линейных уравнений"_cp, 4, 0.5, [this] { BlinClick(); });
    Bsqu = AddButton("Решение квадратных уравнений"_cp, 5, 0.65, [this] { BsquClick(); });
    AddExit("Выход"_cp, 6, 0.8);
}

void TFalgM::BbaseClick() { ShowArticle(12, 0); }
void TFalgM::BpropClick() { ShowArticle(13, 0); }
void TFalgM::BlinClick() { ShowArticle(14, 0); }
void TFalgM::BsquClick() { ShowArticle(15, 0); }

}  // namespace trv
