// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Formulas, button labels and page painting on a FakeCanvas (every character
// `size` px wide, 2 * size high).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "articles/figures.h"
#include "articles/layout.h"
#include "articles/render.h"
#include "drawing/draw_state.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "platform/fake_canvas.h"
#include "platform/system.h"

namespace trv {
namespace {

// Pins down what formulas, button labels, article pages and figures draw and measure, by reading
// back the records a FakeCanvas keeps. The drawing code takes its target from the global CurCanvas
// and its units from DigitW and DigitH, so the fixture sets these before each test and a test
// switches canvas with Use. Drawing and measuring also leave results in the globals PenX and
// LastH, which have to be read before the next call overwrites them.
class ArticleRender : public ::testing::Test {
protected:
    void SetUp() override {
        Use(canvas_);
        LineW = 1;
        // The units are set by hand to what the fake canvas gives one character at size 10: 10
        // wide, 2 * 10 high. The expected numbers below rest on them, even where a test draws at
        // another size.
        DigitW = 10;
        DigitH = 20;
    }
    // The canvases belong to the fixture or to a test body, so the global pointer must not outlive
    // them.
    void TearDown() override { CurCanvas = nullptr; }
    static void Use(FakeCanvas& c) { CurCanvas = &c; }
    // Text and line records as comparable strings.
    static std::vector<std::string> Ops(const FakeCanvas& c) {
        // Records keep their drawing order, so comparing two lists also compares the sequence. A
        // text "x" of size 10 at 5,7 becomes "T5,7:x@10". Colours, styles and other operations
        // such as fills are left out and go uncompared.
        std::vector<std::string> r;
        for (const auto& rec : c.Records()) {
            if (rec.op == FakeCanvas::Op::Text)
                r.push_back("T" + std::to_string(rec.x1) + "," + std::to_string(rec.y1) + ":" +
                            rec.text.str() + "@" + std::to_string(rec.size));
            else if (rec.op == FakeCanvas::Op::Line)
                r.push_back("L" + std::to_string(rec.x1) + "," + std::to_string(rec.y1) + "-" +
                            std::to_string(rec.x2) + "," + std::to_string(rec.y2));
        }
        return r;
    }
    FakeCanvas canvas_{400, 300};
};

TEST_F(ArticleRender, FormulaFieldsAndTail) {
    struct Case {
        const char* formula;
        // Draws the expected result with the lower-level primitives. It is a function rather than
        // a stored value because PenX has to be read while it runs, after the preceding write has
        // moved it. The + 3 in the tail cases is DigitW div 3.
        void (*expected)();
    } cases[] = {
        {"3/4", [] { WriteMarkupFrac(5, 7, 10, "3", "4"); }},
        {"//3//4/", [] { WriteMarkupFrac(5, 7, 10, "3", "4"); }},
        {"1/2/3", [] { WriteMarkup(5, 7, 10, "1"); WriteMarkupFrac(PenX, 7, 10, "2", "3"); }},
        {"1/2/3/4", [] { WriteMarkup(5, 7, 10, "1"); WriteMarkupFrac(PenX, 7, 10, "2", "3"); }},
        {"a^2^.", [] { WriteMarkup(5, 7, 10, "a^2^"); WriteText(PenX + 3, 7, 10, "."); }},
        {"x + 1,", [] { WriteText(5, 7, 10, "x + 1"); WriteText(PenX + 3, 7, 10, ","); }},
        // After a fraction on its bar (half a line of size 11 down): its base
        // line, 4/5 down its cell, a pixel below the bar.
        {"/1/2,", [] { WriteMarkupFrac(5, 7, 10, "1", "2"); WriteText(PenX + 3, 7 + 11 - 16 + 1, 10, ","); }},
        {"2/1/3.", [] { WriteMarkup(5, 7, 10, "2"); WriteMarkupFrac(PenX, 7, 10, "1", "3"); WriteText(PenX + 3, 2 + 1, 10, "."); }},
        {"5/1.", [] { WriteMarkupFrac(5, 7, 10, "5", "1"); WriteText(PenX + 3, 7, 10, "."); }},
        {"///", [] {}},
    };
    for (const auto& c : cases) {
        // Fresh canvases for each case, so records of one formula never mix with those of the
        // next.
        FakeCanvas got, want;
        Use(got);
        DrawFormula(5, 7, 10, c.formula);
        Use(want);
        c.expected();
        EXPECT_EQ(Ops(got), Ops(want)) << c.formula;
    }
}

TEST_F(ArticleRender, FormulaMeasures) {
    // Plain: rise is the excess over one text line, depth one line.
    ObjectExtent e = MeasureFormula("ab", 10);
    EXPECT_EQ(e.width, 20);
    EXPECT_EQ(e.rise, 0);
    EXPECT_EQ(e.depth, 20);
    // Two characters of size 15 are 30 high; 20 of that is the depth, one text line, and the
    // remaining 10 is the rise.
    e = MeasureFormula("ab", 15);
    EXPECT_EQ(e.rise, 10);
    EXPECT_EQ(e.depth, 20);
    // The tail counts in the width: W2 div 3 and the "." itself.
    EXPECT_EQ(MeasureFormula("ab.", 10).width, 20 + 3 + 10);
    // Only slashes measure like an empty plain formula.
    e = MeasureFormula("//", 10);
    EXPECT_EQ(e.width, 0);
    EXPECT_EQ(e.rise, 0);
    // A fraction: rise from the numerator less half a line, depth from the whole height.
    PutMarkup(0, 0, 10, false, "3");
    // Saved now because the fraction call below sets LastH anew.
    const int numH = LastH;
    PutMarkupFrac(0, 0, 10, false, "3", "4");
    // The fraction starts at x = 0, so the pen position after it is its width.
    const int fracW = PenX, fracH = LastH;
    e = MeasureFormula("3/4", 10);
    EXPECT_EQ(e.width, fracW);
    // The 10 is half of DigitH.
    EXPECT_EQ(e.rise, numH - 10);
    // Depth is nine tenths of the whole height less the rise, with halves rounded to the even
    // neighbour: 22.5 gives 22.
    EXPECT_EQ(e.depth, RoundHalfEven(fracH * 0.9 - e.rise));
    // Measuring paints nothing.
    canvas_.ClearRecords();
    MeasureFormula("1/2/3.", 10);
    MeasureButtonLabel("@\xC6 x", 10);
    EXPECT_EQ(canvas_.CountOf(FakeCanvas::Op::Text), 0u);
    EXPECT_EQ(canvas_.CountOf(FakeCanvas::Op::Line), 0u);
}

TEST_F(ArticleRender, LabelPrefixColours) {
    struct Case {
        const char* label;
        Color colour;
        const char* rest;
    } cases[] = {
        {"@\xC6 Yes", kLabelYellow, "Yes"}, {"@\xCC No", kLabelPink, "No"},
        {"@\xD1 Go", kLabelGreen, "Go"},    {"@Q Go", clBtnFace, "Go"},
        {"Go", clBtnFace, "Go"},            {"@", clBtnFace, ""},
    };
    for (const auto& c : cases) {
        // A copy that can be changed: LabelColour returns the colour and also cuts the prefix off
        // its argument. An unknown letter after "@" is cut too, but leaves the ordinary face
        // colour.
        ShortString l = c.label;
        EXPECT_EQ(LabelColour(l), c.colour) << c.label;
        EXPECT_EQ(l, c.rest) << c.label;
    }
}

TEST_F(ArticleRender, ButtonLabelFaceFrameAndRestoredFont) {
    // Each of these settings differs from what the button itself uses, so the checks after drawing
    // can tell a restored state from one left behind.
    canvas_.SetFontName("Times New Roman");
    canvas_.SetFontStyle(fsItalic);
    canvas_.SetFontColor(clRed);
    canvas_.SetBrushColor(clWhite);
    canvas_.SetPenColor(clBlue);
    DrawButtonLabel(20, 30, 10, "@\xC6 OK");
    const auto texts = canvas_.Texts();
    ASSERT_EQ(texts.size(), 1u);
    // The caption gets a space on each side, making it 4 characters or 40 px wide.
    EXPECT_EQ(texts[0].text, " OK ");
    EXPECT_EQ(texts[0].brushColor, kLabelYellow);
    // The face is filled behind the caption, not left to the text's cell.
    bool face = false;
    // Looks for a fill in the label's colour whose rectangle covers the caption's on all four
    // sides.
    for (const auto& r : canvas_.Records())
        if (r.op == FakeCanvas::Op::Fill && r.brushColor == kLabelYellow && r.x1 <= texts[0].x1 &&
            r.y1 <= texts[0].y1 && r.x2 >= texts[0].x2 && r.y2 >= texts[0].y2)
            face = true;
    EXPECT_TRUE(face);
    EXPECT_EQ(texts[0].font, "MS Sans Serif");
    EXPECT_EQ(texts[0].style, fsBold);
    EXPECT_EQ(texts[0].fontColor, clBlack);
    std::vector<Color> pens;
    for (const auto& l : canvas_.Lines()) pens.push_back(l.penColor);
    // The frame is drawn as four pairs of lines, and the order matters: entries 6 and 7, checked
    // below, are the black outer pair.
    EXPECT_EQ(pens, (std::vector<Color>{clSilver, clSilver, clWhite, clWhite, clGray, clGray, clBlack,
                                        clBlack}));
    // The face ends at r = 20 + 40; the outer frame at r + 1, bottom + 2.
    EXPECT_EQ(canvas_.Lines()[6].y1, 30 + 20 + 1);
    EXPECT_EQ(canvas_.Lines()[7].x1, 61);
    EXPECT_EQ(canvas_.FontName(), "Times New Roman");
    EXPECT_EQ(canvas_.FontStyle(), fsItalic);
    EXPECT_EQ(canvas_.FontColor(), clRed);
    EXPECT_EQ(canvas_.BrushColor(), clWhite);
    EXPECT_EQ(canvas_.PenColor(), clBlue);

    const ObjectExtent e = MeasureButtonLabel("@\xC6 OK", 10);
    // Two characters of caption plus a 10 px space on either side. The heights use integer
    // division: 80 / 3 gives a depth of 26, and 26 / 5 a rise of 5.
    EXPECT_EQ(e.width, 20 + 2 * 10);
    EXPECT_EQ(e.depth, 20 * 4 / 3);
    EXPECT_EQ(e.rise, 26 / 5);
    EXPECT_EQ(canvas_.FontName(), "Times New Roman");
    EXPECT_EQ(canvas_.FontStyle(), fsItalic);
}

TEST_F(ArticleRender, PaintAndHighlightLinks) {
    // The view is filled in by hand, so this test does not depend on the layout code. The fifth
    // value of a word is its link number, 0 for plain text, and matches the last value of a link
    // line.
    ArticleView v;
    v.words.push_back({10, 20, 10, 1, 0, fsBold, clGreen, "plain "});
    v.words.push_back({80, 20, 10, 2, 1, fsItalic, clBlue, "one "});
    v.words.push_back({10, 40, 10, 1, 2, fsItalic, clBlue, "two "});
    v.objects.push_back({150, 20, 10, kObjFormula, 3, "x.", fsNone, clPurple});
    v.links.push_back({80, 22, 120, 40, 2, 1, 5, 0, 1});
    v.links.push_back({10, 42, 50, 60, 1, 1, 6, 0, 2});
    // The offset is added to every y: the word at 20 is painted at 10, and the underline at 40
    // comes out at 30.
    PaintArticle(v, -10);
    const auto t = canvas_.Texts();
    // Three words, then the formula "x." as two texts, since its full stop is written separately.
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0].text, "plain ");
    EXPECT_EQ(t[0].y1, 10);
    EXPECT_EQ(t[0].fontColor, clGreen);
    EXPECT_EQ(t[0].style, fsBold);
    EXPECT_EQ(t[3].text, "x");
    EXPECT_EQ(t[3].fontColor, clPurple);
    auto lines = canvas_.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].y1, 30);
    EXPECT_EQ(lines[0].penColor, clBlue);
    EXPECT_EQ(canvas_.PenColor(), clBlack);

    canvas_.ClearRecords();
    // Link 1 becomes the highlighted one. The words of the other link are redrawn in blue, which
    // also takes back an earlier highlight, while plain words and the formula are not drawn again.
    HighlightLinks(v, -10, 1);
    std::vector<std::pair<std::string, Color>> words;
    for (const auto& r : canvas_.Texts()) words.push_back({r.text.str(), r.fontColor});
    EXPECT_EQ(words, (std::vector<std::pair<std::string, Color>>{{"one ", clRed}, {"two ", clBlue}}));
    lines = canvas_.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].penColor, clRed);
    EXPECT_EQ(lines[1].penColor, clBlue);
    // The link words are italic, yet the style is back to none afterwards.
    EXPECT_EQ(canvas_.FontStyle(), fsNone);
}

TEST_F(ArticleRender, FigureNumbersOutsideTheTable) {
    for (int n : {0, -1, 83, 1000}) {
        const ObjectExtent e = MeasureFigure(n, 12);
        EXPECT_EQ(e.width, 0);
        EXPECT_EQ(e.depth, 0);
        EXPECT_EQ(e.rise, 0);
        DrawFigure(n, 10, 10, 12);
    }
    // Nothing has cleared the records since the test began, so this covers all four numbers and
    // every kind of operation, not just text and lines.
    EXPECT_TRUE(canvas_.Records().empty());
}

}  // namespace
}  // namespace trv
