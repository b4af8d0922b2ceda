// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "articles/forms/UmenuH.h"

#include <QPushButton>

#include "articles/forms/UalgM.h"
#include "articles/forms/UaritmM.h"
#include "articles/forms/Uask.h"
#include "articles/forms/UpotenM.h"
#include "articles/forms/UtrigM.h"
#include "articles/show_article.h"
#include "drawing/draw_state.h"

namespace trv {

// Registers the topics from top to bottom, 0.12 of the height apart. That order is also the Tab
// order, and the first topic takes the focus on activation, when the buttons are sized and placed.
TFmenuH::TFmenuH(QWidget* parent) : TopicMenu(parent, "UmenuH") {
    Baritm = AddButton(Txt::RefArithmetic, 0.1, [this] { BaritmClick(); });
    Bproc = AddButton(Txt::RefPercent, 0.22, [this] { BprocClick(); });
    Bpoten = AddButton(Txt::RefPowers, 0.34, [this] { BpotenClick(); });
    Balg = AddButton(Txt::RefAlgebra, 0.46, [this] { BalgClick(); });
    Bgeom = AddButton(Txt::RefGeometry, 0.58, [this] { BgeomClick(); });
    Btrig = AddButton(Txt::RefTrigonometry, 0.7, [this] { BtrigClick(); });
    AddExit(Txt::RefExit, 0.82);
}

void TFmenuH::BaritmClick() { RunMenu<TFaritmM>(this); }
// Percent has no sub-menu, so its button opens article 16 directly, as geometry does with 18.
void TFmenuH::BprocClick() { ShowArticle(16, 0); }
void TFmenuH::BpotenClick() { RunMenu<TFpotenM>(this); }
void TFmenuH::BalgClick() { RunMenu<TFalgM>(this); }
void TFmenuH::BgeomClick() { ShowArticle(18, 0); }
void TFmenuH::BtrigClick() { RunMenu<TFtrigM>(this); }

void OpenReferenceMaterials(QWidget* parent) {
    LineW = 1;
    OrgX = 0;
    OrgY = 0;
    // Must come before the menu is shown: creating the viewer installs the real ShowArticle, which
    // these buttons and the sub-menus call.
    EnsureArticleViewer();
    TFmenuH m(parent);
    m.ShowModal();
}

}  // namespace trv
