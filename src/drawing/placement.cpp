// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/placement.h"

#include <algorithm>
#include <cstdlib>

#include "platform/fake_canvas.h"
#include "platform/system.h"

namespace trv {

// Works out a control's box in two steps: a sizing function measures text on a canvas, then
// AtCorner or Centred turns fractions of the window into a position; BoxBounds takes all four
// values from fractions. The operations on PlacedControl join these steps, with ViewOf choosing
// canvas and window and Finish or the operation itself storing the result. Captions, items, limits
// and style are inputs to the measuring, so they must be set before placing, except where the
// caption is an argument. The last part keeps the single adaptation form, whose controls all point
// to the owner inside the same object.
void SetPlaceFont(Canvas& c, int size, int style) {
    c.SetFontSize(size);
    c.SetFontStyle(style);
    c.SetFontName(kPlaceFontName);
}

namespace {
// Taken from a fixed digit, so the height does not depend on the caption and an empty one still
// gets a full-height control.
int Height2(Canvas& c) { return c.TextHeight("2"); }
int Round15Height2(Canvas& c) { return RoundHalfEven(1.5 * Height2(c)); }
}  // namespace

Bounds ButtonSize(Canvas& c, int size, int style, const ShortString& caption) {
    SetPlaceFont(c, size, style);
    // Integer division cuts the half off: a digit height of 17 gives 25 here, while Round15Height2
    // turns 25.5 into 26.
    return {0, 0, c.TextWidth(caption + "888"), Height2(c) * 3 / 2};
}

Bounds EditSize(Canvas& c, int size, int style, int n) {
    SetPlaceFont(c, size, style);
    // Without the clamp an n below -1 would become a huge count in the cast to size_t.
    const int letters = std::max(0, n + 1);
    return {0, 0, c.TextWidth(ShortString(static_cast<std::size_t>(letters), 'M')), Height2(c) * 4 / 3};
}

Bounds ComboSize(Canvas& c, int size, int style, const std::vector<ShortString>& items) {
    SetPlaceFont(c, size, style);
    // An empty list leaves the width at 0.
    int w = 0;
    for (const ShortString& it : items) w = std::max(w, c.TextWidth(it + "2222"));
    return {0, 0, w, Round15Height2(c)};
}

Bounds LabelSize(Canvas& c, int size, int style, const ShortString& caption) {
    SetPlaceFont(c, size, style);
    return {0, 0, c.TextWidth(caption + "."), Round15Height2(c)};
}

ShortString SpinDigits(int minimum, int maximum) {
    // Magnitudes in 64 bits: abs(INT_MIN) does not fit in an int.
    long long q = std::max(std::llabs(static_cast<long long>(minimum)), std::llabs(static_cast<long long>(maximum)));
    ShortString s = "2222";
    // For 0 to 100, q runs 100, 10, 1 and two digits are added: "222222". A minus sign gets no
    // room of its own, so -100 to 0 gives the same.
    while (q > 9) {
        s += '2';
        q /= 10;
    }
    return s;
}

Bounds SpinSize(Canvas& c, int size, int style, int minimum, int maximum) {
    SetPlaceFont(c, size, style);
    return {0, 0, c.TextWidth(SpinDigits(minimum, maximum)), Round15Height2(c)};
}

namespace {
// Unlike the other sizing functions this one leaves presentFont on the canvas, not the placement
// font. The prefix widens the box beyond the caption.
Bounds PrefixedSize(Canvas& c, int size, int style, const std::string& presentFont, const ShortString& prefix,
                    const ShortString& caption) {
    c.SetFontSize(size);
    c.SetFontStyle(style);
    c.SetFontName(presentFont);
    return {0, 0, c.TextWidth(prefix + caption), RoundHalfEven(1.5 * c.TextHeight("Ы"_cp))};
}
}  // namespace

Bounds RadioSize(Canvas& c, int size, int style, const std::string& presentFont, const ShortString& caption) {
    return PrefixedSize(c, size, style, presentFont, "ФЫЩМ"_cp, caption);
}

Bounds CheckBoxSize(Canvas& c, int size, int style, const std::string& presentFont, const ShortString& caption) {
    return PrefixedSize(c, size, style, presentFont, "ФЫ"_cp, caption);
}

int GridRowHeight(Canvas& c, int size, int style) {
    SetPlaceFont(c, size, style);
    return RoundHalfEven(1.4 * c.TextHeight("R"));
}

Bounds AtCorner(Bounds sz, int W, int H, double fx, double fy) {
    sz.Left = RoundHalfEven(fx * W);
    sz.Top = RoundHalfEven(fy * H);
    return sz;
}

Bounds Centred(Bounds sz, int W, int H, double fx, double fy) {
    // Half the size as a real number: a 75-pixel button centred at 100 starts at 62.
    sz.Left = RoundHalfEven(fx * W - sz.Width / 2.0);
    sz.Top = RoundHalfEven(fy * H - sz.Height / 2.0);
    return sz;
}

// Position and size are rounded separately, so the right edge can be a pixel off the rounded sum:
// for W 808 with fx and fw 0.3 it is 242 + 242 = 484, though 0.6 * 808 rounds to 485.
Bounds BoxBounds(int W, int H, double fx, double fy, double fw, double fh) {
    return {RoundHalfEven(fx * W), RoundHalfEven(fy * H), RoundHalfEven(fw * W), RoundHalfEven(fh * H)};
}

// ---- Core-side controls -------------------------------------------------------

namespace {
// Shared by all controls without a canvas of their own. Its font carries over from one to the
// next, which does no harm because each sizing function sets the font before measuring.
FakeCanvas& FallbackCanvas() {
    static FakeCanvas c(1, 1);
    return c;
}

struct OwnerView {
    Canvas& canvas;
    int W, H;
};

// The window size comes from the owner even when it has no canvas; a control without an owner is
// placed on the whole screen.
OwnerView ViewOf(const PlacedControl& c) {
    if (c.Owner && c.Owner->canvas) return {*c.Owner->canvas, c.Owner->Width, c.Owner->Height};
    if (c.Owner) return {FallbackCanvas(), c.Owner->Width, c.Owner->Height};
    return {FallbackCanvas(), ScreenWidth(), ScreenHeight()};
}

// FontStyle is left alone: it belongs to the control and went into the measuring.
void Finish(PlacedControl& c, int size, Bounds b) {
    c.FontSize = size;
    c.FontName = kPlaceFontName;
    c.SetBox(b);
}
}  // namespace

void PlaceButtonCentred(PlacedControl& c, int size, double fx, double fy) {
    OwnerView o = ViewOf(c);
    Finish(c, size, Centred(ButtonSize(o.canvas, size, c.FontStyle, c.Caption), o.W, o.H, fx, fy));
}

void PlaceButtonAt(PlacedControl& c, int size, double fx, double fy) {
    OwnerView o = ViewOf(c);
    Finish(c, size, AtCorner(ButtonSize(o.canvas, size, c.FontStyle, c.Caption), o.W, o.H, fx, fy));
}

void PlaceEditAt(PlacedControl& c, int size, int n, double fx, double fy) {
    OwnerView o = ViewOf(c);
    Finish(c, size, AtCorner(EditSize(o.canvas, size, c.FontStyle, n), o.W, o.H, fx, fy));
}

void PlaceComboAt(PlacedControl& c, int size, double fx, double fy) {
    OwnerView o = ViewOf(c);
    Finish(c, size, AtCorner(ComboSize(o.canvas, size, c.FontStyle, c.Items), o.W, o.H, fx, fy));
}

void PlaceLabelCentred(PlacedControl& c, int size, double fx, double fy) {
    OwnerView o = ViewOf(c);
    Finish(c, size, Centred(LabelSize(o.canvas, size, c.FontStyle, c.Caption), o.W, o.H, fx, fy));
}

void PlaceLabelAt(PlacedControl& c, int size, double fx, double fy) {
    OwnerView o = ViewOf(c);
    Finish(c, size, AtCorner(LabelSize(o.canvas, size, c.FontStyle, c.Caption), o.W, o.H, fx, fy));
}

void PlaceStaticCentred(PlacedControl& c, int size, double fx, double fy) { PlaceLabelCentred(c, size, fx, fy); }
void PlaceStaticAt(PlacedControl& c, int size, double fx, double fy) { PlaceLabelAt(c, size, fx, fy); }

void PlaceSpinAt(PlacedControl& c, int size, double fx, double fy) {
    OwnerView o = ViewOf(c);
    Finish(c, size, AtCorner(SpinSize(o.canvas, size, c.FontStyle, c.MinValue, c.MaxValue), o.W, o.H, fx, fy));
}

void PlaceBox(PlacedControl& c, int size, double fx, double fy, double fw, double fh) {
    OwnerView o = ViewOf(c);
    // Nothing is measured here; the size is only recorded as the control's font size.
    Finish(c, size, BoxBounds(o.W, o.H, fx, fy, fw, fh));
}

void PlaceGrid(PlacedControl& c, int size, double fx, double fy, double fw, double fh) {
    PlaceBox(c, size, fx, fy, fw, fh);
    OwnerView o = ViewOf(c);
    // Depends on the font alone, not on the height of the box just set.
    c.RowHeight = GridRowHeight(o.canvas, size, c.FontStyle);
}

void PlaceRadio(PlacedControl& c, const ShortString& caption, int size, double fx, double fy) {
    OwnerView o = ViewOf(c);
    // Has to come before FontName is overwritten below. Placing the same radio button again
    // therefore measures in "MS Sans Serif", whatever font it had at first.
    const Bounds b = AtCorner(RadioSize(o.canvas, size, c.FontStyle, c.FontName, caption), o.W, o.H, fx, fy);
    c.FontSize = size;
    c.FontName = kPlaceFontName;
    c.Caption = caption;
    c.SetBox(b);
}

void PlaceCheckBox(PlacedControl& c, const ShortString& caption, int size, double fx, double fy) {
    OwnerView o = ViewOf(c);
    const Bounds b = AtCorner(CheckBoxSize(o.canvas, size, c.FontStyle, c.FontName, caption), o.W, o.H, fx, fy);
    // As the name stays, placing the box again measures in the same font as before.
    c.FontSize = size;  // a check box keeps its font name
    c.Caption = caption;
    c.SetBox(b);
}

// ---- The adaptation form -------------------------------------------------------

namespace {
// One object for the whole run, so references the trainers hold stay valid.
AdpForm& AdpObject() {
    static AdpForm f;
    return f;
}
bool& AdpMade() {
    static bool made = false;
    return made;
}
// The canvas is borrowed, not owned: it must outlive its use here, or be replaced through
// SetAdpCanvas first.
Canvas*& AdpCanvasSlot() {
    static Canvas* c = nullptr;
    return c;
}

void Fresh(int width, int height) {
    AdpForm& f = AdpObject();
    // Assigning over the object resets the controls in place, so their addresses stay the same. It
    // also clears their Owner pointers, which is why the loop below sets them again.
    f = AdpForm{};
    f.Owner.canvas = AdpCanvasSlot() ? AdpCanvasSlot() : &FallbackCanvas();
    f.Owner.Width = width;
    f.Owner.Height = height;
    for (PlacedControl* c : {&f.ST1, &f.ST2, &f.ST3, &f.ST4, &f.E1, &f.E2, &f.E3, &f.Shape1}) c->Owner = &f.Owner;
    f.ST1.Caption = "Для адаптирований"_cp;
    f.Shape1.Width = 65;
    f.Shape1.Height = 2;
    AdpMade() = true;
}
}  // namespace

AdpForm& AdpFrm() {
    // The screen size is read only if the form has not been made yet; after SetAdpCanvas its width
    // and height stand.
    if (!AdpMade()) Fresh(ScreenWidth(), ScreenHeight());
    return AdpObject();
}

void SetAdpCanvas(Canvas* canvas, int width, int height) {
    // The slot is filled first because Fresh reads it to choose the form's canvas.
    AdpCanvasSlot() = canvas;
    Fresh(width, height);
}

// Asks the slot and not the form's Owner.canvas, which Fresh fills with the fallback when nothing
// is installed.
bool AdpCanvasInstalled() { return AdpCanvasSlot() != nullptr; }

}  // namespace trv
