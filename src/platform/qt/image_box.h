// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// An image control: shows a QtCanvas at its top-left corner (cropped, never
// stretched) and forwards the mouse to plain callbacks. The canvas keeps the size
// it was given, whatever the control's geometry, as the system's images do.
//
// The canvas is drawn in logical pixels on a picture of the screen's device
// pixel ratio, so formulas are as sharp as the controls around them on a
// high-density screen.
//
// A picture larger than the control (a solution that does not fit at a size a
// pupil can still read) scrolls: SetScrollExtent gives the part of the canvas
// the pupil must be able to reach, and scroll bars appear along the control's
// right and bottom edges as far as it needs them.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/qt/qt_canvas.h"

class QScrollBar;

namespace trv {

class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr, int canvasWidth = 1, int canvasHeight = 1);

    QtCanvas& Canvas() { return canvas_; }
    // A new white picture of that size; the control itself is not resized.
    // Any scrolling ends.
    void SetCanvasSize(int width, int height);

    std::function<void(int x, int y)> OnClick;
    std::function<void(int x, int y)> OnDblClick;
    std::function<void(int x, int y, Qt::MouseButton b)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    // Positive delta scrolls up, as the wheel's angle delta does. Not called
    // while the image scrolls its own picture.
    std::function<void(int delta)> OnWheel;

    // The picture from (0, 0) to (width, height) must be reachable: the canvas
    // grows to hold it where it is smaller (a new white picture), and scroll
    // bars appear where it is larger than the control. (0, 0) ends scrolling;
    // a canvas that grew for it goes back to the size it was given.
    void SetScrollExtent(int width, int height);
    // The extent set, or 0 when the image does not scroll in that direction.
    int ScrollWidth() const;
    int ScrollHeight() const;
    // The part of the control the picture shows in: less the scroll bars.
    int ViewWidth() const;
    int ViewHeight() const;
    QPoint ScrollOffset() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void UpdateScrollBars();
    void MatchScreen();
    // A point of the control as a point of the picture.
    QPoint ToCanvas(QPointF p) const;

    QtCanvas canvas_;
    bool pressed_ = false;
    int givenWidth_ = 1, givenHeight_ = 1;  // the canvas size SetCanvasSize gave
    int extentWidth_ = 0, extentHeight_ = 0;
    QScrollBar* vbar_ = nullptr;
    QScrollBar* hbar_ = nullptr;
};

}  // namespace trv
