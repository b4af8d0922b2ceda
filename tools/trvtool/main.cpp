// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// trvtool: packs UTF-8 text sources into list files, unpacks them and checks them.
//   trvtool pack SOURCE.txt OUT   refuses a faulty source with file, line and reason
//   trvtool unpack FILE           writes the source text to standard output
//   trvtool check FILE            consistency, sections, item counts, the longest item
//   trvtool lint SOURCE.txt       checks an article source (article_lint.h)
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "common/article_lint.h"
#include "foundation/list_source.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: trvtool pack SOURCE.txt OUT\n"
                 "       trvtool unpack FILE\n"
                 "       trvtool check FILE\n"
                 "       trvtool lint SOURCE.txt\n");
    return 2;
}

int Pack(const std::string& source, const std::string& out) {
    std::ifstream f(source, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "trvtool: %s: cannot open\n", source.c_str());
        return 1;
    }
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
    if (!trv::ReadListFile(file, sections, error) || !trv::ListSource(sections, text, error)) {
        std::fprintf(stderr, "trvtool: %s\n", error.c_str());
        return 1;
    }
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    return std::cout ? 0 : 1;
}

int Check(const std::string& file) {
    std::vector<trv::ListSection> sections;
    std::string error;
    if (!trv::ReadListFile(file, sections, error)) {
        std::printf("%s: damaged: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    std::size_t items = 0, bytes = 0, longest = 0, longestSection = 0, longestItem = 0, highest = 0;
    for (const auto& s : sections) {
        items += s.items.size();
        if (s.number > highest) highest = s.number;
        for (std::size_t k = 0; k < s.items.size(); ++k) {
            bytes += s.items[k].size() + 1;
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

int Lint(const std::string& source) {
    std::ifstream f(source, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "trvtool: %s: cannot open\n", source.c_str());
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const std::vector<std::string> problems = trv::LintArticles(text, source);
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    if (!problems.empty()) return 1;
    const trv::ArticleTotals t = trv::CountArticles(text);
    std::printf("%s: %d articles, %d lines, %zu bytes of items (budget %zu): no problems\n", source.c_str(),
                t.articles, t.lines, t.bytes, trv::kArticleItemBudget);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string cmd = argv[1];
    if (cmd == "pack" && argc == 4) return Pack(argv[2], argv[3]);
    if (cmd == "unpack" && argc == 3) return Unpack(argv[2]);
    if (cmd == "check" && argc == 3) return Check(argv[2]);
    if (cmd == "lint" && argc == 3) return Lint(argv[2]);
    return Usage();
}
