// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/composite.h"

#include <gtest/gtest.h>

#include <functional>

#include "drawing/drawing_fixture.h"
#include "drawing/primitives.h"

namespace trv {
namespace {

using Composite = DrawingTest;

// The part of a drawn text that the layout checks compare: what was written, where and at what
// size. Equality goes member by member, so a shift of one pixel fails.
struct TextAt {
    std::string text;
    int x, y, size;
    friend bool operator==(const TextAt&, const TextAt&) = default;
    // googletest finds this by argument-dependent lookup and uses it in failure messages, where a
    // text reads like "3"@(28,88)s14.
    friend void PrintTo(const TextAt& t, std::ostream* os) {
        *os << "\"" << t.text << "\"@(" << t.x << "," << t.y << ")s" << t.size;
    }
};

// Keeps the order of drawing, so comparisons also fix which piece is written first. The font is
// dropped; a test that cares about it reads the canvas records directly.
std::vector<TextAt> TextsOf(const FakeCanvas& c) {
    std::vector<TextAt> out;
    for (const auto& r : c.Texts()) out.push_back({r.text.str(), r.x1, r.y1, r.size});
    return out;
}

// Size 14: characters 14 x 28. A text fraction at y = 100 puts its numerator at
// 100 - 7 * 28 / 16 = 88 and its denominator (and bar) at 100 + 5 * 28 / 8 = 117.
TEST_F(Composite, Fractions) {
    // 6/-8 is reduced to 3/4 and its minus moves to the front. "- " takes two characters, 28
    // pixels, so the digits and the bar start at 28 and end at 42.
    WriteFrac(0, 100, 14, 6, -8);
    EXPECT_EQ(TextsOf(canvas), (std::vector<TextAt>{{"- ", 0, 100, 14}, {"3", 28, 88, 14}, {"4", 28, 117, 14}}));
    EXPECT_EQ(Segs(), (std::vector<Seg>{{28, 117, 42, 117}}));
    EXPECT_EQ(Snapshot(), (DrawState{42, 42, 56}));

    struct Case { int num, den; const char* texts; };
    // A value that comes out whole is one text without a bar, its minus joined to the digits: -9/3
    // gives "-3". 12/18 is divided by 6 and stays a fraction, "2|3".
    const Case whole[] = {{4, 2, "2"}, {0, 5, "0"}, {-9, 3, "-3"}, {5, -1, "-5"}, {12, 18, "2|3"}};
    for (const auto& c : whole) {
        canvas.ClearRecords();
        WriteFrac(0, 100, 14, c.num, c.den);
        EXPECT_EQ(canvas.TextsJoined(), c.texts) << c.num << "/" << c.den;
    }
}

TEST_F(Composite, MixedNumbers) {
    // -7/3 is written as minus 2 1/3. The sign is 14 wide and a gap of 4 follows, so the 2 stands
    // at 18; the same step puts the fraction at 36, and the pen ends at 36 + 14 = 50.
    WriteMixed(0, 100, 14, -7, 3);
    EXPECT_EQ(TextsOf(canvas),
              (std::vector<TextAt>{{"-", 0, 100, 14}, {"2", 18, 100, 14}, {"1", 36, 88, 14}, {"3", 36, 117, 14}}));
    EXPECT_EQ(PenX, 50);
    struct Case { int num, den; const char* texts; };
    // A whole result has no fraction, and a value below one has no whole part. One negative
    // operand gives a leading minus, two cancel out: 7/-2 is "-|3|1|2", -7/-2 is "3|1|2".
    const Case cases[] = {{7, 7, "1"}, {6, 3, "2"}, {2, 3, "2|3"}, {7, -2, "-|3|1|2"}, {-7, -2, "3|1|2"},
                          {5, 0, "1|0"}};  // a zero denominator must not divide
    for (const auto& c : cases) {
        canvas.ClearRecords();
        WriteMixed(0, 100, 14, c.num, c.den);
        EXPECT_EQ(canvas.TextsJoined(), c.texts) << c.num << "/" << c.den;
    }
    canvas.ClearRecords();
    // With the flag false the improper fraction stays 7/3 instead of becoming 2 1/3.
    WriteFracOrMixed(0, 100, 14, false, 7, 3);
    EXPECT_EQ(canvas.TextsJoined(), "7|3");
}

TEST_F(Composite, Coefficients) {
    // With the flag true a plus is left out, and so is a coefficient of 1, so nothing is written;
    // -1 below leaves just its minus.
    WriteCoef(0, 100, 14, true, 1, 1);
    EXPECT_TRUE(canvas.Records().empty());
    WriteCoef(0, 100, 14, true, -1, 1);
    EXPECT_EQ(canvas.TextsJoined(), "-");
    canvas.ClearRecords();
    WriteCoef(0, 100, 14, true, -3, 4);
    EXPECT_EQ(canvas.TextsJoined(), "- |3|4");

    canvas.ClearRecords();
    // With the flag false the sign is a text of its own between two pairs of spaces: 28 + 14 + 28
    // = 70, where the numerator, the fourth of the five texts, begins.
    WriteCoef(0, 100, 14, false, -1, 2);
    auto t = canvas.Texts();
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[1].font, "Symbol");
    EXPECT_EQ(t[1].text.byte(0), 45);  // the Symbol minus
    EXPECT_EQ(TextsOf(canvas)[3], (TextAt{"1", 70, 88, 14}));
    canvas.ClearRecords();
    WriteCoef(0, 100, 14, false, -2, -2);  // +1: only the sign
    EXPECT_EQ(canvas.TextsJoined(), "  |+|  ");
    canvas.ClearRecords();
    // A marker value: a zero coefficient must write nothing, not even a sign, and must leave the
    // pen where it was.
    PenX = 99;
    WriteCoef(0, 100, 14, false, 0, 2);
    EXPECT_TRUE(canvas.Records().empty());
    EXPECT_EQ(PenX, 99);
}

TEST_F(Composite, FractionalExponents) {
    WriteFracExp(0, 100, 14, 2, 4);  // 1/2 at size 10 on the line 100 - 14
    // Characters of size 10 are 20 high, so from the line at 86 the numerator goes up 7 * 20 / 16
    // = 8 to 78 and the denominator down 5 * 20 / 8 = 12 to 98.
    EXPECT_EQ(TextsOf(canvas), (std::vector<TextAt>{{"1", 4, 78, 10}, {"2", 4, 98, 10}}));
    canvas.ClearRecords();
    // A whole exponent is a single text in the larger size 12, and an exponent of 1, at the end of
    // this test, is not written at all.
    WriteFracExp(0, 100, 14, 3, 1);
    EXPECT_EQ(TextsOf(canvas), (std::vector<TextAt>{{"3", 5, 94, 12}}));
    canvas.ClearRecords();
    WriteFracExp(0, 100, 14, -4, -2);
    EXPECT_EQ(canvas.TextsJoined(), "2");
    canvas.ClearRecords();
    WriteFracExp(0, 100, 14, 1, 1);
    EXPECT_TRUE(canvas.Records().empty());
}

TEST_F(Composite, Powers) {
    // The "^" is not drawn; it makes the next character an exponent of size 12. That starts 6
    // after its base, at 14 + 6 = 20, and ends at 32; y follows 3 later at 35, and its exponent
    // ends at 67.
    WritePowers(0, 100, 14, "x^2y^3");
    EXPECT_EQ(TextsOf(canvas), (std::vector<TextAt>{
                                   {"x", 0, 100, 14}, {"2", 20, 94, 12}, {"y", 35, 100, 14}, {"3", 55, 94, 12}}));
    EXPECT_EQ(Snapshot(), (DrawState{67, 67, 17 * 28 / 12}));
    canvas.ClearRecords();
    WritePowers(0, 100, 14, "x^");  // a trailing "^" writes nothing
    EXPECT_EQ(canvas.TextsJoined(), "x");
    EXPECT_EQ(Snapshot(), (DrawState{14, 14, 4 * 28 / 5}));

    canvas.ClearRecords();
    // The numerator is 32 wide and sets the length of the bar; the denominator, 14 wide, is
    // centred under it at (32 - 14) / 2 = 9.
    WritePowersFrac(0, 100, 14, "x^2", "x");
    EXPECT_EQ(TextsOf(canvas), (std::vector<TextAt>{{"x", 0, 83, 14}, {"2", 20, 77, 12}, {"x", 9, 115, 14}}));
    EXPECT_EQ(Segs(), (std::vector<Seg>{{0, 114, 32, 114}}));
    // The 39 is the third value expected for the powers text above, 17 * 28 / 12 rounded down.
    EXPECT_EQ(Snapshot(), (DrawState{32, 32, 7 * 39 / 3}));
}

TEST_F(Composite, TextFractionPlaces) {
    int nx = 0, ny = 0, dx = 0, dy = 0;
    // "123" is the wider part at 42, so it starts at the given x of 10, and "1" is centred over it
    // at 10 + (42 - 14) / 2 = 24.
    FracPlaces(10, 100, 14, "1", "123", nx, ny, dx, dy);
    EXPECT_EQ(LastW, 42);
    EXPECT_EQ(nx, 24);
    EXPECT_EQ(ny, 88);
    EXPECT_EQ(dx, 10);
    EXPECT_EQ(dy, 117);
}

// Every writer measures exactly as it draws, and a measure paints nothing.
TEST_F(Composite, MeasureMatchesDraw) {
    // The parameter d is the draw flag, and its place differs between writers: PutFracOrMixed and
    // PutCoef take a second flag beside it, and PutTextFrac has it last. Swapping two flags would
    // still compile.
    const std::vector<std::function<void(bool)>> writers = {
        [](bool d) { PutFrac(3, 100, 14, d, -12, 18); },
        [](bool d) { PutMixed(3, 100, 14, d, -17, 5); },
        [](bool d) { PutFracOrMixed(3, 100, 14, true, d, 9, 4); },
        [](bool d) { PutCoef(3, 100, 14, d, false, 3, -5); },
        [](bool d) { PutCoef(3, 100, 14, d, true, -3, 5); },
        [](bool d) { PutFracExp(3, 100, 14, d, 6, -4); },
        [](bool d) { PutPowers(3, 100, 14, d, "2x^2 - 3x + 1"); },
        [](bool d) { PutTextFrac(3, 100, 14, "a + b", "c", d); },
        [](bool d) { PutPowersFrac(3, 100, 14, d, "x^2 - 9", "x + 3"); },
        [](bool d) { PutPowersFrac(3, 100, 14, d, "1", "x^2"); },
    };
    for (std::size_t i = 0; i < writers.size(); ++i) {
        canvas.ClearRecords();
        writers[i](false);
        const DrawState measured = Snapshot();
        // Checked before the drawing call, which fills the records. The later check that they are
        // not empty keeps a writer that draws nothing from passing with two equal states.
        EXPECT_TRUE(canvas.Records().empty()) << "writer " << i;
        writers[i](true);
        EXPECT_FALSE(canvas.Records().empty()) << "writer " << i;
        EXPECT_EQ(Snapshot(), measured) << "writer " << i;
    }
}

// These functions only build strings, so the test needs neither the canvas nor the fixture.
TEST(TextBuilders, BinomialsAndTrinomials) {
    struct Binom { int k, m; const char* text; };
    // A zero term vanishes and a factor of 1 is not written. A negative x term goes behind a
    // positive constant, so -1 and 4 give "4 - x", but when both are negative the x term stays
    // first: "-3x - 2".
    const Binom binoms[] = {{3, -5, "3x - 5"}, {-1, 4, "4 - x"}, {-2, 0, "-2x"}, {-3, -2, "-3x - 2"},
                            {0, 5, "5"},       {0, 0, ""},       {1, 0, "x"},    {-1, 0, "-x"},
                            {1, 7, "x + 7"},   {0, -4, "-4"},    {-5, 2, "2 - 5x"}};
    for (const auto& b : binoms) {
        // Old contents show that the builder replaces the string; for 0 and 0 the result must be
        // empty, not "junk".
        ShortString s = "junk";
        BinomText(b.k, b.m, "x", s);
        EXPECT_EQ(s, b.text) << b.k << "," << b.m;
    }
    struct Trinom { int a, b, c; const char* text; };
    // Positive terms come first and negative ones after them, each group from the highest power
    // down: 2, -3, 5 gives "2x^2 + 5 - 3x".
    const Trinom trinoms[] = {{1, -3, -4, "x^2 - 3x - 4"}, {2, -3, 5, "2x^2 + 5 - 3x"},
                              {-1, 2, 3, "2x + 3 - x^2"},  {1, 0, -9, "x^2 - 9"},
                              {0, 2, -1, "2x - 1"},        {3, 0, 0, "3x^2"},
                              {-4, 1, 0, "x - 4x^2"},      {1, 1, 1, "x^2 + x + 1"}};
    for (const auto& t : trinoms) {
        ShortString s;
        TrinomText(t.a, t.b, t.c, "x", s);
        EXPECT_EQ(s, t.text) << t.a << "," << t.b << "," << t.c;
    }
    ShortString s, p;
    SignText(3, s);
    EXPECT_EQ(s, " + ");
    SignText(-3, s);
    EXPECT_EQ(s, " - ");
    // Zero gives no sign at all, which suits a term that is itself left out.
    SignText(0, s);
    EXPECT_EQ(s, "");
    BinomInParens(-1, 4, "y", p);
    EXPECT_EQ(p, "( 4 - y )");
    Parens("a", p);
    EXPECT_EQ(p, "( a )");
}

}  // namespace
}  // namespace trv
