// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/scroll_keys.h"

#include <QAbstractSlider>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/canvas.h"

namespace trv {

// Turns reading keys, wheel turns and track clicks into scroll bar positions. Line, page and wheel
// moves start as page pixels, which BarSteps scales to bar positions by the caller's
// ScrollGeometry; Top and Bottom go straight to the ends. Targets are clamped to the bar's range
// before they are set.
ScrollMove ScrollMoveOf(const QKeyEvent* key) {
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return ScrollMove::None;
    switch (key->key()) {
        case Qt::Key_Up: return ScrollMove::LineUp;
        case Qt::Key_Down: return ScrollMove::LineDown;
        case Qt::Key_PageUp: return ScrollMove::PageUp;
        case Qt::Key_PageDown: return ScrollMove::PageDown;
        case Qt::Key_Home: return ScrollMove::Top;
        case Qt::Key_End: return ScrollMove::Bottom;
        default: return ScrollMove::None;
    }
}

// Measured with the style cleared, so the line does not vary with the style the canvas was left
// in.
int TextLineOn(Canvas& c, int size) {
    const int old = c.FontSize(), style = c.FontStyle();
    c.SetFontSize(size);
    c.SetFontStyle(fsNone);
    const int h = c.TextHeight("2");
    c.SetFontSize(old);
    c.SetFontStyle(style);
    return h;
}

int BarSteps(const QScrollBar* bar, const ScrollGeometry& g, long long pixels) {
    if (pixels == 0) return 0;
    const long long range = bar->maximum() - bar->minimum();
    const long long sign = pixels < 0 ? -1 : 1;
    // Nothing to scale by: one position in the move's direction. This also keeps the division
    // below from a zero span and the clamp from an upper bound under 1.
    if (g.span <= 0 || range <= 0) return static_cast<int>(sign);
    // Rounded to the nearest position, never less than one.
    const long long steps = (std::llabs(pixels) * range + g.span / 2) / g.span;
    // With range 100 and span 1000, 25 pixels give (2500 + 500) / 1000 = 3 positions; 3 pixels
    // give 0, raised to 1.
    return static_cast<int>(sign * std::clamp<long long>(steps, 1, range));
}

// True means the key was a scroll move, even when the bar already stood at that end and did not
// move.
bool ApplyScrollMove(QScrollBar* bar, ScrollMove move, const ScrollGeometry& g) {
    int to = bar->value();
    switch (move) {
        case ScrollMove::None: return false;
        case ScrollMove::LineUp: to -= BarSteps(bar, g, g.line); break;
        case ScrollMove::LineDown: to += BarSteps(bar, g, g.line); break;
        case ScrollMove::PageUp: to -= BarSteps(bar, g, g.page); break;
        case ScrollMove::PageDown: to += BarSteps(bar, g, g.page); break;
        case ScrollMove::Top: to = bar->minimum(); break;
        case ScrollMove::Bottom: to = bar->maximum(); break;
    }
    bar->setValue(std::clamp(to, bar->minimum(), bar->maximum()));
    return true;
}

void ApplyWheel(QScrollBar* bar, int angleDelta, const ScrollGeometry& g) {
    // Down the page for a turn towards the pupil (a negative delta).
    const long long pixels = -3LL * g.line * angleDelta / 120;
    const int steps = angleDelta == 0 ? 0 : BarSteps(bar, g, pixels != 0 ? pixels : (angleDelta < 0 ? 1 : -1));
    bar->setValue(std::clamp(bar->value() + steps, bar->minimum(), bar->maximum()));
}

// The geometry is asked for at each click, so it follows a resized page; whatever the callback
// captures must outlive the connection, which ends with the bar.
void PageOnTrackClick(QScrollBar* bar, std::function<ScrollGeometry()> geometry) {
    // The action has moved the slider by the bar's own page step; the value
    // follows after the signal, so the position can be set to a page instead.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, geometry = std::move(geometry)](int action) {
        if (action != QAbstractSlider::SliderPageStepAdd && action != QAbstractSlider::SliderPageStepSub) return;
        const ScrollGeometry g = geometry();
        const int sign = action == QAbstractSlider::SliderPageStepAdd ? 1 : -1;
        // Counted from value(), still the position before the click, so the bar's own page step is
        // replaced and not added to.
        const int to = bar->value() + sign * BarSteps(bar, g, g.page);
        bar->setSliderPosition(std::clamp(to, bar->minimum(), bar->maximum()));
    });
}

}  // namespace trv
