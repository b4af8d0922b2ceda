// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/article_lint.h"

#include <array>
#include <map>
#include <set>

#include "articles/figures.h"
#include "articles/layout.h"
#include "foundation/list_source.h"

namespace trv {

namespace {

// Every article the program opens, and the anchors it opens them at: the topic
// menus, the trainers' "?" buttons, the mixed-number verdict link and the about
// window.
constexpr std::array kRequiredArticles{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                       15, 16, 18, 23, 24, 31, 32, 33, 34, 51, 52, 53, 54, 55};
// A place that must exist. Finish looks the anchor up in the collected article and points its
// message at that article's heading.
struct Anchor {
    int article, anchor;
};
constexpr std::array<Anchor, 15> kRequiredAnchors{{{2, 2}, {2, 3}, {2, 4}, {2, 6}, {3, 5},
                                                   {14, 1}, {14, 2}, {14, 3}, {15, 2}, {15, 3},
                                                   {18, 1}, {18, 2}, {18, 5}, {18, 6}, {18, 7}}};

// Compared exactly, letter case included, with the name in a "~(Name)" command.
constexpr std::array<std::string_view, 8> kColours{"Black", "Red",  "Blue", "Green",
                                                   "Gray",  "Silver", "Lime", "Purple"};
// Command letters the layout acts on; any other letter is silently ignored there.
constexpr std::string_view kCommands = "hLCIHd+-0[(MfF";

// A link as found: the article and line it stands in, then where it leads. Links are kept until
// Finish because the target may come later in the source than the link. An anchor of 0 means that
// the link names none.
struct Link {
    int article, line, target, anchor;
};

// What the source holds under one article number. hasText is set by anything but blanks, by a
// figure, and by a link, formula or button label even when its closing mark is absent; commands
// such as "~h" or "~M1" do not set it.
struct Article {
    int line = 0;                 // the "## N" line
    bool hasText = false;
    std::map<int, int> anchors;   // anchor -> line
};

// Collects while reading and judges afterwards. Run feeds Line, which follows the current article
// and hands the recoded item to Scan; Scan cuts it into tokens for Command, LinkToken and Formula,
// which record anchors, figures and links. Finish then checks what needs the whole source. Nothing
// is reset between runs, so one object serves one source.
class Linter {
public:
    Linter(const std::string& name, std::size_t budget) : name_(name), budget_(budget) {}

    // Each article's "## N" line and anchors, once Run has read the source.
    std::map<int, std::pair<int, std::set<int>>> Outline() const {
        std::map<int, std::pair<int, std::set<int>>> o;
        for (const auto& [n, a] : articles_) {
            // Writing the line first creates the entry, so an article without anchors still
            // appears in the outline with an empty set.
            o[n].first = a.line;
            for (const auto& [anchor, line] : a.anchors) o[n].second.insert(anchor);
        }
        return o;
    }

    // Cuts at each line feed and counts lines from 1. A last line without a line feed is still
    // read, and a final line feed adds no empty line: "a\nb" and "a\nb\n" both give two lines. An
    // empty source gives none, yet Finish still reports what is missing.
    std::vector<std::string> Run(std::string_view src) {
        std::size_t start = 0;
        int lineNo = 0;
        while (start < src.size()) {
            std::size_t end = src.find('\n', start);
            if (end == std::string_view::npos) end = src.size();
            ++lineNo;
            Line(src.substr(start, end - start), lineNo);
            start = end + 1;
        }
        Finish();
        // Only the messages are moved out. The collected articles stay, and CompareArticles relies
        // on that when it asks for the outline.
        return std::move(out_);
    }

private:
    void Say(int line, const std::string& what) {
        std::string m = name_;
        if (line > 0) m += ":" + std::to_string(line);
        m += ": ";
        if (article_ > 0 && line > 0) m += "article " + std::to_string(article_) + ": ";
        out_.push_back(m + what);
    }
    // Say takes the article from article_, so it is borrowed for one message and put back. Finish
    // needs this, since by then article_ is whatever the last heading left.
    void SayAbout(int article, int line, const std::string& what) {
        const int keep = article_;
        article_ = article;
        Say(line, what);
        article_ = keep;
    }

    // The order matters: notes go first, so they may stand anywhere, even before the first
    // heading, and cost no bytes. Then come the headings, and what remains is an item of the
    // current article.
    void Line(std::string_view utf8, int lineNo) {
        if (IsSourceNote(utf8)) return;
        if (utf8.substr(0, 3) == "## ") {
            int n = 0;
            const std::string num(utf8.substr(3));
            ReadNumber(num, 1, n);
            article_ = n;
            if (n < 1 || n > 255) {
                Say(lineNo, "an article number must be 1..255: \"" + std::string(utf8) + "\"");
                // Cleared after the message, so that the items below are not added to an article
                // with an invalid number. Each of them is reported as standing before a heading
                // until a valid one comes.
                article_ = 0;
                return;
            }
            // A repeated number is reported, but its items join the entry already there. Its
            // anchors are therefore checked for duplicates against those of the first part, while
            // the recorded line moves to the later heading.
            if (articles_.count(n)) Say(lineNo, "the article appears twice");
            articles_[n].line = lineNo;
            // The flag is not cleared per source line: text goes on from item to item, and a break
            // comes from "~h", an "F" figure or, here, a new article.
            lineHasContent_ = false;
            return;
        }
        if (article_ == 0) {
            Say(lineNo, "a line before the first \"## N\"");
            return;
        }
        std::string s;
        std::size_t bad = 0;
        if (!Utf8ToCp1251(utf8, s, &bad)) {
            // The offset counts from 0 and the message from 1. An item that cannot be recoded is
            // neither scanned nor added to the byte count.
            Say(lineNo, "a character outside code page 1251 at byte " + std::to_string(bad + 1) +
                            " (write the sign with the formula mark-up)");
            return;
        }
        bytes_ += s.size() + 1;
        // A Cyrillic letter counts once here although it takes two bytes in the source. A line
        // that is too long is still scanned, so its other problems show in the same run.
        if (s.size() > 255) Say(lineNo, "the line has " + std::to_string(s.size()) + " characters (at most 255)");
        Scan(s, lineNo);
    }

    // Walks the line the way the tokenizer cuts it.
    void Scan(const std::string& s, int lineNo) {
        // The reference stays good while the token methods use articles_, because a std::map does
        // not move its elements.
        Article& a = articles_[article_];
        std::size_t p = 0;
        while (p < s.size()) {
            // Each round takes the plain text up to the next mark and then the token that the mark
            // opens.
            const std::size_t m = s.find_first_of("~#`\\", p);
            const std::size_t textEnd = m == std::string::npos ? s.size() : m;
            // Blanks alone are no content. In "  ~h" the first non-blank is the mark itself, at
            // textEnd, so nothing is set; if only blanks are left the search gives npos, which is
            // larger than textEnd.
            if (s.find_first_not_of(' ', p) < textEnd) {
                lineHasContent_ = true;
                a.hasText = true;
            }
            if (m == std::string::npos) break;
            const char mark = s[m];
            if (mark == '~') {
                // A command runs to the next blank, and that blank belongs to it: "~M5 Text" gives
                // "~M5" and goes on at "Text". At the end of the line p passes s.size() and the
                // loop ends.
                std::size_t e = s.find(' ', m);
                if (e == std::string::npos) e = s.size();
                Command(s.substr(m, e - m), lineNo);
                p = e + 1;
                continue;
            }
            const std::size_t close = s.find(mark, m + 1);
            // Set before the closing mark is looked for, so an article whose only token is
            // unclosed is not called empty as well.
            a.hasText = true;
            lineHasContent_ = true;
            if (close == std::string::npos) {
                const char* what = mark == '#' ? "a link" : mark == '`' ? "a formula" : "a button label";
                Say(lineNo, std::string(what) + " is not closed on its line");
                // Without a closing mark there is no telling where the token ends, so the rest of
                // the line is not scanned.
                return;
            }
            const std::string body = s.substr(m + 1, close - m - 1);
            if (mark == '#') LinkToken(body, lineNo);
            else if (mark == '`') Formula(body, lineNo);
            p = close + 1;
        }
    }

    // Expects the token with its "~", so the letter is tok[1] and an argument starts at tok[2].
    // Letters without a case of their own are accepted with no check of what follows them.
    void Command(const std::string& tok, int lineNo) {
        if (tok.size() < 2) {
            Say(lineNo, "a lone \"~\"");
            return;
        }
        const char c = tok[1];
        if (kCommands.find(c) == std::string_view::npos) {
            Say(lineNo, "unknown command \"" + Cp1251ToUtf8(tok) + "\"");
            return;
        }
        int n = 0;
        switch (c) {
        case 'h':
            lineHasContent_ = false;
            break;
        case 'M': {
            // ReadNumber counts positions from 1: in "~M12" the digits start at position 3.
            ReadNumber(tok, 3, n);
            if (n == 0) {
                Say(lineNo, "\"~M0\": anchor 0 is the top of the article; a mark 0 would scroll every opening here");
                break;
            }
            if (n < 1 || n > 255) {
                Say(lineNo, "anchor " + std::to_string(n) + " is outside 1..255");
                break;
            }
            auto& anchors = articles_[article_].anchors;
            // The first place is kept, so a third use of the anchor is still reported against the
            // first line.
            if (anchors.count(n))
                Say(lineNo, "anchor " + std::to_string(n) + " appears twice (first on line " +
                                std::to_string(anchors[n]) + ")");
            else anchors[n] = lineNo;
            break;
        }
        case 'f':
        case 'F': {
            ReadNumber(tok, 3, n);
            // A number out of range is not recorded as used, yet the token still counts as content
            // below.
            if (n < 1 || n > FigureCount) Say(lineNo, "figure " + std::to_string(n) + " does not exist");
            else figures_.insert(n);
            // An "F" figure has to begin its line, and what follows it starts on a fresh one, so
            // it clears the flag. An "f" figure stands within the text and counts as content for
            // an "F" after it.
            if (c == 'F') {
                if (lineHasContent_)
                    Say(lineNo, "\"" + tok + "\" follows text on its line: put \"~h\" before it");
                lineHasContent_ = false;
            } else {
                lineHasContent_ = true;
            }
            articles_[article_].hasText = true;
            break;
        }
        case '(': {
            const std::size_t close = tok.find(')');
            // In "~(Red)" the bracket is at index 5, so three characters from index 2 give "Red".
            // Without a bracket the rest of the token is taken as the name.
            const std::string name = tok.substr(2, close == std::string::npos ? std::string::npos : close - 2);
            bool known = false;
            for (std::string_view k : kColours) known = known || k == name;
            if (!known) Say(lineNo, "unknown colour \"" + Cp1251ToUtf8(name) + "\"");
            break;
        }
        default:
            break;
        }
    }

    void LinkToken(const std::string& body, int lineNo) {
        // The "#" is put back so that the positions match the mark-up. For "#14,2#" the token is
        // "#14,2": the target is read from position 2, the comma is at position 4, and the anchor
        // is read from position 5.
        const std::string tok = "#" + body;
        int target = 0, anchor = 0;
        const int after = ReadNumber(tok, 2, target);
        if (after <= static_cast<int>(tok.size()) && tok[after - 1] == ',') ReadNumber(tok, after + 1, anchor);
        if (target < 1 || target > 255) {
            Say(lineNo, "a link without a target article: \"#" + Cp1251ToUtf8(body) + "#\"");
            return;
        }
        // The article is stored with the link because Finish runs after article_ has moved on.
        // Links without a valid target are left out and so are not reported twice.
        links_.push_back({article_, lineNo, target, anchor});
        // Compared with exactly 256, so an article gets this message once, on the first link past
        // the limit.
        if (++linkCount_[article_] == 256) Say(lineNo, "more than 255 links in one article");
    }

    // One fraction per formula token: "/" splits it into at most three fields,
    // and the last field is the whole denominator.
    void Formula(std::string f, int lineNo) {
        // Made before the final sign is dropped, so messages quote the formula as it was written.
        const std::string shown = "`" + Cp1251ToUtf8(f) + "`";
        // One closing "." or "," is allowed after the fraction: "1/2," is checked as "1/2".
        if (!f.empty() && (f.back() == '.' || f.back() == ',')) f.pop_back();
        int slashes = 0;
        for (char ch : f) slashes += ch == '/';
        if (slashes > 2) {
            Say(lineNo, "formula " + shown + " holds more than two \"/\": one fraction per formula");
            return;
        }
        std::vector<std::string> fields;
        std::size_t i = 0;
        // Leading and repeated slashes make no empty fields: " = /a/b" gives " = ", "a" and "b",
        // and "/a/b" gives just "a" and "b".
        while (i < f.size()) {
            while (i < f.size() && f[i] == '/') ++i;
            if (i >= f.size()) break;
            const std::size_t j = f.find('/', i);
            fields.push_back(f.substr(i, j == std::string::npos ? std::string::npos : j - i));
            i = j == std::string::npos ? f.size() : j;
        }
        if (fields.size() < 2) return;
        // The last two fields are the numerator and the denominator; a prefix field before them
        // goes unchecked and may hold a relation. The size test above keeps the subtraction from
        // wrapping round. The first problem ends the check, so a formula gets one message.
        for (std::size_t k = fields.size() - 2; k < fields.size(); ++k) {
            const std::string& part = fields[k];
            const bool den = k + 1 == fields.size();
            if (part.find_first_of("=<>") != std::string::npos) {
                Say(lineNo, "formula " + shown + ": the " + (den ? "denominator" : "numerator") +
                                " holds a relation; text after a fraction goes into the next formula, "
                                "text before it into a prefix field (\" = /a/b\")");
                return;
            }
            if (den && !part.empty() && std::string_view(";:!?").find(part.back()) != std::string_view::npos) {
                Say(lineNo, "formula " + shown + ": text after the fraction; only a final \".\" or \",\" "
                                "may follow it in the same formula");
                return;
            }
            // The final depth alone would pass ")(", which ends at 0, so falling below 0 is
            // remembered too. "(a" fails by ending at 1.
            int depth = 0;
            bool underflow = false;
            for (char ch : part) {
                depth += ch == '(' ? 1 : ch == ')' ? -1 : 0;
                underflow = underflow || depth < 0;
            }
            if (depth != 0 || underflow) {
                Say(lineNo, "formula " + shown + ": unbalanced brackets in the " +
                                (den ? "denominator" : "numerator") +
                                " (a fraction cannot stand inside brackets, a root or an exponent)");
                return;
            }
        }
    }

    // Runs after the last line, because a required article, an anchor or a link's target may stand
    // anywhere in the source. Its messages therefore follow those of the lines.
    void Finish() {
        for (int n : kRequiredArticles) {
            auto it = articles_.find(n);
            if (it == articles_.end()) SayAbout(0, 0, "article " + std::to_string(n) + " is missing (the program opens it)");
            else if (!it->second.hasText) SayAbout(n, it->second.line, "the article is empty");
        }
        for (const Anchor& r : kRequiredAnchors) {
            auto it = articles_.find(r.article);
            // When the article itself is absent the loop above has said so, and its anchors are
            // passed over.
            if (it != articles_.end() && !it->second.anchors.count(r.anchor))
                SayAbout(r.article, it->second.line,
                         "anchor " + std::to_string(r.anchor) + " is missing (the program opens it)");
        }
        // A link without an anchor needs just the article. When the article is absent, its anchor
        // is not reported as well.
        for (const Link& l : links_) {
            auto it = articles_.find(l.target);
            const std::string to = std::to_string(l.target) + (l.anchor ? "," + std::to_string(l.anchor) : "");
            if (it == articles_.end())
                SayAbout(l.article, l.line, "link to " + to + ": there is no article " + std::to_string(l.target));
            else if (l.anchor != 0 && !it->second.anchors.count(l.anchor))
                SayAbout(l.article, l.line,
                         "link to " + to + ": article " + std::to_string(l.target) + " has no anchor " +
                             std::to_string(l.anchor));
        }
        // Gathered into one message, such as "figures never used: 3, 7", instead of one for each
        // figure.
        std::string unused;
        for (int n = 1; n <= FigureCount; ++n)
            if (!figures_.count(n)) unused += (unused.empty() ? "" : ", ") + std::to_string(n);
        if (!unused.empty()) SayAbout(0, 0, "figures never used: " + unused);
        // A source of exactly the budget passes.
        if (bytes_ > budget_)
            SayAbout(0, 0, std::to_string(bytes_) + " bytes of items, over the budget of " +
                               std::to_string(budget_) + " (a list file holds at most 65535)");
    }

    std::string name_;
    std::size_t budget_;
    int article_ = 0;
    bool lineHasContent_ = false;  // something placed since the last line break
    std::map<int, Article> articles_;
    std::map<int, int> linkCount_;
    std::vector<Link> links_;
    std::set<int> figures_;
    std::size_t bytes_ = 0;
    std::vector<std::string> out_;
};

}  // namespace

std::vector<std::string> LintArticles(std::string_view utf8Source, const std::string& sourceName,
                                      std::size_t itemBudget) {
    return Linter(sourceName, itemBudget).Run(utf8Source);
}

// Both sources go through a full Linter run, but the messages are dropped: only the outlines are
// compared. Articles of the reference come first, in number order, then those that the source
// alone has.
std::vector<std::string> CompareArticles(std::string_view utf8Source, const std::string& sourceName,
                                         std::string_view utf8Reference, const std::string& referenceName) {
    Linter source(sourceName, kArticleItemBudget), reference(referenceName, kArticleItemBudget);
    source.Run(utf8Source);
    reference.Run(utf8Reference);
    const auto mine = source.Outline(), theirs = reference.Outline();
    auto list = [](const std::set<int>& s) {
        std::string r;
        for (int n : s) r += (r.empty() ? "" : ", ") + std::to_string(n);
        return r;
    };
    std::vector<std::string> out;
    for (const auto& [n, a] : theirs) {
        const auto it = mine.find(n);
        if (it == mine.end()) {
            out.push_back(sourceName + ": article " + std::to_string(n) + " is missing (" + referenceName +
                          " has it)");
            continue;
        }
        // With anchors 1, 2 in the source and 1, 3 in the reference, lacking is 3 and extra is 2.
        std::set<int> lacking, extra;
        for (int k : a.second)
            if (!it->second.second.count(k)) lacking.insert(k);
        for (int k : it->second.second)
            if (!a.second.count(k)) extra.insert(k);
        const std::string at = sourceName + ":" + std::to_string(it->second.first) + ": article " + std::to_string(n);
        if (!lacking.empty()) out.push_back(at + ": anchors missing that " + referenceName + " has: " + list(lacking));
        if (!extra.empty()) out.push_back(at + ": anchors that " + referenceName + " lacks: " + list(extra));
    }
    for (const auto& [n, a] : mine)
        if (!theirs.count(n))
            out.push_back(sourceName + ":" + std::to_string(a.first) + ": article " + std::to_string(n) +
                          ": " + referenceName + " has no such article");
    return out;
}

ArticleTotals CountArticles(std::string_view utf8Source) {
    ArticleTotals t;
    std::vector<ListSection> sections;
    std::string error;
    // A source that does not parse gives totals of zero, not a partial count.
    if (!ParseListSource(utf8Source, "", sections, error)) return t;
    t.articles = static_cast<int>(sections.size());
    for (const auto& s : sections) {
        t.lines += static_cast<int>(s.items.size());
        for (const auto& i : s.items) t.bytes += i.size() + 1;
    }
    return t;
}

}  // namespace trv
