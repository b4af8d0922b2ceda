// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/lang.h"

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

ShortString TxtCompute = "Вычислить:  "_cp;
ShortString MsgWholeWrong = "Ошибочна целая часть дроби!"_cp;
ShortString MsgEnterAnswer = "Введите ответ!"_cp;
ShortString MsgRight = "В е р н о"_cp;
ShortString MsgWrong = "  Не верно !"_cp;
ShortString MsgNoPlus = "Знак \"+\" в записи чисел не ставят!"_cp;
ShortString TxtAny = "любой"_cp;
ShortString TxtAnswer = "Ответ: "_cp;
ShortString TxtFindReal = "Найти действительные"_cp;
ShortString TxtRootsOf = "корни уравнения"_cp;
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
    if (LangActive) StarFree(LangList);
    LangActive = n > 0;
    if (ArticlesLoaded) StarFree(ArticleList);
    const std::string articles = DataFilePath(ArticleFileName(n).str());
    ArticlesLoaded = FileExists(articles) && StarFileValid(articles);
    if (ArticlesLoaded) {
        StarLoadFromFile(ArticleList, articles);
        // A file of two zero counts is consistent but loads nothing.
        ArticlesLoaded = ArticleList.State == kStarReady;
    }
    const ShortString lang = LangFileName(n);
    if (!lang.empty() && FileExists(DataFilePath(lang.str()))) StarLoadFromFile(LangList, DataFilePath(lang.str()));
}

ShortString LangText(const ShortString& defaultText, int section, int item) {
    if (!LangActive) return defaultText;
    // A chain of redirections ends after kMaxRedirections steps or when it comes
    // back to a pair already visited; both yield "".
    std::pair<int, int> visited[kMaxRedirections + 1];
    visited[0] = {section, item};
    ShortString t = StarGetItem(LangList, Pair16(section), Pair16(item));
    for (int steps = 0; t.size() > 4 && t[0] == '@'; ++steps) {
        if (steps == kMaxRedirections) return ShortString();
        const std::pair<int, int> next{RedirectWord(t, 2), RedirectWord(t, 3)};
        for (int k = 0; k <= steps; ++k)
            if (visited[k] == next) return ShortString();
        visited[steps + 1] = next;
        t = StarGetItem(LangList, Pair16(next.first), Pair16(next.second));
    }
    return t;
}

void RefillSharedTexts() {
    TxtCompute = LangText("Вычислить:  "_cp, 6, 2);
    MsgWholeWrong = LangText("Ошибочна целая часть дроби!"_cp, 6, 3);
    MsgEnterAnswer = LangText("Введите ответ!"_cp, 7, 3);
    MsgRight = LangText("В е р н о"_cp, 7, 4);
    MsgWrong = LangText("  Не верно !"_cp, 7, 2);
    MsgNoPlus = LangText("Знак \"+\" в записи чисел не ставят!"_cp, 6, 4);
    TxtAny = LangText("любой"_cp, 7, 5);
    TxtAnswer = LangText("Ответ: "_cp, 8, 7);
    TxtFindReal = LangText("Найти действительные"_cp, 5, 9);
    TxtRootsOf = LangText("корни уравнения"_cp, 5, 10);
    TxtFindRoots = TxtFindReal + " " + TxtRootsOf;
    TxtYes = LangText("Да"_cp, 6, 5);
    TxtNo = LangText("Нет"_cp, 6, 6);
}

}  // namespace trv
