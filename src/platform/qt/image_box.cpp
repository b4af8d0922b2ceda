// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/image_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

namespace trv {

// Shows a canvas picture shifted by the scroll bars and hands mouse events to callbacks in picture
// coordinates. A new extent, a new canvas size or a resize goes through UpdateScrollBars, which
// lays out the bars. Painting and mouse mapping then both read ScrollOffset, so a reported point
// is the one drawn under the pointer. Canvas changes and bar movements only request a repaint. A
// hidden bar counts as no bar, and its offset as 0.
ImageBox::ImageBox(QWidget* parent, int canvasWidth, int canvasHeight)
    : QWidget(parent), canvas_(canvasWidth, canvasHeight), givenWidth_(canvasWidth), givenHeight_(canvasHeight) {
    canvas_.OnChange = [this] { update(); };
    setMouseTracking(true);
    // Qt does not clear the widget before painting, so paintEvent must itself fill what the
    // picture leaves bare.
    setAttribute(Qt::WA_OpaquePaintEvent);
    MatchScreen();
}

void ImageBox::MatchScreen() {
    // A widget not yet shown reports the ratio of the screen it will show on.
    const qreal ratio = devicePixelRatioF();
    if (ratio > 0 && ratio != canvas_.PixelRatio()) canvas_.SetPixelRatio(ratio);
}

void ImageBox::SetCanvasSize(int width, int height) {
    givenWidth_ = width;
    givenHeight_ = height;
    extentWidth_ = extentHeight_ = 0;
    MatchScreen();
    canvas_.Resize(width, height);
    UpdateScrollBars();
}

void ImageBox::SetScrollExtent(int width, int height) {
    if (width <= 0 && height <= 0) {
        // Nothing was scrolling, so the picture is left alone.
        if (extentWidth_ == 0 && extentHeight_ == 0) return;
        extentWidth_ = extentHeight_ = 0;
        // Resize discards the drawing, so it runs only if the canvas had grown.
        if (canvas_.Width() != givenWidth_ || canvas_.Height() != givenHeight_) canvas_.Resize(givenWidth_, givenHeight_);
    } else {
        extentWidth_ = std::max(0, width);
        extentHeight_ = std::max(0, height);
        // The canvas only grows here, each side by itself: 400 x 300 with extent 350 x 900 becomes
        // 400 x 900, blank, so the caller draws afterwards.
        if (canvas_.Width() < extentWidth_ || canvas_.Height() < extentHeight_)
            canvas_.Resize(std::max(canvas_.Width(), extentWidth_), std::max(canvas_.Height(), extentHeight_));
    }
    UpdateScrollBars();
    update();
}

// isHidden is about the bar itself; isVisible would also be false while the window is not yet
// shown.
int ImageBox::ScrollWidth() const { return hbar_ && !hbar_->isHidden() ? extentWidth_ : 0; }
int ImageBox::ScrollHeight() const { return vbar_ && !vbar_->isHidden() ? extentHeight_ : 0; }
int ImageBox::ViewWidth() const { return width() - (vbar_ && !vbar_->isHidden() ? vbar_->width() : 0); }
int ImageBox::ViewHeight() const { return height() - (hbar_ && !hbar_->isHidden() ? hbar_->height() : 0); }

QPoint ImageBox::ScrollOffset() const {
    return QPoint(hbar_ && !hbar_->isHidden() ? hbar_->value() : 0, vbar_ && !vbar_->isHidden() ? vbar_->value() : 0);
}

void ImageBox::UpdateScrollBars() {
    const int t = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Each bar takes room from the other. In a 200 x 100 control with t = 16, extent 210 x 90
    // needs a horizontal bar, which leaves 84 rows, so 90 then needs the vertical one too.
    bool needV = extentHeight_ > height();
    const bool needH = extentWidth_ > width() - (needV ? t : 0);
    if (needH && !needV) needV = extentHeight_ > height() - t;
    auto make = [this](QScrollBar*& bar, Qt::Orientation o) {
        if (bar) return;
        bar = new QScrollBar(o, this);
        bar->setFocusPolicy(Qt::NoFocus);
        connect(bar, &QScrollBar::valueChanged, this, [this] { update(); });
    };
    if (needV) {
        make(vbar_, Qt::Vertical);
        const int viewH = height() - (needH ? t : 0);
        vbar_->setGeometry(width() - t, 0, t, viewH);
        // The last value brings the extent's end to the view's edge: extent 500 in a view of 200
        // gives 0..300.
        vbar_->setRange(0, extentHeight_ - viewH);
        vbar_->setPageStep(viewH);
        vbar_->setSingleStep(std::max(1, viewH / 10));
        // Every new layout, a resize included, returns to the start.
        vbar_->setValue(0);
        vbar_->show();
    } else if (vbar_) {
        vbar_->setValue(0);
        vbar_->hide();
    }
    if (needH) {
        make(hbar_, Qt::Horizontal);
        const int viewW = width() - (needV ? t : 0);
        hbar_->setGeometry(0, height() - t, viewW, t);
        hbar_->setRange(0, extentWidth_ - viewW);
        hbar_->setPageStep(viewW);
        hbar_->setSingleStep(std::max(1, viewW / 10));
        hbar_->setValue(0);
        hbar_->show();
    } else if (hbar_) {
        hbar_->setValue(0);
        hbar_->hide();
    }
}

QPoint ImageBox::ToCanvas(QPointF p) const { return p.toPoint() + ScrollOffset(); }

void ImageBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& img = canvas_.Image();
    const QPoint off = ScrollOffset();
    // What the picture does not cover shows the parent's background.
    if (canvas_.Width() - off.x() < width() || canvas_.Height() - off.y() < height()) {
        const QColor bg = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : Qt::white;
        p.fillRect(rect(), bg);
    }
    // The image carries its pixel ratio: drawn at its logical size, pixel for pixel.
    p.drawImage(-off, img);
}

void ImageBox::resizeEvent(QResizeEvent*) { UpdateScrollBars(); }

void ImageBox::mousePressEvent(QMouseEvent* e) {
    pressed_ = true;
    const QPoint pos = ToCanvas(e->position());
    if (OnMouseDown) OnMouseDown(pos.x(), pos.y(), e->button());
}

void ImageBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    const QPoint pos = ToCanvas(e->position());
    if (pressed_ && rect().contains(at) && OnClick) {
        // Cleared before the callback, which may run an event loop of its own.
        pressed_ = false;
        OnClick(pos.x(), pos.y());
    }
    pressed_ = false;
}

// Qt sends this in place of the second press, so pressed_ stays false and the second release makes
// no further OnClick.
void ImageBox::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPoint pos = ToCanvas(e->position());
    if (OnDblClick) OnDblClick(pos.x(), pos.y());
}

void ImageBox::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = ToCanvas(e->position());
    if (OnMouseMove) OnMouseMove(pos.x(), pos.y());
}

void ImageBox::wheelEvent(QWheelEvent* e) {
    if (vbar_ && !vbar_->isHidden()) {
        QApplication::sendEvent(vbar_, e);
        // Accepted even when the bar is at its end, so the parent does not scroll instead.
        e->accept();
    } else if (OnWheel) {
        OnWheel(e->angleDelta().y());
        e->accept();
    } else {
        QWidget::wheelEvent(e);
    }
}

}  // namespace trv
