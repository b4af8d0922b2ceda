// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/form.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionSpinBox>

#include "platform/qt/cp1251.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"

#include <map>
#include <string>

namespace trv {

namespace {

// The style keeps pictures of buttons and spin boxes keyed by the palette's
// identity, and a palette set on a widget is a fresh copy every time: every
// window opened would add pictures that are never met again. A palette
// registered once for a window's class is shared by every window of that kind
// and by its controls, so the pictures are reused.
std::map<std::string, Color>& ClassColors() {
    static std::map<std::string, Color> colors;
    return colors;
}

// The toolkit's own look, with three changes for the program's large fonts:
// - a button has a dotted frame inside it while it has the focus: the style's
//   own focus outline is a faint line in the highlight colour that is lost on
//   aqua and lime, and Enter presses the focused button;
// - a spin edit's arrow buttons widen with its height, and their arrows with
//   them: the style keeps them a fixed 14 px with an 8 px arrow, a sliver
//   beside the digits of a large font;
// - radio and check box indicators grow with their text (within their box).
// At the ordinary sizes all three are as the style has them.
class ControlLook : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
        painter->save();
        QPen pen(option->palette.color(QPalette::ButtonText));
        pen.setStyle(Qt::DotLine);
        pen.setWidth(std::max(1, option->rect.height() / 24));
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        const int inset = std::max(3, option->rect.height() / 8);
        painter->drawRect(option->rect.adjusted(inset, inset, -inset - 1, -inset - 1));
        painter->restore();
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect r = QProxyStyle::subControlRect(control, option, part, widget);
        const int extra = control == CC_SpinBox ? ExtraArrowWidth(option, widget) : 0;
        if (extra <= 0) return r;
        // The buttons stand at the right edge; they widen leftwards into the digits' room.
        if (part == SC_SpinBoxUp || part == SC_SpinBoxDown) r.setLeft(r.left() - extra);
        else if (part == SC_SpinBoxEditField) r.setRight(r.right() - extra);
        return r;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_SpinBox || ExtraArrowWidth(option, widget) <= 0) return;
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        if (!spin) return;
        // Arrows to the buttons' measure, drawn over the style's small ones (which lie inside them).
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        for (const bool up : {true, false}) {
            const QRect b = subControlRect(control, option, up ? SC_SpinBoxUp : SC_SpinBoxDown, widget);
            const bool enabled = (spin->state & State_Enabled) &&
                                 (spin->stepEnabled & (up ? QAbstractSpinBox::StepUpEnabled
                                                          : QAbstractSpinBox::StepDownEnabled));
            painter->setBrush(spin->palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                                  QPalette::ButtonText));
            const qreal w = std::min(b.width() * 0.6, b.height() * 1.2);
            const qreal h = w / 2;
            const QPointF c = QRectF(b).center();
            const qreal tip = up ? -h / 2 : h / 2;
            const QPointF arrow[] = {{c.x() - w / 2, c.y() - tip}, {c.x() + w / 2, c.y() - tip}, {c.x(), c.y() + tip}};
            painter->drawPolygon(arrow, 3);
        }
        painter->restore();
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        if (!widget || (metric != PM_ExclusiveIndicatorWidth && metric != PM_ExclusiveIndicatorHeight &&
                        metric != PM_IndicatorWidth && metric != PM_IndicatorHeight))
            return base;
        // As tall as three fifths of the text, two pixels inside the button's box.
        const int room = std::min(widget->width(), widget->height()) - 4;
        return std::max(base, std::min(widget->fontMetrics().height() * 3 / 5, room));
    }

private:
    // How much wider than the style's own a spin edit's arrow buttons are drawn:
    // two fifths of the spin's height.
    int ExtraArrowWidth(const QStyleOptionComplex* option, const QWidget* widget) const {
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        if (!spin || spin->buttonSymbols == QAbstractSpinBox::NoButtons) return 0;
        const int own = QProxyStyle::subControlRect(CC_SpinBox, option, SC_SpinBoxUp, widget).width();
        return option->rect.height() * 2 / 5 - own;
    }
};

}  // namespace

QStyle* ControlStyle() {
    static QStyle* style = [] {
        auto* s = new ControlLook(QStyleFactory::create(QApplication::style()->name()));
        s->setParent(qApp);
        return s;
    }();
    return style;
}

void UseControlStyle(QWidget* w) {
    if (w->style() != ControlStyle()) w->setStyle(ControlStyle());
}

Form::Form(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
}

int Form::ShowModal() { return exec(); }

void Form::PlaceFullScreen() {
    setGeometry(0, 0, ScreenWidth(), RoundHalfEven(ScreenHeight() * 0.95));
}

void Form::SetColor(Color c) {
    const std::string cls = metaObject()->className();
    auto [it, added] = ClassColors().try_emplace(cls, c);
    if (!added && it->second != c) {
        SetWidgetColor(this, c);  // a window of the same kind in another colour
        return;
    }
    if (added) {
        // Only the window's own colour: buttons keep the standard face. Without a
        // resolve mask the registered palette is handed to the window as it is;
        // with one, every window would get its own copy again.
        QPalette pal = QApplication::palette();
        pal.setColor(QPalette::Window, ToQColor(c));
        pal.setResolveMask(0);
        QApplication::setPalette(pal, cls.c_str());
    }
    setAutoFillBackground(true);
}

void Form::SetCaption(const ShortString& s) { setWindowTitle(ToQt(s)); }

int Form::TextWidthIn(const QFont& f, const ShortString& s) const {
    return QFontMetrics(f).horizontalAdvance(ToQt(s));
}

int Form::TextHeightIn(const QFont& f, const ShortString&) const { return QFontMetrics(f).height(); }

void Form::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QCheckBox*>(w) ||
            qobject_cast<QRadioButton*>(w))
            UseControlStyle(w);
    if (!e->spontaneous()) FormActivate();
}

void Form::keyPressEvent(QKeyEvent* e) {
    // Escape and Enter that no control took reach the window. A dialog would
    // close on Escape without what the window's exit button saves, and press its
    // default button on Enter (in a trainer, Enter after typing the answer would
    // throw the example away). A focused button takes Enter itself; Escape does
    // what the exit button does.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        auto* b = qobject_cast<QPushButton*>(focusWidget());
        if (b && b->isVisible() && b->isEnabled()) b->click();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        EscapePressed();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Form::EscapePressed() {
    QPushButton* b = escapeButton_;
    if (b && b->isVisible() && b->isEnabled()) b->click();
}

void SetWidgetColor(QWidget* w, Color c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void SetWidgetFontColor(QWidget* w, Color c) {
    QPalette pal = w->palette();
    // Not ButtonText: buttons keep the standard face and its text colour.
    pal.setColor(QPalette::WindowText, ToQColor(c));
    pal.setColor(QPalette::Text, ToQColor(c));
    w->setPalette(pal);
}

}  // namespace trv
