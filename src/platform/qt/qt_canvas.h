// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas of images and off-screen pictures: a QImage at 96 dots per inch,
// painted with QPainter. The program's font names are mapped to real faces here.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas.h"

namespace trv {

struct QtFace;

QColor ToQColor(Color c);
Color FromQColor(const QColor& c);

// Pixel size of a point size at 96 dpi, rounded as the system does (MulDiv).
int PointsToPixels(int pt);
// "Times New Roman" -> Liberation Serif (when the real face is missing),
// "MS Sans Serif" -> Liberation Sans, "Symbol" -> the serif face (its codes are
// mapped to Unicode by SymbolToQt). Sizes are set in pixels so they do not
// depend on the platform's notion of dpi.
QFont MapFont(const std::string& name, int pointSize, int style);
bool IsSymbolFont(const std::string& name);
// fontconfig reads its configuration and its list of fonts the first time a
// face is needed, a third of the start-up. StartFontConfiguration has that done
// on a thread of its own while the application connects to the display (call
// it before the QApplication exists); AwaitFontConfiguration waits for it
// before the first face is made (no-op when it was never started).
void StartFontConfiguration();
void AwaitFontConfiguration();
// Drops every face and measured text, as if no text had been drawn yet (for
// measuring the first paint at a new size).
void ClearTextCaches();
// Readies a face for drawing without drawing anywhere a pupil sees: every byte
// measured and its glyph rasterised, so the first page in it does no font work.
void WarmTextFace(const std::string& name, int pointSize, int style);
// Warms, in idle time after what is on show has been painted, one face at a
// time, the formula faces of the sizes next to size, so that the next step of a
// font spin finds them ready. A later call replaces the pending work.
void WarmNeighbourSizes(int size);
// Warms, in idle time, one face at a time, the faces the windows draw with at
// each of the sizes (the formula faces, their index size, the controls' face).
// A later call replaces the pending work.
void WarmFacesOfSizes(const std::vector<int>& sizes);
// Memory the cached glyph runs of all faces take (an estimate), and its bound.
std::size_t GlyphRunBytes();
inline constexpr std::size_t kGlyphRunBudget = 8u << 20;

// Sizes and coordinates are logical pixels; the picture behind them has
// PixelRatio() device pixels per logical one (1 by default; the screen's ratio
// for the images a window shows), so a high-density screen shows it sharp.
// Text is measured at ratio 1 whatever the picture's ratio: what is laid out
// does not depend on the screen.
class QtCanvas : public Canvas {
public:
    QtCanvas(int width = 1, int height = 1);
    // Paints through another painter instead of an image (a PDF page, whose
    // painter maps these 96-dpi pixels to print resolution): a canvas of width x
    // height pixels that reads every pixel as white.
    QtCanvas(QPainter& target, int width, int height);

    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // The picture (in device pixels, with the canvas's pixel ratio); any
    // painting in progress is finished first.
    QImage& Image() { EndPainting(); return Pixels(); }
    const QImage& Image() const { EndPainting(); return Pixels(); }
    // A new white image of that size (the drawing state is kept). Its memory is
    // taken when it is first drawn on or read: a window sizes its picture more
    // than once while it is placed, and some are never shown.
    void Resize(int width, int height);
    // A new white image of the same logical size at the ratio.
    void SetPixelRatio(qreal ratio);
    qreal PixelRatio() const { return ratio_; }

    void TextOut(int x, int y, const ShortString& s) override;
    int TextWidth(const ShortString& s) override;
    int TextHeight(const ShortString& s) override;
    void LineTo(int x, int y) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Polygon(const std::vector<CanvasPoint>& pts) override;
    Color Pixel(int x, int y) const override;
    void SetPixel(int x, int y, Color c) override;
    int Width() const override { return target_ ? targetWidth_ : width_; }
    int Height() const override { return target_ ? targetHeight_ : height_; }

    // Called after every painting operation (an ImageBox repaints itself).
    std::function<void()> OnChange;

    // Texts measured and drawn from the faces' glyph runs; false takes Qt's
    // text path for every text (the reference the cache is checked against).
    bool GlyphCache = true;

    // What was drawn since the picture was last filled whole (cleared,
    // painted), resized or ForgetDrawn: the largest point size any visible
    // character was drawn in (0: none; the size a picture reads at, whatever
    // its smaller exponents and indexes), and the box of the ink, which reaches
    // past the canvas where drawing there was cut off (null: nothing drawn).
    int LargestTextSize() const { return largestText_; }
    QRect DrawnReach() const { return reach_; }
    void ForgetDrawn() {
        largestText_ = 0;
        reach_ = QRect();
    }

protected:
    void FontChanged() override { face_ = nullptr; }

private:
    QtFace& Face();
    QString Convert(const ShortString& s) const;
    QPainter& Painter();
    void EndPainting() const;
    void SetupPen(class QPainter& p) const;
    void SetupBrush(class QPainter& p) const;
    void Changed() { if (OnChange) OnChange(); }
    QImage& Pixels() const;

    mutable QImage image_;
    mutable bool unmade_ = false;  // image_ is not made yet: all white
    int width_ = 1, height_ = 1;
    qreal ratio_ = 1;
    QtFace* face_ = nullptr;
    unsigned faceGeneration_ = 0;
    // What the open painter was last given for text, so it is set only on a change.
    mutable const QtFace* painterFace_ = nullptr;
    mutable bool textPen_ = false;
    Color textPenColor_ = clBlack;
    // One painter kept open across operations: beginning a painter for every word
    // of a page costs more than drawing the word.
    mutable std::unique_ptr<QPainter> painter_;
    void Reach(const QRect& r) { reach_ = reach_.united(r); }
    // The box of a line of the pen from (x1, y1) to (x2, y2).
    QRect PenBox(int x1, int y1, int x2, int y2) const;
    int largestText_ = 0;
    QRect reach_;
    QPainter* target_ = nullptr;
    int targetWidth_ = 0, targetHeight_ = 0;
};

}  // namespace trv
