// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// trvtool: packs UTF-8 text sources into list files, unpacks them and checks them.
//   trvtool pack SOURCE.txt OUT   refuses a faulty source with file, line and reason
//   trvtool unpack FILE           writes the source text to standard output
//   trvtool check FILE            consistency, sections, item counts, the longest item
//   trvtool lint SOURCE.txt [--like REFERENCE.txt]
//                                 checks an article source (article_lint.h); another
//                                 language's articles also against the Russian ones
//                                 (TRV.F00.txt beside it unless named)
//   trvtool lang-template [FILE]  writes the source of a language file with every
//                                 interface text, FILE's translations kept
//   trvtool lint-lang FILE        checks a language file or its source (lang_lint.h)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "common/article_lint.h"
#include "common/lang_lint.h"
#include "foundation/list_source.h"

namespace {

// The usage text goes to standard error, so it cannot mix with redirected output. The exit code 2
// sets a wrong command line apart from the 1 that a failed command returns.
int Usage() {
    std::fprintf(stderr,
                 "usage: trvtool pack SOURCE.txt OUT\n"
                 "       trvtool unpack FILE\n"
                 "       trvtool check FILE\n"
                 "       trvtool lint SOURCE.txt [--like TRV.F00.txt]\n"
                 "       trvtool lang-template [LANGUAGE]\n"
                 "       trvtool lint-lang LANGUAGE\n");
    return 2;
}

int Pack(const std::string& source, const std::string& out) {
    // Binary mode hands the packer the bytes exactly as stored, with no translation of line ends
    // on any platform.
    std::ifstream f(source, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "trvtool: %s: cannot open\n", source.c_str());
        return 1;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::string error;
    if (!trv::PackListSource(text, source, out, error)) {
        std::fprintf(stderr, "trvtool: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int Unpack(const std::string& file) {
    std::vector<trv::ListSection> sections;
    std::string error, text;
    // The second step runs only if the first succeeded, so error holds the reason of whichever
    // failed. The text is complete before anything is written, so a damaged file leaves standard
    // output empty.
    if (!trv::ReadListFile(file, sections, error) || !trv::ListSource(sections, text, error)) {
        std::fprintf(stderr, "trvtool: %s\n", error.c_str());
        return 1;
    }
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Output may sit in a buffer, so it is flushed before the stream is tested. A full disk then
    // shows up as exit code 1.
    std::cout.flush();
    return std::cout ? 0 : 1;
}

int Check(const std::string& file) {
    std::vector<trv::ListSection> sections;
    std::string error;
    if (!trv::ReadListFile(file, sections, error)) {
        // Damage is the result this command is asked for, so it goes to standard output, unlike
        // the errors of Pack and Unpack.
        std::printf("%s: damaged: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    std::size_t items = 0, bytes = 0, longest = 0, longestSection = 0, longestItem = 0, highest = 0;
    for (const auto& s : sections) {
        items += s.items.size();
        // The highest number can exceed the count when numbers are skipped: sections 1, 2 and 5
        // are reported as 3 present, highest 5.
        if (s.number > highest) highest = s.number;
        for (std::size_t k = 0; k < s.items.size(); ++k) {
            // One byte is added per item, so empty items count too: lengths 3, 0 and 5 give 4 + 1
            // + 6 = 11.
            bytes += s.items[k].size() + 1;
            // A longestSection of 0 means no item has been taken yet, so the first one is accepted
            // even when empty. This relies on section numbers starting above 0. A tie keeps the
            // earlier item: lengths 4, 7, 7 report item 2.
            if (s.items[k].size() > longest || longestSection == 0) {
                longest = s.items[k].size();
                longestSection = s.number;
                longestItem = k + 1;
            }
        }
    }
    std::printf("%s: consistent\n", file.c_str());
    std::printf("sections: %zu present, highest %zu; items: %zu; data: %zu bytes\n", sections.size(), highest,
                items, bytes);
    for (const auto& s : sections) std::printf("  section %u: %zu items\n", unsigned(s.number), s.items.size());
    if (longestSection != 0)
        std::printf("longest item: %zu characters (section %zu, item %zu)\n", longest, longestSection, longestItem);
    return 0;
}

bool ReadText(const std::string& file, std::string& text) {
    std::string error;
    if (trv::ReadWholeFile(file, text, error)) return true;
    std::fprintf(stderr, "trvtool: %s\n", error.c_str());
    return false;
}

// The Russian source a translation is held against: the one named, or
// TRV.F00.txt beside a TRV.Fnn.txt of another language.
std::string ReferenceFor(const std::string& source, const std::string& named) {
    // A named reference is returned without a look at the disk. If it cannot be read, Lint fails,
    // whereas a missing neighbour only skips the comparison.
    if (!named.empty()) return named;
    const std::filesystem::path p(source);
    const std::string name = p.filename().string();
    // Eleven characters are "TRV.F" (5), two more, and ".txt" (4), so TRV.F01.txt passes. The
    // length is tested first because substr(7) throws on a name shorter than 7. The Russian source
    // is excluded so that it is not compared with itself.
    if (name.size() != 11 || name.rfind("TRV.F", 0) != 0 || name.substr(7) != ".txt" || name == "TRV.F00.txt")
        return std::string();
    const std::filesystem::path ref = p.parent_path() / "TRV.F00.txt";
    std::error_code ec;
    return std::filesystem::exists(ref, ec) ? ref.string() : std::string();
}

int Lint(const std::string& source, const std::string& like) {
    std::string text;
    if (!ReadText(source, text)) return 1;
    std::vector<std::string> problems = trv::LintArticles(text, source);
    const std::string reference = ReferenceFor(source, like);
    if (!reference.empty()) {
        std::string ref;
        if (!ReadText(reference, ref)) return 1;
        // Findings of the comparison join those of the article check, so one run prints both
        // kinds, and either kind makes the exit code 1.
        for (std::string& p : trv::CompareArticles(text, source, ref, reference)) problems.push_back(std::move(p));
    }
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    if (!problems.empty()) return 1;
    const trv::ArticleTotals t = trv::CountArticles(text);
    // The string built for the last argument is a temporary that lives until the end of this whole
    // statement, so its c_str() stays valid during the printf.
    std::printf("%s: %d articles, %d lines, %zu bytes of items (budget %zu)%s: no problems\n", source.c_str(),
                t.articles, t.lines, t.bytes, trv::kArticleItemBudget,
                reference.empty() ? "" : (", the articles and anchors of " + reference).c_str());
    return 0;
}

int LangTemplate(const char* existing) {
    trv::LanguageFile file;
    if (existing) {
        std::string error;
        if (!trv::ReadLanguageFile(existing, file, error)) {
            std::fprintf(stderr, "trvtool: %s\n", error.c_str());
            return 1;
        }
    }
    // Without a file a null pointer is passed, and the template is made with no translations to
    // keep. A file that cannot be read has already returned above, so no partial template is
    // written.
    const std::string text = trv::LanguageTemplate(existing ? &file : nullptr);
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    return std::cout ? 0 : 1;
}

int LintLang(const std::string& path) {
    trv::LanguageFile file;
    std::string error;
    if (!trv::ReadLanguageFile(path, file, error)) {
        // As in Check, an unreadable file counts as a finding and is printed where the problems
        // go.
        std::printf("%s\n", error.c_str());
        return 1;
    }
    const std::vector<std::string> problems = trv::LintLanguage(file, path);
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    if (!problems.empty()) return 1;
    const trv::LanguageTotals t = trv::CountLanguage(file);
    std::printf("%s: %d pairs (%d of them redirections), %zu bytes of items (a list file holds 65535): "
                "no problems\n",
                path.c_str(), t.pairs, t.redirections, t.bytes);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // argc includes the program name, so "trvtool pack a b" has 4. The counts below are exact, and
    // a missing or extra argument falls through to the usage text.
    if (argc < 2) return Usage();
    const std::string cmd = argv[1];
    if (cmd == "pack" && argc == 4) return Pack(argv[2], argv[3]);
    if (cmd == "unpack" && argc == 3) return Unpack(argv[2]);
    if (cmd == "check" && argc == 3) return Check(argv[2]);
    // The empty second argument leaves the choice of a reference to ReferenceFor.
    if (cmd == "lint" && argc == 3) return Lint(argv[2], "");
    if (cmd == "lint" && argc == 5 && std::string(argv[3]) == "--like") return Lint(argv[2], argv[4]);
    // At least 2 arguments are certain here, so this accepts the command alone or with one file.
    if (cmd == "lang-template" && argc <= 3) return LangTemplate(argc == 3 ? argv[2] : nullptr);
    if (cmd == "lint-lang" && argc == 3) return LintLang(argv[2]);
    return Usage();
}
