// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The screenshots every trainer scene takes of a task type: after a new example
// of the type, after each check (the step types an answer, then "Проверить
// ответ"), and with the solution.
#pragma once

#include <QRadioButton>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>

#include "shots.h"

namespace trv::shots {

struct CheckShot {
    const char* suffix;          // "_right", "_wrong" ...
    std::function<void()> type;  // types the answer into the window's fields
};

// W: a trainer window (its type radios RB, CheckClick, SolutionClick). prepare
// runs after the type is chosen, before the first picture (to pick an example).
template <class W>
void ShootType(Context& ctx, W& w, int type, const std::string& base, std::initializer_list<CheckShot> checks,
               const std::function<void()>& prepare = {}) {
    w.RB[static_cast<std::size_t>(type - 1)]->click();
    if (prepare) prepare();
    Settle();
    SavePng(ctx, &w, base + "_new");
    for (const CheckShot& c : checks) {
        c.type();
        w.CheckClick();
        Settle();
        SavePng(ctx, &w, base + c.suffix);
    }
    w.SolutionClick();
    Settle();
    SavePng(ctx, &w, base + "_solution");
}

}  // namespace trv::shots
