// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ui_trainer_fit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <algorithm>
#include <sstream>

#include "foundation/forms/font_spin.h"
#include "platform/qt/image_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"
#include "support/ui_helpers.h"
#include "support/ui_trainer_cases.h"
#include "trainers/forms/trainer_frame.h"

namespace trv::test {

namespace {

// Finds out whether a trainer window's controls and pictures are shown uncut, and counts the cases
// that pass. ExpectWholeOnEveryScreen calls TrainerFitTally for each screen; that shows one window
// and steps it through font sizes and task types, while TrainerTypeProblems plays the examples of
// one type. ControlProblems works from widget geometry and font measures, PictureProblems from
// painted pixels and the canvas's record of its drawing. Problems travel up as lines of text, and
// an empty list means a whole case. One window serves a whole run, so a picture must be inspected
// before the next step redraws it.
std::string Name(const QWidget* w) {
    std::ostringstream o;
    const QString n = w->objectName();
    o << w->metaObject()->className();
    if (!n.isEmpty()) o << " " << n.toStdString();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        o << " \"" << b->text().toStdString() << "\"";
    else if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
        o << " \"" << l->text().toStdString() << "\"";
    const QRect r = w->geometry();
    o << " (" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
    return o.str();
}

// What the control's text needs and does not get, or "".
std::string TextCut(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        // A wrapped label breaks its text into lines, so the one-line width measured below would
        // say nothing about it.
        if (l->text().isEmpty() || l->wordWrap()) return "";
        if (fm.horizontalAdvance(l->text()) > l->width()) return "text wider than the label";
        if (fm.ascent() + fm.descent() > l->height()) return "text taller than the label";
        return "";
    }
    if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
        // Both classes derive from QAbstractButton, so the static cast is valid once either test
        // has passed.
        const auto* b = static_cast<const QAbstractButton*>(w);
        const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
        const QStyle* st = b->style();
        const int indicator =
            st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, b);
        if (indicator > b->width()) return "indicator cut";
        if (b->text().isEmpty()) return "";
        const int spacing =
            st->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        // Indicator, gap and caption stand side by side. With 13 + 6 + 80 = 99 pixels needed, a
        // control 99 wide passes and one 98 wide is cut.
        if (indicator + spacing + fm.horizontalAdvance(b->text()) > b->width()) return "caption cut";
        return "";
    }
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        // The 4 spare pixels keep the caption off the button's edges.
        if (fm.horizontalAdvance(b->text()) + 4 > b->width()) return "caption wider than the button";
        if (fm.ascent() + fm.descent() > b->height()) return "caption taller than the button";
        return "";
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        // Only the height counts here, because a line edit scrolls text that is too long for it.
        if (fm.ascent() + fm.descent() > e->height()) return "text taller than the field";
        return "";
    }
    return "";
}

// The box a pupil can bring into sight: the control, or the whole picture
// where the image scrolls.
QRect Reachable(ImageBox& image) {
    // Each direction is decided separately: a scroll extent of 0 falls back to the view's size, so
    // a picture may scroll down and still have to fit across.
    return QRect(0, 0, image.ScrollWidth() > 0 ? image.ScrollWidth() : image.ViewWidth(),
                 image.ScrollHeight() > 0 ? image.ScrollHeight() : image.ViewHeight());
}

// Ink of the canvas outside box (logical pixels), against the colour the
// picture's far corner has (white, or the red of a wrong verdict): the first
// such pixel in logical pixels, or (-1, -1).
QPoint InkOutsideBox(QtCanvas& c, const QRect& box) {
    const QImage& img = c.Image();
    const qreal ratio = img.devicePixelRatio();
    const int w = img.width(), h = img.height();
    // The mask drops the alpha byte, so pixels are compared by colour alone. The rows are read as
    // QRgb below, which needs an image of 32 bits per pixel.
    const QRgb background = img.pixel(w - 1, h - 1) & 0xFFFFFF;
    const int left = static_cast<int>(box.left() * ratio), top = static_cast<int>(box.top() * ratio);
    // QRect's right() and bottom() are the last pixels inside, hence the + 1 to get exclusive
    // ends. A box 100 wide from 0 has right() 99, and at ratio 2 the end is (99 + 1) * 2 = 200.
    const int right = static_cast<int>((box.right() + 1) * ratio), bottom = static_cast<int>((box.bottom() + 1) * ratio);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        const bool inside = y >= top && y < bottom;
        for (int x = 0; x < w; ++x) {
            if (inside && x >= left && x < right) {
                // Jumps over the box; the loop's own ++x then lands on right, the first pixel
                // beyond it. If the box reaches past the image, the row simply ends.
                x = right - 1;
                continue;
            }
            if ((row[x] & 0xFFFFFF) != background)
                return QPoint(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
        }
    }
    return QPoint(-1, -1);
}

}  // namespace

// Up to 11 a picture must keep the window's size, above that it may shrink to 11: a window of 8
// asks for 8, one of 32 asks for 11.
int ReadableSize(int windowSize) { return std::min(windowSize, 11); }

std::vector<std::string> ControlProblems(const QWidget& window) {
    std::vector<std::string> out;
    std::vector<const QWidget*> shown;
    // isVisible() is also false for children of a window not on screen, so the window must be
    // shown first or nothing is examined. Child windows are left out because their geometry is in
    // screen coordinates, not in this window's.
    for (const QObject* o : window.children())
        if (const auto* w = qobject_cast<const QWidget*>(o); w && !w->isWindow() && w->isVisible() &&
                                                              w->width() > 0 && w->height() > 0)
            shown.push_back(w);
    const QRect inside = window.rect();
    for (const QWidget* w : shown) {
        if (!inside.contains(w->geometry())) out.push_back(Name(w) + " leaves the window");
        const std::string cut = TextCut(w);
        if (!cut.empty()) out.push_back(Name(w) + ": " + cut);
    }
    // Starting j after i takes each pair once, and no control is compared with itself.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const QRect both = shown[i]->geometry() & shown[j]->geometry();
            // Both sides of the shared area must exceed 2 pixels. Two controls sharing a strip 2
            // wide and 40 tall pass; a 3 by 3 corner is reported.
            if (both.width() > 2 && both.height() > 2)
                out.push_back(Name(shown[i]) + " on " + Name(shown[j]));
        }
    return out;
}

std::vector<std::string> PictureProblems(ImageBox& image, int windowSize, const std::string& what) {
    std::vector<std::string> out;
    // A hidden picture has nothing the pupil could miss, so it counts as whole.
    if (!image.isVisible()) return out;
    QtCanvas& c = image.Canvas();
    const QRect reach = Reachable(image);
    const QPoint ink = InkOutsideBox(c, reach);
    const QRect inked = c.DrawnReach();
    // InkOutsideBox answers (-1, -1) for no ink, so x alone decides. The recorded reach is
    // consulted only when no stray pixel was found, which gives one line at most for the edge.
    if (ink.x() >= 0)
        out.push_back(what + " cut at the image's edge (ink at " + std::to_string(ink.x()) + "," +
                      std::to_string(ink.y()) + " of " + std::to_string(reach.width()) + "x" +
                      std::to_string(reach.height()) + ")");
    else if (!inked.isNull() && !reach.contains(inked))
        // Cut off at the canvas's own edge (drawn above or left of the picture, say).
        out.push_back(what + " drawn past the image's edge (from " + std::to_string(inked.left()) + "," +
                      std::to_string(inked.top()) + " to " + std::to_string(inked.right() + 1) + "," +
                      std::to_string(inked.bottom() + 1) + " of " + std::to_string(reach.width()) + "x" +
                      std::to_string(reach.height()) + ")");
    const int drawn = c.LargestTextSize();
    // A largest size of 0 is passed over rather than judged too small. Text at 9 in a window of 16
    // is reported, as ReadableSize gives 11; at 9 in a window of 8 it is accepted.
    if (drawn > 0 && drawn < ReadableSize(windowSize))
        out.push_back(what + " drawn at " + std::to_string(drawn) + " in a window of size " + std::to_string(windowSize));
    return out;
}

namespace {

void Add(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }

// The type labels beside the radio buttons: inside their image, readable, and
// each with ink level with its radio button.
std::vector<std::string> LabelProblems(TrainerFrame& w, int size) {
    std::vector<std::string> out;
    ImageBox* labels = w.Image3;
    // A trainer without this image, or with it hidden, has no labels to check.
    if (!labels || !labels->isVisible()) return out;
    Add(out, PictureProblems(*labels, size, "type labels"));
    for (std::size_t k = 0; k < w.RB.size(); ++k) {
        const QRadioButton* r = w.RB[k];
        // Turns the radio button's place in the window into rows of the label image. A button at y
        // 120, 20 high, beside an image at y 100 gives rows 20 to 40. The call below clamps them
        // to the image, as a button may stand partly above or below it.
        const int top = r->y() - labels->y(), bottom = top + r->height();
        if (!InkIn(labels->Canvas(), 0, std::max(0, top), labels->width(), std::min(bottom, labels->height())))
            out.push_back("type label " + std::to_string(k + 1) + " not beside its radio button");
    }
    return out;
}

}  // namespace

std::vector<std::string> TrainerTypeProblems(TrainerFrame& w, int type, int examples,
                                             const std::function<void()>& typeWrong) {
    std::vector<std::string> out;
    const int size = w.WinFontSize;
    const std::string t = "type " + std::to_string(type) + " ";
    for (int i = 0; i < examples; ++i) {
        w.Image1->Canvas().ForgetDrawn();
        // The first example comes from choosing the type as a pupil would, the later ones from
        // asking for another. With examples at 0 nothing is drawn and the type yields no problems.
        if (i == 0) w.RadioClick(type);
        else w.NextExample();
        // Read after the example is made, so the message names the type and variant now on show.
        const std::string ex = t + std::to_string(w.CurType) + "/" + std::to_string(w.CurVariant) + " ";
        Add(out, PictureProblems(*w.Image1, size, ex + "question"));
        Add(out, ControlProblems(w));
        if (typeWrong) typeWrong();
        // The verdict and the solution are both checked on Image2. The verdict must therefore be
        // inspected before SolutionClick, and ForgetDrawn has to precede each of the two steps.
        w.Image2->Canvas().ForgetDrawn();
        w.CheckClick();
        Add(out, PictureProblems(*w.Image2, size, ex + "verdict"));
        w.Image2->Canvas().ForgetDrawn();
        w.SolutionClick();
        Add(out, PictureProblems(*w.Image2, size, ex + "solution"));
        Add(out, ControlProblems(w));
    }
    // unique drops only neighbouring equals, so the list is sorted first. ControlProblems lines
    // carry no example number, so a fault seen in two examples is listed once.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

TrainerTally TrainerFitTally(FitScreen screen, int examples, const std::function<std::unique_ptr<TrainerFrame>()>& make,
                         const std::function<void(TrainerFrame&)>& typeWrong) {
    TrainerTally tally;
    // Set before make() so the window is built for this screen. The inner block destroys the
    // window before the size is put back.
    SetScreenSize(screen.width, screen.height);
    {
        std::unique_ptr<TrainerFrame> w = make();
        RunModal(*w, [&] {
            for (int size = kFontMin; size <= kFontMax; ++size) {
                if (w->Image3) w->Image3->Canvas().ForgetDrawn();
                w->SpinEdit1->setValue(size);
                // The labels are checked once per size, since the types share them. The result is
                // copied into every type's list, so one bad label at a size makes all types of
                // that size count as not whole.
                const std::vector<std::string> labels = LabelProblems(*w, size);
                for (int type = 1; type <= w->TypeCount(); ++type) {
                    std::vector<std::string> p = labels;
                    // An empty typeWrong is passed on as an empty function. Wrapped in the lambda
                    // it would look callable, and calling it would throw.
                    Add(p, TrainerTypeProblems(*w, type, examples, typeWrong ? [&] { typeWrong(*w); }
                                                                             : std::function<void()>()));
                    ++tally.cases;
                    if (p.empty()) ++tally.whole;
                    for (std::size_t k = 0; k < p.size(); ++k)
                        tally.problems.push_back("size " + std::to_string(size) + " " + p[k]);
                }
            }
        });
    }
    SetScreenSize(1280, 1024);
    return tally;
}

void ExpectPictureWhole(ImageBox& image, int windowSize, const std::string& what) {
    // ADD_FAILURE does not stop the test, so each problem gets its own failure.
    for (const std::string& p : PictureProblems(image, windowSize, what)) ADD_FAILURE() << p;
}

void ExpectWholeOnEveryScreen(const TrainerCase& trainer, int examples) {
    for (const FitScreen screen : kFitScreens) {
        const TrainerTally t = TrainerFitTally(screen, examples, trainer.make, trainer.typeWrong);
        std::ostringstream problems;
        // Caps the message at 40 lines; the counts still cover all cases. Sizes 6 to 32 are 27
        // steps, so a trainer with four types has 108 cases on a screen.
        for (std::size_t i = 0; i < t.problems.size() && i < 40; ++i) problems << "\n  " << t.problems[i];
        // A non-fatal expectation, so a failure on one screen does not keep the next from being
        // tried.
        EXPECT_EQ(t.whole, t.cases) << trainer.name << " on " << screen.width << " x " << screen.height << ": "
                                    << t.cases - t.whole << " of " << t.cases << " cases not whole" << problems.str();
    }
}

}  // namespace trv::test
