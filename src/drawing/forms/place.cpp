// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/forms/place.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTableWidget>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "foundation/forms/font_spin.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/form.h"
#include "platform/qt/qt_canvas.h"

namespace trv {

namespace {
// Places Qt controls by fractions of their window, with sizes measured in the font they will
// carry. A typical placement sets the control's font, measures its text on the shared PlaceCanvas,
// turns size and fractions into bounds and applies them as geometry. Requested font names, sizes
// and tags travel with each widget as dynamic properties. PlaceFitting repeats a whole layout at
// falling font sizes until the controls are inside the window and apart, or the smallest size is
// reached.
const char* const kFontNameProp = "trvFontName";
const char* const kFontSizeProp = "trvFontSize";
const char* const kTagProp = "Tag";
const char* const kAreaHeightProp = "trvPlacementHeight";

// The fractions refer to the top-level window's placement area, even for a control whose direct
// parent is another widget.
QSize OwnerSize(const QWidget* w) { return PlacementArea(w->window()); }

void Apply(QWidget* w, const Bounds& b) { w->setGeometry(b.Left, b.Top, b.Width, b.Height); }

// A radio button or check box as wide as its indicator and caption need, where
// the prefix the placement measures ("ФЫЩМ", "ФЫ") is narrower than the
// indicator and its spacing (a check box's caption at the small sizes).
Bounds AtLeastItsNeed(QAbstractButton* b, Bounds sz) {
    UseControlStyle(b);
    // The hint can only widen the measured size; without a caption the measured width stands.
    if (!b->text().isEmpty()) sz.Width = std::max(sz.Width, b->sizeHint().width());
    return sz;
}

// The common font step on the control: size, its style, "MS Sans Serif".
int FontStep(QWidget* w, int size) {
    // The style is read before the font is replaced, so bold or italic survives the change, and it
    // is returned so that the caller measures with the same style.
    const int style = ControlFontStyle(w);
    SetControlFont(w, kPlaceFontName, size, style);
    return style;
}
}  // namespace

QSize PlacementArea(const QWidget* window) {
    const QVariant h = window->property(kAreaHeightProp);
    // The stored height is capped by the real one: 600 stored on a window 500 high gives 500. A
    // missing, zero or negative value means the whole window.
    if (h.isValid() && h.toInt() > 0) return QSize(window->width(), std::min(h.toInt(), window->height()));
    return window->size();
}

void SetPlacementHeight(QWidget* window, int height) { window->setProperty(kAreaHeightProp, height); }

Canvas& PlaceCanvas() {
    // One pixel is enough because the canvas only measures here. It is shared and keeps the font
    // of its last user, so set the font before each measurement.
    static QtCanvas c(1, 1);
    return c;
}

void SetControlFont(QWidget* w, const std::string& name, int size, int style) {
    // Name and size are recorded as requested, since the widget's own font holds what MapFont
    // returned. ControlFontName and SetControlFontStyle read them back.
    w->setProperty(kFontNameProp, ToQt(std::string_view(name)));
    w->setProperty(kFontSizeProp, size);
    w->setFont(MapFont(name, size, style));
}

std::string ControlFontName(const QWidget* w) {
    const QVariant v = w->property(kFontNameProp);
    // A control that never went through SetControlFont counts as having the common placement font.
    if (!v.isValid()) return kPlaceFontName;
    return FromQt(v.toString()).str();
}

int ControlFontStyle(const QWidget* w) {
    const QFont& f = w->font();
    return (f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) | (f.underline() ? fsUnderline : 0);
}

void SetControlFontStyle(QWidget* w, int style) {
    const QVariant sz = w->property(kFontSizeProp);
    // Size 8 stands in when no size was recorded; changing the style then also records it.
    const int size = sz.isValid() ? sz.toInt() : 8;
    SetControlFont(w, ControlFontName(w), size, style);
}

void SetTag(QWidget* w, int tag) { w->setProperty(kTagProp, tag); }
int Tag(const QWidget* w) {
    const QVariant v = w->property(kTagProp);
    return v.isValid() ? v.toInt() : 0;
}

int PlaceTextWidth(const std::string& fontName, int size, int style, const ShortString& s) {
    Canvas& c = PlaceCanvas();
    c.SetFontName(fontName);
    c.SetFontSize(size);
    c.SetFontStyle(style);
    return c.TextWidth(s);
}

int PlaceTextHeight(const std::string& fontName, int size, int style) {
    Canvas& c = PlaceCanvas();
    c.SetFontName(fontName);
    c.SetFontSize(size);
    c.SetFontStyle(style);
    // One digit stands for the line height of the whole font.
    return c.TextHeight("2");
}

void PlaceButtonCentred(QPushButton* b, int size, double fx, double fy) {
    const int style = FontStep(b, size);
    const QSize o = OwnerSize(b);
    Apply(b, Centred(ButtonSize(PlaceCanvas(), size, style, FromQt(b->text())), o.width(), o.height(), fx, fy));
}

void PlaceButtonAt(QPushButton* b, int size, double fx, double fy) {
    const int style = FontStep(b, size);
    const QSize o = OwnerSize(b);
    Apply(b, AtCorner(ButtonSize(PlaceCanvas(), size, style, FromQt(b->text())), o.width(), o.height(), fx, fy));
}

void PlaceEditAt(QLineEdit* e, int size, int n, double fx, double fy) {
    const int style = FontStep(e, size);
    const QSize o = OwnerSize(e);
    Apply(e, AtCorner(EditSize(PlaceCanvas(), size, style, n), o.width(), o.height(), fx, fy));
}

int SpinButtonsWidth(QSpinBox* s) {
    QStyleOptionSpinBox opt;
    opt.initFrom(s);
    // A trial rectangle: its width is arbitrary, but its height follows the control, with at least
    // 10 for one not yet laid out.
    opt.rect = QRect(0, 0, 200, std::max(s->height(), 10));
    opt.subControls = QStyle::SC_All;
    opt.buttonSymbols = s->buttonSymbols();
    opt.frame = s->hasFrame();
    // The up button alone is measured, so the result suits a style that stacks the two buttons.
    return s->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, s).width();
}

int ComboArrowWidth(QComboBox* c) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.rect = QRect(0, 0, 200, std::max(c->height(), 10));
    opt.subControls = QStyle::SC_All;
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    return c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, c).width();
}

void PlaceComboAt(QComboBox* c, int size, double fx, double fy) {
    const int style = FontStep(c, size);
    std::vector<ShortString> items;
    items.reserve(static_cast<std::size_t>(c->count()));
    // The items are measured as they are now, so fill the combo box before placing it.
    for (int i = 0; i < c->count(); ++i) items.push_back(FromQt(c->itemText(i)));
    const QSize o = OwnerSize(c);
    Bounds b = AtCorner(ComboSize(PlaceCanvas(), size, style, items), o.width(), o.height(), fx, fy);
    // The arrow is drawn inside the box here and does not shrink with the font, so
    // it is added beside the measured text rather than eating into it.
    b.Width += ComboArrowWidth(c);
    Apply(c, b);
}

void PlaceLabelCentred(QLabel* l, int size, double fx, double fy) {
    const int style = FontStep(l, size);
    const QSize o = OwnerSize(l);
    Apply(l, Centred(LabelSize(PlaceCanvas(), size, style, FromQt(l->text())), o.width(), o.height(), fx, fy));
}

void PlaceLabelAt(QLabel* l, int size, double fx, double fy) {
    const int style = FontStep(l, size);
    const QSize o = OwnerSize(l);
    Apply(l, AtCorner(LabelSize(PlaceCanvas(), size, style, FromQt(l->text())), o.width(), o.height(), fx, fy));
}

void PlaceStaticCentred(QLabel* t, int size, double fx, double fy) { PlaceLabelCentred(t, size, fx, fy); }
void PlaceStaticAt(QLabel* t, int size, double fx, double fy) { PlaceLabelAt(t, size, fx, fy); }

void PlaceSpinAt(QSpinBox* s, int size, double fx, double fy) {
    UseControlStyle(s);
    const int style = FontStep(s, size);
    const QSize o = OwnerSize(s);
    // The width depends on the range, so set minimum and maximum before placing; a later change of
    // range does not resize the control.
    Bounds b = AtCorner(SpinSize(PlaceCanvas(), size, style, s->minimum(), s->maximum()), o.width(), o.height(), fx, fy);
    // As for the combo box: the arrow buttons come beside the digits' width;
    // they widen with the spin's height.
    s->resize(s->width(), b.Height);
    // This must follow the resize, because SpinButtonsWidth reads the control's current height.
    b.Width += SpinButtonsWidth(s);
    Apply(s, b);
}

bool ControlsApart(const QWidget* a, const QWidget* b) {
    // Two buttons that touch read as one: they keep a gap.
    if (qobject_cast<const QPushButton*>(a) && qobject_cast<const QPushButton*>(b)) {
        // A twelfth of the lower button's height, but at least 2 pixels: heights 36 and 48 give 3,
        // heights 24 and 30 give 2.
        const int gap = std::max(2, std::min(a->height(), b->height()) / 12);
        return !a->geometry().adjusted(-gap, -gap, gap, gap).intersects(b->geometry());
    }
    // Each rectangle is shrunk by a pixel on every side, so controls that touch or overlap by up
    // to two pixels still count as apart.
    return !a->geometry().adjusted(1, 1, -1, -1).intersects(b->geometry().adjusted(1, 1, -1, -1));
}

namespace {

// Inside `inside` and apart.
bool Clean(const std::vector<QWidget*>& controls, const QRect& inside) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Geometry is relative to a widget's parent, so the test holds for controls placed
        // directly on the window.
        if (!inside.contains(controls[i]->geometry())) return false;
        // Starting at i + 1 tests each pair once and never a control against itself.
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (!ControlsApart(controls[i], controls[j])) return false;
    }
    return true;
}

}  // namespace

int PlaceFitting(const QWidget* window, int size, const std::function<std::vector<QWidget*>(int size)>& place) {
    const QRect inside = window->rect();
    // The callback must move the controls for each size it gets, as the check reads their geometry
    // afterwards. They stay as the last call left them, which matches the returned size. At
    // kFontMin the layout is accepted even if it does not fit.
    for (int s = size;; --s)
        if (Clean(place(s), inside) || s <= kFontMin) return s;
}

void KeepBelow(QWidget* lower, const QWidget* upper) {
    // Only y changes, and only on a collision; place upper first, since its final position is
    // used.
    if (!ControlsApart(lower, upper)) lower->move(lower->x(), upper->y() + upper->height());
}

void PlaceBox(QWidget* w, int size, double fx, double fy, double fw, double fh) {
    // The font size affects only the text here; the bounds come from the fractions alone.
    SetControlFont(w, kPlaceFontName, size, ControlFontStyle(w));
    const QSize o = OwnerSize(w);
    Apply(w, BoxBounds(o.width(), o.height(), fx, fy, fw, fh));
}

void PlaceGrid(QTableWidget* g, int size, double fx, double fy, double fw, double fh) {
    PlaceBox(g, size, fx, fy, fw, fh);
    const int style = FontStep(g, size);
    const int row = GridRowHeight(PlaceCanvas(), size, style);
    // The header's smallest allowed section is lowered first, so that a small font's row height is
    // not held up by the style's minimum.
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(row);
    // Existing rows may carry heights of their own, so each is set; the default above serves rows
    // added later.
    for (int r = 0; r < g->rowCount(); ++r) g->setRowHeight(r, row);
}

void PlaceRadio(QRadioButton* r, const ShortString& caption, int size, double fx, double fy) {
    const int style = ControlFontStyle(r);
    // Read before SetControlFont overwrites the recorded name, because RadioSize still needs the
    // earlier one.
    const std::string present = ControlFontName(r);
    const Bounds sz = RadioSize(PlaceCanvas(), size, style, present, caption);
    SetControlFont(r, kPlaceFontName, size, style);
    // Font and caption must be on the button before AtLeastItsNeed, which reads its text and size
    // hint.
    r->setText(ToQt(caption));
    const QSize o = OwnerSize(r);
    Apply(r, AtCorner(AtLeastItsNeed(r, sz), o.width(), o.height(), fx, fy));
}

void PlaceCheckBox(QCheckBox* b, const ShortString& caption, int size, double fx, double fy) {
    const int style = ControlFontStyle(b);
    // The same name is used for measuring and then set again, so repeated placements keep
    // measuring in that font.
    const std::string present = ControlFontName(b);
    const Bounds sz = CheckBoxSize(PlaceCanvas(), size, style, present, caption);
    SetControlFont(b, present, size, style);  // a check box keeps its font name
    b->setText(ToQt(caption));
    const QSize o = OwnerSize(b);
    Apply(b, AtCorner(AtLeastItsNeed(b, sz), o.width(), o.height(), fx, fy));
}

}  // namespace trv
