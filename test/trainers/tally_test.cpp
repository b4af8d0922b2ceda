// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The session tally's counting, and what every trainer's check makes of an
// answer that is no answer at all ("24 см", "24.0", "42%", "1,5"): an input
// error, which the tally does not count, never "wrong".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "answers/answers.h"
#include "answers/entry_item.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "platform/fake_canvas.h"
#include "support/right_answers.h"
#include "trainers/alg.h"
#include "trainers/aritm_int.h"
#include "trainers/choice.h"
#include "trainers/frc_int.h"
#include "trainers/lineq.h"
#include "trainers/poten.h"
#include "trainers/procent.h"
#include "trainers/quadr.h"
#include "trainers/sico.h"
#include "trainers/tally.h"
#include "trainers/task_family.h"

namespace trv {
namespace {

using O = CheckOutcome;

// Events on one example each: 'r' right check, 'w' wrong check, 'n' a check
// that judged nothing, 's' the solution, '|' the next example.
TrainerTally Replay(const std::string& events) {
    TrainerTally t;
    for (char e : events) {
        switch (e) {
            case 'r': t.Checked(O::Right); break;
            case 'w': t.Checked(O::Wrong); break;
            case 'n': t.Checked(O::NotJudged); break;
            case 's': t.SolutionViewed(); break;
            case '|': t.NewExample(); break;
        }
    }
    return t;
}

TEST(TallyTest, EachExampleCountsOnceAtItsFirstJudgedCheck) {
    struct Case {
        const char* events;
        int checked, right, run;
    };
    const Case cases[] = {
        {"", 0, 0, 0},
        {"r", 1, 1, 1},
        {"r|r|r", 3, 3, 3},
        {"r|w", 2, 1, 0},
        {"r|w|r|r", 4, 3, 2},
        {"w r", 1, 0, 0},        // checked again right: still wrong at the first try
        {"r w r", 1, 1, 1},      // re-checks change nothing
        {"n n r", 1, 1, 1},      // an empty field or a slip is no try
        {"s r", 1, 0, 0},        // the solution first: not solved
        {"r|r|s", 3, 2, 0},      // breaks the run
        {"r s", 1, 1, 1},        // the solution after a right check
        {"n|n|", 0, 0, 0},       // examples left unanswered
    };
    for (const Case& c : cases) {
        const TrainerTally t = Replay(c.events);
        EXPECT_EQ(t.checked, c.checked) << c.events;
        EXPECT_EQ(t.right, c.right) << c.events;
        EXPECT_EQ(t.run, c.run) << c.events;
    }
}

TEST(TallyTest, KeptPerTrainerForTheRun) {
    ResetTallies();
    TallyOf(5).Checked(O::Right);
    TallyOf(5).NewExample();
    TallyOf(5).Checked(O::Wrong);
    TallyOf(6).Checked(O::Right);
    EXPECT_EQ(TallyOf(5).checked, 2);
    EXPECT_EQ(TallyOf(6).right, 1);
    EXPECT_EQ(TallyOf(2).checked, 0);
    ResetTallies();
    EXPECT_EQ(TallyOf(5).checked, 0);
}

TEST(TallyTest, TheLineFillsThePatternOfTheLanguage) {
    TrainerTally t;
    t.checked = 9;
    t.right = 7;
    t.run = 3;
    EXPECT_EQ(TallyLine("Решено верно: %1 из %2, подряд: %3"_cp, t), "Решено верно: 7 из 9, подряд: 3"_cp);
    // A translation may put the numbers in another order, or leave one out.
    EXPECT_EQ(TallyLine("%2 checked, %1 right (%3 in a row)", t), "9 checked, 7 right (3 in a row)");
    EXPECT_EQ(TallyLine("right %1; 100% sure %", t), "right 7; 100% sure %");
}

// What one trainer's check says of a typed text: the outcome, and whether the
// answer image turned red (the one look of a wrong answer).
struct Judged {
    O outcome;
    bool red;
};

struct TrainerCase {
    const char* name;
    std::function<O(const ShortString& text)> check;
    std::vector<std::pair<ShortString, O>> texts;
};

class InputsTest : public ::testing::Test {
protected:
    void SetUp() override { CurCanvas = &canvas; }
    void TearDown() override { CurCanvas = nullptr; }
    Judged Check(const TrainerCase& t, const ShortString& text) {
        canvas.ClearRecords();
        ClearCanvas();
        const O o = t.check(text);
        return {o, canvas.Pixel(1, 1) == clRed};
    }
    FakeCanvas canvas{600, 200};
};

TEST_F(InputsTest, NotANumberIsAnInputErrorInEveryTrainer) {
    AritmIntMake(1, 1);
    ProcentMake(6, 1);  // the answer is 2
    SicoMake(1, 1);
    FrcIntMake(1, 1);
    LineqMake(1, 1);
    const ShortString aritm = IntToStr(AritmCur.R), sico = IntToStr(SicoCur.R);
    int oneRoot = 1;
    while (QuadrExampleOf(3, oneRoot).n != 1) ++oneRoot;
    const std::vector<TrainerCase> trainers = {
        {"integers", [](const ShortString& s) { return AritmIntCheck(s, 5, 5, 10); },
         {{aritm, O::Right}, {IntToStr(AritmCur.R + 1), O::Wrong}, {aritm + " см"_cp, O::NotJudged},
          {aritm + ".0", O::NotJudged}, {"1,5", O::NotJudged}, {"", O::NotJudged}}},
        {"percent", [](const ShortString& s) { return ProcentCheck(s, 5, 5, 10); },
         {{"2", O::Right}, {"3", O::Wrong}, {"2%", O::NotJudged}, {"42 %", O::NotJudged}, {"2.0", O::NotJudged}}},
        {"sin/cos", [](const ShortString& s) { return SicoCheck(s, 5, 5, 10); },
         {{sico, O::Right}, {IntToStr(SicoCur.R + 1), O::Wrong}, {"0,5", O::NotJudged}, {"x", O::NotJudged}}},
        {"fractions", [](const ShortString& s) {
             CheckOutcome o = O::NotJudged;
             FrcIntCheck(s, "", "", 5, 5, 10, &o);
             return o;
         },
         {{"98765", O::Wrong}, {"24 см"_cp, O::NotJudged}, {"1,5", O::NotJudged}, {"1.5", O::NotJudged}}},
        {"linear equations", [&](const ShortString& s) { return LineqCheck(s, "", "", &canvas, 5, 5, 10); },
         {{"98765", O::Wrong}, {"24 см"_cp, O::NotJudged}, {"1,5", O::NotJudged}}},
        {"quadratic equations", [&](const ShortString& s) {
             QuadrMake(3, oneRoot);
             EntryItem* list = nullptr;
             QuadrBuildAnswerEntry(0, 0, 11, 3, oneRoot, list);
             test::FillAnswer(list, test::AnswerTexts{{"", "", "", "", "", s}, "1"});
             CurCanvas = &canvas;
             const O o = QuadrCheck(1, list, &canvas, 5, 5, 10);
             FreeEntries(list);
             return o;
         },
         {{"24 см"_cp, O::NotJudged}, {"1,5", O::NotJudged}, {"98765", O::Wrong}}},
    };
    for (const TrainerCase& t : trainers)
        for (const auto& [text, outcome] : t.texts) {
            const Judged j = Check(t, text);
            EXPECT_EQ(j.outcome, outcome) << t.name << ": " << text.str();
            // A wrong answer looks the same everywhere; an input error is never called wrong.
            EXPECT_EQ(j.red, outcome == O::Wrong) << t.name << ": " << text.str();
            if (outcome != O::Wrong) {
                EXPECT_NE(VerdictText, MsgWrong) << t.name << ": " << text.str();
            }
        }
}

// The multiple-choice trainers read a letter; where the example also takes a
// number, a number is a wrong value rather than a slip.
TEST_F(InputsTest, ChoiceTrainersTellASlipFromAWrongLetter) {
    const ShortString inputError = "Ошибка ввода!"_cp, hint = "Ответ – буква A, B, C или D"_cp;
    struct Case {
        ChoiceList* list;
        int trainer, type, variant;
        ShortString text;
        O outcome;
    };
    const Case cases[] = {
        {&PotenList, kPotenTrainer, 1, 38, "8", O::Right},  // 2^3: typing 8 is taken
        {&PotenList, kPotenTrainer, 1, 38, "9", O::Wrong},
        {&PotenList, kPotenTrainer, 1, 38, "8 см"_cp, O::NotJudged},
        {&PotenList, kPotenTrainer, 1, 38, "Z", O::NotJudged},
        {&PotenList, kPotenTrainer, 1, 38, "Д"_cp, O::NotJudged},
        {&AlgList, kAlgTrainer, 1, 1, "7", O::NotJudged},  // no number is taken here
        {&AlgList, kAlgTrainer, 1, 1, "", O::NotJudged},
    };
    for (const Case& c : cases) {
        c.list->windowClosed = false;
        DrawQuestion(c.trainer, 0, 0, 10, c.type, c.variant);
        ClearCanvas();
        canvas.ClearRecords();
        EXPECT_EQ(CheckChoiceAnswer(*c.list, c.text, 5, 5, 10, inputError, hint), c.outcome) << c.text.str();
        if (c.outcome == O::NotJudged && !c.text.empty()) {
            EXPECT_EQ(VerdictText, inputError) << c.text.str();
            EXPECT_EQ(canvas.TextsJoined(), inputError.str() + "|" + hint.str()) << c.text.str();
        }
        CloseChoiceList(*c.list);
    }
    // Each box by its Cyrillic look-alike, as a Russian keyboard types it.
    const ShortString cyrillic[] = {"А"_cp, "В"_cp, "С"_cp, "D"};
    for (int v = 1; v <= 12; ++v) {
        PotenList.windowClosed = false;
        DrawQuestion(kPotenTrainer, 0, 0, 10, 3, v);
        EXPECT_EQ(CheckChoiceAnswer(PotenList, cyrillic[PotenCur.right - 'A'], 5, 5, 10, inputError, hint), O::Right)
            << v;
        CloseChoiceList(PotenList);
    }
}

}  // namespace
}  // namespace trv
