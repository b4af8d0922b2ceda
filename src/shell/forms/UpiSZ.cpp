// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/forms/UpiSZ.h"

#include "trainers/sico.h"

namespace trv {

TFpiSZ* FpiSZ = nullptr;

TFpiSZ::TFpiSZ(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("FpiSZ"));
    Image4 = new ImageBox(this, 137, 129);
    Image4->setGeometry(8, 8, 137, 129);
    // The sin/cos trainer places π by the glyphs' ink on this picture, in
    // logical pixels whatever the screen.
    Image4->Canvas().SetPixelRatio(1);
    SetPiScratch(&Image4->Canvas());
}

TFpiSZ::~TFpiSZ() {
    if (&PiScratch() == &Image4->Canvas()) SetPiScratch(nullptr);
}

}  // namespace trv
