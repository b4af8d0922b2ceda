// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/lang_lint.h"

#include <set>

#include "foundation/lang.h"
#include "foundation/texts.h"

namespace trv {

namespace {

using Pair = std::pair<int, int>;

std::string PairText(Pair p) { return std::to_string(p.first) + "," + std::to_string(p.second); }
std::string Quoted(std::string_view cp) { return "\"" + Cp1251ToUtf8(cp) + "\""; }

// "#| S,I ..." names the pair S,I.
bool NotePair(std::string_view note, Pair& p) {
    // Reads "#| 3,12 ..." as the pair 3,12. When it returns false the pair may be half filled, so
    // callers must use it on success only.
    std::size_t i = kSourceNote.size();
    while (i < note.size() && note[i] == ' ') ++i;
    // Reads digits from i onwards and leaves i behind them; no digit at all is a failure. Stopping
    // after five digits keeps the value at 99999 or below, so it cannot overflow.
    auto number = [&](int& v) {
        const std::size_t b = i;
        v = 0;
        while (i < note.size() && note[i] >= '0' && note[i] <= '9' && i - b < 5) v = v * 10 + (note[i++] - '0');
        return i > b;
    };
    if (!number(p.first) || i >= note.size() || note[i] != ',') return false;
    ++i;
    // The second number must end the note or be followed by a blank, so "3,12a" names no pair.
    return number(p.second) && (i == note.size() || note[i] == ' ');
}

// The last item the program uses in each section.
std::map<int, int> LastRegisteredItems() {
    // A section seen for the first time starts at 0, so the maximum comes out right in whatever
    // order the texts are registered.
    std::map<int, int> last;
    for (const TextPair& p : RegisteredTexts()) last[p.section] = std::max(last[p.section], int(p.item));
    return last;
}

// Checks a parsed file against the registered texts: first the language's name, then each
// registered pair, then what the file has beyond them, and last the notes. It keeps a reference to
// the file and pointers to its items, so the LanguageFile must outlive it and stay unchanged.
class LangLinter {
public:
    LangLinter(const LanguageFile& f, const std::string& name) : file_(f), name_(name) {
        // Items are numbered from 1 in the program and from 0 in the vector: items[0] of section 2
        // is the pair 2,1.
        for (const ListSection& s : f.sections)
            for (std::size_t k = 0; k < s.items.size(); ++k) items_[{s.number, int(k) + 1}] = &s.items[k];
    }

    std::vector<std::string> Run() {
        Name();
        // The pair 1,1 is the language's name, which Name has already checked by rules of its own.
        for (const TextPair& p : RegisteredTexts())
            if (!(p.section == 1 && p.item == 1)) Registered(p);
        Unused();
        Notes();
        return std::move(out_);
    }

private:
    const std::string* Item(Pair p) const {
        const auto it = items_.find(p);
        return it == items_.end() ? nullptr : it->second;
    }

    // The line number appears only when file_.lines knows the pair. It is absent for a pair that
    // the file lacks and for a file read in packed form, which brings no lines.
    void Say(Pair p, const std::string& what) {
        std::string m = name_;
        const auto line = file_.lines.find(p);
        if (line != file_.lines.end()) m += ":" + std::to_string(line->second);
        out_.push_back(m + ": section " + std::to_string(p.first) + ", item " + std::to_string(p.second) + ": " +
                       what);
    }

    void Name() {
        const std::string* n = Item({1, 1});
        if (!n) return Say({1, 1}, "the language's name is missing (the main menu's combo shows it)");
        // These just receive the numbers of a redirection; here it matters only whether the name
        // is one. The tests form one chain, so an existing name gets at most one message.
        int s = 0, i = 0;
        if (n->empty()) Say({1, 1}, "the language's name is empty");
        else if (LangRedirection(ShortString(*n), s, i)) Say({1, 1}, "the language's name cannot be a redirection");
        else if (const int room = TextOf(Txt::LanguageName).room; static_cast<int>(n->size()) > room)
            Say({1, 1}, "the language's name has " + std::to_string(n->size()) + " characters; the combo shows " +
                            std::to_string(room) + " at most");
        else if (*n == TextOf(Txt::LanguageName).text) Say({1, 1}, "the name of the built-in language");
    }

    // The text a registered pair resolves to, following redirections as the
    // program does; nullptr after saying what is wrong.
    const std::string* Resolve(const TextPair& p) {
        // Messages name this starting pair even when the trouble lies further along the chain,
        // because it is the text that would not be shown.
        const Pair start{p.section, p.item};
        const std::string* t = Item(start);
        if (!t) {
            Say(start, "missing (the Russian: " + Quoted(p.text) + ")");
            return nullptr;
        }
        // The pairs visited so far, the starting one included. It serves to find loops and to
        // count the redirections.
        std::vector<Pair> chain{start};
        Pair next;
        while (LangRedirection(ShortString(*t), next.first, next.second)) {
            const std::string via = Quoted(*t);
            if (next.first == 0xFFFF || next.second == 0xFFFF) {
                Say(start, "the redirection " + via + " does not name a section and an item");
                return nullptr;
            }
            // Tested before the length, so that a loop is reported as such and not as too many
            // redirections. With 2,1 leading to 2,5 and back, the message shows "2,1 -> 2,5 ->
            // 2,1".
            for (Pair seen : chain)
                if (seen == next) {
                    std::string loop;
                    for (Pair c : chain) loop += PairText(c) + " -> ";
                    Say(start, "the redirections go round in a loop: " + loop + PairText(next));
                    return nullptr;
                }
            // The chain holds one pair more than the redirections already followed, so its size
            // counts the present one too. Exactly kMaxRedirections are allowed.
            if (chain.size() > static_cast<std::size_t>(kMaxRedirections)) {
                Say(start, "more than " + std::to_string(kMaxRedirections) + " redirections in a row");
                return nullptr;
            }
            // A target must be a pair that the program itself uses; being in the file is not
            // enough.
            if (!FindText(next.first, next.second)) {
                Say(start, "redirects to section " + std::to_string(next.first) + ", item " +
                               std::to_string(next.second) + ", which the program does not use");
                return nullptr;
            }
            t = Item(next);
            if (!t) {
                Say(start, "redirects to section " + std::to_string(next.first) + ", item " +
                               std::to_string(next.second) + ", which the file lacks");
                return nullptr;
            }
            chain.push_back(next);
        }
        // Asked only of a pair's own text, so one reached by redirection is not reported again
        // under each pair that leads to it. The text is still returned and checked further.
        if (t->size() <= 4 && !t->empty() && (*t)[0] == '@' && chain.size() == 1)
            Say(start, Quoted(*t) + " begins with \"@\" but is too short for a redirection (\"@ S I\"): "
                                    "it is shown as it is");
        return t;
    }

    // The length is checked after redirections are followed, against the room of this pair and not
    // of the target. The same text may thus fit one caption and be too long for another.
    void Registered(const TextPair& p) {
        const std::string* t = Resolve(p);
        if (!t) return;
        const Pair at{p.section, p.item};
        if (t->empty()) return Say(at, "empty: not translated (the Russian: " + Quoted(p.text) + ")");
        // A room of 0 means that there is no limit.
        if (p.room > 0 && static_cast<int>(t->size()) > p.room)
            Say(at, std::to_string(t->size()) + " characters, but the caption has room for " +
                        std::to_string(p.room) + ": shorten it");
    }

    void Unused() {
        const std::map<int, int> last = LastRegisteredItems();
        for (const ListSection& s : file_.sections) {
            const auto l = last.find(s.number);
            if (l == last.end()) {
                std::string m = name_;
                const auto line = file_.lines.find({s.number, 1});
                if (line != file_.lines.end()) m += ":" + std::to_string(line->second - 1);
                out_.push_back(m + ": section " + std::to_string(s.number) + ": the program uses no text of this section");
                continue;
            }
            // Past the last used item everything is surplus, so the first such item is reported
            // and the loop stops. Below it an unused pair must keep its line, since items are
            // numbered by counting lines, but the line has to be empty.
            for (std::size_t k = 1; k <= s.items.size(); ++k) {
                const Pair p{s.number, int(k)};
                if (int(k) > l->second) {
                    Say(p, "the program does not use this pair (its last item in the section is " +
                               std::to_string(l->second) + ")");
                    break;
                }
                if (!FindText(p.first, p.second) && !s.items[k - 1].empty())
                    Say(p, "the program does not use this pair: leave the line empty");
            }
        }
    }

    void Notes() {
        // A line whose note says 2,5 but which now stands at 2,4 shows that a line above it was
        // lost; at 2,6 one was added.
        for (const auto& [at, noted] : file_.noted)
            if (at != noted)
                Say(at, "the note above the line names " + PairText(noted) +
                            ": a line was added or removed before it");
    }

    const LanguageFile& file_;
    std::string name_;
    std::map<Pair, const std::string*> items_;
    std::vector<std::string> out_;
};


}  // namespace

// Parses the source first and, if that succeeds, walks it a second time to record the line of each
// item and the pair named in the note above it. Clearing the file first keeps nothing of an
// earlier one.
bool ParseLanguageSource(std::string_view utf8, const std::string& name, LanguageFile& file, std::string& error) {
    file = {};
    if (!ParseListSource(utf8, name, file.sections, error)) return false;
    // Where each item stands, walking the lines as the parser does.
    int section = 0, item = 0, lineNo = 0;
    Pair note{0, 0};
    bool hasNote = false;
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t eol = utf8.find('\n', pos);
        if (eol == std::string_view::npos) eol = utf8.size();
        const std::string_view line = utf8.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNo;
        if (IsSourceNote(line)) {
            // Each note replaces the one before, and a note that names no pair cancels it, so only
            // the note directly above an item counts.
            hasNote = NotePair(line, note);
            continue;
        }
        if (line.substr(0, 3) == "## ") {
            // A heading restarts the item count and drops a note standing above it, which belongs
            // to no item of the new section.
            section = std::stoi(std::string(line.substr(3)));
            item = 0;
            hasNote = false;
            continue;
        }
        // An empty line is an item too and takes its number; the first one after a heading is 1.
        file.lines[{section, ++item}] = lineNo;
        if (hasNote) file.noted[{section, item}] = note;
        hasNote = false;
    }
    return true;
}

// The ending decides the format: ".txt", in lower case, is a source, and anything else is read as
// a packed list file. The packed form fills only the sections, so messages about it carry no lines
// and the check of the notes finds nothing to compare.
bool ReadLanguageFile(const std::string& path, LanguageFile& file, std::string& error) {
    file = {};
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".txt") == 0) {
        std::string bytes;
        // The parse is skipped when reading fails, which leaves the reading error in place.
        return ReadWholeFile(path, bytes, error) && ParseLanguageSource(bytes, path, file, error);
    }
    return ReadListFile(path, file.sections, error);
}

std::vector<std::string> LintLanguage(const LanguageFile& file, const std::string& name) {
    return LangLinter(file, name).Run();
}

std::vector<std::string> LintLanguageFile(const std::string& path) {
    LanguageFile file;
    std::string error;
    // A file that cannot be read gives its error as the only message, so callers need not tell the
    // two cases apart.
    if (!ReadLanguageFile(path, file, error)) return {error};
    return LintLanguage(file, path);
}

// The bytes cover every item, while pairs and redirections count just the items that the program
// uses. A used "abc" and an unused empty line add 5 bytes and one pair.
LanguageTotals CountLanguage(const LanguageFile& file) {
    LanguageTotals t;
    for (const ListSection& s : file.sections)
        for (std::size_t k = 0; k < s.items.size(); ++k) {
            t.bytes += s.items[k].size() + 1;
            if (!FindText(s.number, int(k) + 1)) continue;
            ++t.pairs;
            int a = 0, b = 0;
            if (LangRedirection(ShortString(s.items[k]), a, b)) ++t.redirections;
        }
    return t;
}

// Writes a complete source with a note above each item. Without translations the item lines stay
// empty; with them the existing texts are filled in, so an older file can be carried over to the
// present set of texts.
std::string LanguageTemplate(const LanguageFile* translations) {
    std::map<Pair, const std::string*> have;
    // The map points into translations, which is not changed here.
    if (translations)
        for (const ListSection& s : translations->sections)
            for (std::size_t k = 0; k < s.items.size(); ++k) have[{s.number, int(k) + 1}] = &s.items[k];
    std::string out =
        "#| Torvinka's interface texts: the source of a language file.\n"
        "#| Pack it with `trvtool pack THIS.txt TRK.L01` (any two digits) and check it\n"
        "#| with `trvtool lint-lang THIS.txt`. Every line after \"## N\" is the next item\n"
        "#| of section N; a line starting with \"#|\" is a note and is not packed.\n"
        "#| Under each note write the translation of the Russian text it quotes, keeping\n"
        "#| the blanks at its ends. \"(room N)\": a caption of at most N characters.\n"
        "#| \"@ S I\" instead of a text shows the text of section S, item I.\n"
        "#| Leave the lines marked \"not used\" empty.\n";
    const std::map<int, int> last = LastRegisteredItems();
    for (const auto& [section, lastItem] : last) {
        out += "## " + std::to_string(section) + "\n";
        // Runs through the gaps as well: each number up to the last used one needs its line, or
        // the items after a gap would move up.
        for (int item = 1; item <= lastItem; ++item) {
            const TextPair* p = FindText(section, item);
            out += std::string(kSourceNote) + " " + PairText({section, item}) + " ";
            if (!p) {
                // The first line feed ends the note and the second is the empty item itself. A
                // text that the translations hold for an unused pair is not carried over.
                out += "not used: leave the line empty\n\n";
                continue;
            }
            out += std::string(p->where);
            if (p->room > 0) out += " (room " + std::to_string(p->room) + ")";
            out += ": " + Quoted(p->text) + "\n";
            const auto it = have.find({section, item});
            // The texts are held in code page 1251 and the source is UTF-8. When there is no
            // translation, the line feed below still makes the empty item.
            if (it != have.end()) out += Cp1251ToUtf8(*it->second);
            out += "\n";
        }
    }
    return out;
}

}  // namespace trv
