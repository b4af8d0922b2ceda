// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// gallery --figures OUTDIR SIZE...: every article figure, numbered, drawn at
// each size with its measured box outlined (red: width, rise and depth; grey:
// the reference line), a few pages of PNGs per size.
#include <QString>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "articles/figures.h"
#include "drawing/draw_state.h"
#include "drawing/primitives.h"
#include "figure_pages.h"
#include "platform/qt/qt_canvas.h"

using namespace trv;

namespace {

// Lays the figures out in pages for each size and paints each page into its own image. FigurePages
// measures every figure on a 1 x 1 probe canvas and decides the page breaks; PaintPage then adds
// up the same extents to size the real canvas and draws there. Both work through the global
// CurCanvas and fill DigitW and DigitH for the size first, with the same font, so that measured
// and drawn extents agree.
struct Placed {
    int n;
    ObjectExtent e;
};

constexpr int kMargin = 12, kLabelW = 44, kPageH = 1400;

void PaintPage(const std::vector<Placed>& page, int size, int width, const std::string& file) {
    int height = kMargin;
    for (const auto& p : page) height += p.e.rise + p.e.depth + 2 * kMargin;
    QtCanvas canvas(width, height);
    CurCanvas = &canvas;
    canvas.SetFontName("Times New Roman");
    ClearCanvas();
    TextSize(size, "2", DigitW, DigitH);
    int y = kMargin;
    for (const auto& p : page) {
        // base is the figure's reference line. With y = 12, rise 20 and depth 10 it is 44, the box
        // ends at 54, and the next y is 66, which leaves a margin on both sides of the box.
        const int base = y + kMargin + p.e.rise, x = kLabelW;
        canvas.SetFontName("MS Sans Serif");
        canvas.SetFontColor(clBlue);
        WriteText(6, base, 9, ShortString(std::to_string(p.n)));
        canvas.SetFontName("Times New Roman");
        canvas.SetFontColor(clBlack);
        canvas.SetPenColor(0xBBBBBB);
        HLineW(x - 8, base, x + p.e.width + 8, 1);
        canvas.SetPenColor(clRed);
        HLineW(x, base - p.e.rise - 1, x + p.e.width, 1);
        HLineW(x, base + p.e.depth, x + p.e.width, 1);
        VLineW(x - 1, base - p.e.rise - 1, base + p.e.depth, 1);
        VLineW(x + p.e.width, base - p.e.rise - 1, base + p.e.depth + 1, 1);
        canvas.SetPenColor(clBlack);
        DrawFigure(p.n, x, base, size);
        y += p.e.rise + p.e.depth + 2 * kMargin;
    }
    if (!canvas.Image().save(QString::fromLocal8Bit(file.c_str())))
        std::fprintf(stderr, "gallery: cannot write %s\n", file.c_str());
    else
        std::printf("%s: %zu figures at size %d, %d x %d\n", file.c_str(), page.size(), size, width, height);
}

}  // namespace

int FigurePages(const std::string& outDir, const std::vector<int>& sizes) {
    for (int size : sizes) {
        QtCanvas probe(1, 1);
        CurCanvas = &probe;
        probe.SetFontName("Times New Roman");
        TextSize(size, "2", DigitW, DigitH);
        std::vector<std::vector<Placed>> pages(1);
        int used = 0, width = 0;
        for (int n = 1; n <= FigureCount; ++n) {
            const ObjectExtent e = MeasureFigure(n, size);
            const int h = e.rise + e.depth + 2 * kMargin;
            // used leaves out the page's opening margin. At used = 1300 a figure of h = 120 would
            // reach 1420, so it starts a new page. The empty() test lets a figure taller than
            // kPageH still have a page, without a blank one before it.
            if (used + h > kPageH && !pages.back().empty()) {
                pages.emplace_back();
                used = 0;
            }
            pages.back().push_back({n, e});
            used += h;
            width = std::max(width, e.width);
        }
        // The widest figure of the size sets the width of all its pages: 300 gives 300 + 44 + 24 =
        // 368.
        width += kLabelW + 2 * kMargin;
        for (std::size_t i = 0; i < pages.size(); ++i)
            PaintPage(pages[i], size, width,
                      outDir + "/figures-" + std::to_string(size) + "-" + std::to_string(i + 1) + ".png");
        // PaintPage and probe are both local, so the global must not keep an address of either.
        CurCanvas = nullptr;
    }
    return 0;
}
