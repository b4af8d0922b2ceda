// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/primitives.h"

#include <gtest/gtest.h>

#include "drawing/drawing_fixture.h"

namespace trv {
namespace {

using Op = FakeCanvas::Op;
using Primitives = DrawingTest;

// Draws text, signs, roots, braces and index marks onto a FakeCanvas and compares the recorded
// strokes and texts with coordinates worked out by hand. A character is as wide as the font size
// and twice as high, so one at size 10 is 10 x 20. Text and sign calls also leave the pen position
// and their extent in shared state, which Snapshot returns as PenX, LastW and a height. Records
// pile up on the canvas, so they are cleared before the next call is counted.
TEST_F(Primitives, TextMeasureMatchesDrawAndPaintsNothing) {
    OrgX = 5;
    OrgY = 7;
    PutText(10, 20, 12, false, "abc");
    const DrawState measured = Snapshot();
    EXPECT_TRUE(canvas.Records().empty());
    WriteText(10, 20, 12, "abc");
    EXPECT_EQ(Snapshot(), measured);
    // Three characters at size 12 are 36 wide and 24 high. The pen ends at 10 + 36 = 46 without
    // OrgX, so the next piece can start from PenX and the origin is not added twice.
    EXPECT_EQ(measured, (DrawState{10 + 36, 36, 24}));
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts()[0].x1, 15);  // origin added to painting only
    EXPECT_EQ(canvas.Texts()[0].y1, 27);
    EXPECT_EQ(canvas.FontSize(), 12);
}

TEST_F(Primitives, FillBoxTakesCornersInAnyOrderAndKeepsBrush) {
    // A brush colour other than the fill's shows whether FillBox puts the old one back.
    canvas.SetBrushColor(clAqua);
    FillBox(10, 20, 5, 2, clRed);
    FillBox(5, 2, 10, 20, clRed);
    const auto& r = canvas.Records();
    ASSERT_EQ(r.size(), 2u);
    for (const auto& f : r) {
        EXPECT_EQ(f.op, Op::Fill);
        EXPECT_EQ((DrawingTest::Seg{f.x1, f.y1, f.x2, f.y2}), (DrawingTest::Seg{5, 2, 10, 20}));
        EXPECT_EQ(f.brushColor, clRed);
    }
    EXPECT_EQ(canvas.BrushColor(), clAqua);
}

// WriteBoldText leaves bold on the canvas and WriteText does not clear it, so a caller that wants
// plain text afterwards has to reset the style itself.
TEST_F(Primitives, BoldStaysForLaterText) {
    WriteBoldText(0, 0, 10, "a");
    WriteText(20, 0, 10, "b");
    EXPECT_EQ(canvas.Texts()[1].style, fsBold);
}

TEST_F(Primitives, SignsUseSymbolFontAndRestoreName) {
    // Value 0 writes the plus sign, raised by h/8 of "2" (h = 28 at size 14).
    WriteSign(0, 100, 14, 1, 0);
    auto t = canvas.Texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].text, "+");
    EXPECT_EQ(t[1].font, "Symbol");
    EXPECT_EQ(t[1].x1, 14);
    EXPECT_EQ(t[1].y1, 100 - 3);
    EXPECT_EQ(canvas.FontName(), "Times New Roman");
    EXPECT_EQ(Snapshot(), (DrawState{42, 14, 28}));  // extent of the second blanks

    canvas.ClearRecords();
    // With 0 as the fourth argument no blanks are written, and LastW covers all three characters,
    // 3 x 14 = 42, where WriteSign's covers just its last piece.
    WriteSignedInt(0, 100, 14, 0, -25);
    t = canvas.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "-");  // code 45, the Symbol minus
    EXPECT_EQ(t[1].text, "25");
    EXPECT_EQ(Snapshot(), (DrawState{42, 42, 28}));

    canvas.ClearRecords();
    // A zero writes nothing: the marker 77 shows that even the pen stays put.
    PenX = 77;
    WriteSignedInt(0, 100, 14, 1, 0);
    EXPECT_TRUE(canvas.Records().empty());
    EXPECT_EQ(PenX, 77);
}

TEST_F(Primitives, PrimesAndNotEqual) {
    // "2" at 10 is 10 x 20: the prime runs from (x + 2, y + 6) to (x + 5, y).
    WritePrime(100, 50, 10);
    EXPECT_EQ(Segs(), (std::vector<Seg>{{102, 56, 105, 50}}));
    EXPECT_EQ(PenX, 110);
    canvas.ClearRecords();
    WritePrimes(100, 50, 10, 2);  // e = 3
    EXPECT_EQ(Segs(), (std::vector<Seg>{{103, 56, 105, 50}, {106, 56, 108, 50}}));
    EXPECT_EQ(PenX, 112);
    canvas.ClearRecords();
    WriteNotEqual(0, 50, 10, 1);  // "=" from 10 to 20, h = 20
    // The slash rises from 3/4 to 1/4 of the height, from 50 + 15 to 50 + 5.
    EXPECT_EQ(Segs(), (std::vector<Seg>{{10, 65, 20, 55}}));
    EXPECT_EQ(PenX, 30);
}

TEST_F(Primitives, RootUnitsDoNotDependOnSize) {
    int g1 = 0, k1 = 0, g2 = 0, k2 = 0;
    // A large bold font is set first to show that it neither changes the units nor is lost by the
    // measuring.
    canvas.SetFontSize(30);
    canvas.SetFontStyle(fsBold);
    RootUnits(g1, k1);
    EXPECT_EQ(canvas.FontSize(), 30);
    EXPECT_EQ(canvas.FontStyle(), fsBold);
    canvas.SetFontSize(8);
    RootUnits(g2, k2);
    EXPECT_EQ(g1, 5);
    EXPECT_EQ(k1, 5);
    EXPECT_EQ(g1, g2);
    EXPECT_EQ(k1, k2);
}

// x = 100 is the left edge of what stands under the root; the sign itself begins 20 to its left.
TEST_F(Primitives, RootSignStrokes) {
    // g = k = 5; right = 137, top = 49, bottom = 70, tickY = (210 + 98) / 5 = 61.
    for (int size : {10, 30}) {
        canvas.ClearRecords();
        canvas.SetFontSize(size);
        WriteRootSign(100, 50, 30, 20, 2);
        EXPECT_EQ(Segs(), (std::vector<Seg>{{80, 61, 85, 61},
                                            {95, 49, 137, 49},
                                            {85, 61, 90, 70},
                                            {90, 70, 95, 49},
                                            {137, 49, 137, 54}}))
            << "size " << size;
        EXPECT_EQ(canvas.Lines()[0].penWidth, 2);
        // LastW is the whole sign, 137 - 80 = 57, and the height is 70 - 49 = 21.
        EXPECT_EQ(Snapshot(), (DrawState{137, 57, 21}));
    }
}

TEST_F(Primitives, RootNDegrees) {
    // n = 3: "3" is 10 x 20, M = 10, l = 110, vx = 115; its lower right corner
    // (112, 61) is over the middle of the down-stroke.
    WriteRootN(100, 50, 10, 3, 30, 20, 1);
    auto t = canvas.Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "3");
    EXPECT_EQ(t[0].x1, 102);
    EXPECT_EQ(t[0].y1, 41);
    EXPECT_EQ(Segs(), (std::vector<Seg>{{100, 61, 110, 61},
                                        {120, 49, 162, 49},
                                        {110, 61, 115, 70},
                                        {115, 70, 120, 49},
                                        {162, 49, 162, 54}}));
    EXPECT_EQ(Snapshot(), (DrawState{162, 57, 21}));

    // n = 2: two blanks as the index, so no degree but their width (M = 20).
    canvas.ClearRecords();
    WriteRootN(100, 50, 10, 2, 30, 20, 1);
    t = canvas.Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "  ");
    // The index is 10 wider than with n = 3, so the pen ends at 172 instead of 162, while LastW
    // stays 57: it leaves the growth of the index out.
    EXPECT_EQ(PenX, 172);
    EXPECT_EQ(LastW, 57);
}

// The text starts at the measured width less its own, 47 - 20 = 27, which leaves room for the sign
// on its left.
TEST_F(Primitives, RootTextAndRootOfText) {
    // "ab" at 10 is 20 x 20; the sign's measured LastW is 20 + 7 + 20 = 47.
    WriteRootText(0, 50, 10, "ab");
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts()[0].x1, 27);
    EXPECT_EQ(PenX, 27 + 20 + 7);

    // Index "3" at 8: M = 8; measured PenX = 20 + 8 + 15 + 7 = 50, inner at 30.
    canvas.ClearRecords();
    WriteRootOfText(0, 50, 10, 8, 1, "ab", "3");
    auto t = canvas.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "ab");
    EXPECT_EQ(t[0].x1, 30);
    EXPECT_EQ(PenX, 50 + 5);  // end of the inner text + w2/2
}

TEST_F(Primitives, Braces) {
    // Opening: mid 100, knee 105, tip 108; m1 69, m2 89, r1 53, r2 105.
    WriteBrace(100, 50, 60, 1, true);
    EXPECT_EQ(Segs(), (std::vector<Seg>{{100, 69, 100, 89},
                                        {100, 69, 105, 53},
                                        {100, 89, 105, 105},
                                        {105, 53, 108, 49},
                                        {105, 105, 108, 110}}));
    EXPECT_EQ(Snapshot(), (DrawState{109, 9, 61}));
    canvas.ClearRecords();
    // The closing brace is the mirror image with its strokes in the same order, and its extent is
    // the same: 109 - 100 = 9 by 110 - 49 = 61.
    WriteBrace(100, 50, 60, 1, false);  // knee 103, tip 100, mid 108
    EXPECT_EQ(Segs()[0], (Seg{108, 69, 108, 89}));
    EXPECT_EQ(Segs()[3], (Seg{103, 53, 100, 49}));
    EXPECT_EQ(Snapshot(), (DrawState{109, 9, 61}));
}

TEST_F(Primitives, SupAndSubPlaces) {
    int sz = 0, py = 0, px = 0;
    // The results come back as size, y, x, with y before x.
    SupPlace(100, 50, 14, sz, py, px);
    EXPECT_EQ(sz, 12);
    EXPECT_EQ(px, 103);
    EXPECT_EQ(py, 44);
    SubPlace(100, 50, 14, sz, py, px);
    EXPECT_EQ(sz, 12);
    EXPECT_EQ(px, 104);
    EXPECT_EQ(py, 66);  // 50 + 28 * 7 / 12

    WritePowerInt(0, 50, 14, "x", 2);  // "2" at 14 + 3 + 3
    auto t = canvas.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].x1, 20);
    EXPECT_EQ(t[1].y1, 44);
    EXPECT_EQ(t[1].size, 12);
    // The pen is at 20 + 12 = 32, and the height adds the 6 by which the index rises above the
    // line, 50 - 44.
    EXPECT_EQ(Snapshot(), (DrawState{32, 32, 6 + 28}));
}

// An "@" turns the one character after it into a Symbol letter, and the text then goes on in the
// former font.
TEST_F(Primitives, GreekTextRaisesSymbolLetters) {
    WriteGreekText(10, 50, 16, "@pr");
    auto t = canvas.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "p");
    EXPECT_EQ(t[0].font, "Symbol");
    EXPECT_EQ(t[0].y1, 50 - 4);  // h / 8 of "2" (32)
    EXPECT_EQ(t[1].text, "r");
    EXPECT_EQ(t[1].font, "Times New Roman");
    EXPECT_EQ(t[1].x1, 26);
    EXPECT_EQ(t[1].y1, 50);
    EXPECT_EQ(LastW, 32);
    EXPECT_EQ(PenX, 42);
    // A "@" with nothing after it writes nothing.
    canvas.ClearRecords();
    WriteGreekText(0, 0, 10, "a@");
    EXPECT_EQ(canvas.TextsJoined(), "a");
    EXPECT_EQ(PenX, 10);
}

// The dashed line is drawn 1 wide although the pen was 3, and both width and solid style come back
// afterwards.
TEST_F(Primitives, StyledLineRestoresPen) {
    canvas.SetPenWidth(3);
    DashLine(0, 0, 10, 10);
    EXPECT_EQ(canvas.Lines()[0].penStyle, PenStyle::Dash);
    EXPECT_EQ(canvas.Lines()[0].penWidth, 1);
    EXPECT_EQ(canvas.PenWidth(), 3);
    EXPECT_EQ(canvas.GetPenStyle(), PenStyle::Solid);
}

}  // namespace
}  // namespace trv
