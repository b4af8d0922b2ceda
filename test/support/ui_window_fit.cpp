// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ui_window_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <sstream>


namespace trv::test {

namespace {

// Judges whether a window's controls lie inside it, stay apart and show their text, and tallies
// the results. CheckControls takes the widgets, such as those ShownControls returns, asks
// TextWhole about each and Apart about each pair, and writes what it finds into a FitFaults.
// TextWhole picks the measure that suits the control's class and passes its reason back through
// `why`. FitTally then takes one FitFaults per screen and size and turns them into a short report.
std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

// Text drawn vertically centred in `box`, as labels, buttons and edits draw it:
// do its glyphs stay inside the box? The ink, not the line box: a line box one
// pixel taller than its edit shows the whole text all the same.
bool InkFits(const QFontMetrics& fm, const QString& text, const QRect& box, std::string& why) {
    if (text.isEmpty()) return true;
    const QRect ink = fm.tightBoundingRect(text);
    // Repeats the centring of a line of text. In a box 20 high from 0, with a font 17 high and
    // ascent 13, the baseline is (20 - 17 + 1) / 2 + 13 = 15. The ink rectangle is relative to
    // that baseline, so its top is usually negative.
    const int baseline = box.top() + (box.height() - fm.height() + 1) / 2 + fm.ascent();
    if (ink.width() > box.width() + 1) {
        why = "text " + std::to_string(ink.width()) + " px wide in " + std::to_string(box.width());
        return false;
    }
    // One pixel of overshoot is allowed at either end. With baseline 15, ink from -12 to 3 covers
    // rows 3 to 18 and fits a box whose last row is 19.
    if (baseline + ink.top() < box.top() - 1 || baseline + ink.bottom() > box.bottom() + 1) {
        why = "text " + std::to_string(ink.height()) + " px tall in " + std::to_string(box.height());
        return false;
    }
    return true;
}

// The & before a shortcut letter is not drawn, so measuring it would make the caption seem too
// wide.
QString Plain(QString s) { return s.remove(QLatin1Char('&')); }

bool IsButton(const QWidget* w) { return qobject_cast<const QPushButton*>(w) != nullptr; }

// Apart as a pupil sees it: two buttons with a gap between them (touching, they
// read as one), other controls at most touching by a pixel (their line boxes
// are taller than their text).
bool Apart(const QWidget* a, const QWidget* b) {
    if (IsButton(a) && IsButton(b)) {
        // The gap grows with the smaller button: heights 60 and 72 need 60 / 12 = 5 free pixels,
        // while at 30 the division gives 2, which is also the floor.
        const int gap = std::max(2, std::min(a->height(), b->height()) / 12);
        return !a->geometry().adjusted(-gap, -gap, gap, gap).intersects(b->geometry());
    }
    // Each rectangle loses a pixel on every side, so an overlap of two pixels still passes and one
    // of three, both across and down, does not.
    return !a->geometry().adjusted(1, 1, -1, -1).intersects(b->geometry().adjusted(1, 1, -1, -1));
}

bool EditWhole(const QLineEdit& e, std::string& why) {
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.rect = e.rect();
    // A frameless edit gets width 0, so the style takes no border off the room for text.
    opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    QRect r = e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e);
    r = r.marginsRemoved(e.textMargins());
    r.adjust(2, 1, -2, -1);  // the edit's own margins around its text
    // displayText() is what is painted, which differs from text() when the edit masks its input.
    return InkFits(e.fontMetrics(), e.displayText(), r, why);
}

// The arrow buttons of a spin edit: a third of its height wide at the least, so
// they can be hit, and the arrow in them two fifths of the button at the least, so it
// can be seen.
bool ArrowsUsable(const QSpinBox& s, std::string& why) {
    QStyleOptionSpinBox opt;
    opt.initFrom(&s);
    opt.rect = s.rect();
    opt.subControls = QStyle::SC_All;
    opt.buttonSymbols = s.buttonSymbols();
    opt.frame = s.hasFrame();
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect up = s.style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, &s);
    // The floor of 9 rules for low edits: height 24 gives 8 and so needs 9, height 60 needs 20.
    const int need = std::max(9, s.height() / 3);
    if (up.width() < need) {
        why = "arrow buttons " + std::to_string(up.width()) + " px wide at height " + std::to_string(s.height());
        return false;
    }
    // The arrow itself: the pixels inside the button clearly darker than its face.
    const QImage img = const_cast<QSpinBox&>(s).grab().toImage();
    // Leaves out the button's one-pixel border, whose dark line would otherwise count as arrow.
    const QRect inner = up.adjusted(1, 1, -1, -1).intersected(img.rect());
    // The lightest pixel stands for the button's face, so the test follows the style's colours.
    // With a face of 240, pixels below 180 belong to the arrow.
    int face = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) face = std::max(face, qGray(img.pixel(x, y)));
    // The bounds start crossed, so a button with no dark pixel keeps right < left and gets an
    // arrow width of 0.
    int left = inner.right() + 1, right = inner.left() - 1;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            if (qGray(img.pixel(x, y)) < face - 60) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    const int arrow = right >= left ? right - left + 1 : 0;
    // Measured against the button's shorter side: 20 by 12 gives 12 * 2 / 5 = 4, so an arrow 4
    // wide passes and one 3 wide fails.
    if (arrow < std::min(up.width(), up.height()) * 2 / 5) {
        why = "arrow " + std::to_string(arrow) + " px wide in a " + std::to_string(up.width()) + " px button";
        return false;
    }
    return true;
}

}  // namespace

std::string ControlName(const QWidget* w) {
    std::string s = w->metaObject()->className();
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (auto* e = qobject_cast<const QLineEdit*>(w)) text = e->text();
    else if (auto* sp = qobject_cast<const QSpinBox*>(w)) text = sp->text();
    if (!w->objectName().isEmpty()) s += " " + Utf8(w->objectName());
    // 24 characters are enough to recognise the control and keep the message short.
    if (!text.isEmpty()) s += " \"" + Utf8(text.left(24)) + "\"";
    return s;
}

std::vector<QWidget*> ShownControls(const QWidget& window) {
    std::vector<QWidget*> r;
    for (QObject* o : window.children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(&window)) r.push_back(w);
    return r;
}

bool TextWhole(const QWidget& c, std::string& why) {
    const QFontMetrics fm = c.fontMetrics();
    // The first class that matches decides. A class not handled below counts as whole.
    if (auto* sp = qobject_cast<const QSpinBox*>(&c)) {
        if (!ArrowsUsable(*sp, why)) return false;
        if (auto* e = sp->findChild<QLineEdit*>()) return EditWhole(*e, why);
        return true;
    }
    if (auto* cb = qobject_cast<const QComboBox*>(&c)) {
        // Only an editable combo box has a line edit; the others are accepted without measuring.
        if (auto* e = cb->lineEdit()) return EditWhole(*e, why);
        return true;
    }
    if (auto* e = qobject_cast<const QLineEdit*>(&c)) return EditWhole(*e, why);
    if (auto* b = qobject_cast<const QPushButton*>(&c)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = b->rect();
        opt.text = b->text();
        const QRect r = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        return InkFits(fm, Plain(b->text()), r, why);
    }
    if (auto* r = qobject_cast<const QRadioButton*>(&c)) {
        const int indicator = r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r);
        // The indicator must be at least half the text's height: beside text 30 high, 15 pixels
        // pass and 14 fail.
        if (indicator < fm.height() / 2) {
            why = "indicator " + std::to_string(indicator) + " px beside " + std::to_string(fm.height()) + " px text";
            return false;
        }
        if (r->height() < indicator) {
            why = "indicator taller than the button";
            return false;
        }
        // The size hint covers indicator, gap and caption together, so it compares directly with
        // the width.
        if (!r->text().isEmpty() && r->sizeHint().width() > r->width()) {
            why = "caption needs " + std::to_string(r->sizeHint().width()) + " px";
            return false;
        }
        return true;
    }
    if (auto* x = qobject_cast<const QCheckBox*>(&c)) {
        if (!x->text().isEmpty() && x->sizeHint().width() > x->width()) {
            why = "caption needs " + std::to_string(x->sizeHint().width()) + " px";
            return false;
        }
        return true;
    }
    if (auto* l = qobject_cast<const QLabel*>(&c)) {
        // A label showing a picture has no text to measure.
        if (l->text().isEmpty() || !l->pixmap().isNull()) return true;
        if (l->wordWrap()) {
            // For wrapped text the width is given and the height is the question; one pixel short
            // is tolerated.
            if (l->heightForWidth(l->width()) > l->height() + 1) {
                why = "wrapped text needs " + std::to_string(l->heightForWidth(l->width())) + " px";
                return false;
            }
            return true;
        }
        return InkFits(fm, l->text(), l->contentsRect(), why);
    }
    if (auto* g = qobject_cast<const QTableWidget*>(&c)) {
        const QFontMetrics gm(g->font());
        // Looks at the first column and skips rows without an item. The 4 pixels taken off the
        // column's width leave room beside the text. The first row that fails ends the search, and
        // its number, counted from 1, is put before the reason.
        for (int row = 0; row < g->rowCount(); ++row) {
            const QTableWidgetItem* it = g->item(row, 0);
            if (!it) continue;
            const QRect cell(0, 0, g->columnWidth(0) - 4, g->rowHeight(row));
            if (!InkFits(gm, it->text(), cell, why)) {
                why = "row " + std::to_string(row + 1) + ": " + why;
                return false;
            }
        }
        return true;
    }
    if (auto* m = qobject_cast<const QPlainTextEdit*>(&c)) {
        // A scroll range above 0 means that some of the text lies out of sight.
        if (m->verticalScrollBar()->maximum() > 0) {
            why = "text longer than the box";
            return false;
        }
        return true;
    }
    return true;
}

void CheckControls(const QWidget& window, const std::vector<QWidget*>& controls, FitFaults& faults) {
    // geometry() is relative to a widget's parent, so the controls must be direct children of this
    // window for the comparison to hold.
    const QRect inside = window.rect();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        if (!inside.contains(a->geometry()))
            faults.Add(ControlName(a) + " leaves the window");
        std::string why;
        if (!TextWhole(*a, why)) faults.Add(ControlName(a) + " cut: " + why);
        // Later controls only, so a pair is reported once, under the name of the earlier one.
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (!Apart(a, controls[j]))
                faults.Add(ControlName(a) + (IsButton(a) && IsButton(controls[j]) ? " touches " : " overlaps ") +
                           ControlName(controls[j]));
    }
}

void FitTally::Add(const FitScreen& screen, int size, const FitFaults& faults) {
    // Counted before the early returns, so the totals stay right for whole cases and for those not
    // kept.
    ++cases_;
    if (faults.Whole()) {
        ++whole_;
        return;
    }
    // After 12 kept cases the rest are counted but not described.
    if (kept_.size() >= 12) return;
    std::ostringstream s;
    s << screen.width << "x" << screen.height << " size " << size << ": " << faults.List().front();
    // A case is represented by its first fault; with three faults the line ends in "(and 2 more)".
    if (faults.List().size() > 1) s << " (and " << faults.List().size() - 1 << " more)";
    kept_.push_back(s.str());
}

std::string FitTally::Report() const {
    std::ostringstream s;
    s << window_ << ": " << whole_ << " of " << cases_ << " cases whole";
    for (const std::string& k : kept_) s << "\n  " << k;
    return s.str();
}

}  // namespace trv::test
