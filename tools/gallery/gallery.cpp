// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// gallery OUT.png SIZE... [--list FILE] [--items FIRST-LAST]
// gallery --figures OUTDIR SIZE...   (the article figures, see figure_pages.cpp)
// Draws the formula gallery on a QtCanvas, one column per font size, so the
// engine's output can be judged by eye. Runs headless (offscreen platform).
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/draw_state.h"
#include "drawing/primitives.h"
#include "figure_pages.h"
#include "common/gallery_items.h"
#include "platform/qt/qt_canvas.h"

using namespace trv;

namespace {
// Draws the chosen formulas as a table in one PNG, a row for each formula and a column for each
// font size. main parses the arguments, or hands over to FigurePages, then loads the list and
// keeps the items in range. It goes through the items twice with gallery::Put: first to learn the
// column widths and the page height, then, on the resized canvas, to paint. Both passes must use
// the same fonts, RowHeight and header height, or the painted rows would not fit the measured
// page.
std::string DefaultList() {
    std::string here = __FILE__;  // .../tools/gallery/gallery.cpp
    const std::size_t cut = here.rfind("/tools/gallery/");
    return (cut == std::string::npos ? std::string(".") : here.substr(0, cut)) +
           "/test/fixtures/gallery_formulas.txt";
}

// Depends on the size and the selected font, not on the formula. A digit height of 20 gives 66,
// and the formula is then placed 22 below the top of its row.
int RowHeight(int size) { return 3 * TextH(size, "2") + 6; }
}  // namespace

int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform plugin when constructed. A
    // value the user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc >= 4 && std::string(argv[1]) == "--figures") {
        std::vector<int> sizes;
        for (int i = 3; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
        return FigurePages(argv[2], sizes);
    }
    std::string out, list = DefaultList();
    std::vector<int> sizes;
    int first = 1, last = 1 << 30;  // 1-based, inclusive
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--list" && i + 1 < argc) list = argv[++i];
        else if (a == "--items" && i + 1 < argc) {
            const std::string r = argv[++i];
            const std::size_t dash = r.find('-');
            // atoi stops at the dash, so "5-12" gives 5 and 12, while "7" alone selects just item
            // 7.
            first = std::atoi(r.c_str());
            last = dash == std::string::npos ? first : std::atoi(r.c_str() + dash + 1);
        }
        else if (out.empty()) out = a;
        else sizes.push_back(std::atoi(a.c_str()));
    }
    if (out.empty() || sizes.empty()) {
        std::fprintf(stderr, "usage: gallery OUT.png SIZE... [--list FILE] [--items FIRST-LAST]\n");
        return 2;
    }
    auto all = gallery::Load(list);
    std::vector<gallery::Item> items;
    for (int i = 1; i <= static_cast<int>(all.size()); ++i)
        if (i >= first && i <= last) items.push_back(all[i - 1]);
    // Also reached when --items picks nothing out of a list that does have formulas.
    if (items.empty()) {
        std::fprintf(stderr, "gallery: no formulas in %s\n", list.c_str());
        return 1;
    }

    // Measure first: the width of each column and the height of the page.
    QtCanvas canvas(1, 1);
    CurCanvas = &canvas;
    const int labelSize = 8;
    int labelW = 0;
    canvas.SetFontName("MS Sans Serif");
    // Measured in the font and size the labels are painted with later; the column must hold the
    // widest one.
    for (const auto& it : items) labelW = std::max(labelW, TextW(labelSize, ShortString(gallery::Label(it))));
    labelW += 16;
    canvas.SetFontName("Times New Roman");
    std::vector<int> colW;
    int height = 0;
    for (int size : sizes) {
        // The 30 is the band for the "size N" heading; the painting pass starts its rows at the
        // same y.
        int w = 0, h = 30;
        for (const auto& it : items) {
            // Placed at x = 0, the formula leaves PenX at its right end, so PenX is its width. A
            // widest formula of 200 gives a column of 260, in which the formulas start at 10 and
            // the rules end at 250.
            gallery::Put(it, 0, 0, size, false);
            w = std::max(w, PenX);
            h += RowHeight(size);
        }
        colW.push_back(w + 60);
        height = std::max(height, h);
    }
    int width = labelW;
    for (int w : colW) width += w;
    canvas.Resize(width, height);
    CurCanvas = &canvas;
    ClearCanvas();

    // Labels on the rows of the first size; thin rules separate the rows.
    int x = labelW;
    for (std::size_t c = 0; c < sizes.size(); ++c) {
        const int size = sizes[c];
        canvas.SetFontName("MS Sans Serif");
        canvas.SetFontStyle(fsBold);
        WriteText(x + 10, 6, 9, ShortString("size " + std::to_string(size)));
        canvas.SetFontStyle(fsNone);
        canvas.SetFontName("Times New Roman");
        int y = 30;
        for (const auto& it : items) {
            const int row = RowHeight(size);
            // Rows differ in height from one size to another, so the labels can line up with one
            // column only, the first.
            if (c == 0) {
                canvas.SetFontName("MS Sans Serif");
                WriteText(6, y + row / 2 - 8, labelSize, ShortString(gallery::Label(it)));
                canvas.SetFontName("Times New Roman");
            }
            canvas.SetPenColor(0xDDDDDD);
            HLineW(x, y + row - 1, x + colW[c] - 10, 1);
            // Undoes the grey of the rule, and the next line clears the style, so that each
            // formula starts from the same state.
            canvas.SetPenColor(clBlack);
            canvas.SetFontStyle(fsNone);
            gallery::Put(it, x + 10, y + row / 3, size, true);
            y += row;
        }
        x += colW[c];
    }
    if (!canvas.Image().save(QString::fromLocal8Bit(out.c_str()))) {
        std::fprintf(stderr, "gallery: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s: %zu formulas, sizes", out.c_str(), items.size());
    for (int s : sizes) std::printf(" %d", s);
    std::printf(", %d x %d\n", width, height);
    return 0;
}
