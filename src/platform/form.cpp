#include "platform/form.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

#include "platform/cp1251.h"
#include "platform/qt_canvas.h"
#include "platform/system.h"

namespace trv {

Form::Form(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
}

int Form::ShowModal() { return exec(); }

void Form::PlaceFullScreen() {
    setGeometry(0, 0, ScreenWidth(), RoundHalfEven(ScreenHeight() * 0.95));
}

void Form::SetColor(Color c) { SetWidgetColor(this, c); }

void Form::SetCaption(const ShortString& s) { setWindowTitle(ToQt(s)); }

int Form::TextWidthIn(const QFont& f, const ShortString& s) const {
    return QFontMetrics(f).horizontalAdvance(ToQt(s));
}

int Form::TextHeightIn(const QFont& f, const ShortString&) const { return QFontMetrics(f).height(); }

void Form::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void Form::keyPressEvent(QKeyEvent* e) {
    // Escape and Enter that no control took reach the window. A dialog would
    // close on Escape without what the window's exit button saves, and press its
    // default button on Enter (in a trainer, Enter after typing the answer would
    // throw the example away). A focused button takes Enter itself.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        auto* b = qobject_cast<QPushButton*>(focusWidget());
        if (b && b->isVisible() && b->isEnabled()) b->click();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void SetWidgetColor(QWidget* w, Color c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void SetWidgetFontColor(QWidget* w, Color c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, ToQColor(c));
    pal.setColor(QPalette::Text, ToQColor(c));
    w->setPalette(pal);
}

}  // namespace trv
