// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A FakeCanvas installed as the drawing canvas, with the drawing state reset:
// every character is `size` px wide and 2*size high, root units g = k = 5.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "drawing/draw_state.h"
#include "platform/fake_canvas.h"

namespace trv {

struct DrawState {
    int penX, lastW, lastH;
    friend bool operator==(const DrawState&, const DrawState&) = default;
};

inline DrawState Snapshot() { return {PenX, LastW, LastH}; }

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas;
        OrgX = OrgY = 0;
        LineW = 1;
        PenX = LastW = LastH = 0;
    }
    void TearDown() override { CurCanvas = nullptr; }

    struct Seg {
        int x1, y1, x2, y2;
        friend bool operator==(const Seg&, const Seg&) = default;
        friend void PrintTo(const Seg& s, std::ostream* os) {
            *os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
        }
    };
    std::vector<Seg> Segs() const {
        std::vector<Seg> out;
        for (const auto& r : canvas.Lines()) out.push_back({r.x1, r.y1, r.x2, r.y2});
        return out;
    }

    FakeCanvas canvas{800, 600};
};

inline void PrintTo(const DrawState& s, std::ostream* os) {
    *os << "{PenX " << s.penX << ", LastW " << s.lastW << ", LastH " << s.lastH << "}";
}

}  // namespace trv
