// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program: seeds the generator, creates the main menu and the shared windows,
// and runs the message loop until the main menu closes. With --worksheet it
// writes a paper test instead, on the offscreen platform, and ends.
#include <QApplication>
#include <QScreen>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/system.h"
#include "shell/command_line.h"
#include "shell/forms/Umain.h"
#include "shell/standard_places.h"

int main(int argc, char** argv) {
    // A file-size limit makes a record's write fail (and be reported) instead of
    // ending the program in the middle of a test.
    std::signal(SIGXFSZ, SIG_IGN);
    const trv::CommandLine cl = trv::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (cl.mode) {
        case trv::CommandLine::Mode::Error:
            std::fprintf(stderr, "torvinka: %s\n%s", cl.error.c_str(), trv::UsageText().c_str());
            return 2;
        case trv::CommandLine::Mode::Help:
            std::fputs(trv::UsageText().c_str(), stdout);
            return 0;
        case trv::CommandLine::Mode::Version:
            std::printf("torvinka %s\n", TRV_VERSION);
            return 0;
        default:
            break;
    }
    // Every argument is the program's own: Qt is given none.
    int qtArgc = 1;
    if (cl.mode == trv::CommandLine::Mode::Worksheet) {
        // No window is shown, so no display is needed either; Qt's notes about
        // the missing desktop session would only hide the one line that counts.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
        });
        QApplication app(qtArgc, argv);
        return trv::RunWorksheetCommand(cl);
    }
    trv::Randomize();
    QApplication app(qtArgc, argv);
    trv::UseStandardPlaces();
    if (QScreen* s = QGuiApplication::primaryScreen()) trv::SetScreenSize(s->geometry().width(), s->geometry().height());
    trv::StartProgram();
    QObject::connect(trv::FZR, &QDialog::finished, &app, &QCoreApplication::quit);
    trv::FZR->show();
    return app.exec();
}
