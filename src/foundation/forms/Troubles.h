// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The stop window: reports a fault of the list store; STOP ends the program at
// once, CONTINUE lets the operation go on.
#pragma once

#include <string>

#include "platform/qt/form.h"
#include "platform/short_string.h"

class QLabel;
class QPushButton;

namespace trv {

class TFormTroubles : public Form {
    Q_OBJECT
public:
    explicit TFormTroubles(QWidget* parent = nullptr);

    // Shows the message and returns when CONTINUE is pressed.
    void ShowStop(const ShortString& message);

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;  // STOP
    QPushButton* Button2;  // CONTINUE

    void Button1Click();
    void Button2Click();

private:
    // Sets the caption of Label1 and applies the placement rule (centre at x = 305
    // for messages narrower than 600 pixels, else the design position).
    void SetMessage(const ShortString& message);
    // Label2: the file the fault is in, centred as the message; empty for none.
    void SetFileName(const std::string& fileName);
};

extern TFormTroubles* FormTroubles;

// Creates FormTroubles if needed and routes ShowStop of the core to it.
void InstallStopWindow();

}  // namespace trv
