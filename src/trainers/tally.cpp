// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/tally.h"

#include <map>

namespace trv {

namespace {

// Keeps one record per trainer number in a shared map and turns check results into counts. For
// each example the caller runs NewExample, then Checked or SolutionViewed; the first one that
// counts sets the counted flag, and later ones return early until the next example.
std::map<int, TrainerTally>& Tallies() {
    static std::map<int, TrainerTally> all;
    return all;
}

}  // namespace

CheckOutcome OutcomeOf(IntVerdict v) {
    if (v == IntVerdict::Right) return CheckOutcome::Right;
    if (v == IntVerdict::Wrong) return CheckOutcome::Wrong;
    return CheckOutcome::NotJudged;
}

CheckOutcome FracOutcome(bool answered, int status) {
    if (!answered) return CheckOutcome::NotJudged;
    return status == 0 ? CheckOutcome::Right : CheckOutcome::Wrong;
}

void TrainerTally::Checked(CheckOutcome outcome) {
    // NotJudged leaves counted clear, so an empty answer costs nothing and the next attempt can
    // still score.
    if (counted || outcome == CheckOutcome::NotJudged) return;
    counted = true;
    ++checked;
    if (outcome == CheckOutcome::Right) {
        ++right;
        ++run;
    } else {
        run = 0;
    }
}

void TrainerTally::SolutionViewed() {
    if (counted) return;
    counted = true;
    ++checked;
    run = 0;
}

// The map creates a zeroed record on first use; the reference holds until ResetTallies.
TrainerTally& TallyOf(int trainer) { return Tallies()[trainer]; }

void ResetTallies() { Tallies().clear(); }

ShortString TallyLine(const ShortString& pattern, const TrainerTally& t) {
    ShortString out;
    const std::string_view p = pattern.view();
    for (std::size_t i = 0; i < p.size(); ++i) {
        // A '%' at the end or before another character is copied as it stands.
        if (p[i] == '%' && i + 1 < p.size() && p[i + 1] >= '1' && p[i + 1] <= '3') {
            const int n = p[i + 1] == '1' ? t.right : p[i + 1] == '2' ? t.checked : t.run;
            out += IntToStr(n);
            ++i;
        } else {
            out += p[i];
        }
    }
    return out;
}

}  // namespace trv
