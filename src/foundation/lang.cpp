// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/lang.h"

#include "foundation/dialogs.h"
#include "foundation/places.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace trv {

bool LangActive = false;
STAR LangList;
bool ArticlesLoaded = false;
STAR ArticleList;

// The built-in texts until the main menu's first refill.
ShortString TxtCompute(TextOf(Txt::SharedCompute).text);
ShortString MsgWholeWrong(TextOf(Txt::SharedWholeWrong).text);
ShortString MsgEnterAnswer(TextOf(Txt::SharedEnterAnswer).text);
ShortString MsgRight(TextOf(Txt::SharedRight).text);
ShortString MsgWrong(TextOf(Txt::SharedWrong).text);
ShortString MsgNoPlus(TextOf(Txt::SharedNoPlus).text);
ShortString TxtAny(TextOf(Txt::SharedAny).text);
ShortString TxtAnswer(TextOf(Txt::SharedAnswer).text);
ShortString TxtFindReal(TextOf(Txt::SharedFindReal).text);
ShortString TxtRootsOf(TextOf(Txt::SharedRootsOf).text);
ShortString TxtFindRoots = TxtFindReal + " " + TxtRootsOf;
ShortString TxtYes;
ShortString TxtNo;

namespace {

bool FileExists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(name, ec);
}

// The usable "TRK.L*" files of the current directory. Sorted by name: the order of
// a directory listing differs between machines, and the combo box and the loaded
// files must agree.
std::vector<std::string> UsableLanguageFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    const std::filesystem::path dir = Places().dataDir.empty() ? std::filesystem::path(".") : Places().dataDir;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("TRK.L", 0) != 0) continue;
        std::error_code fec;
        if (!it->is_regular_file(fec) || fec) continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> usable;
    for (const std::string& n : names)
        if (LangFileValid(DataFilePath(n))) usable.push_back(n);
    return usable;
}

// Word k (1-based) of t, blank-separated, cut to 6 characters and read as a
// number; 65535 (a pair no file holds) when it is not a number in 0..65535.
int RedirectWord(const ShortString& t, int k) {
    std::size_t i = 0;
    const std::string_view s = t.view();
    for (int w = 1;; ++w) {
        while (i < s.size() && s[i] == ' ') ++i;
        const std::size_t b = i;
        while (i < s.size() && s[i] != ' ') ++i;
        if (w == k) {
            int v = 0;
            if (i > b && TryStrToInt(ShortString(s.substr(b, std::min<std::size_t>(i - b, 6))), v) && v >= 0 &&
                v <= 0xFFFF)
                return v;
            return 0xFFFF;
        }
        if (i >= s.size()) return 0xFFFF;
    }
}

std::uint16_t Pair16(int v) { return v >= 0 && v <= 0xFFFF ? static_cast<std::uint16_t>(v) : 0; }

}  // namespace

ShortString ArticleFileName(int n) {
    ShortString digits = IntToStr(n);
    if (n < 10) digits = "0" + digits;
    return "TRV.F" + digits;
}

bool LangFileValid(std::string_view fileName) {
    if (!StarFileValid(fileName)) return false;
    std::string_view tail = fileName.size() >= 2 ? fileName.substr(fileName.size() - 2) : fileName;
    while (!tail.empty() && tail.front() == ' ') tail.remove_prefix(1);
    int v = 0;
    return TryStrToInt(ShortString(tail), v) && v >= 0;
}

int LangCount() { return static_cast<int>(UsableLanguageFiles().size()); }

ShortString LangFileName(int n) {
    if (n <= 0) return ShortString();
    const auto files = UsableLanguageFiles();
    if (static_cast<std::size_t>(n) > files.size()) return ShortString();
    return ShortString(files[n - 1]);
}

ShortString LangName(int n) {
    const ShortString name = LangFileName(n);
    if (name.empty()) return ShortString();
    STAR temp;
    StarLoadFromFile(temp, DataFilePath(name.str()));
    const ShortString result = temp.State == kStarReady ? StarFirstItem(temp, 1) : ShortString();
    StarFree(temp);
    return result;
}

void LangSelect(int n) {
    StarFree(LangList);
    LangActive = false;
    if (n > 0) {
        const ShortString lang = LangFileName(n);
        if (lang.empty()) {
            // Gone since the combo was filled: one window, then the built-in
            // texts, rather than a window for every text of every caption.
            ShowStop("Файл не найден!"_cp);
        } else {
            StarLoadFromFile(LangList, DataFilePath(lang.str()));
        }
        // A file that held no sections loads nothing: the built-in texts stay.
        LangActive = LangList.State == kStarReady;
        if (!LangActive) n = 0;
    }
    if (ArticlesLoaded) StarFree(ArticleList);
    const std::string articles = DataFilePath(ArticleFileName(n).str());
    ArticlesLoaded = FileExists(articles) && StarFileValid(articles);
    if (ArticlesLoaded) {
        StarLoadFromFile(ArticleList, articles);
        // A file of two zero counts is consistent but loads nothing.
        ArticlesLoaded = ArticleList.State == kStarReady;
    }
}

bool LangRedirection(const ShortString& t, int& section, int& item) {
    if (t.size() <= 4 || t[0] != '@') return false;
    section = RedirectWord(t, 2);
    item = RedirectWord(t, 3);
    return true;
}

ShortString LangLookup(const ShortString& defaultText, int section, int item) {
    if (!LangActive) return defaultText;
    // A chain of redirections ends after kMaxRedirections steps or when it comes
    // back to a pair already visited; both yield "".
    std::pair<int, int> visited[kMaxRedirections + 1];
    visited[0] = {section, item};
    ShortString t = StarGetItem(LangList, Pair16(section), Pair16(item));
    std::pair<int, int> next;
    for (int steps = 0; LangRedirection(t, next.first, next.second); ++steps) {
        if (steps == kMaxRedirections) return ShortString();
        for (int k = 0; k <= steps; ++k)
            if (visited[k] == next) return ShortString();
        visited[steps + 1] = next;
        t = StarGetItem(LangList, Pair16(next.first), Pair16(next.second));
    }
    return t;
}

ShortString LangText(Txt text) {
    const TextPair& p = TextOf(text);
    if (!LangActive) return ShortString(p.text);
    return LangLookup(ShortString(), p.section, p.item);
}

void RefillSharedTexts() {
    TxtCompute = LangText(Txt::SharedCompute);
    MsgWholeWrong = LangText(Txt::SharedWholeWrong);
    MsgEnterAnswer = LangText(Txt::SharedEnterAnswer);
    MsgRight = LangText(Txt::SharedRight);
    MsgWrong = LangText(Txt::SharedWrong);
    MsgNoPlus = LangText(Txt::SharedNoPlus);
    TxtAny = LangText(Txt::SharedAny);
    TxtAnswer = LangText(Txt::SharedAnswer);
    TxtFindReal = LangText(Txt::SharedFindReal);
    TxtRootsOf = LangText(Txt::SharedRootsOf);
    TxtFindRoots = TxtFindReal + " " + TxtRootsOf;
    TxtYes = LangText(Txt::SharedYes);
    TxtNo = LangText(Txt::SharedNo);
}

}  // namespace trv
