// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The sin/cos trainer's core: the values of every variant, the stated
// examples, the questions and solutions as drawn, π placed through the
// scratch canvas, reading and grading, and the question inside its box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "answers/entry_item.h"
#include "answers/int_answer.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "platform/fake_canvas.h"
#include "trainers/sico.h"
#include "trainers/task_family.h"

namespace trv {
namespace {

// Each test gets a fresh fixture. CurCanvas is a global that the drawing calls use, so it points
// at this fixture's canvas only between SetUp and TearDown.
class SicoTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas;
        RightEdge = 10000;
        OrgX = OrgY = 0;
    }
    void TearDown() override {
        // A test may register a scratch canvas that is its own local. If a failed ASSERT leaves
        // the test early, this call is what drops the pointer to that dead object before the next
        // test.
        SetPiScratch(nullptr);
        FreeEntries(list);
        CurCanvas = nullptr;
    }
    // Builds the answer line for type t and variant v at size 11 and puts text into its edit
    // field. The fixture owns the list: the returned pointer is good until the next Typed call or
    // TearDown, which free it.
    EntryItem* Typed(int t, int v, const ShortString& text) {
        FreeEntries(list);
        BuildAnswerEntry(kSicoTrainer, 0, 0, 11, t, v, list);
        NthEdit(list)->Text = text;
        return list;
    }
    FakeCanvas canvas{2000, 600};
    EntryItem* list = nullptr;
};

TEST_F(SicoTest, ValuesOfEveryVariant) {
    for (int t = 1; t <= 2; ++t)
        for (int v = 1; v <= 18; ++v) {
            const SicoExample e = SicoExampleOf(t, v);
            // In types 1 and 2, A counts quarter turns and B picks the function, 1 for sine and
            // otherwise cosine. A = -3, B = 1 gives sin(-3π/2) = 1. Rounding is needed because the
            // floating-point cosine of π/2 is a tiny number, not exactly 0.
            const double a = e.A * M_PI / 2;
            EXPECT_EQ(e.R, static_cast<int>(std::lround(e.B == 1 ? std::sin(a) : std::cos(a)))) << t << "/" << v;
            // An odd sum means the sine of whole half turns or the cosine of an odd quarter turn,
            // both 0. The test is != 0 because A can be negative: A = -2, B = 1 gives -1 % 2 = -1.
            if ((e.A + e.B) % 2 != 0) {
                EXPECT_EQ(e.R, 0);
            }
        }
    struct Case {
        int t, v, A, B, R;
    };
    const Case cases[] = {
        {1, 10, -3, 1, 1},   // sin(-3π/2) = 1
        {1, 11, -2, 2, -1},  // cos(-π) = -1
        {2, 5, 1, 2, 0},     // cos 90° = 0
    };
    for (const Case& c : cases) {
        const SicoExample e = SicoExampleOf(c.t, c.v);
        EXPECT_EQ(e.A, c.A) << c.v;
        EXPECT_EQ(e.B, c.B) << c.v;
        EXPECT_EQ(e.R, c.R) << c.v;
    }
    // In type 3, A and B are the factors of the two terms, and k2 and k3 multiply t inside them.
    // With t = -π/2 the example is -3 sin(-π) - 5 cos(-3π/2) = 0 - 0 = 0.
    const SicoExample e = SicoExampleOf(3, 1);
    EXPECT_EQ(e.k1, -2);
    EXPECT_EQ(e.k2, 2);
    EXPECT_EQ(e.k3, 3);
    EXPECT_EQ(e.A, -3);
    EXPECT_EQ(e.B, -5);
    EXPECT_EQ(e.L, 't');
    EXPECT_EQ(e.R, 0);
    const int counts[] = {18, 18, 2772};
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(TaskVariants(kSicoTrainer, t), counts[t - 1]);
}

TEST_F(SicoTest, QuestionsAndSolutionAsDrawn) {
    struct Case {
        int t, v;
        std::string has;
    };
    // TextsJoined puts "|" between separately drawn pieces, so these strings also fix how the text
    // is split. The "p" is π in the Symbol font, and type 2 shows the angle in degrees: A = -3
    // becomes -270.
    const Case cases[] = {
        {1, 10, "sin|-|3|p|2"},  // -3π over 2 (in braces of lines)
        {1, 11, "cos|(-|p|)"},
        {2, 5, "cos|90|\xB0"},
        {2, 10, "sin|(|-270|\xB0|)"},
        {3, 1, "-3|sin|2|t|  |-|  |5|cos|3|t"},
        {3, 1, "t = |-|p|2"},
    };
    for (const Case& c : cases) {
        canvas.ClearRecords();
        DrawQuestion(kSicoTrainer, 10, 10, 11, c.t, c.v);
        const std::string texts = canvas.TextsJoined();
        EXPECT_NE(texts.find(c.has), std::string::npos) << c.t << "/" << c.v << ": " << texts;
    }
    canvas.ClearRecords();
    DrawSolution(kSicoTrainer, 10, 10, 11, 3, 1);
    const std::string sol = canvas.TextsJoined();
    EXPECT_NE(sol.find("sin|(-|p|)| = 0"), std::string::npos) << sol;
    EXPECT_NE(sol.find((TxtAnswer + "0").str() + "|  |+|  |0| = 0"), std::string::npos) << sol;
    // The result must be the last text drawn, since back() is compared.
    for (int v = 1; v <= 2772; ++v) {
        canvas.ClearRecords();
        DrawSolution(kSicoTrainer, 10, 10, 11, 3, v);
        EXPECT_EQ(canvas.Texts().back().text, " = " + IntToStr(SicoExampleOf(3, v).R)) << v;
    }
}

// A scratch canvas whose glyphs leave ink on a known row: "2" at its size,
// the Symbol "p" at twice its size.
class RowScratch : public FakeCanvas {
public:
    RowScratch() : FakeCanvas(137, 129) {}
    void TextOut(int x, int y, const ShortString& s) override {
        FakeCanvas::TextOut(x, y, s);
        // The two glyphs get different, predictable ink rows, so the expected shift can be worked
        // out by hand.
        const int row = FontName() == "Symbol" ? 2 * FontSize() : FontSize();
        SetPixel(x + 1, y + row, clBlack);
        ++drawn;
    }
    int drawn = 0;
};

TEST_F(SicoTest, PiLinesUpThroughTheScratchCanvas) {
    RowScratch scratch;
    SetPiScratch(&scratch);
    canvas.ClearRecords();
    PenX = 100;
    PutPi(50, 11, 13, true);
    // π moves up by (row of "p" at 13) - (row of "2" at 11) = 26 - 11.
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts()[0].y1, 50 - 15);
    EXPECT_EQ(canvas.Texts()[0].font, "Symbol");
    EXPECT_EQ(canvas.Texts()[0].size, 13);
    // Found once per font and sizes.
    const int drawn = scratch.drawn;
    // A different height shows that the remembered value is the shift of 15, not the final
    // position: 80 becomes 65.
    PutPi(80, 11, 13, true);
    EXPECT_EQ(scratch.drawn, drawn);
    EXPECT_EQ(canvas.Texts()[1].y1, 80 - 15);
    // The core's own canvas leaves no ink: π stays on the line.
    SetPiScratch(nullptr);
    // Same sizes as before, yet the shift found through the scratch canvas must no longer apply.
    PutPi(50, 11, 13, true);
    EXPECT_EQ(canvas.Texts()[2].y1, 50);
}

TEST_F(SicoTest, ReadingAndGrading) {
    struct Case {
        int t, v;
        ShortString text;
        int read, grade;
    };
    // A read of 0 is a usable number, -1 nothing typed, 1 unreadable text. A grade is 0 for right
    // and -1 otherwise, so "-1" reads well but grades wrong. The 300 digits exceed an int and must
    // count as unreadable, not wrap round.
    const Case cases[] = {
        {1, 10, "1", 0, 0},     {1, 10, "+1", 0, 0},  {1, 10, " 1 ", 0, 0},  {1, 10, "-1", 0, -1},
        {1, 10, "", -1, -1},    {1, 10, "  ", -1, -1}, {1, 10, "+", 1, -1},   {1, 10, "-", 1, -1},
        {1, 10, "x", 1, -1},    {1, 10, "1x", 1, -1}, {1, 10, ShortString(300, '1'), 1, -1},
        {2, 5, "0", 0, 0},      {2, 5, "-0", 0, 0},   {3, 1, "0", 0, 0},
    };
    for (const Case& c : cases) {
        EntryItem* l = Typed(c.t, c.v, c.text);
        EXPECT_EQ(ReadAnswer(kSicoTrainer, l), c.read) << c.t << "/" << c.v << " '" << c.text.str() << "'";
        EXPECT_EQ(GradeAnswer(kSicoTrainer, c.t, c.v, l), c.grade) << c.t << "/" << c.v << " '" << c.text.str() << "'";
    }
    // The window refuses the "+" the test accepts.
    EXPECT_EQ(CheckIntAnswer("+1", 1), IntVerdict::Plus);
    EXPECT_EQ(CheckIntAnswer("x", 1), IntVerdict::InputError);
}

TEST_F(SicoTest, QuestionInsideTheMeasuredBox) {
    // Type 3 is sampled at each seventh variant, 396 of its 2772, while the short types run in
    // full.
    for (int size : {6, 11, 20, 32})
        for (int t = 1; t <= kSicoTypes; ++t)
            for (int v = 1; v <= TaskVariants(kSicoTrainer, t); v += (t == 3 ? 7 : 1)) {
                int h = 0, w = 0, top = 0;
                MeasureQuestion(kSicoTrainer, t, v, size, h, w, top);
                canvas.ClearRecords();
                // Drawing at x = 0, y = top puts the corner of the measured box at (0, 0), so the
                // limits below are simply w and h.
                DrawQuestion(kSicoTrainer, 0, top, size, t, v);
                for (const auto& r : canvas.Records()) {
                    // A record's two ends may come in either order, hence min and max.
                    ASSERT_GE(std::min(r.x1, r.x2), 0) << size << " " << t << "/" << v;
                    ASSERT_LE(std::max(r.x1, r.x2), w) << size << " " << t << "/" << v;
                    ASSERT_GE(std::min(r.y1, r.y2), 0) << size << " " << t << "/" << v;
                    ASSERT_LE(std::max(r.y1, r.y2), h) << size << " " << t << "/" << v;
                }
            }
}

}  // namespace
}  // namespace trv
