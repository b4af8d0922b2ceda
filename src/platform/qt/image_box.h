// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// An image control: shows a QtCanvas at its top-left corner (cropped, never
// stretched) and forwards the mouse to plain callbacks. The canvas keeps the size
// it was given, whatever the control's geometry, as the system's images do.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/qt/qt_canvas.h"

namespace trv {

class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr, int canvasWidth = 1, int canvasHeight = 1);

    QtCanvas& Canvas() { return canvas_; }
    // A new white picture of that size; the control itself is not resized.
    void SetCanvasSize(int width, int height);

    std::function<void(int x, int y)> OnClick;
    std::function<void(int x, int y)> OnDblClick;
    std::function<void(int x, int y, Qt::MouseButton b)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    // Positive delta scrolls up, as the wheel's angle delta does.
    std::function<void(int delta)> OnWheel;

    // The extent of the picture the scroll bars reach (0: the image does not scroll).
    int ScrollWidth() const { return 0; }
    int ScrollHeight() const { return 0; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    QtCanvas canvas_;
    bool pressed_ = false;
};

}  // namespace trv
