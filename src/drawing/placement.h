// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Sizing and placing controls at fractions of their window, as plain arithmetic
// over a measuring Canvas. The Qt layer (drawing/forms/place.h) applies the same
// functions to real widgets, measuring in the widget's own font; the core uses
// them on PlacedControl records, chiefly the prototype controls of the hidden
// adaptation form, to learn how large the test sheet's answer controls will be.
//
// Every sizing function first gives the canvas the placement font: the size,
// the control's style and the name "MS Sans Serif" (PlaceRadio/PlaceCheckBox
// measure in the control's present font name instead). The canvas keeps that
// font afterwards, as the window's canvas does.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/short_string.h"

namespace trv {

// The one font every placement gives its control.
inline const std::string kPlaceFontName = "MS Sans Serif";

struct Bounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The common font step: canvas font = size, style, "MS Sans Serif".
void SetPlaceFont(Canvas& c, int size, int style);

// Sizes alone (width, height; Left/Top 0), after the common font step.
Bounds ButtonSize(Canvas& c, int size, int style, const ShortString& caption);  // caption + "888"; h("2")*3 div 2
Bounds EditSize(Canvas& c, int size, int style, int n);                        // n+1 "M"; h("2")*4 div 3
Bounds ComboSize(Canvas& c, int size, int style, const std::vector<ShortString>& items);  // max(item + "2222")
Bounds LabelSize(Canvas& c, int size, int style, const ShortString& caption);   // caption + "."; round(1.5 h("2"))
Bounds SpinSize(Canvas& c, int size, int style, int minimum, int maximum);      // SpinDigits; round(1.5 h("2"))
// Radio and check box measure in presentFont (the control's font name before it
// is set); the prefix is "ФЫЩМ" for a radio button and "ФЫ" for a check box.
Bounds RadioSize(Canvas& c, int size, int style, const std::string& presentFont, const ShortString& caption);
Bounds CheckBoxSize(Canvas& c, int size, int style, const std::string& presentFont, const ShortString& caption);
// Default row height of a string grid: round(1.4 x text height of "R").
int GridRowHeight(Canvas& c, int size, int style);

// "2222" and one more "2" for every decimal digit of max(|min|, |max|) beyond the first.
ShortString SpinDigits(int minimum, int maximum);

// Putting a sized control in its window of W x H.
Bounds AtCorner(Bounds sz, int W, int H, double fx, double fy);   // round(fx W), round(fy H)
Bounds Centred(Bounds sz, int W, int H, double fx, double fy);    // round(fx W - width / 2), ...
Bounds BoxBounds(int W, int H, double fx, double fy, double fw, double fh);

// ---- Core-side controls -------------------------------------------------------

// A window as placement sees it: its outer size and the canvas that measures.
struct PlaceOwner {
    Canvas* canvas = nullptr;
    int Width = 0;
    int Height = 0;
};

// A control known only by its box, caption, font and (spin) limits.
struct PlacedControl {
    PlaceOwner* Owner = nullptr;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    ShortString Caption;
    int FontSize = 8;
    int FontStyle = fsNone;
    std::string FontName = kPlaceFontName;
    std::vector<ShortString> Items;  // combo box
    int MinValue = 0, MaxValue = 100;  // spin edit
    int RowHeight = 0;                 // string grid

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    Bounds Box() const { return {Left, Top, Width, Height}; }
    void SetBox(const Bounds& b) { Left = b.Left; Top = b.Top; Width = b.Width; Height = b.Height; }
};

// The placement operations on core-side controls (the same names as on widgets).
void PlaceButtonCentred(PlacedControl& c, int size, double fx, double fy);
void PlaceButtonAt(PlacedControl& c, int size, double fx, double fy);
void PlaceEditAt(PlacedControl& c, int size, int n, double fx, double fy);
void PlaceComboAt(PlacedControl& c, int size, double fx, double fy);
void PlaceLabelCentred(PlacedControl& c, int size, double fx, double fy);
void PlaceLabelAt(PlacedControl& c, int size, double fx, double fy);
void PlaceStaticCentred(PlacedControl& c, int size, double fx, double fy);
void PlaceStaticAt(PlacedControl& c, int size, double fx, double fy);
void PlaceSpinAt(PlacedControl& c, int size, double fx, double fy);
void PlaceBox(PlacedControl& c, int size, double fx, double fy, double fw, double fh);
void PlaceGrid(PlacedControl& c, int size, double fx, double fy, double fw, double fh);
void PlaceRadio(PlacedControl& c, const ShortString& caption, int size, double fx, double fy);
void PlaceCheckBox(PlacedControl& c, const ShortString& caption, int size, double fx, double fy);

// ---- The adaptation form as the core sees it -----------------------------------

// The hidden full-screen form whose prototype controls the trainers place to learn
// the sizes of answer controls. The UI installs a canvas that measures in the real
// fonts when it creates TFadpFrm; until then (core tests) a FakeCanvas of the
// screen's size measures.
struct AdpForm {
    PlaceOwner Owner;
    PlacedControl ST1, ST2, ST3, ST4;  // static texts
    PlacedControl E1, E2, E3;          // edits
    PlacedControl Shape1;              // a 65 x 2 black bar
};

// The adaptation form, created on first use (covering the whole screen).
AdpForm& AdpFrm();
// Installs the measuring canvas (nullptr: back to the built-in FakeCanvas) and
// the form's size; the prototype controls start afresh.
void SetAdpCanvas(Canvas* canvas, int width, int height);
// Is a real measuring canvas installed (the UI created TFadpFrm)?
bool AdpCanvasInstalled();

}  // namespace trv
