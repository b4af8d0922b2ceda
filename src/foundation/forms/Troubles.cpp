// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/forms/Troubles.h"

#include <QByteArray>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

#include "foundation/dialogs.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/qt_canvas.h"

namespace trv {

TFormTroubles* FormTroubles = nullptr;

namespace {
QFont LabelFont() {
    QFont f = MapFont("MS Sans Serif", 12, fsBold);
    f.setPixelSize(16);
    return f;
}

QLabel* MakeLabel(QWidget* parent, int x, int y) {
    auto* l = new QLabel(parent);
    l->setFont(LabelFont());
    SetWidgetFontColor(l, clRed);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->move(x, y);
    return l;
}
}  // namespace

TFormTroubles::TFormTroubles(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("FormTroubles"));
    SetColor(clYellow);
    setFixedSize(635, 109);
    Label1 = MakeLabel(this, 16, 16);
    Label2 = MakeLabel(this, 16, 56);
    Button1 = new QPushButton(ToQt(std::string_view("STOP")), this);
    Button1->setGeometry(192, 80, 49, 25);
    Button2 = new QPushButton(ToQt(std::string_view("CONTINUE")), this);
    Button2->setGeometry(416, 80, 89, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TFormTroubles::SetMessage(const ShortString& message) {
    Label1->setText(ToQt(message));
    const QFontMetrics fm(Label1->font());
    const int width = fm.horizontalAdvance(Label1->text());
    // A wide message starts from the design position, even after a narrow one
    // moved the label: it is never shortened, so it must not be pushed off the window.
    const int left = width < 600 ? 305 - width / 2 : 16;
    Label1->setGeometry(left, 16, width, fm.height());
}

void TFormTroubles::SetFileName(const std::string& fileName) {
    // The file the fault is in, so the pupil (or the teacher) knows which one to
    // replace; a long path loses its middle.
    const QFontMetrics fm(Label2->font());
    const QString name = fm.elidedText(QFile::decodeName(QByteArray::fromStdString(fileName)), Qt::ElideMiddle, 600);
    Label2->setText(name);
    const int width = fm.horizontalAdvance(name);
    Label2->setGeometry(width < 600 ? 305 - width / 2 : 16, 56, width, fm.height());
}

void TFormTroubles::ShowStop(const ShortString& message) {
    SetMessage(message);
    SetFileName(StopFileName());
    move(58, 337);
    ShowModal();
}

// The program ends at once, through normal termination: nothing more is shown or saved.
void TFormTroubles::Button1Click() { std::exit(0); }

void TFormTroubles::Button2Click() { SetModalResult(mrOk); }

void InstallStopWindow() {
    if (!FormTroubles) FormTroubles = new TFormTroubles();
    SetStopHandler([](const ShortString& m) { FormTroubles->ShowStop(m); });
}

}  // namespace trv
