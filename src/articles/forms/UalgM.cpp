// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "articles/forms/UalgM.h"

#include <QPushButton>

#include "articles/show_article.h"

namespace trv {

// The key "UpotenM" is the powers sub-menu's: the two share one saved size.
TFalgM::TFalgM(QWidget* parent) : TopicMenu(parent, "UpotenM", Txt::SharedFontWord) {
    Bbase = AddButton(Txt::AlgMFormulas, 0.2, [this] { BbaseClick(); });
    Bprop = AddButton(Txt::AlgMProperties, 0.35, [this] { BpropClick(); });
    Blin = AddButton(Txt::AlgMLinear, 0.5, [this] { BlinClick(); });
    Bsqu = AddButton(Txt::AlgMQuadratic, 0.65, [this] { BsquClick(); });
    AddExit(Txt::AlgMExit, 0.8);
}

void TFalgM::BbaseClick() { ShowArticle(12, 0); }
void TFalgM::BpropClick() { ShowArticle(13, 0); }
void TFalgM::BlinClick() { ShowArticle(14, 0); }
void TFalgM::BsquClick() { ShowArticle(15, 0); }

}  // namespace trv
