// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/forms/KdYesNo.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "foundation/dialogs.h"
#include "foundation/lang.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"

namespace trv {

TFYN* FYN = nullptr;

namespace {
QFont QuestionFont() {
    QFont f = MapFont("Times New Roman", 14, fsNone);
    f.setPixelSize(19);
    return f;
}
}  // namespace

TFYN::TFYN(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("FYN"));
    SetColor(clRed);
    setFont(QuestionFont());
    SetWidgetFontColor(this, clYellow);
    setFixedSize(536, 304);
    QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4};
    const int tops[] = {40, 88, 136, 184};
    for (int i = 0; i < 4; ++i) {
        *labels[i] = new QLabel(this);
        (*labels[i])->move(24, tops[i]);
        (*labels[i])->hide();
    }
    Button1 = new QPushButton(ToQt("Да"_cp), this);
    Button1->setGeometry(136, 232, 75, 25);
    Button2 = new QPushButton(ToQt("Нет"_cp), this);
    Button2->setGeometry(328, 232, 81, 25);
    for (QPushButton* b : {Button1, Button2}) {
        // The caption takes the window's font; buttons draw their text in the
        // standard button colour, as on the standard face.
        b->setFont(QuestionFont());
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, [this, b] { Button1Click(b); });
    }
}

void TFYN::FormActivate() {
    const int l = (ScreenWidth() - width()) / 2;
    const int t = (ScreenHeight() - height()) / 2;
    move(l > 0 ? l : 0, t > 0 ? t : 0);
    Button1->setText(ToQt(TxtYes));
    Button2->setText(ToQt(TxtNo));
    Button1->setFocus();
    Button1->setDefault(true);
}

void TFYN::Button1Click(QPushButton* clicked) {
    // The focused button decides; a mouse click moves the focus to the clicked
    // button first, so the clicked one is taken as well when the focus did not follow.
    const bool no = focusWidget() == Button2 || clicked == Button2;
    for (QLabel* l : {Label1, Label2, Label3, Label4}) l->hide();
    SetModalResult(no ? mrCancel : mrOk);
}

void TFYN::EscapePressed() { Button1Click(Button2); }

bool TFYN::AskYesNo(const ShortString& question) {
    PutCentredText(Label2, question);
    return ShowModal() == mrOk;
}

void PutCentredText(QLabel* label, const ShortString& text) {
    const QWidget* win = label->window();
    const int W = win->width();
    const int limit = W * 9 / 10;
    const QFontMetrics fm(label->font());
    ShortString s = text;
    while (!s.empty() && fm.horizontalAdvance(ToQt(s)) > limit) s.pop_back();
    const int w = fm.horizontalAdvance(ToQt(s));
    label->setText(ToQt(s));
    label->setGeometry((W - w) / 2, label->y(), w, fm.height());
    label->show();
}

void InstallYesNoWindow() {
    if (!FYN) FYN = new TFYN();
    SetYesNoHandler([](const ShortString& q) { return FYN->AskYesNo(q); });
}

}  // namespace trv
