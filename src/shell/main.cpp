// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program: seeds the generator, creates the main menu and the shared windows,
// and runs the message loop until the main menu closes.
#include <QApplication>
#include <QScreen>

#include "shell/standard_places.h"
#include "platform/system.h"
#include "shell/forms/Umain.h"

int main(int argc, char** argv) {
    trv::Randomize();
    QApplication app(argc, argv);
    trv::UseStandardPlaces();
    if (QScreen* s = QGuiApplication::primaryScreen()) trv::SetScreenSize(s->geometry().width(), s->geometry().height());
    trv::StartProgram();
    QObject::connect(trv::FZR, &QDialog::finished, &app, &QCoreApplication::quit);
    trv::FZR->show();
    return app.exec();
}
