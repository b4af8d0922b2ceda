// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Article text layout: an article (one section of ArticleList, one item per
// source line) is cut into tokens and placed into lines of one column of width
// PageWidth. The result is three display lists in an ArticleView: words,
// objects (figures, formulas, button labels) and link lines, which render.h
// paints and the viewer scrolls and hit-tests.
//
// Source marks: "~" command, "#" link (#target[,anchor] words#), "`" formula,
// "\" button label. Counters that the file format keeps in one byte (elements
// per line, links per article) are plain ints here, so no article can wrap them.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/short_string.h"

namespace trv {

// One token of an article source, in source order. A text token holds words as
// read; a command keeps its "~"; a link keeps its opening "#" but not the
// closing one; formulas and labels hold both of their marks.
struct ArticleToken {
    std::string text;
};
using ArticleTokens = std::vector<ArticleToken>;

// A placed word (its trailing space included).
struct WordBox {
    int x = 0, y = 0;      // y = top of the text
    int size = 0;          // font size in points
    int index = 0;         // the word's place on its line (1 = first element)
    int link = 0;          // 0 = not part of a link, else the link's ordinal in the article
    int style = fsNone;    // font style bits
    Color colour = clBlack;
    ShortString text;
};

// A placed figure, formula or button label.
enum : int { kObjFormula = 0, kObjButtonLabel = -1 };  // kind > 0 is a figure number
struct ObjectBox {
    int x = 0, y = 0;      // the object's reference point
    int size = 0;
    int kind = kObjFormula;
    int index = 0;
    ShortString text;      // formula or label; empty for a figure
    int style = fsNone;
    Color colour = clBlack;
};

// The part of one link that lies on one line.
struct LinkLine {
    int x1 = 0, y1 = 0;    // x1..x2: underline extent and hit width; y1 = line top + H div 8
    int x2 = 0, y2 = 0;    // y2 = line top + H: the underline's y and the hit rectangle's bottom
    int first = 0;         // index of the link's first word on this line
    int count = 0;         // number of the link's words on this line
    int target = 0;        // target article
    int anchor = 0;        // anchor in the target article, 0 = none
    int link = 0;          // the link's ordinal, equal to the link number of its words
};

// One laid-out article; also an entry of the viewer's history. The lists hold
// the last line first and, within a line, the newest element first.
struct ArticleView {
    int article = 0;       // section of ArticleList (1..255; others are empty pages)
    int anchor = 0;        // anchor to scroll to; 0 = none
    std::vector<WordBox> words;
    std::vector<ObjectBox> objects;
    std::vector<LinkLine> links;
    int size = 12;         // base font size of the layout
    int scroll = 0;        // y of the matching "~M" mark after a layout (the viewer reuses it)
    ArticleView* previous = nullptr;  // history neighbours, owned by the viewer
    ArticleView* next = nullptr;
};

// Width of the column; the viewer sets it to its image width.
extern int PageWidth;
// Height of the last layout's page.
extern int DocHeight;

// Gathering buffer for plain text between two marks; longer runs are split into
// several text tokens at item boundaries, so nothing is lost or overrun.
inline constexpr std::size_t kGatherBufferSize = 65000;
// The smallest size a formula is drawn at when it is made smaller to fit its line.
inline constexpr int kSmallestArticleSize = 6;

// Tokens of article n, read from ArticleList; always ends with "~h".
ArticleTokens TokenizeArticle(int article);
// The same for source lines given directly (one item per line).
ArticleTokens TokenizeLines(const std::vector<ShortString>& lines);

// Reads a signed number from token at the 1-based position pos: the character
// there whatever it is, then every following digit. A failed conversion gives 0.
// Returns the 1-based position of the first character not taken.
int ReadNumber(const std::string& token, int pos, int& number);

// Lays out view.article at view.size on CurCanvas (with the font name the canvas
// has) for the width PageWidth: fills words, objects, links and scroll, sets
// DocHeight, and sets DigitW and DigitH to the size of "2" at the base size.
void LayoutArticle(ArticleView& view);
// The same for tokens already made (tests, fuzzing, benchmarks).
void LayoutTokens(ArticleView& view, ArticleTokens tokens);

}  // namespace trv
