// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The scratch picture window: never shown; the sin/cos trainer borrows the
// canvas of Image4 to measure drawn glyphs.
#pragma once

#include "platform/qt/form.h"
#include "platform/qt/image_box.h"

namespace trv {

class TFpiSZ : public Form {
    Q_OBJECT
public:
    explicit TFpiSZ(QWidget* parent = nullptr);
    ~TFpiSZ() override;

    ImageBox* Image4;  // 137 x 129 at (8, 8)
};

extern TFpiSZ* FpiSZ;

}  // namespace trv
