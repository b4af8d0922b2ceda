// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/forms/fit_size.h"

#include <QImage>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "drawing/draw_state.h"
#include "drawing/extent_canvas.h"
#include "platform/qt/image_box.h"
#include "drawing/forms/place.h"
#include "platform/qt/qt_canvas.h"

namespace trv {

namespace {

constexpr int kSmallest = 6;
constexpr int kReadable = 11;

// A window onto part of a scratch picture: drawing at (x, y) lands at
// (x + dx, y + dy) of the scratch, and the canvas is as large as the picture
// being fitted (what the drawing fills or places by the canvas's size, a wrong
// verdict's red or a link at the bottom, lands where it would on the image).
class ScratchView : public Canvas {
public:
    ScratchView(QtCanvas& target, int dx, int dy, int width, int height)
        : t_(target), dx_(dx), dy_(dy), w_(width), h_(height) {}

    void TextOut(int x, int y, const ShortString& s) override {
        Sync();
        t_.TextOut(x + dx_, y + dy_, s);
    }
    int TextWidth(const ShortString& s) override {
        SyncFont();
        return t_.TextWidth(s);
    }
    int TextHeight(const ShortString& s) override {
        SyncFont();
        return t_.TextHeight(s);
    }
    void LineTo(int x, int y) override {
        Sync();
        t_.MoveTo(PenPos().x + dx_, PenPos().y + dy_);
        t_.LineTo(x + dx_, y + dy_);
        MoveTo(x, y);
    }
    void FillRect(int x1, int y1, int x2, int y2) override {
        Sync();
        t_.FillRect(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
    }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        Sync();
        t_.Rectangle(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        Sync();
        t_.Ellipse(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
    }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
        Sync();
        t_.Arc(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_, x3 + dx_, y3 + dy_, x4 + dx_, y4 + dy_);
    }
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
        Sync();
        t_.Chord(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_, x3 + dx_, y3 + dy_, x4 + dx_, y4 + dy_);
    }
    void Polygon(const std::vector<CanvasPoint>& pts) override {
        Sync();
        std::vector<CanvasPoint> moved = pts;
        for (CanvasPoint& p : moved) {
            p.x += dx_;
            p.y += dy_;
        }
        t_.Polygon(moved);
    }
    Color Pixel(int x, int y) const override { return t_.Pixel(x + dx_, y + dy_); }
    void SetPixel(int x, int y, Color c) override { t_.SetPixel(x + dx_, y + dy_, c); }
    int Width() const override { return w_; }
    int Height() const override { return h_; }

private:
    void SyncFont() {
        if (t_.FontName() != fontName_) t_.SetFontName(fontName_);
        t_.SetFontSize(fontSize_);
        t_.SetFontStyle(fontStyle_);
    }
    void Sync() {
        SyncFont();
        t_.SetFontColor(fontColor_);
        t_.SetPenColor(penColor_);
        t_.SetPenWidth(penWidth_);
        t_.SetPenStyle(penStyle_);
        t_.SetBrushColor(brushColor_);
        t_.SetBrushStyle(brushStyle_);
    }

    QtCanvas& t_;
    int dx_, dy_, w_, h_;
};

// Tries a drawing at one size after another on a width x height picture.
class Trial {
public:
    Trial(int width, int height, const std::function<void(int)>& draw) : w_(width), h_(height), draw_(draw) {}

    // No ink of the drawing at size outside the picture. The drawing is first
    // measured without painting: where every text cell and line lies inside,
    // so does their ink. Only where something reaches the edge is it painted
    // on a scratch as large as the picture and what reaches past it, and only
    // the scratch outside the picture is looked at.
    bool Fits(int size) {
        const DrawnBox box = MeasureDrawn([&] { draw_(size); });
        last_ = box;
        if (box.empty) return true;
        const int side = 2 + size / 8;  // glyphs may lean a little past their cells
        if (box.left >= side && box.right <= w_ - side && box.top >= 0 && box.bottom <= h_ - 1) return true;
        const QRect area = Paint(size, box);
        return !InkOutside(area);
    }

    // The box of the ink at size (from the picture's origin), at least the picture.
    QRect InkBox(int size) {
        const DrawnBox box = MeasureDrawn([&] { draw_(size); });
        if (box.empty) return QRect(0, 0, w_, h_);
        const QRect area = Paint(size, box);
        const QImage& img = scratch_->Image();
        int right = w_, bottom = h_;
        for (int y = 0; y < area.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < area.width(); ++x)
                if ((row[x] & 0xFFFFFF) != 0xFFFFFF) {
                    right = std::max(right, area.left() + x + 1);
                    bottom = std::max(bottom, area.top() + y + 1);
                }
        }
        return QRect(0, 0, right, bottom);
    }

    // The size at which the cells measured by the last Fits would just reach
    // the picture's edges, were the drawing to shrink in proportion (its cells
    // reach beyond its ink, so the ink mostly fits there).
    int Guess(int size) const {
        double ratio = 1;
        if (last_.right > w_ && last_.right > last_.left)
            ratio = std::min(ratio, static_cast<double>(w_ - std::max(0, last_.left)) / (last_.right - std::max(0, last_.left)));
        if (last_.bottom > h_ && last_.bottom > last_.top)
            ratio = std::min(ratio, static_cast<double>(h_ - std::max(0, last_.top)) / (last_.bottom - std::max(0, last_.top)));
        return static_cast<int>(size * ratio);
    }

private:
    // Paints the drawing on the scratch; returns the part of the picture's
    // plane the scratch covers.
    QRect Paint(int size, const DrawnBox& box) {
        const int pad = 2 + size / 4;
        const QRect area = QRect(0, 0, w_, h_).united(
            QRect(QPoint(box.left - pad, box.top - pad), QPoint(box.right + pad - 1, box.bottom + pad - 1)));
        if (!scratch_ || scratch_->Width() < area.width() || scratch_->Height() < area.height())
            scratch_ = std::make_unique<QtCanvas>(area.width(), area.height());
        QtCanvas& s = *scratch_;
        s.SetBrushColor(clWhite);
        s.SetBrushStyle(BrushStyle::Solid);
        s.FillRect(0, 0, area.width(), area.height());
        ScratchView view(s, -area.left(), -area.top(), w_, h_);
        const KeepDrawingState keep;
        view.SetFontName(keep.Kept()->FontName());
        view.SetFontStyle(keep.Kept()->FontStyle());
        view.SetFontColor(keep.Kept()->FontColor());
        CurCanvas = &view;
        OrgX = 0;
        OrgY = 0;
        draw_(size);
        return area;
    }

    // Ink on the scratch outside the picture, within area. The picture's last
    // column and row count as outside: drawn at a device pixel ratio above 1,
    // the edges of glyphs that end there at 1 reach a little into the next. (A
    // background the drawing paints over the whole picture is not ink there.)
    bool InkOutside(const QRect& area) const {
        const QImage& img = scratch_->Image();
        const int aw = area.width(), ah = area.height();
        // The picture's columns and rows on the scratch, its last ones apart.
        const int px0 = -area.left(), px1 = px0 + w_ - 1, py0 = -area.top(), py1 = py0 + h_ - 1;
        const QRgb background = img.pixel(px0, py0) & 0xFFFFFF;
        for (int y = 0; y < ah; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            const bool beside = y >= py0 && y < py1;
            for (int x = 0; x < aw; ++x) {
                if (beside && x == px0) {
                    x = px1 - 1;
                    continue;
                }
                const QRgb c = row[x] & 0xFFFFFF;
                const bool edge = (x == px1 && y >= py0 && y <= py1) || (y == py1 && x >= px0 && x <= px1);
                if (c != 0xFFFFFF && !(edge && c == background)) return true;
            }
        }
        return false;
    }

    int w_, h_;
    const std::function<void(int)>& draw_;
    std::unique_ptr<QtCanvas> scratch_;
    DrawnBox last_;
};

}  // namespace

int ReadableSize(int size) { return std::min(size, kReadable); }

SizeFit FitSize(int size, int width, int height, const std::function<void(int size)>& draw, int floor) {
    floor = std::max(kSmallest, std::min(floor, size));
    if (width <= 0 || height <= 0 || !CurCanvas) return {size, true};
    Trial trial(width, height, draw);
    if (trial.Fits(size)) return {size, true};
    // The largest fitting size by halving the sizes still open (a picture grows
    // with its size, so one that fits at a size fits at every smaller one),
    // starting from the size the measured overflow suggests.
    int lo = floor, hi = size - 1;
    bool loFits = false;
    const int guess = std::clamp(trial.Guess(size), floor, hi);
    if (guess > floor) {
        if (trial.Fits(guess)) {
            lo = guess;
            loFits = true;
        } else {
            hi = guess - 1;
        }
    }
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (trial.Fits(mid)) {
            lo = mid;
            loFits = true;
        } else {
            hi = mid - 1;
        }
    }
    if (!loFits && lo >= floor) loFits = trial.Fits(lo);
    return {lo, loFits};
}

int FittingSize(int size, int width, int height, const std::function<void(int size)>& draw) {
    return FitSize(size, width, height, draw, ReadableSize(size)).size;
}

int DrawFitting(ImageBox& image, int size, const std::function<void(int size)>& draw) {
    image.SetScrollExtent(0, 0);
    CurCanvas = &image.Canvas();
    ClearCanvas();
    const int width = image.width(), height = image.height();
    const SizeFit fit = FitSize(size, width, height, draw, ReadableSize(size));
    if (!fit.fits) {
        // Too large for the control even at the readable size: the image
        // scrolls over the whole picture, a little margin beyond its ink.
        const QRect ink = Trial(width, height, draw).InkBox(fit.size);
        const int margin = TextH(fit.size, "2") / 2;
        const int w = ink.width() > width ? ink.width() + margin : width;
        const int h = ink.height() > height ? ink.height() + margin : height;
        image.SetScrollExtent(w, h);
        CurCanvas = &image.Canvas();
        ClearCanvas();
    }
    draw(fit.size);
    return fit.size;
}

bool LaidOutClean(const std::vector<QRect>& parts, const QWidget* window) {
    // Above a line the window keeps at its bottom for itself (the tally).
    const QRect inside(QPoint(0, 0), PlacementArea(window));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!inside.contains(parts[i])) return false;
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            if (parts[i].intersects(parts[j])) return false;
    }
    return true;
}

int FittingLayoutSize(int size, const QWidget* window, const std::function<std::vector<QRect>(int size)>& place) {
    int s = size;
    while (!LaidOutClean(place(s), window) && s > kSmallest) --s;
    return s;
}

QRect Loose(const QRect& r) { return r.adjusted(1, 1, -1, -1); }

}  // namespace trv
