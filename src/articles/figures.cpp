// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Dispatch of the numbered figures, and what their files share. The table below
// is the one place a figure is added.
#include "articles/figures.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "articles/figures_parts.h"

namespace trv {

namespace {

// Paints nothing; remembers the box every operation would have inked, and
// answers text measurements from the canvas it stands in for.
class InkBounds : public Canvas {
public:
    explicit InkBounds(Canvas& real) : real_(real) {
        fontName_ = real.FontName();
        fontSize_ = real.FontSize();
        fontStyle_ = real.FontStyle();
        fontColor_ = real.FontColor();
        penColor_ = real.PenColor();
        penWidth_ = real.PenWidth();
        penStyle_ = real.GetPenStyle();
        brushColor_ = real.BrushColor();
        brushStyle_ = real.GetBrushStyle();
    }

    void TextOut(int x, int y, const ShortString& s) override {
        if (s.empty()) return;
        Add(x, y, x + TextWidth(s), y + TextHeight(s));
    }
    int TextWidth(const ShortString& s) override { return Real().TextWidth(s); }
    int TextHeight(const ShortString& s) override { return Real().TextHeight(s); }
    void LineTo(int x, int y) override {
        const int w = std::max(1, penWidth_);
        if (w == 1) {
            // A thin line covers its pixels from the start up to the end, not the end itself.
            const auto span = [](int from, int to, int& lo, int& hi) {
                lo = from < to ? from : (from > to ? to + 1 : from);
                hi = from < to ? to : from + 1;
            };
            int x1, x2, y1, y2;
            span(penPos_.x, x, x1, x2);
            span(penPos_.y, y, y1, y2);
            Add(x1, y1, x2, y2);
        } else {
            // A wide pen covers w / 2 before the line and (w - 1) / 2 after it.
            const int lo = w / 2, hi = (w + 1) / 2;
            Add(std::min(penPos_.x, x) - lo, std::min(penPos_.y, y) - lo, std::max(penPos_.x, x) + hi,
                std::max(penPos_.y, y) + hi);
        }
        penPos_ = {x, y};
    }
    void FillRect(int x1, int y1, int x2, int y2) override { Box(x1, y1, x2, y2); }
    void Rectangle(int x1, int y1, int x2, int y2) override { Box(x1, y1, x2, y2); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Box(x1, y1, x2, y2); }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
        Curve(x1, y1, x2, y2, x3, y3, x4, y4, false);
    }
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
        Curve(x1, y1, x2, y2, x3, y3, x4, y4, true);
    }
    void Polygon(const std::vector<CanvasPoint>& pts) override {
        for (const auto& p : pts) Add(p.x, p.y, p.x + 1, p.y + 1);
    }
    Color Pixel(int, int) const override { return clWhite; }
    void SetPixel(int x, int y, Color) override { Add(x, y, x + 1, y + 1); }
    int Width() const override { return real_.Width(); }
    int Height() const override { return real_.Height(); }

    bool any = false;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;

private:
    Canvas& Real() {
        if (real_.FontName() != fontName_) real_.SetFontName(fontName_);
        real_.SetFontSize(fontSize_);
        real_.SetFontStyle(fontStyle_);
        return real_;
    }
    // The part of the ellipse in the box that runs counter-clockwise from the ray
    // to (x3, y3) to the ray to (x4, y4), sampled; a chord adds its closing line,
    // which joins two sampled points already counted.
    void Curve(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, bool) {
        const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
        const double a = std::abs(x2 - x1) / 2.0, b = std::abs(y2 - y1) / 2.0;
        double from = std::atan2(-(y3 - cy), x3 - cx), to = std::atan2(-(y4 - cy), x4 - cx);
        while (to <= from) to += 2 * M_PI;
        const int w = std::max(1, penWidth_), lo = w / 2, hi = (w + 1) / 2;
        const int steps = 64;
        for (int i = 0; i <= steps; ++i) {
            const double t = from + (to - from) * i / steps;
            const int px = static_cast<int>(std::lround(cx + a * std::cos(t)));
            const int py = static_cast<int>(std::lround(cy - b * std::sin(t)));
            Add(px - lo, py - lo, px + hi, py + hi);
        }
    }
    void Box(int x1, int y1, int x2, int y2) {
        Add(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    }
    void Add(int x1, int y1, int x2, int y2) {
        any = true;
        left = std::min(left, x1);
        top = std::min(top, y1);
        right = std::max(right, x2);
        bottom = std::max(bottom, y2);
    }

    Canvas& real_;
};

}  // namespace

namespace fig {

CanvasGuard::CanvasGuard()
    : fontName_(CurCanvas->FontName()),
      fontStyle_(CurCanvas->FontStyle()),
      lineW_(LineW),
      penWidth_(CurCanvas->PenWidth()),
      fontColor_(CurCanvas->FontColor()),
      penColor_(CurCanvas->PenColor()),
      brushColor_(CurCanvas->BrushColor()),
      penStyle_(CurCanvas->GetPenStyle()),
      brushStyle_(CurCanvas->GetBrushStyle()) {}

CanvasGuard::~CanvasGuard() {
    if (CurCanvas->FontName() != fontName_) CurCanvas->SetFontName(fontName_);
    CurCanvas->SetFontStyle(fontStyle_);
    CurCanvas->SetFontColor(fontColor_);
    CurCanvas->SetPenColor(penColor_);
    CurCanvas->SetPenWidth(penWidth_);
    CurCanvas->SetPenStyle(penStyle_);
    CurCanvas->SetBrushColor(brushColor_);
    CurCanvas->SetBrushStyle(brushStyle_);
    LineW = lineW_;
}

InkBox InkOf(const std::function<void()>& paint) {
    Canvas* real = CurCanvas;
    const std::string fontName = real->FontName();
    const int fontStyle = real->FontStyle();
    const int orgX = OrgX, orgY = OrgY;
    InkBounds ink(*real);
    CurCanvas = &ink;
    OrgX = 0;
    OrgY = 0;
    paint();
    const int endSize = ink.FontSize();
    CurCanvas = real;
    OrgX = orgX;
    OrgY = orgY;
    // The real canvas keeps its font name and style; its size is the last one
    // set, as a measuring pass would leave it.
    if (real->FontName() != fontName) real->SetFontName(fontName);
    real->SetFontStyle(fontStyle);
    real->SetFontSize(endSize);
    InkBox box;
    if (ink.any) box = {true, ink.left, ink.top, ink.right, ink.bottom};
    return box;
}

void EllipseAt(int x1, int y1, int x2, int y2) {
    CurCanvas->Ellipse(x1 + OrgX, y1 + OrgY, x2 + OrgX, y2 + OrgY);
}

void ArcAt(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    CurCanvas->Arc(x1 + OrgX, y1 + OrgY, x2 + OrgX, y2 + OrgY, x3 + OrgX, y3 + OrgY, x4 + OrgX, y4 + OrgY);
}

void ChordAt(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    CurCanvas->Chord(x1 + OrgX, y1 + OrgY, x2 + OrgX, y2 + OrgY, x3 + OrgX, y3 + OrgY, x4 + OrgX, y4 + OrgY);
}

void PolygonAt(std::vector<CanvasPoint> pts) {
    for (auto& p : pts) {
        p.x += OrgX;
        p.y += OrgY;
    }
    CurCanvas->Polygon(pts);
}

void OneOver(Chain& c, const std::function<void(int x, int y)>& den) {
    const int x0 = PenX;
    const InkBox d = InkOf([&] { den(0, 0); });
    const int wd = PenX;  // the denominator's own width, from its run at 0
    const int w1 = TextW(c.size, "1"), h1 = TextH(c.size, "1");
    const int width = std::max(wd, w1);
    const int barY = c.y + 5 * h1 / 8;
    const int denY = barY + std::max(0, d.any ? -d.top : 0) + LineW + 1;
    den(x0 + (width - wd) / 2, denY);
    const int denBottom = denY + (d.any ? d.bottom : h1);
    WriteText(x0 + (width - w1) / 2, c.y - 7 * h1 / 16, c.size, "1");
    HLine(x0, barY, x0 + width);
    PenX = x0 + width;
    LastW = width;
    LastH = denBottom - (c.y - 7 * h1 / 16);
}

void WriteParen(int x, int top, int height, bool opening) {
    // A bracket is the text "(" at the size that makes it as tall as asked.
    const int probe = 20;
    const int h = std::max(1, TextH(probe, "("));
    const int size = std::clamp(static_cast<int>(static_cast<long long>(probe) * height / h), 1, 2000);
    WriteText(x, top, size, opening ? "(" : ")");
}

}  // namespace fig

namespace {

struct FigureRoutines {
    void (*draw)(int x, int y, int size) = nullptr;
    ObjectExtent (*rule)(const fig::Reach& m) = nullptr;
};

#define TRV_FIGURE_ENTRY(n) FigureRoutines{fig::Draw##n, fig::Rule##n},
// Index 0 is unused so that figure n sits at index n.
const std::array<FigureRoutines, FigureCount + 1> kFigureTable = {
    FigureRoutines{}, TRV_FIGURE_NUMBERS(TRV_FIGURE_ENTRY)};
#undef TRV_FIGURE_ENTRY

const FigureRoutines* Routines(int n) {
    if (n < 1 || n > FigureCount || !CurCanvas) return nullptr;
    return &kFigureTable[static_cast<std::size_t>(n)];
}

}  // namespace

void DrawFigure(int n, int x, int y, int size) {
    const FigureRoutines* r = Routines(n);
    if (!r) return;
    fig::CanvasGuard keep;
    r->draw(x, y, size);
}

ObjectExtent MeasureFigure(int n, int size) {
    const FigureRoutines* r = Routines(n);
    if (!r) return {};
    // The measuring run stands well inside positive coordinates: the primitives
    // divide toward zero, so strokes computed from negative coordinates would
    // land a pixel off from where a drawing on the page puts them.
    constexpr int kAt = 1 << 14;
    fig::Reach m{0, 0, DigitW, DigitH, size};
    const fig::InkBox ink = fig::InkOf([&] {
        fig::CanvasGuard keep;
        r->draw(kAt, kAt, size);
        m.penX = PenX - kAt;
        m.lastH = LastH;
    });
    ObjectExtent e = r->rule(m);
    if (ink.any) {
        e.width = std::max(e.width, ink.right - kAt);
        e.rise = std::max(e.rise, kAt - ink.top);
        e.depth = std::max(e.depth, ink.bottom - kAt);
    }
    e.width = std::max(e.width, 0);
    e.rise = std::max(e.rise, 0);
    e.depth = std::max(e.depth, 0);
    PenX = e.width;
    return e;
}

}  // namespace trv
