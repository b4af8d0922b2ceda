// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Article tokenizer and layout. Article files come from outside the program, so
// every coordinate is kept in a bounded range and every loop is guaranteed to
// end, whatever the source says.
#include "articles/layout.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "articles/render.h"
#include "articles/figures.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "foundation/star.h"
#include "platform/system.h"

namespace trv {

int PageWidth = 0;
int DocHeight = 0;

namespace {

// Positions stay far inside 32 bits, so sums of a position and a skip, an
// offset or a measure never overflow.
constexpr long long kCoordLimit = 1LL << 28;
// Font sizes an article may ask for with "~+" and "~-".
constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 1000;

int ClampCoord(long long v) {
    return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit));
}

int RoundCoord(double v) {
    if (!(v == v)) return 0;
    if (v > static_cast<double>(kCoordLimit)) return static_cast<int>(kCoordLimit);
    if (v < -static_cast<double>(kCoordLimit)) return static_cast<int>(-kCoordLimit);
    return RoundHalfEven(v);
}

bool IsMark(char c) { return c == '~' || c == '#' || c == '`' || c == '\\'; }

enum class Align { Left, Justify, Centre };
enum class Kind { Word, Object };

struct NamedColour {
    std::string_view name;
    Color colour;
};
constexpr NamedColour kColourNames[] = {
    {"Black", 0x000000}, {"Red", 0xFF0000},    {"Blue", 0x0000FF}, {"Green", 0x008000},
    {"Gray", 0x808080},  {"Silver", 0xC0C0C0}, {"Lime", 0x00FF00}, {"Purple", 0x800080},
};

// The state of one layout.
class Layouter {
public:
    explicit Layouter(ArticleView& view) : view_(view) {}
    void Run(ArticleTokens tokens);

private:
    void ResetLine();
    bool NextWord(const std::string& token, std::size_t& scan);
    bool WordFits();
    void PlaceWord(Color colour);
    void PlaceObject(int kind, const ShortString& text, const ObjectExtent& e);
    void PlaceFigure(int n, const ObjectExtent& e);
    void PlaceBox(int kind, const ShortString& text, const ObjectExtent& e, bool record);
    void AddLinkLine(int anchor);
    void FinishLine();
    void Text(const std::string& token);
    void Link(const std::string& token);
    void Command(const std::string& token);
    void SetSize(long long size) {
        CurSize = static_cast<int>(std::clamp<long long>(size, kMinFontSize, kMaxFontSize));
    }
    bool FigureFits(int w) const { return CurX + static_cast<long long>(w) <= W + LineCount - 1; }

    ArticleView& view_;
    int W = 0, W2 = 0, H = 0;
    int CurX = 0, CurY = 0;
    int CurSize = 12;
    int CurStyle = fsNone;
    Color CurColour = clBlack;
    long double Spacing = 1.0L;
    Align LineAlign = Align::Justify;
    int LineCount = 0;
    Kind LastKind = Kind::Word;
    int LineRise = 0, LineDrop = 0;
    std::vector<WordBox> lineWords_;
    std::vector<ObjectBox> lineObjects_;
    std::vector<LinkLine> lineLinks_;
    int LinkTarget = 0;
    int LinkCount = 0;
    int linkStartX_ = 0, linkFirst_ = 0, linkWords_ = 0;
    ShortString word_;
    int wordW_ = 0;
    bool wordMeasured_ = false;
};

void Layouter::ResetLine() {
    LineRise = 0;
    LineDrop = 0;
    CurX = W2;
    LineCount = 0;
    LineAlign = Align::Justify;
    lineWords_.clear();
    lineObjects_.clear();
    lineLinks_.clear();
}

bool Layouter::NextWord(const std::string& token, std::size_t& scan) {
    const std::size_t n = token.size();
    while (scan < n && token[scan] == ' ') ++scan;
    if (scan >= n) return false;
    const std::size_t start = scan;
    while (scan < n && token[scan] != ' ') ++scan;
    if (scan < n) ++scan;  // the one space that follows belongs to the word
    word_ = std::string_view(token).substr(start, scan - start);
    wordMeasured_ = false;
    return true;
}

bool Layouter::WordFits() {
    CurCanvas->SetFontStyle(CurStyle);
    // A lone full stop or comma between two tokens (after a formula, before a
    // command) is never pushed to a line of its own.
    if (word_ == "." || word_ == ",") return true;
    wordW_ = TextW(CurSize, word_);
    wordMeasured_ = true;
    return CurX + static_cast<long long>(wordW_) + W2 <= W + LineCount - 1;
}

void Layouter::PlaceWord(Color colour) {
    ++LineCount;
    if (LineCount > 1 && LastKind == Kind::Word) CurX = ClampCoord(static_cast<long long>(CurX) + W2);
    WordBox b;
    b.x = CurX;
    b.y = CurY;
    b.size = CurSize;
    b.index = LineCount;
    const bool inLink = LinkTarget != 0;
    b.link = inLink ? LinkCount : 0;
    b.style = inLink ? fsItalic : CurStyle;
    b.colour = colour;
    b.text = word_;
    lineWords_.push_back(std::move(b));
    // The width WordFits measured for this word (same word, size and style):
    // measuring text is most of a layout's cost.
    const int w = wordMeasured_ ? wordW_ : TextW(CurSize, word_);
    CurX = ClampCoord(static_cast<long long>(CurX) + w);
    LastKind = Kind::Word;
}

void Layouter::PlaceObject(int kind, const ShortString& text, const ObjectExtent& e) {
    PlaceBox(kind, text, e, true);
    CurX = ClampCoord(static_cast<long long>(CurX) + W2);
}

// A figure takes no gap after it (the caller adds one where the figure runs inline).
// A figure number of 0 or below is no figure: it moves the layout but is not
// recorded, or it would be painted as a formula or a button label.
void Layouter::PlaceFigure(int n, const ObjectExtent& e) { PlaceBox(n, ShortString(), e, n > 0); }

void Layouter::PlaceBox(int kind, const ShortString& text, const ObjectExtent& e, bool record) {
    ++LineCount;
    if (LineCount > 1) CurX = ClampCoord(static_cast<long long>(CurX) + W2);
    if (record) {
        ObjectBox b;
        b.x = CurX;
        b.y = CurY;
        b.size = CurSize;
        b.kind = kind;
        b.index = LineCount;
        b.text = text;
        b.style = CurStyle;
        b.colour = CurColour;
        lineObjects_.push_back(std::move(b));
    }
    LineRise = std::max(LineRise, ClampCoord(e.rise));
    LineDrop = std::max(LineDrop, ClampCoord(static_cast<long long>(e.depth) - H));
    CurX = ClampCoord(static_cast<long long>(CurX) + e.width);
    LastKind = Kind::Object;
}

void Layouter::AddLinkLine(int anchor) {
    LinkLine l;
    l.x1 = linkStartX_;
    l.y1 = ClampCoord(static_cast<long long>(CurY) + H / 8);
    l.x2 = CurX;
    l.y2 = ClampCoord(static_cast<long long>(CurY) + H);
    l.first = linkFirst_;
    l.count = linkWords_;
    l.target = LinkTarget;
    l.anchor = anchor;
    l.link = LinkCount;
    lineLinks_.push_back(l);
}

void Layouter::FinishLine() {
    if (LineAlign == Align::Centre && static_cast<long long>(W2) + CurX < W) {
        const int d = static_cast<int>((static_cast<long long>(W) - CurX - W2) / 2);
        for (auto& b : lineWords_) b.x = ClampCoord(static_cast<long long>(b.x) + d);
        for (auto& b : lineObjects_) b.x = ClampCoord(static_cast<long long>(b.x) + d);
        for (auto& l : lineLinks_) {
            l.x1 = ClampCoord(static_cast<long long>(l.x1) + d);
            l.x2 = ClampCoord(static_cast<long long>(l.x2) + d);
        }
    } else if ((LineAlign == Align::Justify && 5LL * CurX > 4LL * W && LineCount >= 2) ||
               (static_cast<long long>(CurX) + W2 > W && LineCount >= 2)) {
        // Only a line more than four-fifths full is stretched, so the short last
        // line of a paragraph stays left-aligned. A line that runs past the right
        // margin (the fit rule lets a full line's last element pass the edge) is
        // drawn together to end there whatever its alignment, or its end would be
        // cut off at the page's edge.
        const double g = static_cast<double>(static_cast<long long>(W) - CurX - W2) / (LineCount - 1);
        auto shift = [&](int x, long long i) { return ClampCoord(x + static_cast<long long>(RoundCoord(g * static_cast<double>(i)))); };
        for (auto& b : lineWords_) b.x = shift(b.x, b.index - 1);
        for (auto& b : lineObjects_) b.x = shift(b.x, b.index - 1);
        for (auto& l : lineLinks_) {
            l.x1 = shift(l.x1, l.first - 1);
            l.x2 = shift(l.x2, static_cast<long long>(l.first) + l.count - 2);
        }
    }
    for (auto& b : lineWords_) b.y = ClampCoord(static_cast<long long>(b.y) + LineRise);
    for (auto& b : lineObjects_) b.y = ClampCoord(static_cast<long long>(b.y) + LineRise);
    for (auto& l : lineLinks_) {
        l.y1 = ClampCoord(static_cast<long long>(l.y1) + LineRise);
        l.y2 = ClampCoord(static_cast<long long>(l.y2) + LineRise);
    }
    // Kept in reading order here; Run reverses the lists once at the end.
    view_.words.insert(view_.words.end(), std::make_move_iterator(lineWords_.begin()),
                       std::make_move_iterator(lineWords_.end()));
    view_.objects.insert(view_.objects.end(), std::make_move_iterator(lineObjects_.begin()),
                         std::make_move_iterator(lineObjects_.end()));
    view_.links.insert(view_.links.end(), lineLinks_.begin(), lineLinks_.end());
    CurY = ClampCoord(static_cast<long long>(CurY) + RoundCoord(static_cast<double>(H * Spacing)) +
                      LineRise + LineDrop);
    ResetLine();
    DocHeight = std::max(DocHeight, CurY);
}

void Layouter::Text(const std::string& token) {
    std::size_t scan = 0;
    bool retried = false;
    for (;;) {
        const std::size_t saved = scan;
        if (!NextWord(token, scan)) break;
        // A word that did not fit even a fresh line goes there alone, or the
        // layout would never end.
        if (WordFits() || retried) {
            PlaceWord(CurColour);
            retried = false;
        } else {
            scan = saved;
            FinishLine();
            retried = true;
        }
    }
}

void Layouter::Link(const std::string& token) {
    ++LinkCount;
    int pos = ReadNumber(token, 2, LinkTarget);
    int anchor = 0;
    if (pos <= static_cast<int>(token.size()) && token[pos - 1] == ',')
        pos = ReadNumber(token, pos + 1, anchor);
    std::size_t scan = static_cast<std::size_t>(pos - 1);

    linkWords_ = 0;
    linkFirst_ = LineCount + 1;
    const int savedStyle = CurStyle;
    CurStyle = fsItalic;
    linkStartX_ = LineCount > 0 ? ClampCoord(static_cast<long long>(CurX) + W2) : CurX;
    bool retried = false;
    for (;;) {
        const std::size_t saved = scan;
        if (!NextWord(token, scan)) break;
        if (WordFits() || retried) {
            PlaceWord(clBlue);
            ++linkWords_;
            retried = false;
        } else {
            if (linkWords_ > 0) AddLinkLine(anchor);
            scan = saved;
            FinishLine();
            linkStartX_ = W2;
            linkFirst_ = 1;
            linkWords_ = 0;
            retried = true;
        }
    }
    AddLinkLine(anchor);
    LinkTarget = 0;
    CurStyle = savedStyle;
}

void Layouter::Command(const std::string& token) {
    if (token.size() < 2) return;
    int n = 0;
    switch (token[1]) {
    case 'h': FinishLine(); break;
    case 'L': LineAlign = Align::Left; break;
    case 'C': LineAlign = Align::Centre; break;
    case 'I':
        ReadNumber(token, 3, n);
        Spacing = static_cast<long double>(n) / 10.0L;
        break;
    case 'H':
        ReadNumber(token, 3, n);
        CurY = ClampCoord(static_cast<long long>(CurY) + static_cast<long long>(H) * n / 10);
        break;
    case 'd':
        ReadNumber(token, 3, n);
        CurX = ClampCoord(static_cast<long long>(CurX) + static_cast<long long>(W2) * n / 10);
        break;
    case '+': ReadNumber(token, 3, n); SetSize(static_cast<long long>(view_.size) + n); break;
    case '-': ReadNumber(token, 3, n); SetSize(static_cast<long long>(view_.size) - n); break;
    case '0': SetSize(view_.size); break;
    case '[': {
        int style = fsNone;
        for (std::size_t i = 2; i < token.size() && token[i] != ']'; ++i) {
            if (token[i] == 'B') style |= fsBold;
            else if (token[i] == 'I') style |= fsItalic;
            else if (token[i] == 'U') style |= fsUnderline;
        }
        CurStyle = style;
        break;
    }
    case '(': {
        std::string_view name = std::string_view(token).substr(2);
        name = name.substr(0, name.find(')'));
        for (const auto& c : kColourNames)
            if (c.name == name) CurColour = c.colour;
        break;
    }
    case 'M':
        ReadNumber(token, 3, n);
        if (n == view_.anchor) view_.scroll = CurY;
        break;
    case 'f': {
        ReadNumber(token, 3, n);
        const ObjectExtent e = MeasureFigure(n, CurSize);
        if (!FigureFits(e.width)) FinishLine();
        if (FigureFits(e.width)) {  // a figure wider than an empty line is skipped
            PlaceFigure(n, e);
            CurX = ClampCoord(static_cast<long long>(CurX) + W2);
        }
        break;
    }
    case 'F': {
        const int p = ReadNumber(token, 3, n);
        const ObjectExtent e = MeasureFigure(n, CurSize);
        if (p + 1 <= static_cast<int>(token.size()) && token[p] == 'C') {
            CurX = ClampCoord((static_cast<long long>(W) - e.width) / 2);
            CurY = ClampCoord(static_cast<long long>(CurY) + e.rise);
        } else {
            int dx = 0, dy = 0;
            const int q = ReadNumber(token, p + 1, dx);
            ReadNumber(token, q + 1, dy);
            CurX = ClampCoord(static_cast<long long>(W2) * dx / 10 + W2);
            CurY = ClampCoord(static_cast<long long>(CurY) + static_cast<long long>(H) * dy / 10);
        }
        PlaceFigure(n, e);
        FinishLine();
        break;
    }
    default: break;  // unknown commands are ignored
    }
}

void Layouter::Run(ArticleTokens tokens) {
    view_.words.clear();
    view_.objects.clear();
    view_.links.clear();
    W = PageWidth;
    Spacing = 1.0L;
    CurCanvas->SetFontStyle(fsNone);
    TextSize(view_.size, "2", W2, H);
    DigitW = W2;
    DigitH = H;
    view_.scroll = 0;
    LineCount = 0;
    LinkCount = 0;
    CurY = H;
    CurStyle = fsNone;
    SetSize(view_.size);
    DocHeight = 0;
    CurColour = clBlack;
    ResetLine();

    for (auto& t : tokens) {
        const std::string token = std::move(t.text);
        if (token.empty()) continue;
        switch (token[0]) {
        case '#': Link(token); break;
        case '\\':
        case '`': {
            const bool label = token[0] == '\\';
            const ShortString text = token.size() >= 2
                ? ShortString(std::string_view(token).substr(1, token.size() - 2)) : ShortString();
            auto measure = [&](int size) { return label ? MeasureButtonLabel(text, size) : MeasureFormula(text, size); };
            ObjectExtent e = measure(CurSize);
            // On a line that holds nothing yet a break gains nothing but an empty line.
            if (LineCount > 0 && static_cast<long long>(W) + LineCount < static_cast<long long>(CurX) + e.width)
                FinishLine();
            // A formula that starts its line and is still wider than the line
            // (a long worked example at a large size on a small screen) cannot be
            // broken: it is drawn smaller until it ends inside the right margin,
            // or its end would be cut off at the page's edge.
            const int keep = CurSize;
            while (LineCount == 0 && CurSize > kSmallestArticleSize &&
                   static_cast<long long>(CurX) + e.width > static_cast<long long>(W) - W2)
                e = measure(--CurSize);
            PlaceObject(label ? kObjButtonLabel : kObjFormula, text, e);
            CurSize = keep;
            break;
        }
        case '~': Command(token); break;
        default: Text(token); break;
        }
    }
    DocHeight = ClampCoord(static_cast<long long>(DocHeight) + H);

    // Lines were appended in reading order; the view holds the last line first
    // and, within a line, the newest element first.
    std::reverse(view_.words.begin(), view_.words.end());
    std::reverse(view_.objects.begin(), view_.objects.end());
    std::reverse(view_.links.begin(), view_.links.end());
}

}  // namespace

ArticleTokens TokenizeLines(const std::vector<ShortString>& lines) {
    ArticleTokens tokens;
    std::string buffer;
    buffer.reserve(1024);
    auto flush = [&] {
        if (!buffer.empty()) {
            tokens.push_back({buffer});
            buffer.clear();
        }
    };
    // Text beyond the gathering buffer starts a new text token; the cut falls at
    // an item boundary (every item's text ends in a space), so no word is split.
    auto gather = [&](std::string_view t) {
        if (buffer.size() + t.size() > kGatherBufferSize) flush();
        buffer.append(t);
    };
    for (const ShortString& item : lines) {
        const std::string_view s = item.view();
        std::size_t pos = 0;
        while (pos < s.size()) {
            std::size_t p = pos;
            while (p < s.size() && !IsMark(s[p])) ++p;
            if (p == s.size()) {
                std::string t(s.substr(pos));
                t.push_back(' ');
                gather(t);
                break;
            }
            gather(s.substr(pos, p - pos));
            flush();
            const char mark = s[p];
            std::string token;
            if (mark == '~') {
                const std::size_t sp = s.find(' ', p);
                if (sp == std::string_view::npos) {
                    token = s.substr(p);
                    pos = s.size();
                } else {
                    token = s.substr(p, sp - p);
                    pos = sp + 1;
                }
            } else if (mark == '#') {
                const std::size_t close = s.find('#', p + 1);
                if (close == std::string_view::npos) {
                    // Unclosed: the rest of the item without its last character.
                    const std::size_t rest = s.size() - p - 1;
                    token = "#";
                    token.append(s.substr(p + 1, rest > 0 ? rest - 1 : 0));
                    pos = s.size();
                } else {
                    token = s.substr(p, close - p);
                    pos = close + 1;
                }
            } else {
                const std::size_t close = s.find(mark, p + 1);
                if (close == std::string_view::npos) {
                    token = s.substr(p);
                    pos = s.size();
                } else {
                    token = s.substr(p, close - p + 1);
                    pos = close + 1;
                }
            }
            tokens.push_back({std::move(token)});
        }
    }
    flush();
    tokens.push_back({"~h"});
    return tokens;
}

ArticleTokens TokenizeArticle(int article) {
    std::vector<ShortString> lines;
    // Articles are numbered 1..255; an unloaded list is an empty page, not a fault.
    if (article >= 1 && article <= 255 && ArticleList.State == kStarReady) {
        const auto section = static_cast<std::uint16_t>(article);
        const std::uint16_t count = StarItemCount(ArticleList, section);
        lines.reserve(count);
        for (std::uint16_t i = 1; i <= count && i != 0; ++i) lines.push_back(StarGetItem(ArticleList, section, i));
    }
    return TokenizeLines(lines);
}

int ReadNumber(const std::string& token, int pos, int& number) {
    number = 0;
    if (pos < 1 || static_cast<std::size_t>(pos) > token.size()) return pos;
    std::size_t j = static_cast<std::size_t>(pos);
    while (j < token.size() && std::isdigit(static_cast<unsigned char>(token[j]))) ++j;
    const std::size_t from = static_cast<std::size_t>(pos - 1);
    if (j - from <= ShortString::kMax) {
        int err = 0;
        const int v = Val(ShortString(std::string_view(token).substr(from, j - from)), err);
        if (err == 0) number = v;
    }
    return static_cast<int>(j) + 1;
}

void LayoutTokens(ArticleView& view, ArticleTokens tokens) {
    Layouter(view).Run(std::move(tokens));
}

void LayoutArticle(ArticleView& view) {
    view.words.clear();
    view.objects.clear();
    view.links.clear();
    LayoutTokens(view, TokenizeArticle(view.article));
}

}  // namespace trv
