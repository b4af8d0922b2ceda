// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A plain answer control for core tests: holds its text and flags, no widget.
#pragma once

#include "answers/entry_item.h"

namespace trv {

class FakeControl : public AnswerControl {
public:
    FakeControl() = default;
    explicit FakeControl(const ShortString& text) : text_(text) {}
    // Counts destructions, so tests can see FreeEntries destroy controls.
    ~FakeControl() override;

    ShortString Text() const override { return text_; }
    void SetText(const ShortString& s) override { text_ = s; }
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool on) override { readOnly_ = on; }
    bool Visible() const override { return visible_; }
    void SetVisible(bool on) override { visible_ = on; }
    int Top() const override { return top_; }
    void SetTop(int y) override { top_ = y; }

    static int Destroyed;

private:
    ShortString text_;
    bool readOnly_ = false;
    bool visible_ = true;
    int top_ = 0;
};

}  // namespace trv
