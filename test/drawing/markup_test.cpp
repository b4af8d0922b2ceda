// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/markup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "drawing/drawing_fixture.h"
#include "drawing/primitives.h"

namespace trv {
namespace {

using Markup = DrawingTest;

// At size 14 every character is 14 x 28, so w1 = 14, h1 = 28, and one
// superscript or subscript flag makes the height 6 * 28 / 5 = 33.
TEST_F(Markup, FormulasTextsAndExtents) {
    // Every case starts at x = 0, so penX also serves as the expected LastW. The texts are
    // compared in the order they were drawn, joined by "|".
    struct Case {
        const char* formula;
        const char* texts;
        int penX, lastH;
    };
    // Widths are sums of glyphs and gaps: "a^k^ = " is 14 + 3 + 12 + 3 * 14 = 71, and "x&1,2& = "
    // is 14 + 4 + 3 * 12 + 3 * 14 = 96. Where the height grows twice, as in "a^2^&1&", each step
    // truncates: 28 * 6 / 5 = 33, then 33 * 6 / 5 = 39.
    const Case cases[] = {
        {"abc", "a|b|c", 42, 28},
        {"a^k^ = ", "a|k| |=| ", 71, 33},
        {"#38#3 = 2,", "8|3| |=| |2|,", 129, 33},  // the repeated degree does not appear
        {"~3~$|,", "3|,", 64, 33},
        {"x&1,2& = ", "x|1|,|2| |=| ", 96, 33},
        {"~a^2^~", "a|2", 61, 39},                    // a raised radicand makes it tall
        {"a&1&^2^", "a|1|2", 45, 33},                 // the superscript's call cleared the subscript flag
        {"a^2^&1&", "a|2|1", 45, 39},
        {"$q", "$q", 28, 28},                         // unknown codes are written literally
        {"a$", "a|$", 28, 28},                        // so is a "$" with no code
        {"$_x + y", "x| |+| |y", 70, 33},
        {"x^", "x", 14, 28},                          // nothing after "^": nothing more
        {"^^x", "x", 17, 33},                         // an empty superscript only moves the pen
        {"~~", "", 0, 28},
        {"##3", "", 0, 28},
        {"$J", "", 8, 28},
        {"@p$|r", "p|r", 32, 28},
    };
    for (const auto& c : cases) {
        // Texts left from the previous case would make the emptiness check after measuring fail.
        canvas.ClearRecords();
        PutMarkup(0, 100, 14, false, c.formula);
        // Measuring and drawing report through the same globals, so the measured values must be
        // copied before WriteMarkup overwrites them.
        const DrawState measured = Snapshot();
        EXPECT_TRUE(canvas.Texts().empty()) << c.formula;
        WriteMarkup(0, 100, 14, c.formula);
        EXPECT_EQ(canvas.TextsJoined(), c.texts) << c.formula;
        EXPECT_EQ(Snapshot(), measured) << c.formula;
        EXPECT_EQ(PenX, c.penX) << c.formula;
        EXPECT_EQ(LastW, c.penX) << c.formula;
        EXPECT_EQ(LastH, c.lastH) << c.formula;
    }
}

TEST_F(Markup, SuperscriptAndSubscriptPlaces) {
    WriteMarkup(0, 100, 14, "a^k^ = ");
    auto t = canvas.Texts();
    EXPECT_EQ(t[1].size, 12);  // 14 * 6 / 7
    EXPECT_EQ(t[1].x1, 17);
    EXPECT_EQ(t[1].y1, 94);  // raised by a quarter of its height
    canvas.ClearRecords();
    WriteMarkup(0, 100, 14, "x&1,2& = ");
    t = canvas.Texts();
    // The gap before a subscript is 4, one more than before a superscript: 14 + 4 = 18.
    EXPECT_EQ(t[1].x1, 18);
    EXPECT_EQ(t[1].y1, 116);
    EXPECT_EQ(t[1].size, 12);
}

TEST_F(Markup, RootOfDegreeThreeGeometry) {
    // Radicand "8": f = 14, g = 28; measured index root ends at 48, so "8" goes
    // at 34. The painted root is for a box 21 x 35 at y = 96.
    WriteMarkup(0, 100, 14, "#38#3 = 2,");
    auto t = canvas.Texts();
    EXPECT_EQ(t[0].text, "8");
    EXPECT_EQ(t[0].x1, 34);
    EXPECT_EQ(t[1].text, "3");
    EXPECT_EQ(t[1].size, 12);
    EXPECT_EQ(t[1].x1, 2);
    EXPECT_EQ(t[1].y1, 92);
    // Strokes are compared in drawing order: lead-in, bar, short stroke down, long stroke up to
    // the bar, and the tick closing its right end. The box top at 96 puts the bar at 95, its
    // height puts the lowest point at 96 + 35 = 131, and both slanted strokes are g = 5 wide.
    EXPECT_EQ(Segs(), (std::vector<Seg>{{0, 116, 12, 116},
                                        {22, 95, 55, 95},
                                        {12, 116, 17, 131},
                                        {17, 131, 22, 95},
                                        {55, 95, 55, 100}}));
    EXPECT_EQ(t[2].x1, 59);  // after the bar's end: 48 + 7 + 4
}

TEST_F(Markup, SquareRootClosesOverItsContent) {
    WriteMarkup(0, 100, 14, "~3~$|,");
    EXPECT_EQ(canvas.Texts()[0].x1, 21);
    const auto s = Segs();
    // The count is asserted, not just expected, because the lines below index up to s[4].
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[1], (Seg{16, 99, 42, 99}));  // bar over "3" (21..35)
    EXPECT_EQ(s[4], (Seg{42, 99, 42, 104}));
    // The bar ends at 35 + 7 = 42; 4 px follow the root and "$|" adds another 4, giving 50.
    EXPECT_EQ(canvas.Texts()[1].x1, 50);
}

TEST_F(Markup, SpecialSigns) {
    WriteMarkup(0, 100, 14, "a$<b$>c$Id$xe$df");
    auto t = canvas.Texts();
    // Each sign is recorded as a text of its own, so the five signs take the odd indexes and the
    // letters a to f the even ones.
    ASSERT_EQ(t.size(), 11u);
    EXPECT_EQ(t[1].text.byte(0), 163);
    EXPECT_EQ(t[3].text.byte(0), 179);
    EXPECT_EQ(t[5].text.byte(0), 189);
    EXPECT_EQ(t[7].text.byte(0), 180);
    EXPECT_EQ(t[7].y1, 100 - 3);
    EXPECT_EQ(t[9].text.byte(0), 182);
    EXPECT_EQ(t[9].y1, 100 - 4);
    for (int i : {1, 3, 5, 7, 9}) EXPECT_EQ(t[i].font, "Symbol");
    // The switch to Symbol lasts for one sign only; the caller's font must be back afterwards.
    EXPECT_EQ(canvas.FontName(), "Times New Roman");

    canvas.ClearRecords();
    // Italic is set beforehand to show that the dot is drawn in bold alone, not bold added to the
    // current style, and that the caller's style is then restored.
    canvas.SetFontStyle(fsItalic);
    WriteDot(0, 100, 14);
    t = canvas.Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, ".");
    EXPECT_EQ(t[0].style, fsBold);
    EXPECT_EQ(t[0].x1, 4);
    EXPECT_EQ(t[0].y1, 93);
    // 4 px before the dot, 14 for the dot and 4 after it.
    EXPECT_EQ(PenX, 22);
    EXPECT_EQ(canvas.FontStyle(), fsItalic);

    canvas.ClearRecords();
    WriteMarkup(0, 100, 14, "$J");
    EXPECT_EQ(Segs(), (std::vector<Seg>{{0, 100, 0, 128}, {4, 100, 4, 128}}));
    canvas.ClearRecords();
    WriteMarkup(0, 100, 14, "y$1 = 0");
    EXPECT_EQ(canvas.Lines().size(), 1u);
    // The sign makes the line taller just as a superscript or subscript does: 28 * 6 / 5 = 33.
    EXPECT_EQ(LastH, 33);
}

TEST_F(Markup, Fractions) {
    // Size 15 for the whole line: "2" is 15 x 30, half 15, inset 5 (halved for a
    // narrow fraction); numY = round(13.5) + 100 - 28 = 86.
    WriteMarkupFrac(0, 100, 14, "3", "4");
    auto t = canvas.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].y1, 86);
    EXPECT_EQ(t[1].y1, 118);
    // The halved inset is 5 / 2 = 2, so the bar over a 14 px digit runs from 2 to 14 - 2 = 12,
    // half a size-15 character below y = 100. The denominator starts 3 px under it.
    EXPECT_EQ(Segs(), (std::vector<Seg>{{2, 115, 12, 115}}));
    EXPECT_EQ(Snapshot(), (DrawState{14, 14, 28 + 28 + 15}));

    // With a denominator of "1" or none the numerator is written as a plain number: full size 15,
    // no bar, two digits making 30.
    for (const char* den : {"1", ""}) {
        canvas.ClearRecords();
        WriteMarkupFrac(0, 100, 14, "25", den);
        t = canvas.Texts();
        ASSERT_EQ(t.size(), 2u) << den;
        EXPECT_EQ(t[0].size, 15) << den;
        EXPECT_TRUE(canvas.Lines().empty());
        EXPECT_EQ(PenX, 30);
    }
}

TEST(AddTerm, BuildsSignedTerms) {
    ShortString s;
    // The four calls build one string. A zero coefficient adds nothing, a coefficient of -1 loses
    // its digit, and power 0 loses the letter.
    AddTerm(3, 2, "x", s);
    AddTerm(-1, 1, "x", s);
    AddTerm(0, 4, "x", s);
    AddTerm(5, 0, "x", s);
    EXPECT_EQ(s, "3x^2^ - x + 5");

    struct Case { int coef, power; const char* before; const char* after; };
    // A leading minus is attached to its term, while a later one becomes a spaced " - ". With
    // power 0 the 1 has to stay, or "-1" would be a bare sign.
    const Case cases[] = {{-1, 1, "", "-x"}, {-1, 1, "2x^2^", "2x^2^ - x"}, {1, 3, "", "x^3^"},
                          {-1, 0, "", "-1"}, {-12, 2, "a", "a - 12x^2^"}};
    for (const auto& c : cases) {
        ShortString t = c.before;
        AddTerm(c.coef, c.power, "x", t);
        EXPECT_EQ(t, c.after) << c.before << " " << c.coef;
    }
    // The full result "2x^2^ - x" needs 9 characters; a string of capacity 7 keeps the first 7 and
    // drops the rest.
    ShortString small = ShortString::WithCapacity(7);
    small = "2x^2^";
    AddTerm(-1, 1, "x", small);
    EXPECT_EQ(small, "2x^2^ -");
}

TEST(DirAngle, Quadrants) {
    constexpr double pi = std::numbers::pi;
    struct Case { double dx, dy, a; };
    // The expected angles match atan2(dy, dx) except for the zero vector, which gives -pi / 2
    // instead of 0.
    const Case cases[] = {{0, 0, -pi / 2}, {0, 5, pi / 2}, {0, -5, -pi / 2}, {1, 1, pi / 4},
                          {-1, 0, pi}, {-1, 1, 3 * pi / 4}, {-1, -1, -3 * pi / 4}, {2, -2, -pi / 4}};
    for (const auto& c : cases) EXPECT_NEAR(DirAngle(c.dx, c.dy), c.a, 1e-12) << c.dx << "," << c.dy;
}

TEST_F(Markup, ArrowHead) {
    DrawArrow(0, 0, 10, 0, 3, 2, 2);
    // The shaft comes first, then two barbs that start 3 back from the tip (10 - 3 = 7) and 2 to
    // either side, both ending at the tip.
    EXPECT_EQ(Segs(), (std::vector<Seg>{{0, 0, 10, 0}, {7, -2, 10, 0}, {7, 2, 10, 0}}));
    EXPECT_EQ(canvas.Lines()[1].penWidth, 2);
}

// Formulas come from list files: any bytes must terminate, measure exactly as
// they draw and leave the canvas untouched when measured.
TEST_F(Markup, HostileInputIsSafe) {
    std::vector<std::string> inputs;
    for (int b = 0; b < 256; ++b) {
        // Built by count and value so that byte 0 is kept; a C string would end there.
        const std::string c(1, static_cast<char>(b));
        // The prefixes put each byte at the start, right after a marker, and inside a group that
        // is never closed.
        for (const char* pre : {"", "^", "&", "~", "#", "$", "@", "$_", "#3", "~a^"}) inputs.push_back(pre + c + "x");
    }
    inputs.push_back(std::string(255, '^'));
    inputs.push_back(std::string(255, '#'));
    inputs.push_back(std::string(255, '$'));
    inputs.push_back(std::string(255, '@'));
    std::string alt, marks;
    while (alt.size() < 255) alt += "~#3^&a";
    while (marks.size() < 255) marks += "^&~#$@";
    // Six bytes are added at a time, so alt and marks both stop at 43 * 6 = 258 bytes, just past
    // 255.
    inputs.push_back(alt);
    inputs.push_back(marks);
    // A properly nested case, four groups deep, with each group closed in reverse order of
    // opening.
    inputs.push_back(std::string("~#3^a&b") + "&c^d#3e~");
    for (const auto& in : inputs) {
        // Converted once, so measuring and drawing get the same string even if the conversion
        // shortens it.
        const ShortString s(in);
        canvas.ClearRecords();
        PutMarkup(5, 100, 12, false, s);
        const DrawState measured = Snapshot();
        PutMarkupFrac(5, 100, 12, false, s, s);
        ASSERT_TRUE(canvas.Records().empty()) << in;
        PutMarkupFrac(5, 100, 12, false, s, s);
        // The fraction needs its own snapshot, taken before WriteMarkup changes the shared state.
        const DrawState fracMeasured = Snapshot();
        WriteMarkup(5, 100, 12, s);
        ASSERT_EQ(Snapshot(), measured) << in;
        WriteMarkupFrac(5, 100, 12, s, s);
        ASSERT_EQ(Snapshot(), fracMeasured) << in;
    }
}

}  // namespace
}  // namespace trv
