// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The question window: a yes/no question on red; Enter answers yes.
#pragma once

#include "platform/qt/form.h"
#include "platform/short_string.h"

class QLabel;
class QPushButton;

namespace trv {

class TFYN : public Form {
    Q_OBJECT
public:
    explicit TFYN(QWidget* parent = nullptr);

    // True for yes.
    bool AskYesNo(const ShortString& question);

    QLabel* Label1;
    QLabel* Label2;  // the question
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* Button1;  // TxtYes
    QPushButton* Button2;  // TxtNo

    // Both buttons: no when Button2 has the focus, yes otherwise.
    void Button1Click(QPushButton* clicked);

protected:
    void FormActivate() override;
    // Escape answers no.
    void EscapePressed() override;
};

extern TFYN* FYN;

// Writes text on the label, cut at the end until it fits 9/10 of the label's
// window, centred in that window, and shows the label.
void PutCentredText(QLabel* label, const ShortString& text);

// Creates FYN if needed and routes AskYesNo of the core to it.
void InstallYesNoWindow();

}  // namespace trv
