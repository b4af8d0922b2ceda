// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/answers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "platform/fake_canvas.h"
#include "support/fake_control.h"

namespace trv {
namespace {

// Tests the judging of typed fractions, the answer-line list and the drawing of worked steps.
// Table rows pass through the window's check (CheckFracAnswer) or the test sheet's reading and
// grading (ReadFracEntries, GradeFracEntries), which treat some inputs differently. Results come
// back partly through globals such as VerdictText, RefArticle and ParsedAnswer, so they are read
// right after the call. The drawing tests share a fixture that points CurCanvas at a recording
// canvas and compare the recorded texts and positions.
struct FracCase {
    const char* whole;
    const char* num;
    const char* den;
    TFrac correct;
    ShortString verdict;
    int status;
    bool answered;
    Color colour;  // the canvas away from the verdict
};

// Makes a std::string so that a failed comparison prints readable text.
std::string Show(const ShortString& s) { return std::string(s.view()); }

// Each row gives the three typed fields, the correct fraction and what the check must report.
// Status 0 is right and 1 is right but not reduced; -1 covers both a wrong value and an input that
// was not compared, and answered tells those two apart: 3 against 5/1 gives -1 with true, "x" over
// 5 gives -1 with false.
TEST(CheckFracAnswer, VerdictsStatusAndColour) {
    const ShortString notReduced = "Ответ не сокращен !"_cp;
    const ShortString badMixed = "Неверно записана смешанная дробь!"_cp;
    const std::string longDigits(300, '7');
    const std::vector<FracCase> cases = {
        {"2", "1", "3", {7, 3}, MsgRight, 0, true, clWhite},
        {" 2 ", " 1", "3 ", {7, 3}, MsgRight, 0, true, clWhite},  // blanks are trimmed
        {"", "2", "6", {1, 3}, notReduced, 1, true, clFuchsia},
        {"1", "5", "3", {8, 3}, badMixed, -1, false, clYellow},
        {"-", "3", "4", {-3, 4}, MsgRight, 0, true, clWhite},
        {"-2", "1", "3", {-7, 3}, MsgRight, 0, true, clWhite},
        {"", "-3", "4", {-3, 4}, MsgRight, 0, true, clWhite},
        {"3", "", "", {5, 1}, MsgWrong, -1, true, clWhite},
        {"-0", "1", "2", {-1, 2}, MsgWholeWrong, -1, false, clWhite},
        {"+1", "", "", {1, 1}, MsgNoPlus, -1, false, clWhite},
        {"", "+1", "2", {1, 2}, MsgNoPlus, -1, false, clWhite},
        {"", "1", "+2", {1, 2}, MsgNoPlus, -1, false, clWhite},
        {"0", "1", "2", {1, 2}, MsgWholeWrong, -1, false, clWhite},
        {"", "0", "5", {0, 1}, "Ноль записывают целым числом!"_cp, -1, false, clWhite},
        {"", "x", "5", {1, 5}, "Ошибочно записан числитель!"_cp, -1, false, clWhite},
        {"", "1", "0", {1, 1}, "знаменатель должен быть > 0"_cp, -1, false, clWhite},
        {"", "1", "-2", {-1, 2}, "знаменатель должен быть > 0"_cp, -1, false, clWhite},
        {"2", "0", "5", {2, 1}, "числитель должен быть > 0"_cp, -1, false, clWhite},
        {"-", "-3", "4", {3, 4}, "числитель должен быть > 0"_cp, -1, false, clWhite},
        {"", "", "", {1, 1}, MsgEnterAnswer, -1, false, clWhite},
        {"", "1", "", {1, 1}, "Не указан знаменатель в ответе!"_cp, -1, false, clWhite},
        {"", "", "3", {1, 3}, "Не указан числитель в ответе!"_cp, -1, false, clWhite},
        // A lone minus is no number: it must not pass as the answer 0.
        {"-", "", "", {0, 1}, MsgWholeWrong, -1, false, clWhite},
        {"1 2", "", "", {12, 1}, MsgWholeWrong, -1, false, clWhite},
        // Beyond 32 bits and 300 digits are bad numbers, never wrapped values.
        {"99999999999", "", "", {1, 1}, MsgWholeWrong, -1, false, clWhite},
        {"", longDigits.c_str(), "3", {1, 3}, "Ошибочно записан числитель!"_cp, -1, false, clWhite},
        // 3 * 1431655765 + 2 wraps to 1 in 32 bits; the value is 1431655765 2/3.
        {"1431655765", "2", "3", {1, 3}, MsgWrong, -1, true, clWhite},
        {"-2147483648", "", "", {-2147483647 - 1, 1}, MsgRight, 0, true, clWhite},
    };
    for (const FracCase& c : cases) {
        SCOPED_TRACE(std::string("whole '") + c.whole + "' num '" + c.num + "' den '" + c.den + "'");
        // A fresh canvas for each row, so a background colour left by one verdict cannot satisfy
        // the next.
        FakeCanvas image(800, 200);
        FakeControl w(c.whole), n(c.num), d(c.den);
        RefArticle = 0;
        // Both outputs start with values the row does not expect (7 is no status in the table), so
        // a check that fails to set them is caught.
        bool answered = !c.answered;
        int status = 7;
        CheckFracAnswer(&w, &n, &d, &image, c.correct, 10, 20, 11, true, answered, status);
        EXPECT_EQ(Show(VerdictText), Show(c.verdict));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(answered, c.answered);
        // The top right corner lies above the verdict's line at y = 20, so it shows the background
        // and not the text.
        EXPECT_EQ(image.Pixel(799, 0), c.colour);
        // The verdict is what the pupil reads at (x, y).
        bool written = false;
        for (const auto& t : image.Texts())
            if (t.text == c.verdict && t.x1 == 10 && t.y1 == 20) written = true;
        EXPECT_TRUE(written);
        // Only the badly written mixed number, the yellow case, links to an article; the reset to
        // 0 before the call makes this hold for each row.
        EXPECT_EQ(RefArticle, c.colour == clYellow ? 3 : 0);
    }
}

// 1 5/3 has the right value, 8/3, but its fractional part is improper, so the check adds a link to
// the reference.
TEST(CheckFracAnswer, BadMixedNumberLinksToTheReference) {
    FakeCanvas image(800, 200);
    FakeControl w("1"), n("5"), d("3");
    bool answered = false;
    int status = 0;
    // A style the link does not use, so the last expectation can show that the caller's style is
    // put back.
    image.SetFontStyle(fsBold);
    CheckFracAnswer(&w, &n, &d, &image, TFrac{8, 3}, 0, 0, 10, true, answered, status);
    const ShortString link = "Cмотри \"Справочные материалы\""_cp;
    EXPECT_EQ(link[0], 'C');  // a Latin letter, as it always was
    EXPECT_EQ(RefArticle, 3);
    EXPECT_EQ(RefAnchor, 5);
    // At size 10 a character is 20 high, and 20 * 5 / 4 = 25, so the link starts at 200 - 25 =
    // 175, near the lower edge.
    EXPECT_EQ(RefLinkY, 200 - 20 * 5 / 4);
    EXPECT_EQ(RefLinkW, static_cast<int>(link.size()) * 10);
    const auto texts = image.Texts();
    ASSERT_FALSE(texts.empty());
    // The link must be the last text written, after the verdict.
    EXPECT_EQ(texts.back().text, link);
    EXPECT_EQ(texts.back().x1, 0);
    EXPECT_EQ(texts.back().y1, RefLinkY);
    EXPECT_EQ(texts.back().style, fsItalic | fsUnderline);
    EXPECT_EQ(image.FontStyle(), fsBold);
}

// With the drawing flag false the judgement must still reach status, answered and VerdictText: 2/6
// equals 1/3 but is not reduced, hence status 1.
TEST(CheckFracAnswer, WithoutDrawingJudgesOnly) {
    FakeCanvas image(100, 50);
    FakeControl w(""), n("2"), d("6");
    bool answered = false;
    int status = 0;
    CheckFracAnswer(&w, &n, &d, &image, TFrac{1, 3}, 0, 0, 10, false, answered, status);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(answered);
    EXPECT_EQ(VerdictText, "Ответ не сокращен !"_cp);
    EXPECT_TRUE(image.Records().empty());
    // Missing fields read as empty.
    CheckFracAnswer(nullptr, nullptr, nullptr, &image, TFrac{1, 3}, 0, 0, 10, false, answered,
                    status);
    EXPECT_EQ(VerdictText, MsgEnterAnswer);
}

// read is the reader's code (-1 empty, 0 readable, 1 badly written) and grade the mark (0 right, 1
// partly right, -1 wrong). A row that cannot be read has grade -1.
struct GradeCase {
    const char* whole;
    const char* num;
    const char* den;
    TFrac correct;
    int read;
    int grade;
};

// Builds the answer line as the fraction trainers do: whole, numerator,
// denominator, each put at the head, with a static text between.
EntryItem* FracLine(const char* whole, const char* num, const char* den) {
    EntryItem* list = nullptr;
    AddEntry(list, ekEdit)->Text = whole;
    AddEntry(list, ekStatic)->Text = "/";
    AddEntry(list, ekEdit)->Text = num;
    AddEntry(list, ekEdit)->Text = den;
    // From the head the list runs denominator, numerator, "/", whole. The caller owns it and must
    // pass it to FreeEntries.
    return list;
}

// The sheet is more lenient than the window's check: 1 5/3 for 8/3 earns a partial mark here but
// is not judged there, and "+2" is accepted here but refused there.
TEST(GradeFracEntries, ReadAndGradeTable) {
    const std::vector<GradeCase> cases = {
        {"2", "1", "3", {7, 3}, 0, 0},
        {"", "2", "6", {1, 3}, 0, 1},       // not reduced
        {"1", "5", "3", {8, 3}, 0, 1},      // improper fractional part
        {"2", "4", "8", {5, 2}, 0, 1},
        {"-", "3", "4", {-3, 4}, 0, 0},
        {"-2", "1", "3", {-7, 3}, 0, 0},
        {"", "3", "4", {1, 4}, 0, -1},      // wrong value
        {"+2", "", "", {2, 1}, 0, 0},       // the test side reads a "+"
        {"+", "1", "2", {1, 2}, 0, 1},
        {"0", "", "", {0, 1}, 0, 0},
        {"0", "1", "2", {1, 2}, 1, -1},
        {"-0", "", "", {0, 1}, 1, -1},
        {"-", "", "", {0, 1}, 1, -1},
        {"+", "", "", {0, 1}, 1, -1},       // a sign alone is no answer
        {"", "0", "5", {0, 1}, 1, -1},
        {"", "x", "5", {1, 5}, 1, -1},
        {"", "1", "0", {1, 1}, 1, -1},
        {"", "1", "", {1, 1}, 1, -1},
        {"", "", "", {0, 1}, -1, -1},
        {"99999999999", "", "", {1, 1}, 1, -1},
        {"1431655765", "2", "3", {1, 3}, 0, -1},
    };
    for (const GradeCase& c : cases) {
        SCOPED_TRACE(std::string("whole '") + c.whole + "' num '" + c.num + "' den '" + c.den + "'");
        EntryItem* list = FracLine(c.whole, c.num, c.den);
        EXPECT_EQ(ReadFracEntries(list), c.read);
        EXPECT_EQ(GradeFracEntries(list, c.correct), c.grade);
        FreeEntries(list);
    }
}

// With a lone minus as the whole part there is no whole number to carry the sign, so -3/4 is
// stored as 0, -3, 4. The blanks around the minus are trimmed from WholeText.
TEST(GradeFracEntries, ParsedAnswerCarriesTheSignOnTheNumerator) {
    EntryItem* list = FracLine(" - ", "3", "4");
    // ASSERT stops the test here, since ParsedAnswer means something only after a successful read.
    ASSERT_EQ(ReadFracEntries(list), 0);
    EXPECT_EQ(ParsedAnswer.Whole, 0);
    EXPECT_EQ(ParsedAnswer.Num, -3);
    EXPECT_EQ(ParsedAnswer.Den, 4);
    EXPECT_EQ(ParsedAnswer.WholeText, "-");
    FreeEntries(list);
}

TEST(FreeEntries, DestroysControlsAndEmptiesTheList) {
    EntryItem* list = nullptr;
    for (std::uint8_t kind : {ekEdit, ekStatic, ekBar})
        AddEntry(list, kind)->Control = std::make_unique<FakeControl>();
    EntryItem* box = AddEntry(list, ekChoice);
    box->Selected = true;
    EXPECT_EQ(list, box);  // the newest item is the head
    // The counter is static and keeps counting across tests, so only the difference is compared.
    // Four items are freed but three destructions expected, because the choice item was given no
    // control.
    const int before = FakeControl::Destroyed;
    FreeEntries(list);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(FakeControl::Destroyed - before, 3);
    FreeEntries(list);  // an empty list is fine
}

// Drawing on FakeCanvas: every character is `size` wide and 2*size high.
class AnswerDrawing : public ::testing::Test {
protected:
    // The drawing functions read these globals, so each test starts from known values, not from
    // those the previous test left. RightEdge matches the canvas width.
    void SetUp() override {
        CurCanvas = &canvas;
        OrgX = OrgY = 0;
        PenX = 0;
        LineW = 1;
        RightEdge = 800;
    }
    // Digits and the "=" and "или" joints, in order: the mathematics read off the canvas.
    std::string Reading() const {
        // Joins the kept texts with "|" in drawing order. A text counts when it consists of digits
        // and minus signs or is one of the joints; brackets and other signs are dropped, and "- "
        // is shortened to "-".
        std::string r;
        for (const auto& t : canvas.Texts()) {
            const std::string s(t.text.view());
            bool keep = !s.empty();
            for (char ch : s)
                if (!(ch == '-' || (ch >= '0' && ch <= '9'))) keep = false;
            if (s == "  =  " || s == "- " || t.text == "   или   "_cp) keep = true;
            if (keep) r += (r.empty() ? "" : "|") + (s == "- " ? std::string("-") : s);
        }
        return r;
    }
    FakeCanvas canvas{800, 600};
};

// 12/5 * 3/8: 12 is split into 3 * 4 and 8 into 2 * 4, the 4s cancel, and 3 * 3 over 5 * 2 leaves
// 9/10. Reading lists the numerator's factors first, then the denominator's.
TEST_F(AnswerDrawing, ReduceStepsCancelThenReduce) {
    WriteReduceSteps(100, 10, 12, 5, 3, 8);
    EXPECT_EQ(Reading(), "  =  |3|4|3|5|2|4|  =  |9|10");
    // The two cancelled 4s are struck through in blue; the pen is back afterwards.
    int blue = 0;
    for (const auto& l : canvas.Lines())
        if (l.penColor == clBlue) ++blue;
    EXPECT_EQ(blue, 2);
    EXPECT_EQ(canvas.PenColor(), clBlack);
}

// -7/2 * 1/1 has nothing to cancel, so the improper result -7/2 is followed by its mixed form, -3
// 1/2.
TEST_F(AnswerDrawing, ReduceStepsMixedFormAndLineBreaks) {
    WriteReduceSteps(100, 10, -7, 2, 1, 1);
    EXPECT_EQ(Reading(), Show(ShortString("  =  |-|7|2|") + "   или   "_cp + "|-|3|1|2"));

    // A line that reaches the right edge goes on one step (2.6 x text height) below
    // at a fifth of the width of "1234567890".
    canvas.ClearRecords();
    PenX = 0;
    // "  =  " is five characters of 10, so from PenX 0 it ends exactly at 50, which already counts
    // as reaching the edge.
    RightEdge = 50;
    WriteReduceSteps(100, 10, 12, 5, 3, 8);
    const auto texts = canvas.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "  =  ");
    // "1234567890" is 100 wide at size 10, and a fifth of that is 20.
    EXPECT_EQ(texts[1].x1, 100 / 5);
    // The text height is 20, and 2.6 * 20 = 52.
    EXPECT_EQ(texts[1].y1, 100 + 52);
}

TEST_F(AnswerDrawing, ProductStepsPickTheCancellation) {
    // 6 * 5/3: the 3 cancels against the 6.
    WriteProductSteps(100, 10, 6, 5, 3);
    // The numerator reads 5 * 2 * 3 over 3. With the 3s gone the result is a whole number, so 10
    // stands without a denominator.
    EXPECT_EQ(Reading(), "  =  |5|2|3|3|  =  |10");
}

TEST_F(AnswerDrawing, IntParenAndWrong) {
    // SetUp leaves DigitW alone, so this test sets its own value before checking the spacing.
    DigitW = 10;
    PenX = 0;
    WriteIntParen(0, 10, -5);
    const auto t = canvas.Texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, "(");
    EXPECT_EQ(t[1].text, "-5");
    // The bracket takes 10 and a gap of 5 follows, so the number starts at 15.
    EXPECT_EQ(t[1].x1, 10 + 5);
    EXPECT_EQ(t[2].text, ")");
    // "-5" is 20 wide and ends at 35; a gap of 3 puts the closing bracket at 38.
    EXPECT_EQ(t[2].x1, 15 + 20 + 3);

    canvas.ClearRecords();
    PenX = 0;
    WriteIntParen(0, 10, 5);
    // A positive number is written alone, without brackets.
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts()[0].text, "5");

    ShowWrong(5, 6, 10);
    // The far corner is red, so the fill covers the canvas and not just the area around the
    // message at (5, 6).
    EXPECT_EQ(canvas.Pixel(799, 599), clRed);
    EXPECT_EQ(canvas.Texts().back().text, MsgWrong);
    EXPECT_EQ(canvas.Texts().back().fontColor, clYellow);
    // The yellow is used for the message only; the font colour returns to black for later drawing.
    EXPECT_EQ(canvas.FontColor(), clBlack);
}

}  // namespace
}  // namespace trv
