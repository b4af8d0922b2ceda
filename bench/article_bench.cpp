// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out and painting the sample article (test/fixtures/sample_article.txt,
// all its sections) at the viewer's width on a 1280 x 1024 screen, against the
// same text as HTML laid out and painted by QTextDocument at the same width and
// font size.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "articles/layout.h"
#include "articles/render.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "foundation/star.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"

using namespace trv;

namespace {

constexpr int kPageWidth = 960;    // 75 % of the form width
constexpr int kPageHeight = 954;   // 98 % of round(0.95 * 1024)

std::vector<int> g_articles;

void LoadSample() {
    std::ifstream in(std::string(TRV_SOURCE_DIR) + "/test/fixtures/sample_article.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<ListSection> sections;
    std::string error;
    if (!ParseListSource(ss.str(), "sample_article.txt", sections, error) ||
        !BuildList(sections, ArticleList, error)) {
        std::fprintf(stderr, "article_bench: %s\n", error.c_str());
        std::exit(1);
    }
    ArticlesLoaded = true;
    for (const auto& s : sections) g_articles.push_back(s.number);
}

QString Escape(std::string_view cp) { return ToQt(cp).toHtmlEscaped(); }

// The formula mark-up as the HTML a Qt developer would write for it.
QString FormulaHtml(std::string_view f) {
    QString out;
    bool sup = false, sub = false, root = false;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (c == '^') { out += sup ? QStringLiteral("</sup>") : QStringLiteral("<sup>"); sup = !sup; }
        else if (c == '&') { out += sub ? QStringLiteral("</sub>") : QStringLiteral("<sub>"); sub = !sub; }
        else if (c == '~') { out += root ? QStringLiteral("</span>") : QStringLiteral("\u221A<span style=\"text-decoration:overline\">"); root = !root; }
        else if (c == '$' && i + 1 < f.size()) { ++i; out += f[i] == '.' ? QStringLiteral("\u00B7") : Escape(f.substr(i, 1)); }
        else if (c == '@' && i + 1 < f.size()) { ++i; out += QString(QChar(SymbolToUnicode(static_cast<unsigned char>(f[i])))); }
        else out += Escape(f.substr(i, 1));
    }
    return out;
}

QString ArticleHtml(int article) {
    QString html = QStringLiteral("<p align=\"justify\">");
    for (const ArticleToken& t : TokenizeArticle(article)) {
        const std::string_view s = t.text;
        if (s.empty()) continue;
        switch (s[0]) {
        case '~':
            if (s.size() > 1 && s[1] == 'h') html += QStringLiteral("<br>");
            break;
        case '#': {
            int target = 0;
            int pos = ReadNumber(t.text, 2, target);
            if (pos <= static_cast<int>(s.size()) && s[pos - 1] == ',') { int a = 0; pos = ReadNumber(t.text, pos + 1, a); }
            html += QStringLiteral("<a href=\"%1\"><i>").arg(target) + Escape(s.substr(pos - 1)) + QStringLiteral("</i></a> ");
            break;
        }
        case '`': html += QStringLiteral("<i>") + FormulaHtml(s.substr(1, s.size() - 2)) + QStringLiteral("</i> "); break;
        case '\\':
            html += QStringLiteral("<span style=\"background-color:#ffff99\"><b>&nbsp;") +
                    Escape(s.substr(1, s.size() - 2)) + QStringLiteral("&nbsp;</b></span> ");
            break;
        default: html += Escape(s); break;
        }
    }
    return html + QStringLiteral("</p>");
}

// The viewer's page as the drawing's current canvas, for as long as it lives.
struct Page {
    QtCanvas canvas{kPageWidth, kPageHeight};
    Page() {
        canvas.SetFontName("Times New Roman");
        CurCanvas = &canvas;
        LineW = 1;
        PageWidth = kPageWidth;
    }
    ~Page() { CurCanvas = nullptr; }
};

void BM_ArticleLayout(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Page page;
    std::vector<ArticleView> views(g_articles.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < views.size(); ++i) {
            views[i].article = g_articles[i];
            views[i].size = size;
            LayoutArticle(views[i]);
        }
        benchmark::DoNotOptimize(DocHeight);
    }
}

void BM_ArticlePaint(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Page page;
    std::vector<ArticleView> views(g_articles.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i].article = g_articles[i];
        views[i].size = size;
        LayoutArticle(views[i]);
    }
    for (auto _ : state) {
        for (const auto& v : views) PaintArticle(v, 0);
        benchmark::DoNotOptimize(page.canvas.Image().constBits());
    }
}

std::vector<QString> AllHtml() {
    std::vector<QString> html;
    for (int a : g_articles) html.push_back(ArticleHtml(a));
    return html;
}

QImage PageImage() {
    QImage image(kPageWidth, kPageHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

// The document of one article's HTML at a font size, its layout not forced yet.
void SetUpDocument(QTextDocument& doc, const QString& html, int size) {
    doc.setDefaultFont(MapFont("Times New Roman", size, fsNone));
    doc.setTextWidth(kPageWidth);
    doc.setHtml(html);
}

std::unique_ptr<QTextDocument> MakeDocument(int article, int size) {
    auto doc = std::make_unique<QTextDocument>();
    SetUpDocument(*doc, ArticleHtml(article), size);
    return doc;
}

void BM_QTextDocumentLayout(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const std::vector<QString> html = AllHtml();
    for (auto _ : state) {
        for (const QString& h : html) {
            QTextDocument doc;
            SetUpDocument(doc, h, size);
            benchmark::DoNotOptimize(doc.size());  // forces the whole layout
        }
    }
}

void BM_QTextDocumentPaint(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    QImage image = PageImage();
    std::vector<std::unique_ptr<QTextDocument>> docs;
    for (int a : g_articles) {
        docs.push_back(MakeDocument(a, size));
        benchmark::DoNotOptimize(docs.back()->size());
    }
    for (auto _ : state) {
        for (const auto& d : docs) {
            image.fill(Qt::white);
            QPainter p(&image);
            d->drawContents(&p, QRectF(0, 0, kPageWidth, kPageHeight));
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

// What a pupil waits on when the page is drawn anew: the layout and the paint of
// every section. Warm: the canvas has drawn this size before (scrolling, a size
// shown before); cold: its faces and measured texts are dropped first (a size not
// shown before). Qt's own glyph images stay cached in both, as they do for
// QTextDocument below.
void ArticleLayoutPaint(benchmark::State& state, bool cold) {
    const int size = static_cast<int>(state.range(0));
    Page page;
    std::vector<ArticleView> views(g_articles.size());
    for (auto _ : state) {
        if (cold) {
            // Dropping the caches is no part of a paint.
            state.PauseTiming();
            ClearTextCaches();
            state.ResumeTiming();
        }
        for (std::size_t i = 0; i < views.size(); ++i) {
            views[i].article = g_articles[i];
            views[i].size = size;
            LayoutArticle(views[i]);
            PaintArticle(views[i], 0);
        }
        benchmark::DoNotOptimize(page.canvas.Image().constBits());
    }
}
void BM_ArticleLayoutPaintWarm(benchmark::State& state) { ArticleLayoutPaint(state, false); }
void BM_ArticleLayoutPaintCold(benchmark::State& state) { ArticleLayoutPaint(state, true); }

// The same for QTextDocument: a new document laid out and painted.
void BM_QTextDocumentLayoutPaint(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    QImage image = PageImage();
    const std::vector<QString> html = AllHtml();
    for (auto _ : state) {
        for (const QString& h : html) {
            QTextDocument doc;
            SetUpDocument(doc, h, size);
            image.fill(Qt::white);
            QPainter p(&image);
            doc.drawContents(&p, QRectF(0, 0, kPageWidth, kPageHeight));
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int s : {6, 12, 20, 32}) b->Arg(s);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ArticleLayout)->Apply(Sizes);
BENCHMARK(BM_QTextDocumentLayout)->Apply(Sizes);
BENCHMARK(BM_ArticlePaint)->Apply(Sizes);
BENCHMARK(BM_QTextDocumentPaint)->Apply(Sizes);
BENCHMARK(BM_ArticleLayoutPaintWarm)->Apply(Sizes);
BENCHMARK(BM_ArticleLayoutPaintCold)->Apply(Sizes);
BENCHMARK(BM_QTextDocumentLayoutPaint)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SetScreenSize(1280, 1024);
    LoadSample();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
