// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/forms/Uwait.h"

#include <QHideEvent>

namespace trv {

// Builds the non-modal wait pane and reports its hiding through a callback.
TFwait* Fwait = nullptr;

TFwait::TFwait(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Fwait"));
    setModal(false);
    SetColor(clBtnFace);
    setCursor(Qt::WaitCursor);
}

void TFwait::hideEvent(QHideEvent* e) {
    Form::hideEvent(e);
    // Spontaneous hides come from the window system, not the program, and are ignored.
    if (!e->spontaneous() && OnHidden) OnHidden();
}

}  // namespace trv
