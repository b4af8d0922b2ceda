#include "platform/form.h"

#include <QFontMetrics>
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

void SetWidgetColor(QWidget* w, Color c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    pal.setColor(QPalette::Button, ToQColor(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void SetWidgetFontColor(QWidget* w, Color c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, ToQColor(c));
    pal.setColor(QPalette::ButtonText, ToQColor(c));
    pal.setColor(QPalette::Text, ToQColor(c));
    w->setPalette(pal);
}

}  // namespace trv
