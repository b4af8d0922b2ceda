// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every window: a frameless dialog shown modally with ShowModal(),
// or as a plain top-level window. FormActivate runs each time the window is
// shown, and again when ReActivate() is called (the window takes the focus back
// from a non-modal window of the program).
#pragma once

#include <QDialog>
#include <QFont>
#include <QString>

#include "platform/canvas.h"
#include "platform/short_string.h"

class QPushButton;
class QStyle;
class QWidget;

namespace trv {

// Modal results, as the toolkit numbers them.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    int ShowModal();
    void SetModalResult(int r) { done(r); }
    void ReActivate() { FormActivate(); }

    // Full screen width, round(0.95 x screen height), at (0, 0).
    void PlaceFullScreen();
    void SetColor(Color c);
    void SetCaption(const ShortString& s);

    // Escape presses this button (the window's exit button) while it is shown
    // and enabled; without one Escape does nothing.
    void SetEscapeButton(QPushButton* b) { escapeButton_ = b; }

    // Text extent with this window's canvas in the given font (placement measures so).
    int TextWidthIn(const QFont& f, const ShortString& s) const;
    int TextHeightIn(const QFont& f, const ShortString& s) const;

protected:
    virtual void FormActivate() {}
    void showEvent(QShowEvent* e) override;
    // Escape presses the escape button, and Enter only presses a focused
    // button: every window is left through its own buttons, which save what
    // they must.
    void keyPressEvent(QKeyEvent* e) override;
    // Escape where the window has no exit button of its own (the question window's "Нет").
    virtual void EscapePressed();

private:
    QPushButton* escapeButton_ = nullptr;
};

// Sets a widget's background colour (labels, static texts, the form itself).
// Buttons keep the standard button face and text whatever the window's colours:
// a button in the window's colour loses its edge (and a disabled one its text)
// on lime, aqua, yellow or red.
void SetWidgetColor(QWidget* w, Color c);
void SetWidgetFontColor(QWidget* w, Color c);

// The look every window gives its buttons, spin edits, radio buttons and check
// boxes (form.cpp says how it differs from the toolkit's); a window's showing
// and the placement operations give it to those controls.
QStyle* ControlStyle();
void UseControlStyle(QWidget* w);

}  // namespace trv
