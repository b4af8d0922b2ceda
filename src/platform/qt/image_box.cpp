// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/image_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace trv {

ImageBox::ImageBox(QWidget* parent, int canvasWidth, int canvasHeight)
    : QWidget(parent), canvas_(canvasWidth, canvasHeight) {
    canvas_.OnChange = [this] { update(); };
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageBox::SetCanvasSize(int width, int height) { canvas_.Resize(width, height); }

void ImageBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& img = canvas_.Image();
    // What the picture does not cover shows the parent's background.
    if (img.width() < width() || img.height() < height()) {
        const QColor bg = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : Qt::white;
        p.fillRect(rect(), bg);
    }
    p.drawImage(0, 0, img);
}

void ImageBox::mousePressEvent(QMouseEvent* e) {
    pressed_ = true;
    const QPoint pos = e->position().toPoint();
    if (OnMouseDown) OnMouseDown(pos.x(), pos.y(), e->button());
}

void ImageBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (pressed_ && rect().contains(pos) && OnClick) {
        pressed_ = false;
        OnClick(pos.x(), pos.y());
    }
    pressed_ = false;
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (OnDblClick) OnDblClick(pos.x(), pos.y());
}

void ImageBox::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (OnMouseMove) OnMouseMove(pos.x(), pos.y());
}

void ImageBox::wheelEvent(QWheelEvent* e) {
    if (OnWheel) {
        OnWheel(e->angleDelta().y());
        e->accept();
    } else {
        QWidget::wheelEvent(e);
    }
}

}  // namespace trv
