// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's record in each trainer while the program runs: how many examples
// were checked, how many of them were right at the first check, and the run of
// right answers up to the last one. Each example counts once, at its first
// check that judged an answer; viewing the solution before that counts it as
// not solved. The windows report what happens; the frame shows the line.
#pragma once

#include "answers/int_answer.h"
#include "platform/short_string.h"

namespace trv {

// What a trainer's check made of the typed answer.
enum class CheckOutcome {
    NotJudged,  // nothing typed, or not an answer that could be compared
    Right,
    Wrong  // compared and not fully right (a fraction not reduced included)
};

// A typed integer's verdict: right, wrong, or (empty, "+", not a number) not judged.
CheckOutcome OutcomeOf(IntVerdict v);
// A fraction check (answered: a value was compared; status 0 right, 1 not reduced).
CheckOutcome FracOutcome(bool answered, int status);

struct TrainerTally {
    int checked = 0;
    int right = 0;
    int run = 0;
    bool counted = false;  // the example on display is in the counts

    // A new example is on display.
    void NewExample() { counted = false; }
    void Checked(CheckOutcome outcome);
    void SolutionViewed();
};

// The record of trainer number n (2..10; any other number has one too), kept
// from the first use to the end of the run.
TrainerTally& TallyOf(int trainer);
// Forgets every record (a new session; tests).
void ResetTallies();

// The line the window shows: pattern with %1 = right, %2 = checked, %3 = run,
// e.g. "Решено верно: %1 из %2, подряд: %3" -> "Решено верно: 7 из 9, подряд: 3".
// A placeholder the pattern leaves out is simply not shown.
ShortString TallyLine(const ShortString& pattern, const TrainerTally& t);

}  // namespace trv
