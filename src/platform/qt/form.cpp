// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/form.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QShowEvent>
#include <QStyleFactory>
#include <QStyleOption>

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

// The toolkit's button with a dotted frame inside it while it has the focus:
// the style's own focus outline is a faint line in the highlight colour that
// is lost on aqua and lime, and Enter presses the focused button.
class FocusFrameStyle : public QProxyStyle {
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
};

QStyle* ButtonStyle() {
    static QStyle* style = [] {
        auto* s = new FocusFrameStyle(QStyleFactory::create(QApplication::style()->name()));
        s->setParent(qApp);
        return s;
    }();
    return style;
}

}  // namespace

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
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->style() != ButtonStyle()) b->setStyle(ButtonStyle());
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
