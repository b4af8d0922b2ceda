// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's glyph runs against Qt's own text path: the same widths for every
// byte and for real words in every face, size and style, and the same pixels for
// whole pages (the sample article, the formula gallery, a line in each style).
#include <gtest/gtest.h>

#include <QImage>
#include <malloc.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/gallery_items.h"
#include "articles/layout.h"
#include "articles/render.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "foundation/star.h"
#include "platform/qt/qt_canvas.h"

namespace trv {
namespace {

const char* const kFaces[] = {"Times New Roman", "MS Sans Serif", "Symbol"};
const int kStyles[] = {fsNone, fsBold, fsItalic, fsBold | fsItalic | fsUnderline};

std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(TRV_SOURCE_DIR) + "/test/fixtures/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Words of the sample article in cp1251, all pairs of letters, and the bytes the raw font cannot
// stand for mixed in (soft hyphen, control characters, a byte cp1251 leaves
// undefined, signs the serif face lacks under the Symbol mapping).
std::vector<ShortString> Words() {
    std::vector<ListSection> sections;
    std::string error;
    EXPECT_TRUE(ParseListSource(ReadFixture("sample_article.txt"), "sample_article.txt", sections, error)) << error;
    std::vector<ShortString> words;
    for (const auto& sec : sections)
        for (const auto& item : sec.items) {
            std::istringstream line(item);
            std::string w;
            while (line >> w) words.emplace_back(w);
            words.emplace_back(item);  // whole lines too, blanks included
        }
    // Every pair of letters and digits: shaping that joins or kerns two glyphs
    // would show here.
    std::string letters = "0123456789";
    for (char c = 'a'; c <= 'z'; ++c) letters += {c, static_cast<char>(c - 32)};
    for (int c = 0xC0; c <= 0xFF; ++c) letters += static_cast<char>(c);
    for (char a : letters)
        for (char b : letters) words.emplace_back(std::string{a, b});
    for (const char* odd : {"\xEF\xE5\xF0\xE5\xAD\xED\xEE\xF1", "a\tb", "\x01x", "\x98", "x\x7F", "\\^\xD6\xD0", "a\xAD" "b c"}) words.emplace_back(odd);
    return words;
}

TEST(GlyphCache, WidthsEqualQtForEveryByteAndWord) {
    const std::vector<ShortString> words = Words();
    ASSERT_GT(words.size(), 5000u);
    QtCanvas cached, qt;
    qt.GlyphCache = false;
    for (const char* face : kFaces)
        for (int style : kStyles)
            for (int size = 6; size <= 40; ++size) {
                for (QtCanvas* c : {&cached, &qt}) {
                    c->SetFontName(face);
                    c->SetFontStyle(style);
                    c->SetFontSize(size);
                }
                for (int b = 1; b < 256; ++b) {
                    const ShortString s(std::string(1, static_cast<char>(b)));
                    ASSERT_EQ(cached.TextWidth(s), qt.TextWidth(s)) << face << " " << size << " style " << style << " byte " << b;
                }
                ASSERT_EQ(cached.TextHeight("2"), qt.TextHeight("2")) << face << " " << size;
                // Every word at a few sizes; enough to catch shaping across bytes.
                if (size % 7 != 4) continue;
                for (const ShortString& w : words)
                    ASSERT_EQ(cached.TextWidth(w), qt.TextWidth(w)) << face << " " << size << " style " << style << " '" << w.view() << "'";
            }
}

// The first differing pixel, or "" when the images are equal.
std::string FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return "pixel " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

// Paints with both paths and compares.
template <class Paint>
void ExpectSamePixels(int width, int height, Paint paint, const std::string& what) {
    QImage images[2];
    ClearTextCaches();
    for (int i = 0; i < 2; ++i) {
        QtCanvas canvas(width, height);
        canvas.GlyphCache = i == 0;
        canvas.SetFontName("Times New Roman");
        CurCanvas = &canvas;
        paint();
        images[i] = canvas.Image().copy();
        CurCanvas = nullptr;
    }
    EXPECT_EQ(FirstDifference(images[0], images[1]), "") << what;
    EXPECT_GT(GlyphRunBytes(), 0u) << what << ": drawn without the cache";
    // A blank page would prove nothing.
    QImage blank(images[0].size(), images[0].format());
    blank.fill(Qt::white);
    EXPECT_NE(FirstDifference(images[0], blank), "") << what;
}

TEST(GlyphCache, SampleArticlePaintsAsQtDoes) {
    std::vector<ListSection> sections;
    std::string error;
    ASSERT_TRUE(ParseListSource(ReadFixture("sample_article.txt"), "sample_article.txt", sections, error)) << error;
    ASSERT_TRUE(BuildList(sections, ArticleList, error)) << error;
    ArticlesLoaded = true;
    for (int size : {12, 32})
        for (const auto& sec : sections) {
            ExpectSamePixels(960, 954, [&] {
                LineW = 1;
                PageWidth = 960;
                ArticleView v;
                v.article = sec.number;
                v.size = size;
                LayoutArticle(v);
                PaintArticle(v, 0);
            }, "article " + std::to_string(sec.number) + " at " + std::to_string(size));
        }
    ArticlesLoaded = false;
    ArticleList = STAR();
}

TEST(GlyphCache, FormulaGalleryPaintsAsQtDoes) {
    const auto items = gallery::Load(std::string(TRV_SOURCE_DIR) + "/test/fixtures/gallery_formulas.txt");
    ASSERT_FALSE(items.empty());
    for (int size : {12, 32})
        ExpectSamePixels(1400, static_cast<int>(items.size()) * size * 4 + 20, [&] {
            ClearCanvas();
            LineW = 1;
            int y = 10;
            for (const auto& it : items) {
                gallery::Put(it, 10, y + size, size, true);
                y += size * 4;
            }
        }, "gallery at " + std::to_string(size));
}

TEST(GlyphCache, EveryStyleAndColourPaintsAsQtDoes) {
    ExpectSamePixels(1200, 700, [] {
        ClearCanvas();
        int y = 4;
        for (const char* face : kFaces)
            for (int style : kStyles) {
                CurCanvas->SetFontName(face);
                CurCanvas->SetFontStyle(style);
                CurCanvas->SetFontSize(17);
                CurCanvas->SetFontColor(style == fsNone ? clBlue : clBlack);
                CurCanvas->SetBrushColor(style == fsBold ? clYellow : clWhite);
                CurCanvas->SetBrushStyle(style == fsItalic ? BrushStyle::Clear : BrushStyle::Solid);
                CurCanvas->TextOut(4, y, "Дробь 3/4, abc fi fl ff x-y Ё"_cp);
                CurCanvas->TextOut(600, y, "\xEF\xE5\xF0\xE5\xAD\xED\xEE\xF1 \xD6 \\^");  // "пере-нос" with a soft hyphen
                CurCanvas->SetPenColor(clRed);
                CurCanvas->MoveTo(0, y);
                CurCanvas->LineTo(1200, y);
                y += 28;
            }
    }, "styles");
}

TEST(GlyphCache, StaysWithinItsMemoryBound) {
    ClearTextCaches();
    QtCanvas canvas(200, 40);
    canvas.SetFontName("Times New Roman");
    std::size_t most = 0;
    // Far more distinct texts than any page holds.
    for (int i = 0; i < 200000; ++i) {
        canvas.TextOut(0, 0, ShortString("word" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 40), 'x')));
        most = std::max(most, GlyphRunBytes());
    }
    EXPECT_LE(most, kGlyphRunBudget);
    EXPECT_GT(most, kGlyphRunBudget / 2);
    canvas.SetFontSize(11);
    canvas.TextOut(0, 0, "2");
    ClearTextCaches();
    EXPECT_EQ(GlyphRunBytes(), 0u);
}

// The budget is only as good as the count: the heap the cached runs really take
// (the map's node and buckets, the key, the run and its two arrays) must be what
// the cache counts, or its 8 MiB turn into 11 MB.
TEST(GlyphCache, CountsTheMemoryItReallyUses) {
    ClearTextCaches();
    QtCanvas canvas(200, 40);
    canvas.SetFontName("Times New Roman");
    canvas.SetFontSize(12);
    canvas.TextOut(0, 0, "word0123456789x");  // the face and every glyph's raster made
    for (const int length : {1, 6, 30}) {
        SCOPED_TRACE(length);
        const std::size_t heap0 = mallinfo2().uordblks, counted0 = GlyphRunBytes();
        for (int i = 0; i < 4000; ++i) {
            canvas.TextOut(0, 0, ShortString(std::to_string(i) + std::string(static_cast<std::size_t>(length), 'x')));
        }
        const double heap = static_cast<double>(mallinfo2().uordblks - heap0);
        const double counted = static_cast<double>(GlyphRunBytes() - counted0);
        ASSERT_GT(counted, 0);
        EXPECT_GT(counted, 0.85 * heap) << heap << " bytes on the heap, " << counted << " counted";
        EXPECT_LT(counted, 1.25 * heap) << heap << " bytes on the heap, " << counted << " counted";
    }
    ClearTextCaches();
}

}  // namespace
}  // namespace trv
