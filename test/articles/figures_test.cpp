// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The article figures on a FakeCanvas (every character `size` px wide and
// 2 * size high; at size 10 the digit "2" is W = 10 by H = 20).
#include <gtest/gtest.h>

#include "foundation/list_source.h"
#include "support/list_fixture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "articles/figures.h"
#include "drawing/draw_state.h"
#include "drawing/markup.h"
#include "foundation/lang.h"
#include "platform/fake_canvas.h"

namespace trv {
namespace {

struct Box {
    bool any = false;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    void Add(int x1, int y1, int x2, int y2) {
        any = true;
        left = std::min(left, x1);
        top = std::min(top, y1);
        right = std::max(right, x2);
        bottom = std::max(bottom, y2);
    }
};

// Where the recorded operations put ink. A line of pen width w covers w / 2
// before its pixels and (w - 1) / 2 after them; an arc or chord only the part
// of its ellipse between its two rays.
Box InkOf(const std::vector<FakeCanvas::Record>& records) {
    using Op = FakeCanvas::Op;
    Box b;
    for (const auto& r : records) {
        const int w = std::max(1, r.penWidth), lo = w / 2, hi = (w + 1) / 2;
        switch (r.op) {
        case Op::Text:
            if (!r.text.empty()) b.Add(r.x1, r.y1, r.x2, r.y2);
            break;
        case Op::Line:
            if (w == 1) {  // the end point itself is not painted
                const int x1 = r.x1 < r.x2 ? r.x1 : (r.x1 > r.x2 ? r.x2 + 1 : r.x1);
                const int y1 = r.y1 < r.y2 ? r.y1 : (r.y1 > r.y2 ? r.y2 + 1 : r.y1);
                b.Add(x1, y1, r.x1 < r.x2 ? r.x2 : r.x1 + 1, r.y1 < r.y2 ? r.y2 : r.y1 + 1);
            } else {
                b.Add(std::min(r.x1, r.x2) - lo, std::min(r.y1, r.y2) - lo, std::max(r.x1, r.x2) + hi,
                      std::max(r.y1, r.y2) + hi);
            }
            break;
        case Op::Arc:
        case Op::Chord: {
            const double cx = (r.x1 + r.x2) / 2.0, cy = (r.y1 + r.y2) / 2.0;
            const double a = std::abs(r.x2 - r.x1) / 2.0, e = std::abs(r.y2 - r.y1) / 2.0;
            const double from = std::atan2(-(r.points[0].y - cy), r.points[0].x - cx);
            double to = std::atan2(-(r.points[1].y - cy), r.points[1].x - cx);
            while (to <= from) to += 2 * M_PI;
            for (int i = 0; i <= 64; ++i) {
                const double t = from + (to - from) * i / 64;
                const int px = static_cast<int>(std::lround(cx + a * std::cos(t)));
                const int py = static_cast<int>(std::lround(cy - e * std::sin(t)));
                b.Add(px - lo, py - lo, px + hi, py + hi);
            }
            break;
        }
        case Op::Polygon:
            for (const auto& p : r.points) b.Add(p.x, p.y, p.x + 1, p.y + 1);
            break;
        case Op::SetPixel: b.Add(r.x1, r.y1, r.x1 + 1, r.y1 + 1); break;
        default:
            b.Add(std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2), std::max(r.y1, r.y2));
            break;
        }
    }
    return b;
}

class ArticleFigures : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas_;
        LineW = 1;
        OrgX = OrgY = 0;
        Units(10);
    }
    void TearDown() override {
        OrgX = OrgY = 0;
        CurCanvas = nullptr;
    }
    void Units(int size) {
        DigitW = size;
        DigitH = 2 * size;
    }
    FakeCanvas canvas_{3000, 3000};
};

// The state a figure must give back, set to values no figure uses.
struct Kept {
    std::string font;
    int style, lineW, penWidth;
    Color fontColor, penColor, brushColor;
    PenStyle penStyle;
    BrushStyle brushStyle;
    static Kept Of(const Canvas& c) {
        return {c.FontName(),    c.FontStyle(),  LineW,          c.PenWidth(),   c.FontColor(),
                c.PenColor(),    c.BrushColor(), c.GetPenStyle(), c.GetBrushStyle()};
    }
    bool operator==(const Kept&) const = default;
};

TEST_F(ArticleFigures, MeasureCoversTheDrawingAndRestoresTheCanvas) {
    // Drawn with an origin offset: everything a figure paints must move with it.
    const int x = 300, y = 500, ox = 7, oy = 5;
    // The last pair draws at 24 with the units of a size-10 page, as after "~I".
    for (auto [size, units] : {std::pair{8, 8}, {12, 12}, {24, 24}, {24, 10}}) {
        Units(units);
        for (int n = 1; n <= FigureCount; ++n) {
            SCOPED_TRACE("figure " + std::to_string(n) + " at size " + std::to_string(size) + ", units of " +
                         std::to_string(units));
            canvas_.ClearRecords();
            canvas_.SetFontStyle(fsUnderline);
            canvas_.SetFontColor(0x010203);
            canvas_.SetPenColor(0x040506);
            canvas_.SetPenWidth(1);
            canvas_.SetPenStyle(PenStyle::Solid);
            canvas_.SetBrushColor(0x070809);
            canvas_.SetBrushStyle(BrushStyle::Solid);
            LineW = 1;
            const Kept before = Kept::Of(canvas_);

            PenX = -1;
            const ObjectExtent e = MeasureFigure(n, size);
            EXPECT_TRUE(canvas_.Records().empty()) << "measuring painted";
            EXPECT_EQ(PenX, e.width);
            EXPECT_GT(e.width, 0);
            EXPECT_TRUE(Kept::Of(canvas_) == before) << "measuring changed the canvas";

            OrgX = ox;
            OrgY = oy;
            DrawFigure(n, x, y, size);
            OrgX = OrgY = 0;
            EXPECT_TRUE(Kept::Of(canvas_) == before) << "drawing changed the canvas";
            const Box ink = InkOf(canvas_.Records());
            ASSERT_TRUE(ink.any);
            // Pictures put their sides on x itself (2, 47 to 54); a pen w wide
            // reaches w / 2 to the left of it, where no extent can count it.
            int pen = 1;
            for (const auto& r : canvas_.Records()) pen = std::max(pen, r.penWidth);
            EXPECT_GE(ink.left, x + ox - pen / 2);
            EXPECT_LE(ink.right, x + ox + e.width);
            EXPECT_GE(ink.top, y + oy - e.rise);
            EXPECT_LE(ink.bottom, y + oy + e.depth);
        }
    }
}

TEST_F(ArticleFigures, ReducedFractionAtFullGrain) {
    // 36/16 = (36:4)/(16:4) = 9/4: numerators 7 * 20 / 16 = 8 above the line,
    // denominators 5 * 20 / 8 = 12 below it with the bar along their top.
    DrawFigure(1, 100, 200, 10);
    std::vector<std::tuple<std::string, int, int>> texts;
    for (const auto& t : canvas_.Texts()) texts.emplace_back(std::string(t.text.view()), t.x1, t.y1);
    const std::vector<std::tuple<std::string, int, int>> want = {
        {"36", 100, 192},   {"16", 100, 212},   {" = ", 120, 200}, {"36:4", 150, 192},
        {"16:4", 150, 212}, {" = ", 190, 200}, {"9", 220, 192},    {"4", 220, 212}};
    EXPECT_EQ(texts, want);
    std::vector<std::tuple<int, int, int>> bars;
    for (const auto& l : canvas_.Lines()) bars.emplace_back(l.x1, l.x2, l.y1);
    EXPECT_EQ(bars, (std::vector<std::tuple<int, int, int>>{{100, 120, 212}, {150, 190, 212}, {220, 230, 212}}));
    // Width PenX, rise Round(0.2 * 40); the rule's depth Round(0.75 * 40) = 30
    // grows to 32, where the denominators end.
    const ObjectExtent e = MeasureFigure(1, 10);
    EXPECT_EQ(e.width, 130);
    EXPECT_EQ(e.rise, 8);
    EXPECT_EQ(e.depth, 32);
}

TEST_F(ArticleFigures, PowerAsProductWithItsBrace) {
    PutMarkup(0, 0, 10, false, "a^k^ = ");
    const int f = 100 + PenX;
    PutMarkup(0, 0, 10, false, "a$|$.$|a$|$.$|a$|$.$|a$|$. ... $.$|a");
    const int g = f + PenX;
    canvas_.ClearRecords();
    DrawFigure(3, 100, 200, 10);
    // o = y + H, q = H div 4, tip r = o + q, u = (f + g - W) div 2.
    const int o = 220, q = 5, r = 225, u = (f + g - 10) / 2;
    std::vector<std::tuple<int, int, int, int>> lines;
    for (const auto& l : canvas_.Lines())
        if (l.y1 >= o - q) lines.emplace_back(l.x1, l.y1, l.x2, l.y2);
    EXPECT_EQ(lines, (std::vector<std::tuple<int, int, int, int>>{{f, o - q, f + 5, o},
                                                                  {f + 5, o, u, o},
                                                                  {u, o, u + 5, r},
                                                                  {u + 5, r, u + 10, o},
                                                                  {u + 10, o, g - 5, o},
                                                                  {g - 5, o, g, o - q}}));
    const auto texts = canvas_.Texts();
    const auto label = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "k раз"_cp; });
    ASSERT_NE(label, texts.end());
    EXPECT_EQ(label->style, fsItalic);
    EXPECT_EQ(label->size, 9);
    EXPECT_EQ(label->x1, (f + g - 5 * 9) / 2);
    EXPECT_EQ(label->y1, r);
    EXPECT_EQ(texts.back().text, ".");
    EXPECT_EQ(texts.back().x1, g);
    EXPECT_EQ(MeasureFigure(3, 10).width, g + 10 - 100);
}

TEST_F(ArticleFigures, CircleWithItsFormulas) {
    DrawFigure(55, 100, 200, 10);
    EXPECT_EQ(canvas_.CountOf(FakeCanvas::Op::Ellipse), 2u);
    const std::string joined = canvas_.TextsJoined();
    for (const char* piece : {"|d|", "|r|", "|4|", "3|,|1|4|1|5|9|2|6|.|.|.", "2|p|r"})
        EXPECT_NE(joined.find(piece), std::string::npos) << piece;
    // The circle's ellipses are empty: only their outline is drawn.
    for (const auto& r : canvas_.Records())
        if (r.op == FakeCanvas::Op::Ellipse) {
            EXPECT_EQ(r.brushStyle, BrushStyle::Clear);
        }
    const ObjectExtent e = MeasureFigure(55, 10);
    EXPECT_EQ(e.width, 280);
    EXPECT_EQ(e.depth, 220);
    EXPECT_EQ(e.rise, 0);
}

TEST_F(ArticleFigures, TowerThenItsValue) {
    DrawFigure(7, 100, 200, 10);
    const auto seven = canvas_.Texts();
    const int end7 = PenX;
    canvas_.ClearRecords();
    DrawFigure(8, 100, 200, 10);
    const auto eight = canvas_.Texts();
    ASSERT_GT(eight.size(), seven.size());
    for (std::size_t i = 0; i < seven.size(); ++i) {
        EXPECT_EQ(eight[i].text, seven[i].text);
        EXPECT_EQ(eight[i].x1, seven[i].x1);
        EXPECT_EQ(eight[i].y1, seven[i].y1);
    }
    EXPECT_GE(eight[seven.size()].x1, end7);
    // The value at the figure's size: its exponent is then as large as every
    // other figure's exponents (smaller, it could not be read at 10).
    EXPECT_EQ(eight[seven.size()].size, 10);
    for (std::size_t i = seven.size(); i < eight.size(); ++i) EXPECT_GE(eight[i].size, 10 * 6 / 7);
    EXPECT_EQ(MeasureFigure(8, 10).width, eight.back().x2 - 100);
}

TEST_F(ArticleFigures, TwoLineSolutionIsAsWideAsItsSecondLine) {
    DrawFigure(28, 100, 200, 10);
    const auto texts = canvas_.Texts();
    ASSERT_EQ(texts.back().text, ".");
    // On the second line (on its last fraction's bar).
    EXPECT_GT(texts.back().y1, 200 + 20);
    int firstLineEnd = 0;
    for (const auto& t : texts)
        if (t.y1 < 230) firstLineEnd = std::max(firstLineEnd, t.x2);
    EXPECT_LT(firstLineEnd, texts.back().x2);
    EXPECT_EQ(MeasureFigure(28, 10).width, texts.back().x2 - 100);
}

// Every word a figure draws is a language text: the Russian ones as they always
// were, another language's in their place.
TEST_F(ArticleFigures, FigureWordsComeFromTheLanguage) {
    struct Case {
        int figure;
        const char* russian;  // UTF-8
        const char* english;
    };
    const Case cases[] = {{35, "|15|7|или|2|1|7|.", "|15|7|or|2|1|7|."},
                          {3, "k раз", "k times"},
                          {60, "  =  12 (км).", "  =  12 (km)."},
                          {61, "(|т|о|н|н|а|)", "(|t|o|n|n|e|s|)"},  // mark-up: one sign at a time
                          {62, "(|м|3|)", "(|m|3|)"},
                          {55, "3|,|1|4|1|5|9|2|6", "3|.|1|4|1|5|9|2|6"}};  // one sign at a time
    test::TempDir dir;
    test::WriteListSource("TRK.L01", "## 1\nEnglish\n## 24\n\n\nor\nk times\nkm\ntonnes\nm\n3.1415926...\n");
    for (int language : {0, 1}) {
        LangSelect(language);
        for (const Case& c : cases) {
            canvas_.ClearRecords();
            DrawFigure(c.figure, 100, 200, 10);
            std::string expected = c.english;
            if (language == 0) {
                std::string cp;
                ASSERT_TRUE(Utf8ToCp1251(c.russian, cp));
                expected = cp;
            }
            EXPECT_NE(canvas_.TextsJoined().find(expected), std::string::npos)
                << c.figure << " in language " << language << ": " << canvas_.TextsJoined();
        }
    }
    LangSelect(0);
}

TEST_F(ArticleFigures, ControlPicturesUseTheirOwnDigitSize) {
    // The layout's units belong to another size; figures 80 to 82 follow their own.
    DigitW = 3;
    DigitH = 7;
    const ObjectExtent field = MeasureFigure(80, 10);
    EXPECT_EQ(field.width, 50);
    EXPECT_EQ(field.depth, 26);
    EXPECT_EQ(field.rise, 4);
    const ObjectExtent three = MeasureFigure(81, 10);
    EXPECT_EQ(three.width, 190);
    EXPECT_EQ(three.rise, 10);
    const ObjectExtent box = MeasureFigure(82, 10);
    EXPECT_EQ(box.width, 40 + 30);
    EXPECT_EQ(box.depth, 20);
    DrawFigure(81, 0, 100, 10);
    DrawFigure(82, 0, 200, 10);
    EXPECT_EQ(DigitW, 3);
    EXPECT_EQ(DigitH, 7);
    const auto texts = canvas_.Texts();
    EXPECT_NE(canvas_.TextsJoined().find("0|1|2"), std::string::npos);
    EXPECT_EQ(texts.back().text, "tabl");
    EXPECT_EQ(texts.back().style & fsBold, fsBold);
    EXPECT_EQ(texts.back().x1, 30);
}

TEST_F(ArticleFigures, HostileSizesAndUnits) {
    for (int n : {0, -1, 83, INT_MIN, INT_MAX}) {
        const ObjectExtent e = MeasureFigure(n, 12);
        EXPECT_EQ(e.width + e.depth + e.rise, 0);
        DrawFigure(n, 10, 10, 12);
    }
    EXPECT_TRUE(canvas_.Records().empty());
    for (int digit : {0, 1}) {
        for (int size : {1, 1000}) {
            DigitW = digit == 0 ? 0 : size;
            DigitH = digit == 0 ? 0 : 2 * size;
            for (int n = 1; n <= FigureCount; ++n) {
                const ObjectExtent e = MeasureFigure(n, size);
                EXPECT_GE(e.width, 0) << n;
                EXPECT_GE(e.depth, 0) << n;
                EXPECT_GE(e.rise, 0) << n;
                EXPECT_LT(e.width, 1 << 24) << n;
                DrawFigure(n, 10, 10, size);
            }
        }
    }
}

// The labels of a notch: its depth beside its wall and its width on the other
// side of the wall must not stand on one line (they read as one number), and
// the width keeps clear of the dotted lines that complete the outline.
TEST_F(ArticleFigures, NotchLabelsReadApart) {
    struct Case {
        int figure;
        const char* width;
        const char* depth;
    } cases[] = {{71, "4", "3"}, {72, "2", "3"}, {73, "4", "3"}, {75, "4", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        canvas_.ClearRecords();
        DrawFigure(c.figure, 100, 200, 10);
        const auto texts = canvas_.Texts();
        const FakeCanvas::Record* width = nullptr;
        const FakeCanvas::Record* depth = nullptr;
        for (const auto& t : texts) {
            if (t.text == c.width) width = &t;
            if (t.text == c.depth) depth = &t;
        }
        ASSERT_NE(width, nullptr);
        ASSERT_NE(depth, nullptr);
        EXPECT_TRUE(width->y1 >= depth->y2 || depth->y1 >= width->y2) << "on one line";
        for (const auto& l : canvas_.Lines()) {
            if (l.penStyle != PenStyle::Dot) continue;
            const bool crosses = std::max(l.x1, l.x2) >= width->x1 && std::min(l.x1, l.x2) <= width->x2 &&
                                 std::max(l.y1, l.y2) >= width->y1 && std::min(l.y1, l.y2) <= width->y2;
            EXPECT_FALSE(crosses) << "the width touches a dotted line";
        }
    }
}

// Figure 2: the arc marking the angle at the bottom right corner runs inside
// the angle's letter, not through it.
TEST_F(ArticleFigures, AngleArcMissesItsLetter) {
    DrawFigure(2, 100, 200, 10);
    const auto texts = canvas_.Texts();
    const FakeCanvas::Record* alpha = nullptr;
    for (const auto& t : texts)
        if (t.font == "Symbol" && t.text == "a") alpha = &t;
    ASSERT_NE(alpha, nullptr);
    const int rx = 100 + 24 * DigitW, by = 200 + 10 * DigitW;  // the corner
    int arcs = 0;
    for (const auto& r : canvas_.Records()) {
        if (r.op != FakeCanvas::Op::Arc || (r.x1 + r.x2) / 2 != rx || (r.y1 + r.y2) / 2 != by) continue;
        ++arcs;
        const double radius = (r.x2 - r.x1) / 2.0;
        // The letter's cell corner nearest the corner of the triangle.
        const double dx = rx - std::min(rx, alpha->x2), dy = by - std::min(by, alpha->y2);
        EXPECT_GT(std::hypot(dx, dy), radius + 1);
    }
    EXPECT_EQ(arcs, 1);
}

// A "," or "." after a fraction stands on the fraction's bar, whatever writes
// the fraction; after a plain piece on the text line.
TEST_F(ArticleFigures, MarkAfterAFractionSitsOnItsBar) {
    for (int figure : {26, 43, 44}) {
        SCOPED_TRACE(figure);
        canvas_.ClearRecords();
        DrawFigure(figure, 100, 200, 10);
        const auto records = canvas_.Records();
        int bar = -1;
        bool checked = false;
        for (const auto& r : records) {
            if (r.op == FakeCanvas::Op::Line && r.y1 == r.y2 && r.x2 - r.x1 > 5) bar = r.y1;
            if (r.op == FakeCanvas::Op::Text && (r.text == "," || r.text == ".")) {
                ASSERT_GE(bar, 0);
                // Its base line (4/5 down its cell) on the bar.
                EXPECT_NEAR(r.y1 + 4 * (r.y2 - r.y1) / 5, bar, 1);
                checked = true;
                bar = -1;
            }
        }
        EXPECT_TRUE(checked);
    }
}

}  // namespace
}  // namespace trv
