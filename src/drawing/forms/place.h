// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The placement operations on real widgets. Each gives the control the font
// "MS Sans Serif" at the size (through MapFont, with the control's own bold /
// italic / underline style), measures its text in exactly that font and puts it
// at fractions of its window's outer size (the top-level widget it lives in).
// Set the caption first, then place: the size follows the caption.
//
// Radio buttons carry their task type as a Tag: the dynamic property "Tag"
// (SetTag / Tag below), so any QRadioButton (or other widget) can have one.
// The program's own font name of a control (e.g. "Times New Roman" for the
// question window's buttons) is kept in the property "trvFontName"; SetControlFont
// sets both that and the real font. Controls without it count as "MS Sans Serif".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drawing/placement.h"
#include "platform/short_string.h"

class QSize;
class QWidget;
class QPushButton;
class QLineEdit;
class QComboBox;
class QLabel;
class QSpinBox;
class QTableWidget;
class QRadioButton;
class QCheckBox;

namespace trv {

class Canvas;

void PlaceButtonCentred(QPushButton* button, int size, double fx, double fy);
void PlaceButtonAt(QPushButton* button, int size, double fx, double fy);
void PlaceEditAt(QLineEdit* edit, int size, int n, double fx, double fy);
void PlaceComboAt(QComboBox* combo, int size, double fx, double fy);
void PlaceLabelCentred(QLabel* label, int size, double fx, double fy);
void PlaceLabelAt(QLabel* label, int size, double fx, double fy);
void PlaceStaticCentred(QLabel* text, int size, double fx, double fy);
void PlaceStaticAt(QLabel* text, int size, double fx, double fy);
void PlaceSpinAt(QSpinBox* spin, int size, double fx, double fy);
// Width of the parts the style draws inside a spin edit and a combo box (the
// arrows), which placement adds to the width measured from the texts.
int SpinButtonsWidth(QSpinBox* spin);
int ComboArrowWidth(QComboBox* combo);
void PlaceBox(QWidget* control, int size, double fx, double fy, double fw, double fh);
void PlaceGrid(QTableWidget* grid, int size, double fx, double fy, double fw, double fh);
void PlaceRadio(QRadioButton* radio, const ShortString& caption, int size, double fx, double fy);
void PlaceCheckBox(QCheckBox* box, const ShortString& caption, int size, double fx, double fy);

// Where a window's fractions do not hold its controls at a large size on a small
// screen: place(size) places them at that size and returns those that must lie
// inside the window and apart (ControlsApart): the ones that may be shown.
// Returns the largest size from `size` down (6 at the least) at which they do,
// with the controls left placed at it.
int PlaceFitting(const QWidget* window, int size, const std::function<std::vector<QWidget*>(int size)>& place);
// Two controls clear of each other: their line boxes may touch by a pixel,
// two buttons keep a gap of a twelfth of their height (2 px at the least).
bool ControlsApart(const QWidget* a, const QWidget* b);
// Moves `lower` down to the bottom of `upper` where it overlaps it (a "font"
// caption over its spin edit, both at fractions of the height).
void KeepBelow(QWidget* lower, const QWidget* upper);

// The control's font: program font name, size in points, style bits (fsBold ...).
void SetControlFont(QWidget* w, const std::string& name, int size, int style);
std::string ControlFontName(const QWidget* w);
int ControlFontStyle(const QWidget* w);
// Sets only the style bits, keeping name and size (e.g. bold captions).
void SetControlFontStyle(QWidget* w, int style);

// The task type of a radio button (0 when none was given).
void SetTag(QWidget* w, int tag);
int Tag(const QWidget* w);

// Text width and height of s in the given program font, measured as placement
// measures (a 96-dpi canvas with the mapped font).
int PlaceTextWidth(const std::string& fontName, int size, int style, const ShortString& s);
int PlaceTextHeight(const std::string& fontName, int size, int style);

// The area of a window that placements take fractions of: the window's size,
// or less high where the window keeps a line at its bottom for itself (the
// trainers' tally line): SetPlacementHeight(window, h), 0 for the whole height.
QSize PlacementArea(const QWidget* window);
void SetPlacementHeight(QWidget* window, int height);

// The canvas placement measures with (real fonts, 96 dpi).
Canvas& PlaceCanvas();

}  // namespace trv
