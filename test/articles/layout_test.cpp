// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Article tokenizer and layout on a FakeCanvas (every character `size` px wide,
// 2 * size high): at size 10 the digit "2" is W2 = 10 by H = 20, a word of n
// characters with its trailing space is 10 * (n + 1) wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "articles/figures.h"
#include "articles/layout.h"
#include "articles/render.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "foundation/star.h"
#include "platform/fake_canvas.h"

namespace trv {
namespace {

class ArticleLayout : public ::testing::Test {
protected:
    void SetUp() override {
        CurCanvas = &canvas_;
        LineW = 1;
        PageWidth = 200;
    }
    void TearDown() override {
        StarFree(ArticleList);
        ArticleList = STAR();
        ArticlesLoaded = false;
        CurCanvas = nullptr;
    }
    // Builds ArticleList with these sections (cp1251 items) and lays out one.
    ArticleView Lay(const std::vector<std::string>& lines, int anchor = 0, int size = 10,
                    int article = 1) {
        std::vector<ListSection> sections{{1, lines}};
        std::string error;
        StarFree(ArticleList);
        ArticleList = STAR();
        EXPECT_TRUE(BuildList(sections, ArticleList, error)) << error;
        ArticlesLoaded = true;
        ArticleView v;
        v.article = article;
        v.anchor = anchor;
        v.size = size;
        LayoutArticle(v);
        return v;
    }
    // Words in reading order (the view keeps the last line first).
    static std::vector<WordBox> Reading(const ArticleView& v) {
        std::vector<WordBox> w(v.words.rbegin(), v.words.rend());
        return w;
    }
    static const WordBox& Word(const ArticleView& v, const std::string& text) {
        for (const auto& w : v.words)
            if (w.text == text) return w;
        static WordBox none;
        ADD_FAILURE() << "no word \"" << text << "\"";
        return none;
    }

    FakeCanvas canvas_{400, 300};
};

std::vector<std::string> Texts(const ArticleTokens& t) {
    std::vector<std::string> r;
    for (const auto& k : t) r.push_back(k.text);
    return r;
}

TEST(ArticleTokens, MarksAndClosingCommand) {
    struct Case {
        std::vector<ShortString> lines;
        std::vector<std::string> tokens;
    } cases[] = {
        {{}, {"~h"}},
        {{"ab", "cd"}, {"ab cd ", "~h"}},                           // items are word separators
        {{"word~h next"}, {"word", "~h", "next ", "~h"}},           // a command runs to the first space
        {{"`~3~ #38#3` x"}, {"`~3~ #38#3`", " x ", "~h"}},         // marks inside a formula are its own
        {{"#12,3 two words# after"}, {"#12,3 two words", " after ", "~h"}},
        {{"#5 unclosed"}, {"#5 unclose", "~h"}},                   // unclosed link loses its last character
        {{"`a^2"}, {"`a^2", "~h"}},                                 // unclosed formula runs to the end
        {{"\\@\xC6 OK\\."}, {"\\@\xC6 OK\\", ". ", "~h"}},
        {{"~", "#", "`", "\\"}, {"~", "#", "`", "\\", "~h"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Texts(TokenizeLines(c.lines)), c.tokens) << c.lines.size();
}

TEST(ArticleTokens, LongPlainTextIsSplitNotOverrun) {
    // 300 items of 250 characters: 75300 bytes of plain text, more than the buffer.
    std::vector<ShortString> lines(300, ShortString(std::string(124, 'a') + " " + std::string(125, 'b')));
    const ArticleTokens t = TokenizeLines(lines);
    ASSERT_GE(t.size(), 3u);
    std::size_t total = 0, words = 0;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        EXPECT_LE(t[i].text.size(), kGatherBufferSize);
        total += t[i].text.size();
        words += static_cast<std::size_t>(std::count(t[i].text.begin(), t[i].text.end(), ' '));
    }
    EXPECT_EQ(total, 300u * 251u);  // every byte kept, one space per item added
    EXPECT_EQ(words, 600u);         // and no word cut in two
}

TEST(ArticleTokens, ReadNumber) {
    struct Case {
        const char* token;
        int pos, number, next;
    } cases[] = {
        {"~I15", 3, 15, 5},  {"~H-10", 3, -10, 6}, {"#12,3 x", 2, 12, 4}, {"#12,3 x", 5, 3, 6},
        {"~Ix5", 3, 0, 5},   {"~I", 3, 0, 3},      {"~M+7", 3, 7, 5},    {"~I99999999999", 3, 0, 14},
    };
    for (const auto& c : cases) {
        int n = -1;
        EXPECT_EQ(ReadNumber(c.token, c.pos, n), c.next) << c.token;
        EXPECT_EQ(n, c.number) << c.token;
    }
}

TEST_F(ArticleLayout, WordGapsBeforeCommandsAndBetweenItems) {
    // "ab" before a command has no trailing space: 20 wide, next word 10 further.
    ArticleView v = Lay({"ab~[B] cd"});
    EXPECT_EQ(Word(v, "ab").x, 10);
    EXPECT_EQ(Word(v, "cd ").x, 40);
    EXPECT_EQ(Word(v, "cd ").style, fsBold);
    // Two items: the first word gets a space of its own.
    v = Lay({"ab", "cd"});
    EXPECT_EQ(Word(v, "ab ").x, 10);
    EXPECT_EQ(Word(v, "cd ").x, 50);
    EXPECT_EQ(Word(v, "cd ").y, 20);
}

TEST_F(ArticleLayout, FullStopAfterFormulaStaysOnFullLine) {
    PageWidth = 90;
    ArticleView v = Lay({"aaaa `xy`.~h"});
    ASSERT_EQ(v.objects.size(), 1u);
    EXPECT_EQ(Word(v, ".").y, v.objects[0].y);
    // Any other word in its place goes to the next line.
    v = Lay({"aaaa `xy`x~h"});
    EXPECT_EQ(Word(v, "x").y, v.objects[0].y + 20);
}

// Nothing is laid out past the page's edge, where it would be cut off: a full
// line that is not justified is drawn together like a justified one, and a
// formula wider than a whole line is drawn smaller, on the line it starts.
TEST_F(ArticleLayout, NothingPastThePageEdgeWhateverTheAlignment) {
    PageWidth = 90;
    for (const char* line : {"~L aaaa `xy`.~h", "~C aaaa `xy`.~h"}) {
        const ArticleView v = Lay({line});
        ASSERT_EQ(v.objects.size(), 1u) << line;
        EXPECT_LE(v.objects[0].x + 20, 90) << line;
        EXPECT_LE(Word(v, ".").x + 10, 90) << line;
        EXPECT_EQ(Word(v, ".").y, v.objects[0].y) << line;
    }
    PageWidth = 100;
    const ArticleView v = Lay({"`abcdefghijkl`~h"});
    ASSERT_EQ(v.objects.size(), 1u);
    EXPECT_EQ(v.objects[0].size, 6);  // 12 characters of 6 px from x = 10 end at 82, inside 100 - 10
    EXPECT_EQ(v.objects[0].x, 10);
    EXPECT_EQ(v.objects[0].y, Lay({"`ab`~h"}).objects[0].y);  // no empty line above it
}

TEST_F(ArticleLayout, CentreHoldsForItsLineThenJustifyAndFourFifths) {
    PageWidth = 215;
    const ArticleView v = Lay({"aa ~C bb cc dd ee ff gg hh ii jj kk ll mm nn"});
    std::vector<int> x, y;
    for (const auto& w : Reading(v)) {
        x.push_back(w.x);
        y.push_back(w.y);
    }
    // Line 1 centred (moved by (215 - 200 - 10) div 2 = 2); line 2 justified with
    // g = 5 / 4; line 3 is four-fifths full or less and stays left-aligned.
    EXPECT_EQ(x, (std::vector<int>{12, 52, 92, 132, 172, 10, 51, 92, 134, 175, 10, 50, 90, 130}));
    EXPECT_EQ(y, (std::vector<int>{20, 20, 20, 20, 20, 40, 40, 40, 40, 40, 60, 60, 60, 60}));
}

TEST_F(ArticleLayout, JustifiesOnlyLinesMoreThanFourFifthsFull) {
    struct Case {
        const char* line;
        int secondX;  // x of the second word, -1 when there is one word
    } cases[] = {
        {"aaaaaaa aaaaaaa~h", 120},       // ends at 170 > 160: moved by 200 - 170 - 10
        {"aaaaaa aaaaaaa~h", 90},         // ends at 160 = four fifths: left as it is
        {"aaaaaaaaaaaaaaaaaa~h", -1},     // one element is never justified
    };
    for (const auto& c : cases) {
        const ArticleView v = Lay({c.line});
        const auto w = Reading(v);
        EXPECT_EQ(w[0].x, 10) << c.line;
        if (c.secondX >= 0) {
            ASSERT_EQ(w.size(), 2u);
            EXPECT_EQ(w[1].x, c.secondX) << c.line;
        } else {
            EXPECT_EQ(w.size(), 1u);
        }
    }
}

TEST_F(ArticleLayout, LinkOverTwoLinesGivesTwoLinkLinesOfOneLink) {
    PageWidth = 100;
    const ArticleView v = Lay({"#12,3 aa bb cc dd#"});
    ASSERT_EQ(v.links.size(), 2u);
    const LinkLine& second = v.links[0];  // last line first
    const LinkLine& first = v.links[1];
    for (const LinkLine* l : {&first, &second}) {
        EXPECT_EQ(l->link, 1);
        EXPECT_EQ(l->target, 12);
        EXPECT_EQ(l->anchor, 3);
        EXPECT_EQ(l->first, 1);
        EXPECT_EQ(l->count, 2);
        EXPECT_EQ(l->x1, 10);
    }
    EXPECT_EQ(first.x2, 80);
    EXPECT_EQ(second.x2, 70);  // "dd" closes the link without a space
    EXPECT_EQ(first.y1, 22);
    EXPECT_EQ(first.y2, 40);
    EXPECT_EQ(second.y1, 42);
    EXPECT_EQ(second.y2, 60);
    for (const auto& w : v.words) {
        EXPECT_EQ(w.link, 1);
        EXPECT_EQ(w.style, fsItalic);
        EXPECT_EQ(w.colour, clBlue);
    }
}

TEST_F(ArticleLayout, LinksKeepDistinctNumbersBeyond255) {
    std::vector<std::string> lines(256, "#2 x#");
    const ArticleView v = Lay(lines);
    std::vector<int> numbers;
    for (const auto& l : v.links) numbers.push_back(l.link);
    std::sort(numbers.begin(), numbers.end());
    ASSERT_EQ(numbers.size(), 256u);
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers.back(), 256);
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
}

TEST_F(ArticleLayout, AnchorSetsScrollToItsLineTop) {
    struct Case {
        int anchor, scroll;
    } cases[] = {{2, 40}, {0, 0}, {5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Lay({"aa ~h bb ~M2 cc ~h"}, c.anchor).scroll, c.scroll) << c.anchor;
    // A mark without a number is a mark numbered 0.
    EXPECT_EQ(Lay({"aa ~h bb ~M cc"}, 0).scroll, 40);
}

TEST_F(ArticleLayout, SpacingSkipsAndDocHeight) {
    struct Case {
        std::vector<std::string> lines;
        int secondY;
    } cases[] = {
        {{"aa ~h bb"}, 40},
        {{"~I15 aa ~h bb"}, 50},     // Round(1.5 * 20)
        {{"aa ~h ~H-10 bb"}, 20},    // a skip of -10 moves up by H
        {{"aa ~h ~H5 bb"}, 50},
        {{"~I0 aa ~h bb"}, 20},      // no advance at all: overprinting, but no fault
    };
    for (const auto& c : cases) EXPECT_EQ(Word(Lay(c.lines), "bb ").y, c.secondY) << c.lines[0];

    // Objects add their rise above the line and their depth beyond one text line.
    const ArticleView v = Lay({"~I15 aa `1/2` ~h bb"});
    const ObjectExtent e = MeasureFormula("1/2", 10);
    ASSERT_EQ(v.objects.size(), 1u);
    EXPECT_EQ(v.objects[0].y, 20 + e.rise);
    EXPECT_EQ(Word(v, "bb ").y, 20 + 30 + e.rise + std::max(0, e.depth - 20));
    EXPECT_EQ(DigitW, 10);
    EXPECT_EQ(DigitH, 20);
}

TEST_F(ArticleLayout, EmptyAndAbsentArticlesAreThreeLinesHigh) {
    for (int article : {1, 7, 0, 256, -3}) {
        const ArticleView v = Lay({"~h"}, 0, 10, article);
        EXPECT_TRUE(v.words.empty());
        EXPECT_EQ(DocHeight, article == 1 ? 80 : 60) << article;  // "~h" itself adds a line
    }
}

TEST_F(ArticleLayout, FiguresCentredOffsetAndBadNumbers) {
    // An offset figure on the first line, a centred one, two bad numbers that
    // place nothing, an inline figure.
    ArticleView v = Lay({"~F6,3,4 ~F42,C ~F-1 ~F ~f7"});
    const ObjectExtent e42 = MeasureFigure(42, 10);
    std::vector<std::pair<int, int>> at;
    for (auto it = v.objects.rbegin(); it != v.objects.rend(); ++it) at.push_back({it->kind, it->x});
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{6, 13}, {42, (200 - e42.width) / 2}, {7, 10}}));
    // H * 4 div 10 down, then the line makes room for the figure's rise.
    EXPECT_EQ(v.objects[2].y, 20 + 8 + MeasureFigure(6, 10).rise);
}

TEST_F(ArticleLayout, WordWiderThanTheLineStandsAlone) {
    PageWidth = 100;
    const ArticleView v = Lay({"aa bbbbbbbbbbbbbbbbbbbbbbbbbb cc", "#3 dddddddddddddddddddddddd#"});
    const auto w = Reading(v);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[1].x, 10);
    EXPECT_EQ(w[1].y, 40);
    EXPECT_EQ(w[2].y, 60);
    EXPECT_EQ(w[3].y, 80);
    EXPECT_EQ(w[3].link, 1);
}

TEST_F(ArticleLayout, HostileSourcesEnd) {
    const std::vector<std::vector<std::string>> sources = {
        {"~~~~ #### ```` \\\\\\\\", std::string(255, '~'), std::string(255, '#')},
        {"~H-30000 ~H-30000 ~H-30000 x", "~d-2147483647 ~d2147483647 y"},
        {"~+2147483647 big ~-2147483647 small ~I-5 a ~h b ~I2147483647 c ~h d"},
        {"#0 zero# #256,999 far# #-4 neg# #abc# #", "~F ~F, ~F,C ~f ~f-3 ~(Nope ~[ ~M999"},
        {"`////.` `/` \\@\\ \\@\xC6\\ ` \\"},
    };
    for (const auto& s : sources) {
        ArticleView v = Lay(s, 2, 32);
        PaintArticle(v, -v.scroll);
        HighlightLinks(v, 0, 1);
        EXPECT_GE(DocHeight, 0);
    }
}

}  // namespace
}  // namespace trv
