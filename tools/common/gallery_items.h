// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula gallery's list: reading test/fixtures/gallery_formulas.txt and
// drawing one entry with the formula engine. Shared by the gallery tool, the
// benchmarks and the tests; it needs only the core.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "drawing/composite.h"
#include "drawing/draw_state.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"

namespace trv::gallery {

// Reads a tab-separated list into Items and draws them. Load makes one Item per line, Put chooses
// the drawing routine by the kind and fetches its arguments with Arg and Text, and Label shows the
// entry as plain text. Entries made of several pieces are chained through the global PenX, which
// each call leaves where the next piece begins, so the order of those calls matters.
struct Item {
    std::string kind;
    std::vector<std::string> args;
};

// A file that cannot be opened gives an empty list, the same as a file without entries. Lines that
// are empty or start with "# " are skipped.
inline std::vector<Item> Load(const std::string& path) {
    std::vector<Item> items;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.rfind("# ", 0) == 0) continue;
        Item it;
        std::size_t start = 0;
        for (;;) {
            // "frac\t1\t2" gives the kind "frac" and the arguments "1" and "2". Two tabs in a row
            // keep an empty argument, so the later ones hold their positions.
            const std::size_t tab = line.find('\t', start);
            const std::string part = line.substr(start, tab == std::string::npos ? tab : tab - start);
            // The test of start keeps a line that begins with a tab from taking its second field
            // as the kind.
            if (it.kind.empty() && start == 0)
                it.kind = part;
            else
                it.args.push_back(part);
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        items.push_back(std::move(it));
    }
    return items;
}

inline std::string Label(const Item& it) {
    std::string s = it.kind;
    for (const auto& a : it.args) s += "  " + a;
    return s;
}

// A missing argument reads as 0, and so does one that does not start with a number.
inline int Arg(const Item& it, std::size_t i) {
    return i < it.args.size() ? std::atoi(it.args[i].c_str()) : 0;
}
inline ShortString Text(const Item& it, std::size_t i) {
    return i < it.args.size() ? ShortString(it.args[i]) : ShortString();
}

// Draws (or measures) one entry with the top-left of its line at (x, y); the
// fraction bars fall near the middle of that line.
inline void Put(const Item& it, int x, int y, int size, bool draw) {
    const int h = TextH(size, "2");
    // A kind that matches no branch draws nothing.
    const std::string& k = it.kind;
    if (k == "markup") PutMarkup(x, y, size, draw, Text(it, 0));
    else if (k == "greek") PutGreekText(x, y, size, draw, Text(it, 0));
    else if (k == "powers") PutPowers(x, y, size, draw, Text(it, 0));
    else if (k == "frac") PutFrac(x, y, size, draw, Arg(it, 0), Arg(it, 1));
    else if (k == "mixed") PutMixed(x, y, size, draw, Arg(it, 0), Arg(it, 1));
    else if (k == "coef") {
        PutText(x, y, size, draw, "3");
        PutCoef(PenX, y, size, draw, Arg(it, 0) != 0, Arg(it, 1), Arg(it, 2));
        PutText(PenX, y, size, draw, "x");
    } else if (k == "fracexp") {
        PutText(x, y, size, draw, "a");
        PutFracExp(PenX, y, size, draw, Arg(it, 0), Arg(it, 1));
    } else if (k == "binom" || k == "trinom") {
        // The builder fills s with the text of the polynomial, and PutPowers then draws it.
        ShortString s;
        if (k == "binom") BinomText(Arg(it, 0), Arg(it, 1), "x", s);
        else TrinomText(Arg(it, 0), Arg(it, 1), Arg(it, 2), "x", s);
        PutPowers(x, y, size, draw, s);
    } else if (k == "markupfrac") PutMarkupFrac(x, y, size, draw, Text(it, 0), Text(it, 1));
    else if (k == "textfrac") PutTextFrac(x, y, size, Text(it, 0), Text(it, 1), draw);
    else if (k == "powersfrac") PutPowersFrac(x, y, size, draw, Text(it, 0), Text(it, 1));
    else if (k == "roottext") PutRootText(x, y, size, draw, Text(it, 0));
    else if (k == "rootoftext") PutRootOfText(x, y, size, size - 2, LineW, Text(it, 0), Text(it, 1), draw);
    else if (k == "brace") {
        // A missing, zero or negative count still gives a brace of one line.
        const int lines = Arg(it, 0) > 0 ? Arg(it, 0) : 1;
        // Centres the block on the entry's own line: with 3 lines and h = 20 it starts 20 above y,
        // and the middle line falls at y.
        const int top = y - (lines - 1) * h / 2;
        PutBrace(x, top, lines * h, LineW, true, draw);
        // Kept because PutMarkup moves PenX, while all the rows must start at the same x.
        const int bx = PenX;
        for (int i = 0; i < lines; ++i) PutMarkup(bx + h / 4, top + i * h, size, draw, "x^2^ + 1");
    } else if (k == "sign") {
        PutText(x, y, size, draw, "a");
        PutSign(PenX, y, size, draw, 1, Arg(it, 0));
        PutText(PenX, y, size, draw, "b");
    } else if (k == "plusminus") {
        PutText(x, y, size, draw, "x = ");
        PutPlusMinus(PenX, y, size, draw);
        PutText(PenX, y, size, draw, "2");
    }
}

}  // namespace trv::gallery
