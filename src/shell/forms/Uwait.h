// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The wait cover: a plain full-window pane with the hourglass cursor, shown
// (not modally) behind the test window while a test runs.
#pragma once

#include <functional>

#include "platform/qt/form.h"

namespace trv {

class TFwait : public Form {
    Q_OBJECT
public:
    explicit TFwait(QWidget* parent = nullptr);

    // Runs when the cover is hidden or closed: the main menu takes the focus
    // back then and activates again (installed at start-up).
    std::function<void()> OnHidden;

protected:
    void hideEvent(QHideEvent* e) override;
};

extern TFwait* Fwait;

}  // namespace trv
